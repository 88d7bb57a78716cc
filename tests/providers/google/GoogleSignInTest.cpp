/*
 * Tests the browser sign-in. Start builds a consent address with state and PKCE challenge and
 * opens a loopback listener for the redirect. It then hands the address to a browser callback, and
 * Wait gives an optional result with the refresh token and the user's address. Here the callback
 * plays a browser against a fake service that answers consent by redirecting to the loopback
 * address. The tests cover success, a wrong state, a swapped challenge, refusal, cancel, stray and
 * idle connections, and missing credentials.
 */
#include "providers/google/GoogleSignIn.h"
#include "support/FakeGoogleServer.h"
#include "support/LoopbackSockets.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

// Upper bound for waits that must produce a result.
constexpr int kWaitMs = 20000;

class GoogleSignInTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(fake.Start()); }

    TGoogleEndpoints Endpoints() const
    {
        const QString base = fake.BaseUrl();
        return {base, base, base, base, fake.ClientId, fake.ClientSecret};
    }

    FakeGoogleServer fake;
    // -1 means the browser callback never ran, as the last test checks.
    int browserStatus = -1;
    QByteArray browserPage;
    // Returning true reports that a browser was opened. A callback returning false makes Start
    // return false.
    TGoogleSignIn::OpenBrowser browser = [this](const QString &url) {
        browserStatus = PlayBrowser(url, &browserPage);
        return true;
    };
};

} // namespace

TEST_F(GoogleSignInTest, FullSignInGivesTheRefreshTokenAndTheAddress)
{
    TGoogleSignIn signIn(Endpoints(), {});
    int finishedCalls = 0;
    ASSERT_TRUE(signIn.Start(browser, [&finishedCalls](const TGoogleSignInResult &) { ++finishedCalls; }));
    const auto result = signIn.Wait(kWaitMs);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->Ok) << result->Error.toStdString();
    EXPECT_EQ(result->RefreshToken, fake.RefreshToken);
    EXPECT_EQ(result->Email, fake.Email);
    // The finished callback runs exactly once for one sign-in.
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_EQ(browserStatus, 200);
    EXPECT_TRUE(browserPage.contains("You can close this tab and return to Pagora")) << browserPage.toStdString();

    // The consent request came with the loopback address; the exchange
    // used the same one and added the verifier.
    const QUrl redirect(signIn.RedirectUri());
    EXPECT_EQ(redirect.host(), u"127.0.0.1"_s);
    EXPECT_EQ(redirect.path(), u"/"_s);
    EXPECT_GT(redirect.port(), 0);
    const auto exchanges = fake.Server().Requests(u"/o/oauth2/token"_s);
    ASSERT_EQ(exchanges.size(), 1);
    QStringList keys;
    for (const auto &[key, value] : QUrlQuery(QString::fromLatin1(exchanges[0].Body)).queryItems())
        keys.append(key);
    // The code exchange sends the same redirect address as the consent request, with code_verifier
    // last.
    EXPECT_EQ(keys, (QStringList{u"client_id"_s, u"client_secret"_s, u"redirect_uri"_s, u"code"_s, u"grant_type"_s,
                                 u"code_verifier"_s}));

    // One redirect only: the listener is closed afterwards.
    EXPECT_EQ(PlayBrowser(signIn.RedirectUri() + u"?code=again&state=x"_s), 0);
}

TEST_F(GoogleSignInTest, RedirectWithAnotherStateIsTurnedAway)
{
    // The fake redirects with a state that is not the sign-in's. The listener answers 400, gives
    // no result and makes no token exchange, yet keeps waiting.
    fake.Answer = FakeGoogleServer::Consent::WrongState;
    TGoogleSignIn signIn(Endpoints(), {});
    signIn.Start(browser);
    EXPECT_EQ(browserStatus, 400);
    EXPECT_FALSE(signIn.Wait(300).has_value());
    EXPECT_EQ(fake.TokenRequests(), 0);

    // Still waiting for the real answer.
    const QUrlQuery consent(QUrl(signIn.ConsentUrl()));
    const QString state = consent.queryItemValue(u"state"_s, QUrl::FullyDecoded);
    // Replays the redirect with the real state taken from the consent address; the code "4/abc" is
    // percent-encoded.
    EXPECT_EQ(PlayBrowser(signIn.RedirectUri() + u"?code=4%2Fabc&state="_s + state), 200);
    const auto result = signIn.Wait(kWaitMs);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->Ok) << result->Error.toStdString();
}

TEST_F(GoogleSignInTest, SubstitutedChallengeFailsTheExchange)
{
    TGoogleSignIn signIn(Endpoints(), {});
    // Someone between the program and the browser puts in a challenge of
    // their own: the program's verifier does not match it.
    signIn.Start([this](const QString &url) {
        QUrl consent(url);
        QUrlQuery query(consent);
        query.removeQueryItem(u"code_challenge"_s);
        query.addQueryItem(u"code_challenge"_s, u"E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"_s);
        consent.setQuery(query);
        browserStatus = PlayBrowser(consent.toString(QUrl::FullyEncoded));
        return true;
    });
    const auto result = signIn.Wait(kWaitMs);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->Ok);
    // The exchange fails, and the result carries the token endpoint's error text and no refresh
    // token.
    EXPECT_TRUE(result->Error.contains("Invalid code verifier."_L1)) << result->Error.toStdString();
    EXPECT_TRUE(result->RefreshToken.isEmpty());
}

