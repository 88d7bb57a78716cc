/*
 * Checks the table of setting keys: every listed key is found by its name whatever the letter
 * case, and each kind of value, given in the command line's text form, is stored in the hive in
 * its own form and read back by Peek in a shown form. Each row is written through a TSettingsBatch
 * committed to that key's hive, then read raw with ReadRegistryString and through
 * TApplicationSettings::Peek.
 */
#include "settings/SettingKeys.h"
#include "registry/Registry.h"
#include "settings/ApplicationSettings.h"
#include "settings/SettingsBatch.h"
#include "settings/SettingsScrambler.h"
#include "support/TempSettingsStore.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using S = TApplicationSettings;
using Key = TSettingKey;

TEST(SettingKeys, EveryNameFindsItsKey)
{
    for (const TSettingKeyInfo &info : TSettingKeys::All()) {
        // Upper-casing the name shows Find ignores case; Info then gives back the same name for
        // the key, so names and keys agree both ways.
        EXPECT_EQ(TSettingKeys::Find(QString(info.Name).toUpper()), info.Key) << info.Name.data();
        EXPECT_EQ(TSettingKeys::Info(info.Key).Name, info.Name);
    }
    EXPECT_EQ(TSettingKeys::Find(u"NoSuchSetting"_s), std::nullopt);
}

TEST(SettingKeys, EachKindRoundTripsThroughItsStoredForm)
{
    // The expected column list: 21 entries, two "True" then nineteen "False", each followed by a
    // semicolon.
    const QString columns = u"True;True;"_s + u"False;"_s.repeated(19);
    const struct
    {
        Key key;
        RegistryRoot hive;
        QString missing; // shown before anything is stored
        QString given;   // in the command line's form
        // The raw text in the hive after the commit, e.g. "-1" for a Boolean true or the scrambled
        // form of a password.
        QString stored;
        // What Peek returns after the commit, e.g. "True" for a stored "-1" and the password in
        // plain text.
        QString shown;
    } cases[] = {
        {Key::SMTPDomain, RegistryRoot::CurrentUser, u""_s, u"smtp.example.com"_s, u"smtp.example.com"_s,
         u"smtp.example.com"_s},
        {Key::SMTPUseSSL, RegistryRoot::CurrentUser, u"False"_s, u"true"_s, u"-1"_s, u"True"_s},
        {Key::AddNameToEmail, RegistryRoot::CurrentUser, u"True"_s, u"0"_s, u"0"_s, u"False"_s},
        {Key::DefaultAddressBookIndex, RegistryRoot::CurrentUser, u"-1"_s, u" 3 "_s, u"3"_s, u"3"_s},
        {Key::ConnectionType, RegistryRoot::CurrentUser, u"2"_s, u"4"_s, u"4"_s, u"4"_s},
        {Key::SMTPPort, RegistryRoot::CurrentUser, u"25"_s, u"587"_s, u"587"_s, u"587"_s},
        {Key::Language, RegistryRoot::CurrentUser, u"en"_s, u"fr"_s, u"fr"_s, u"fr"_s},
        {Key::AddressBooks, RegistryRoot::CurrentUser, u""_s, u"Contacts;Global Address List"_s,
         u"Contacts;Global Address List;"_s, u"Contacts;Global Address List;"_s},
        {Key::SelectedGroupColumns, RegistryRoot::CurrentUser, S::DefaultColumnList, u"False;True;"_s, columns,
         columns},
        {Key::SMTPPassword, RegistryRoot::CurrentUser, u""_s, u"pässwörd€"_s, ScrambleSettingText(u"pässwörd€"_s),
         u"pässwörd€"_s},
        {Key::AppDir, RegistryRoot::LocalMachine, QCoreApplication::applicationDirPath(), u"/opt/pagora"_s,
         u"/opt/pagora"_s, u"/opt/pagora"_s},
        {Key::SMSGateway, RegistryRoot::LocalMachine, u""_s, u"sms@gateway.example"_s, u"sms@gateway.example"_s,
         u"sms@gateway.example"_s},
    };
    // One store serves all rows; every row uses a different key, so each missing value is peeked
    // before its key is first written.
    TempSettingsStore store;
    for (const auto &c : cases) {
        const QString name = TSettingKeys::Name(c.key);
        SCOPED_TRACE(qPrintable(name));
        // Before any write Peek gives the key's default, e.g. "-1" for DefaultAddressBookIndex or
        // the application folder for AppDir.
        EXPECT_EQ(S::Peek(c.key), c.missing);
        // The batch is bound to the row's hive; AppDir and SMSGateway rows go to the machine hive.
        TSettingsBatch batch(c.hive);
        batch.SetFromText(c.key, c.given);
        ASSERT_TRUE(batch.Commit());
        // With "<absent>" as fallback a write that never happened cannot match an expected empty
        // string.
        EXPECT_EQ(ReadRegistryString(c.hive, S::SettingsKey, name, u"<absent>"_s), c.stored);
        EXPECT_EQ(S::Peek(c.key), c.shown);
    }
}
