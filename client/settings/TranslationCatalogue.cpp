#include "settings/TranslationCatalogue.h"

#include "settings/ApplicationSettings.h"

#include <QLibraryInfo>
#include <QMutex>
#include <QTranslator>

#include <map>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

struct InstalledLanguage
{
    QString language; // none yet: the first SetLanguage installs English's plural forms too
    std::unique_ptr<QTranslator> qtBase;
    std::unique_ptr<QTranslator> program;
};

InstalledLanguage &Installed()
{
    static InstalledLanguage installed;
    return installed;
}

std::unique_ptr<QTranslator> LoadProgramCatalogue(const QString &language)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(":/i18n/pagora_"_L1 + language))
        return nullptr;
    return translator;
}

} // namespace

QStringList TTranslationCatalogue::Languages()
{
    return {u"en"_s, u"de"_s, u"fr"_s};
}

QString TTranslationCatalogue::Normalize(const QString &language)
{
    const QString code = language.trimmed().toLower();
    return Languages().contains(code) ? code : u"en"_s;
}

void TTranslationCatalogue::SetLanguage(const QString &language)
{
    const QString code = Normalize(language);
    InstalledLanguage &installed = Installed();
    if (installed.language == code)
        return;

    // Remove before install, so that windows retranslate from the new
    // catalogue and never mix two.
    if (installed.program)
        QCoreApplication::removeTranslator(installed.program.get());
    if (installed.qtBase)
        QCoreApplication::removeTranslator(installed.qtBase.get());
    installed.program.reset();
    installed.qtBase.reset();
    installed.language = code;
    if (code == "en"_L1) {
        // English's catalogue holds only the plural forms ("1 pattern").
        installed.program = LoadProgramCatalogue(code);
        if (installed.program)
            QCoreApplication::installTranslator(installed.program.get());
        return;
    }

    auto qtBase = std::make_unique<QTranslator>();
    if (qtBase->load("qtbase_"_L1 + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtBase.get());
        installed.qtBase = std::move(qtBase);
    }
    installed.program = LoadProgramCatalogue(code);
    if (installed.program)
        QCoreApplication::installTranslator(installed.program.get());
}

void TTranslationCatalogue::UseLanguageSetting()
{
    SetLanguage(TApplicationSettings::GetLanguage());
}

QString TTranslationCatalogue::CurrentLanguage()
{
    const QString &language = Installed().language;
    return language.isEmpty() ? u"en"_s : language;
}

QString TTranslationCatalogue::TranslateTo(const QString &language, const char *sourceText)
{
    const QString code = Normalize(language);
    const QString source = QString::fromUtf8(sourceText);
    if (code == "en"_L1)
        return source;

    // Catalogues loaded for one-off lookups stay for the life of the process;
    // there are only two of them.
    static QMutex mutex;
    static std::map<QString, std::unique_ptr<QTranslator>> catalogues;
    QMutexLocker lock(&mutex);
    auto found = catalogues.find(code);
    if (found == catalogues.end())
        found = catalogues.emplace(code, LoadProgramCatalogue(code)).first;
    if (!found->second)
        return source;
    const QString translated = found->second->translate("Pagora", sourceText);
    return translated.isEmpty() ? source : translated;
}