TEST_F(GoogleSignInTest, RefusalInTheBrowserEndsTheSignIn)
{
    fake.Answer = FakeGoogleServer::Consent::Deny;
    TGoogleSignIn signIn(Endpoints(), {});
    signIn.Start(browser);
    const auto result = signIn.Wait(kWaitMs);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->Ok);
    EXPECT_TRUE(result->Error.contains("access_denied"_L1)) << result->Error.toStdString();
    EXPECT_EQ(fake.TokenRequests(), 0);
    // The refusal still gets a page with status 200, but the result is a failure naming
    // access_denied, and no token is requested.
    EXPECT_EQ(browserStatus, 200);
}

TEST_F(GoogleSignInTest, CancelStopsTheListenerAndReportsNothing)
{
    TGoogleSignIn signIn(Endpoints(), {});
    bool finished = false;
    // Start returns false when no browser could be opened, but the consent address is still built,
    // so a caller can show it.
    EXPECT_FALSE(signIn.Start([](const QString &) { return false; },
                              [&finished](const TGoogleSignInResult &) { finished = true; }));
    EXPECT_FALSE(signIn.ConsentUrl().isEmpty());
    signIn.Cancel();
    EXPECT_FALSE(signIn.Wait(100).has_value());
    // After Cancel, the redirect address takes no connection (0), and the finished callback never
    // runs.
    EXPECT_EQ(PlayBrowser(signIn.RedirectUri()), 0);
    EXPECT_FALSE(finished);
}

TEST_F(GoogleSignInTest, StrayRequestsDoNotEndTheWait)
{
    TGoogleSignIn signIn(Endpoints(), {});
    // The callback opens nothing here; the test drives the listener itself.
    signIn.Start([](const QString &) { return true; });
    const QString base = signIn.RedirectUri();
    // Another path gets 404, and a redirect with no state or an empty state gets 400. None of
    // these ends the wait; the consent played next does.
    EXPECT_EQ(PlayBrowser(base + u"favicon.ico"_s), 404);
    EXPECT_EQ(PlayBrowser(base), 400);
    EXPECT_EQ(PlayBrowser(base + u"?state="_s), 400);
    EXPECT_EQ(PlayBrowser(signIn.ConsentUrl()), 200);
    const auto result = signIn.Wait(kWaitMs);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->Ok) << result->Error.toStdString();
}

TEST_F(GoogleSignInTest, ASilentOrTricklingConnectionDoesNotHoldUpTheRedirect)
{
    // Browsers open spare connections and may say nothing on them, or the
    // odd byte; the redirect that comes on another one is read all the
    // same: before the listener would drop a silent one (5 s), and at all
    // beside one that trickles a head that never ends.
    struct Case
    {
        bool trickling;
        int waitMs;
    };
    for (const Case &c : {Case{false, 4500}, Case{true, kWaitMs}}) {
        TGoogleSignIn signIn(Endpoints(), {});
        std::atomic<bool> stop = false;
        std::thread spare;
        std::thread browsing;
        signIn.Start([&](const QString &url) {
            // The spare connection is opened before the browsing thread starts, so it is already
            // open when the redirect arrives.
            const int socket = OpenLoopbackConnection(static_cast<quint16>(QUrl(signIn.RedirectUri()).port()));
            spare = std::thread([socket, c, &stop] {
                while (!stop) {
                    // MSG_NOSIGNAL turns a closed peer into a failed send instead of a signal, and
                    // the loop then ends.
                    if (c.trickling && ::send(socket, "a", 1, MSG_NOSIGNAL) != 1)
                        break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
                ::close(socket);
            });
            browsing = std::thread([this, url] { browserStatus = PlayBrowser(url, &browserPage); });
            return true;
        });
        const auto result = signIn.Wait(c.waitMs);
        // Both threads are stopped and joined before any assertion can leave the loop, so neither
        // outlives the locals it captured.
        stop = true;
        spare.join();
        browsing.join();
        ASSERT_TRUE(result.has_value()) << (c.trickling ? "trickling" : "silent");
        EXPECT_TRUE(result->Ok) << result->Error.toStdString();
        EXPECT_EQ(browserStatus, 200);
    }
}

TEST_F(GoogleSignInTest, MissingCredentialsSayHowToSetThem)
{
    TGoogleEndpoints endpoints = Endpoints();
    // Without the secret, Start throws before calling the browser. The message gives the
    // configuration command that sets the secret.
    endpoints.ClientSecret.clear();
    TGoogleSignIn signIn(endpoints, {});
    try {
        signIn.Start(browser);
        FAIL() << "no sign-in without credentials";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains("pagora-cli config set --machine GoogleClientSecret"_L1));
    }
    EXPECT_EQ(browserStatus, -1);
}
