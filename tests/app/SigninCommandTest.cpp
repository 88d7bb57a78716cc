/*
 * Tests the sign-in command against fake Google and Microsoft servers. SetUp points the
 * machine-wide settings at the fake's URLs and client credentials. Run calls RunSigninCommand with
 * a browser callback that records the address, notes the first output line at that moment and
 * hands the address to PlayBrowser. A successful sign-in stores the account and refresh token in
 * the settings. Exit code 1 marks a refusal, a timeout or missing credentials, and 2 marks wrong
 * usage.
 */
#include "app/SigninCommand.h"
#include "settings/ApplicationSettings.h"
#include "settings/SettingsBatch.h"
#include "support/FakeGoogleServer.h"
#include "support/FakeMicrosoftServer.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using S = TApplicationSettings;

namespace {

struct Result
{
    int code;
    QString out;
    QString err;
};

class SigninCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.Start());
        // Values written to this machine-wide batch only take effect on Commit.
        TSettingsBatch machine(RegistryRoot::LocalMachine);
        // Both Google URLs point at the one fake, which serves the consent page and the API alike.
        for (const TSettingKey key : {TSettingKey::GoogleAccountsUrl, TSettingKey::GoogleApiUrl})
            machine.SetFromText(key, fake.BaseUrl());
        machine.SetFromText(TSettingKey::GoogleClientId, fake.ClientId);
        machine.SetFromText(TSettingKey::GoogleClientSecret, fake.ClientSecret);
        ASSERT_TRUE(machine.Commit());
    }

    // The timeout defaults to 20 seconds; the timeout test passes 300 ms so that it ends quickly.
    Result Run(const QStringList &arguments, int timeoutMs = 20000)
    {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const int code = RunSigninCommand(
            arguments, outStream, errStream,
            [this, &out](const QString &url) {
                // The address is already out, alone on its line.
                firstLineWhenOpened = out.section(u'\n', 0, 0);
                opened.append(url);
                PlayBrowser(url);
                return true;
            },
            timeoutMs);
        return {code, out, err};
    }

    TempSettingsStore store;
    FakeGoogleServer fake;
    QStringList opened;
    QString firstLineWhenOpened;
};

} // namespace

TEST_F(SigninCommandTest, SignsInAndStoresTheAccount)
{
    // A plain "google" run must open the browser once and print the same address first.
    const Result result = Run({u"google"_s});
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    ASSERT_EQ(opened.size(), 1);
    const QStringList lines = result.out.split(u'\n');
    EXPECT_EQ(lines.value(0), opened[0]);
    EXPECT_EQ(firstLineWhenOpened, opened[0]);
    EXPECT_TRUE(lines.value(0).startsWith(fake.BaseUrl() + u"/o/oauth2/auth?client_id="_s));
    EXPECT_EQ(S::GetGmailLogin(), fake.Email);
    EXPECT_EQ(S::GetGmailRefreshToken(), fake.RefreshToken);
    // Neither stream may echo the refresh token.
    EXPECT_FALSE(result.out.contains(fake.RefreshToken));
    EXPECT_FALSE(result.err.contains(fake.RefreshToken));
}

TEST_F(SigninCommandTest, RefusalAndTimeOutFailWithTheReason)
{
    // A token stored beforehand shows that a failed sign-in leaves the stored one alone.
    S::SetGmailRefreshToken(u"kept"_s);
    // With consent denied, the error carries the access_denied reason.
    fake.Answer = FakeGoogleServer::Consent::Deny;
    const Result refused = Run({u"google"_s});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains("access_denied"_L1)) << refused.err.toStdString();

    opened.clear();
    // With --no-browser the callback is never called, the address is still printed first, and the
    // run times out after 300 ms.
    const Result late = Run({u"google"_s, u"--no-browser"_s}, 300);
    EXPECT_EQ(late.code, 1);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(late.out.section(u'\n', 0, 0).startsWith(fake.BaseUrl()));
    EXPECT_TRUE(late.err.contains("No sign-in within"_L1)) << late.err.toStdString();
    EXPECT_EQ(S::GetGmailRefreshToken(), u"kept"_s);
}

TEST_F(SigninCommandTest, UsageAndMissingCredentials)
{
    // No provider, an unknown provider and an extra argument are each usage errors.
    for (const QStringList &arguments : {QStringList{}, QStringList{u"yahoo"_s}, QStringList{u"google"_s, u"x"_s}})
        EXPECT_EQ(Run(arguments).code, 2) << arguments.join(u' ').toStdString();
    TSettingsBatch machine(RegistryRoot::LocalMachine);
    // Clearing the client id makes the run fail with code 1, naming the missing setting, before
    // anything is printed or opened.
    machine.SetFromText(TSettingKey::GoogleClientId, QString());
    ASSERT_TRUE(machine.Commit());
    const Result result = Run({u"google"_s});
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.err.contains("GoogleClientId"_L1));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(result.out.isEmpty());
}

TEST_F(SigninCommandTest, SignsInToMicrosoft365InTheBrowserOrWithADeviceCode)
{
    FakeMicrosoftServer microsoft;
    ASSERT_TRUE(microsoft.Start());
    TSettingsBatch machine(RegistryRoot::LocalMachine);
    machine.SetFromText(TSettingKey::MicrosoftAuthority, microsoft.Authority());
    machine.SetFromText(TSettingKey::MicrosoftGraphUrl, microsoft.GraphUrl());
    machine.SetFromText(TSettingKey::MicrosoftClientId, microsoft.ClientId);
    ASSERT_TRUE(machine.Commit());

    // The Microsoft sign-in is checked by the same browser path, against the fake's authority URL.
    const Result browser = Run({u"microsoft"_s});
    EXPECT_EQ(browser.code, 0) << browser.err.toStdString();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].startsWith(microsoft.Authority() + u"/oauth2/v2.0/authorize?"_s));
    EXPECT_EQ(browser.out.section(u'\n', 0, 0), opened[0]);
    EXPECT_EQ(S::ReadText(TSettingKey::MicrosoftLogin), microsoft.Email);
    EXPECT_EQ(S::ReadText(TSettingKey::MicrosoftRefreshToken), microsoft.RefreshToken);
    // The Gmail account stays as it was.
    EXPECT_TRUE(S::GetGmailRefreshToken().isEmpty());

    opened.clear();
    TSettingsBatch user;
    // The stored Microsoft token is cleared in a user batch, so the device-code run must store it
    // anew.
    user.SetText(TSettingKey::MicrosoftRefreshToken, QString());
    ASSERT_TRUE(user.Commit());
    microsoft.PendingPolls = 1;
    // The device-code flow opens no browser, and its output carries the user code from the fake.
    const Result device = Run({u"microsoft"_s, u"--device-code"_s});
    EXPECT_EQ(device.code, 0) << device.err.toStdString();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(device.out.contains("F7K2QW9XP"_L1)) << device.out.toStdString();
    EXPECT_EQ(S::ReadText(TSettingKey::MicrosoftRefreshToken), microsoft.RefreshToken);

    // --device-code cannot be combined with --no-browser, and it is refused for Google.
    for (const QStringList &arguments : {QStringList{u"microsoft"_s, u"--device-code"_s, u"--no-browser"_s},
                                         QStringList{u"google"_s, u"--device-code"_s}})
        EXPECT_EQ(Run(arguments).code, 2) << arguments.join(u' ').toStdString();
}
