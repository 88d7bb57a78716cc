/*
 * Tests that SMTP and proxy passwords set through TApplicationSettings go to the desktop keyring
 * when a secret service is reachable, leaving only TSecretStore::Marker in the user hive, and stay
 * scrambled in the hive when no session bus is reachable. Each test first opens a
 * TempSettingsStore, so reads and writes land in a throwaway store. ReadUserRaw reads the hive's
 * raw text to see past the getters. The first test also checks that a proxy password scrambled in
 * the file earlier ends up in the keyring once settings are written, and that keyring entries
 * belong to one store.
 */
#include "settings/SecretStore.h"

#include "registry/Registry.h"
#include "settings/ApplicationSettings.h"
#include "settings/ConfigCommand.h"
#include "settings/SettingsScrambler.h"
#include "support/TempSettingsStore.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;
using S = TApplicationSettings;

namespace {

QString ReadUserRaw(const QString &name)
{
    // The fallback "<absent>" tells a missing value apart from an empty stored one, which the
    // emptied-secret check in the first test relies on.
    return ReadRegistryString(RegistryRoot::CurrentUser, S::SettingsKey, name, u"<absent>"_s);
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so the contains checks below find nothing
    // in it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Holds a blank, a non-ASCII letter and quotes, so the keyring round trip and the byte search
// cover more than plain ASCII letters.
const QString kPassword = u"pa55 w\u00f6rd \"x\""_s;
const QString kOldProxyPassword = u"proxy-secret-42"_s;

} // namespace

// Runs under tests/settings/keyring-session.sh, which starts a secret service
// on a private session bus; skipped anywhere else.
TEST(SecretStore, SecretsLiveInTheKeyringAndTheFileKeepsAMarker)
{
    // The variable is set by the script named above; without it the test is skipped before any
    // store is made.
    if (qEnvironmentVariableIsEmpty("PAGORA_TEST_KEYRING"))
        GTEST_SKIP() << "needs the private secret service of keyring-session.sh";
    TempSettingsStore store;
    ASSERT_TRUE(TSecretStore::Available());
    // A proxy password scrambled in the file before the keyring was there.
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, S::SettingsKey, u"ProxyPassword"_s,
                                    ScrambleSettingText(kOldProxyPassword)));

    ASSERT_TRUE(S::SetSMTPPassword(kPassword));
    ASSERT_TRUE(S::SetSMTPLogin(u"ann"_s));
    // Both passwords read back as the marker while the getters below return the real values, so
    // those values come from the keyring.
    EXPECT_EQ(ReadUserRaw(u"SMTPPassword"_s), TSecretStore::Marker);
    EXPECT_EQ(ReadUserRaw(u"ProxyPassword"_s), TSecretStore::Marker);
    EXPECT_EQ(S::GetSMTPPassword(), kPassword);
    EXPECT_EQ(S::GetProxyPassword(), kOldProxyPassword);
    // No secret in any form is left in the file; a login is no secret.
    const QByteArray file = ReadFile(store.UserHiveFile());
    // Searches for both the plain and the scrambled form as UTF-8 bytes, since the scrambled form
    // is what the file holds when no keyring is used.
    for (const QString &secret : {kPassword, kOldProxyPassword}) {
        EXPECT_FALSE(file.contains(secret.toUtf8()));
        EXPECT_FALSE(file.contains(ScrambleSettingText(secret).toUtf8()));
    }
    EXPECT_EQ(S::GetSMTPLogin(), u"ann"_s);

    // Another settings store has secrets of its own.
    {
        // While this second store is current, neither the getter nor a direct keyring lookup finds
        // the first store's password; once it is gone, that password is back.
        TempSettingsStore other;
        EXPECT_EQ(S::GetSMTPPassword(), QString());
        EXPECT_EQ(TSecretStore::Lookup(u"SMTPPassword"_s), std::nullopt);
    }
    EXPECT_EQ(S::GetSMTPPassword(), kPassword);

    // An emptied secret leaves the keyring too.
    ASSERT_TRUE(S::SetSMTPPassword(QString()));
    // An emptied secret is stored as empty text, neither the marker nor absent.
    EXPECT_EQ(ReadUserRaw(u"SMTPPassword"_s), QString());
    EXPECT_EQ(TSecretStore::Lookup(u"SMTPPassword"_s), std::nullopt);
    EXPECT_EQ(S::GetSMTPPassword(), QString());
}

TEST(SecretStore, WithoutASecretServiceTheFileKeepsThemScrambled)
{
    // Without the bus address TSecretStore::Available() is false in this process, so the setter
    // falls back to scrambling the value in the hive.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    TempSettingsStore store;
    EXPECT_FALSE(TSecretStore::Available());
    ASSERT_TRUE(S::SetSMTPPassword(kPassword));
    EXPECT_EQ(ReadUserRaw(u"SMTPPassword"_s), ScrambleSettingText(kPassword));
    EXPECT_EQ(S::GetSMTPPassword(), kPassword);

    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    // The list command warns on the error stream that no secret service is there and masks the
    // password in its output.
    EXPECT_EQ(RunConfigCommand({u"list"_s}, outStream, errStream), 0);
    // Both streams buffer their text, so they are flushed before out and err are searched.
    outStream.flush();
    errStream.flush();
    EXPECT_TRUE(err.contains(u"no secret service"_s)) << err.toStdString();
    EXPECT_TRUE(out.contains(u"SMTPPassword=********"_s));
    EXPECT_FALSE(out.contains(kPassword));
}
