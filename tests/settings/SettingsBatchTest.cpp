/*
 * Checks that TSettingsBatch::Commit is all or nothing: a batch holding one valid SMSGateway value
 * plus one value that does not fit, by its text, its kind or its hive, fails to commit and leaves
 * both hive files uncreated. Each case makes a fresh TempSettingsStore, so files from an earlier
 * case cannot hide a write.
 */
#include "settings/SettingsBatch.h"
#include "settings/ApplicationSettings.h"
#include "support/TempSettingsStore.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using Key = TSettingKey;

TEST(SettingsBatch, OneValueThatDoesNotFitKeepsTheWholeBatchOut)
{
    const struct
    {
        const char *what;
        RegistryRoot hive;
        // Adds the single bad value to an otherwise valid batch.
        std::function<void(TSettingsBatch &)> spoil;
    } cases[] = {
        {"not a Boolean", RegistryRoot::CurrentUser,
         [](TSettingsBatch &b) { b.SetFromText(Key::SMTPUseSSL, u"maybe"_s); }},
        {"not a port", RegistryRoot::CurrentUser, [](TSettingsBatch &b) { b.SetFromText(Key::SMTPPort, u"70000"_s); }},
        {"text for a Boolean", RegistryRoot::CurrentUser,
         [](TSettingsBatch &b) { b.SetText(Key::ProxyEnable, u"x"_s); }},
        {"a number for a list", RegistryRoot::CurrentUser,
         [](TSettingsBatch &b) { b.SetInteger(Key::AddressBooks, 1); }},
        {"per-machine value", RegistryRoot::CurrentUser, [](TSettingsBatch &b) { b.SetText(Key::AppDir, u"/opt"_s); }},
        {"per-user value", RegistryRoot::LocalMachine, [](TSettingsBatch &b) { b.SetText(Key::SMTPLogin, u"x"_s); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempSettingsStore store;
        TSettingsBatch batch(c.hive);
        batch.SetText(Key::SMSGateway, u"sms@gateway.example"_s); // fits either hive
        c.spoil(batch);
        EXPECT_FALSE(batch.Commit());
        // Neither hive file exists afterwards, so not even the valid gateway value was written
        // when Commit returned false.
        EXPECT_FALSE(QFile::exists(store.UserHiveFile()));
        EXPECT_FALSE(QFile::exists(store.MachineHiveFile()));
    }
}
