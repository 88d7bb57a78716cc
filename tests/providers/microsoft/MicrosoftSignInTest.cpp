/*
 * Tests the browser sign-in with PKCE, the device-code sign-in, the scope taken from settings and
 * the OAuth helper functions against a fake Microsoft server. The fixture starts the fake, and its
 * browser callback plays the consent address against it. Browser sign-ins call Start and then Wait
 * for a result. Device-code sign-ins call Run synchronously, with Sleep replaced so the test
 * records each wait instead of sleeping.
 */
#include "providers/microsoft/MicrosoftSignIn.h"
#include "providers/microsoft/MicrosoftDeviceCodeSignIn.h"
#include "providers/microsoft/MicrosoftOAuth.h"

#include "base/Exception.h"
#include "settings/SettingsBatch.h"
#include "support/FakeGoogleServer.h"
#include "support/FakeMicrosoftServer.h"
#include "support/TempSettingsStore.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Time limit in milliseconds for each Wait on a browser sign-in.
constexpr int kWaitMs = 20000;

class MicrosoftSignInTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(fake.Start()); }

    TMicrosoftEndpoints Endpoints() const { return {fake.Authority(), fake.GraphUrl(), fake.ClientId}; }

    FakeMicrosoftServer fake;
    // Hands the consent address to PlayBrowser and reports the browser as opened.
    TBrowserSignIn::OpenBrowser browser = [](const QString &url) {
        PlayBrowser(url);
        return true;
    };
};

} // namespace

TEST_F(MicrosoftSignInTest, BrowserSignInWithPkceGivesTheRefreshTokenAndTheAddress)
{
    TMicrosoftSignIn signIn(Endpoints(), {});
    ASSERT_TRUE(signIn.Start(browser));
    const std::optional<TSignInResult> result = signIn.Wait(kWaitMs);
    // The optional result is checked before any of its fields are read.
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->Ok) << result->Error.toStdString();
    EXPECT_EQ(result->RefreshToken, fake.RefreshToken);
    EXPECT_EQ(result->Email, fake.Email);

    const QUrl consent(signIn.ConsentUrl());
    // With its query removed, the consent address is the fake authority's v2.0 authorize endpoint.
    EXPECT_EQ(consent.toString(QUrl::RemoveQuery), fake.Authority() + u"/oauth2/v2.0/authorize"_s);
    const QUrlQuery query(consent);
    EXPECT_EQ(query.queryItemValue(u"client_id"_s), fake.ClientId);
    EXPECT_EQ(query.queryItemValue(u"code_challenge_method"_s), u"S256"_s);
    EXPECT_EQ(query.queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded), signIn.RedirectUri());
    // The scopes come in a fixed order, with the directory scope last.
    EXPECT_EQ(query.queryItemValue(u"scope"_s, QUrl::FullyDecoded).split(u' '),
              (QStringList{u"offline_access"_s, u"Mail.Send"_s, u"Contacts.Read"_s, u"User.ReadBasic.All"_s}));
    // A public client: no secret goes to the token endpoint.
    const QList<FakeEwsServer::Request> exchange = fake.Server().Requests(u"/tenant-1/oauth2/v2.0/token"_s);
    // Exactly one request reaches the token endpoint: the exchange of the authorization code.
    ASSERT_EQ(exchange.size(), 1);
    EXPECT_FALSE(exchange[0].Text().contains("client_secret"_L1));
}

