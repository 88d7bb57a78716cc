#pragma once

#include "common/Pagora.h"

#include <QString>
#include <QStringList>

// The German and French catalogues, compiled from translations/*.ts and
// embedded in the program. English needs none: the source texts are English.
class TTranslationCatalogue
{
public:
    TTranslationCatalogue() = delete;

    static QStringList Languages();                     // "en", "de", "fr"
    static QString Normalize(const QString &language);  // "DE " -> "de"; unknown -> "en"

    // Makes `language` the program's language. Installing or removing the
    // catalogue sends every open window a LanguageChange event, on which it
    // retranslates itself. Call on the user-interface thread.
    static void SetLanguage(const QString &language);
    static void UseLanguageSetting();  // SetLanguage(TApplicationSettings::GetLanguage())
    static QString CurrentLanguage();

    // `sourceText` in `language`, without touching the program's language;
    // safe from any thread.
    static QString TranslateTo(const QString &language, const char *sourceText);
};
