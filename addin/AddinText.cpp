/*
 * Holds one translator for the add-in alone: SetAddinLanguage swaps it for the catalogue of a
 * two-letter code or drops it, and AddinText looks each text up there, falling back to the source
 * text.
 */
#include "AddinText.h"

#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QTranslator> &Catalogue()
{
    static std::unique_ptr<QTranslator> catalogue;
    return catalogue;
}

} // namespace

QString AddinText(const char *sourceText)
{
    if (const auto &catalogue = Catalogue()) {
        const QString translated = catalogue->translate("Addin", sourceText);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(sourceText);
}

void SetAddinLanguage(const QString &language)
{
    // "de", "DE", "de_AT", "de-CH" all choose German.
    const QString code = language.trimmed().left(2).toLower();
    auto catalogue = std::make_unique<QTranslator>();
    // "de_AT" loads ":/addin-i18n/addin_de"; a code without a catalogue resets the translator, so
    // AddinText returns the source texts.
    if (catalogue->load(QStringLiteral(":/addin-i18n/addin_") + code))
        Catalogue() = std::move(catalogue);
    else
        Catalogue().reset();
}