TEST(MicrosoftEndpoints, TheDirectoryScopeIsTheMachinesChoice)
{
    TempSettingsStore store;
    // Reads the last word of the scope built from the current settings.
    const auto directoryScope = [] { return TMicrosoftEndpoints::FromSettings().Scope().split(u' ').last(); };
    EXPECT_EQ(directoryScope(), u"User.ReadBasic.All"_s);

    // A value stored machine-wide replaces the default directory scope at the end of the scope
    // list.
    TSettingsBatch machine(RegistryRoot::LocalMachine);
    machine.SetFromText(TSettingKey::MicrosoftDirectoryScope, u"User.Read.All"_s);
    ASSERT_TRUE(machine.Commit());
    EXPECT_EQ(TMicrosoftEndpoints::FromSettings().Scope(), u"offline_access Mail.Send Contacts.Read User.Read.All"_s);

    // Only the two known scopes reach the sign-in, whatever was stored.
    TMicrosoftEndpoints endpoints;
    endpoints.DirectoryScope = u"User.Read.All Mail.ReadWrite"_s;
    EXPECT_EQ(endpoints.Scope().split(u' ').last(), u"User.ReadBasic.All"_s);
}

TEST_F(MicrosoftSignInTest, RefusalAndMissingRegistrationAreReported)
{
    fake.Answer = FakeMicrosoftServer::Consent::Deny;
    TMicrosoftSignIn refused(Endpoints(), {});
    ASSERT_TRUE(refused.Start(browser));
    const std::optional<TSignInResult> result = refused.Wait(kWaitMs);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->Ok);
    EXPECT_TRUE(result->Error.contains("access_denied"_L1)) << result->Error.toStdString();
    // The denial comes back on the redirect, so no token request is ever made.
    EXPECT_EQ(fake.TokenRequests(), 0);

    for (const TMicrosoftEndpoints &endpoints :
         {TMicrosoftEndpoints{{}, fake.GraphUrl(), fake.ClientId}, TMicrosoftEndpoints{fake.Authority(), {}, u" "_s}}) {
        TMicrosoftSignIn signIn(endpoints, {});
        try {
            signIn.Start(browser);
            ADD_FAILURE() << "started without a registration";
        } catch (const Exception &e) {
            EXPECT_TRUE(e.Message().contains("MicrosoftClientId"_L1)) << e.Message().toStdString();
        }
    }
}

TEST_F(MicrosoftSignInTest, DeviceCodeSignInPollsUntilTheUserSignedIn)
{
    TMicrosoftDeviceCodeSignIn signIn(Endpoints(), {});
    QList<int> waits;
    // Recording the seconds instead of sleeping keeps the test fast and shows the poll interval
    // the service gave.
    signIn.Sleep = [&waits](int seconds) { waits.append(seconds); };
    QString shown;
    const TSignInResult result = signIn.Run([&shown](const TDeviceCode &code) { shown = code.UserCode; });
    EXPECT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(result.RefreshToken, fake.RefreshToken);
    EXPECT_EQ(result.Email, fake.Email);
    EXPECT_EQ(shown, u"F7K2QW9XP"_s);
    // Two pending answers, then the tokens; at the interval the service gave.
    EXPECT_EQ(waits, (QList<int>{1, 1, 1}));
    // One wait comes before each of the three device_code polls: two pending, then success.
    EXPECT_EQ(fake.TokenRequests(u"urn:ietf:params:oauth:grant-type:device_code"_s), 3);

    // The user never comes: the code's lifetime ends the waiting.
    fake.PendingPolls = 1000;
    // With an interval of 1, three waits of 1 second use up the 3-second lifetime, so Run gives up
    // without a fourth wait.
    fake.DeviceCodeLifetime = 3;
    waits.clear();
    // An empty show callback is accepted.
    const TSignInResult expired = signIn.Run({});
    EXPECT_FALSE(expired.Ok);
    EXPECT_EQ(expired.Error, u"The sign-in code expired before the sign-in was completed."_s);
    EXPECT_EQ(waits, (QList<int>{1, 1, 1}));

    fake.DeclineDeviceCode = true;
    const TSignInResult declined = signIn.Run({});
    EXPECT_FALSE(declined.Ok);
    EXPECT_TRUE(declined.Error.contains("declined"_L1)) << declined.Error.toStdString();
}

