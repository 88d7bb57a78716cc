/*
 * Checks that the translation catalogue switches the program-wide language used by tr, either from
 * the stored language setting or from a direct call. An unknown code falls back to English.
 * TranslateTo translates into another language from any thread without changing the current one.
 */
#include "settings/TranslationCatalogue.h"
#include "settings/ApplicationSettings.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {
// The source text is also the lookup key. Its %1 placeholder lets the tests check that
// translations keep it for later substitution.
const char *const kSource = "Unknown setting \"%1\". \"pagora-cli config list\" shows every setting.";
}

TEST(TranslationCatalogue, SwitchesTheProgramLanguage)
{
    TempSettingsStore store;
    const QString english = QString::fromUtf8(kSource);
    EXPECT_EQ(Pagora::tr(kSource), english);

    // The value goes in with a leading space and capitals, yet the catalogue reports plain "de"
    // below.
    TApplicationSettings::SetLanguage(u" DE"_s);
    TTranslationCatalogue::UseLanguageSetting();
    EXPECT_EQ(TTranslationCatalogue::CurrentLanguage(), u"de"_s);
    const QString german = Pagora::tr(kSource);
    EXPECT_NE(german, english);
    // A translation must keep the placeholder, or a later arg() call would have nothing to fill.
    EXPECT_TRUE(german.contains(u"%1"_s));

    TTranslationCatalogue::SetLanguage(u"fr"_s);
    const QString french = Pagora::tr(kSource);
    EXPECT_NE(french, english);
    EXPECT_NE(french, german);

    TTranslationCatalogue::SetLanguage(u"xx"_s); // unknown: English
    EXPECT_EQ(TTranslationCatalogue::CurrentLanguage(), u"en"_s);
    EXPECT_EQ(Pagora::tr(kSource), english);
}

TEST(TranslationCatalogue, TranslatesIntoAnotherLanguageWithoutSwitching)
{
    TTranslationCatalogue::SetLanguage(u"fr"_s);
    const QString french = Pagora::tr(kSource);

    // Lookups from another thread, in another language, while the program stays French.
    QString german;
    // The lookup runs on a second thread while the program language stays French. The join before
    // the checks makes the result visible here.
    std::thread worker([&german] { german = TTranslationCatalogue::TranslateTo(u"de"_s, kSource); });
    worker.join();
    EXPECT_NE(german, french);
    EXPECT_NE(german, QString::fromUtf8(kSource));
    EXPECT_EQ(TTranslationCatalogue::CurrentLanguage(), u"fr"_s);
    EXPECT_EQ(Pagora::tr(kSource), french);
    EXPECT_EQ(TTranslationCatalogue::TranslateTo(u"en"_s, kSource), QString::fromUtf8(kSource));
    EXPECT_EQ(TTranslationCatalogue::TranslateTo(u"de"_s, "no such text"), u"no such text"_s);
}