TEST_F(MicrosoftSignInTest, DeviceCodeAddressesAndCodesThatCannotBeShownAreRefused)
{
    struct Case
    {
        QString uri, userCode;
        bool wantOk;
    };
    // Only the https address with a short single-line code passes. The javascript, file and http
    // schemes, CR LF in the address or the code, and a 1000-character code are refused, and the
    // show callback is never called for them.
    const QList<Case> cases = {
        {u"https://microsoft.example/devicelogin"_s, u"F7K2QW9XP"_s, true},
        {u"javascript:alert(1)"_s, u"F7K2QW9XP"_s, false},
        {u"file:///etc/passwd"_s, u"F7K2QW9XP"_s, false},
        {u"http://microsoft.example/devicelogin"_s, u"F7K2QW9XP"_s, false},
        {u"https://microsoft.example/x\r\nInjected: yes"_s, u"F7K2QW9XP"_s, false},
        {u"https://microsoft.example/devicelogin"_s, u"F7K2\r\nQW9XP"_s, false},
        {u"https://microsoft.example/devicelogin"_s, QString(1000, u'A'), false},
    };
    for (const Case &c : cases) {
        // Each case replaces the fake's devicecode answer with its own address and user code.
        fake.Server().On(u"/tenant-1/oauth2/v2.0/devicecode"_s, [c](const FakeEwsServer::Request &) {
            return FakeMicrosoftServer::Json({{u"device_code"_s, u"device-1"_s},
                                              {u"user_code"_s, c.userCode},
                                              {u"verification_uri"_s, c.uri},
                                              {u"expires_in"_s, 900},
                                              {u"interval"_s, 1}});
        });
        // With no pending answers, the accepted case signs in on its first poll.
        fake.PendingPolls = 0;
        TMicrosoftDeviceCodeSignIn signIn(Endpoints(), {});
        signIn.Sleep = [](int) {};
        bool shown = false;
        const TSignInResult result = signIn.Run([&shown](const TDeviceCode &) { shown = true; });
        EXPECT_EQ(result.Ok, c.wantOk) << c.uri.toStdString() << ' ' << result.Error.toStdString();
        EXPECT_EQ(shown, c.wantOk) << c.uri.toStdString();
    }
}

TEST(MicrosoftOAuthTest, ErrorTextAndLifetime)
{
    // error_description is preferred over error when both are present.
    EXPECT_EQ(TMicrosoftOAuth::ErrorText(R"({"error":"invalid_grant","error_description":"AADSTS1: gone"})"),
              u"AADSTS1: gone"_s);
    EXPECT_EQ(TMicrosoftOAuth::ErrorText(R"({"error":"invalid_grant"})"), u"invalid_grant"_s);
    // Anything else is quoted as text, short.
    EXPECT_EQ(TMicrosoftOAuth::ErrorText("<html><script>x()</script>Bad\r\n  gateway</html>"), u"Bad gateway"_s);
    // However long the description is, the returned text is cut to 301 characters.
    EXPECT_EQ(TMicrosoftOAuth::ErrorText("{\"error_description\":\"" + QByteArray(100000, 'd') + "\"}").size(), 301);

    // An integer or a numeric string is used as given. A missing value, text, a negative number or
    // a huge number falls back to 3600. A fraction such as 3599.7 is truncated to 3599.
    const QList<std::pair<QJsonValue, qint32>> lifetimes = {
        {QJsonValue(3599), 3599},      {QJsonValue(u"4000"_s), 4000}, {QJsonValue(), 3600},
        {QJsonValue(u"soon"_s), 3600}, {QJsonValue(-5), 3600},        {QJsonValue(1e12), 3600},
        {QJsonValue(1e30), 3600},      {QJsonValue(3599.7), 3599},
    };
    for (const auto &[value, seconds] : lifetimes)
        EXPECT_EQ(TMicrosoftOAuth::LifetimeOf(value), seconds);
}
