/*
 * Tests the OAuth client, its PKCE helpers, the endpoint settings and the HTTP proxy handling.
 * Most tests run a fake service that plays the token and user-info endpoints; EndpointsOf aims
 * every service address at it. They cover the consent address, the refresh form and the token kept
 * from it, and bearer requests. They also check that error messages stay readable and short for
 * non-JSON, refused, huge or unreachable answers, and that an access token unfit for a header is
 * never sent. The last tests check that the settings give the endpoints and the proxy, and that
 * the configured proxy is used only when set.
 */
#include "providers/google/GoogleOAuth.h"
#include "providers/oauth/OAuthPkce.h"
#include "settings/ApplicationSettings.h"
#include "settings/SettingsBatch.h"
#include "support/FakeGoogleServer.h"
#include "support/TempSettingsStore.h"
#include "support/TinyProxy.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Aims each of the four service addresses at the fake and passes the client id and secret the fake
// expects.
TGoogleEndpoints EndpointsOf(const FakeGoogleServer &fake)
{
    const QString base = fake.BaseUrl();
    return {base, base, base, base, fake.ClientId, fake.ClientSecret};
}

// Leaves the status at its default; used to replace one route's answer on the fake.
FakeEwsServer::Reply Answer(const QByteArray &contentType, const QByteArray &body)
{
    FakeEwsServer::Reply reply;
    reply.ContentType = contentType;
    reply.Body = body;
    return reply;
}

// The form keys of a request body, in their order.
QStringList KeysOf(const QByteArray &body)
{
    // Values are dropped. A repeated key appears once per occurrence, so the exact-list checks
    // below also catch duplicates.
    QStringList keys;
    for (const auto &[key, value] : QUrlQuery(QString::fromLatin1(body)).queryItems())
        keys.append(key);
    return keys;
}

} // namespace

// GetJSONParamValue(name, json) returns a top-level member's value as text. Strings lose their
// quotes, and numbers and true come as written, except that a number too large for 64 bits comes
// back in six-digit exponent form (3.59333e+34). A missing member, a non-object or an empty input
// gives an empty string.
TEST(OAuthJsonTest, MembersAsTheCallersNeedThem)
{
    struct Case
    {
        const char *json;
        const char *name;
        const char *expected;
    };
    const Case cases[] = {
        // The last member, then a line break and the brace.
        {"{\n  \"access_token\": \"ya29\",\n  \"refresh_token\": \"1//xyz\"\n}", "refresh_token", "1//xyz"},
        {"{\"access_token\":\"a\",\"expires_in\":3599}", "expires_in", "3599"},
        // A number no 64-bit integer holds comes as it is.
        {"{\"expires_in\":35933333333333333333333333333333339}", "expires_in", "3.59333e+34"},
        {"{\"expires_in\":2.5}", "expires_in", "2.5"},
        {"{\"access_token\":\"a\"}", "expires_in", ""},
        // Found inside an earlier value is not the member.
        {"{\"scope\":\"has expires_in inside\",\"expires_in\":\"60\"}", "expires_in", "60"},
        {"{\"email_verified\":true}", "email_verified", "true"},
        {"not json at all", "access_token", ""},
        {"[\"access_token\"]", "access_token", ""},
        {"", "access_token", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TOAuth::GetJSONParamValue(QString::fromLatin1(c.name), c.json), QString::fromLatin1(c.expected))
            << c.json;
}

TEST(OAuthPkceTest, ChallengeIsTheS256OfTheVerifier)
{
    // Worked out apart: base64url(sha256(verifier)) without padding.
    EXPECT_EQ(TOAuthPkce::Challenge(u"dBjftJeZ4CVP-mJ0gYD2mE3BhjPR8Xr2jpBGwbgNDwU"_s),
              u"_ezZl1iCRWtAkratpHxqO1GbI81gZW0AqiiyJqTXdA0"_s);
    // The verifier is 64 characters from the unreserved set letters, digits and "-._~". Two
    // verifiers differ, and two states differ.
    const QString verifier = TOAuthPkce::NewVerifier();
    EXPECT_EQ(verifier.size(), 64);
    EXPECT_NE(verifier, TOAuthPkce::NewVerifier());
    EXPECT_NE(TOAuthPkce::NewState(), TOAuthPkce::NewState());
    for (const QChar c : verifier)
        EXPECT_TRUE(c.isLetterOrNumber() || u"-._~"_s.contains(c)) << verifier.toStdString();
}

TEST(OAuthTest, ConsentAddressCarriesEveryKeyEncoded)
{
    // The client id holds a blank and an ampersand to show both are encoded: "id 1&x" becomes
    // id%201%26x.
    TOAuth oauth({u"https://accounts.example"_s, {}, {}, {}, u"id 1&x"_s, u"secret"_s}, {});
    oauth.RedirectUri = u"http://127.0.0.1:4711/"_s;
    oauth.CodeVerifier = u"dBjftJeZ4CVP-mJ0gYD2mE3BhjPR8Xr2jpBGwbgNDwU"_s;
    oauth.State = u"st+te"_s;
    // The consent address is the accounts URL plus /o/oauth2/auth. Its code_challenge is Challenge
    // of the verifier set above, the same pair as the PKCE test, sent with method S256.
    const QString address = oauth.GetAccessURL();
    EXPECT_TRUE(address.startsWith("https://accounts.example/o/oauth2/auth?client_id=id%201%26x&redirect_uri="_L1))
        << address.toStdString();
    EXPECT_FALSE(address.contains(u' '));
    const QUrl url(address);
    ASSERT_TRUE(url.isValid());
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded), u"http://127.0.0.1:4711/"_s);
    EXPECT_EQ(query.queryItemValue(u"scope"_s, QUrl::FullyDecoded), TGoogleEndpoints::Scope());
    EXPECT_EQ(query.queryItemValue(u"response_type"_s), u"code"_s);
    EXPECT_EQ(query.queryItemValue(u"code_challenge"_s), u"_ezZl1iCRWtAkratpHxqO1GbI81gZW0AqiiyJqTXdA0"_s);
    EXPECT_EQ(query.queryItemValue(u"code_challenge_method"_s), u"S256"_s);
    // The "+" in the state survives the round trip and is not read back as a blank.
    EXPECT_EQ(query.queryItemValue(u"state"_s, QUrl::FullyDecoded), u"st+te"_s);
    // The scope is three space-separated scopes.
    EXPECT_EQ(TGoogleEndpoints::Scope().split(u' ').size(), 3);
}

TEST(OAuthTest, RefreshLeavesOutTheRedirectItHasNot)
{
    // A refresh outside a sign-in has no redirect address.
    for (const QString &redirect : {QString(), u"http://127.0.0.1:1/"_s}) {
        FakeGoogleServer fake;
        ASSERT_TRUE(fake.Start());
        TOAuth oauth(EndpointsOf(fake), {});
        oauth.RedirectUri = redirect;
        oauth.Refresh_token = fake.RefreshToken;
        EXPECT_EQ(oauth.RefreshToken(), fake.AccessToken);
        const auto requests = fake.Server().Requests(u"/o/oauth2/token"_s);
        ASSERT_EQ(requests.size(), 1);
        // The redirect_uri key is sent only when a redirect is set. An empty "redirect_uri=" pair
        // is never sent.
        EXPECT_EQ(KeysOf(requests[0].Body).contains(u"redirect_uri"_s), !redirect.isEmpty())
            << requests[0].Body.toStdString();
        EXPECT_FALSE(requests[0].Body.contains("redirect_uri=&")) << requests[0].Body.toStdString();
    }
}

TEST(OAuthTest, RefreshPostsTheFormAndKeepsTheRefreshToken)
{
    FakeGoogleServer fake;
    ASSERT_TRUE(fake.Start());
    TOAuth oauth(EndpointsOf(fake), {});
    oauth.RedirectUri = u"http://127.0.0.1:1/"_s;
    oauth.Refresh_token = fake.RefreshToken;
    // The refresh returns the new access token and also stores it, with expires_in as text. The
    // refresh token stays as set.
    EXPECT_EQ(oauth.RefreshToken(), fake.AccessToken);
    EXPECT_EQ(oauth.Access_token(), fake.AccessToken);
    EXPECT_EQ(oauth.Expires_in(), u"3599"_s);
    EXPECT_EQ(oauth.Refresh_token, fake.RefreshToken);

    const auto requests = fake.Server().Requests(u"/o/oauth2/token"_s);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    // The form keys come in this fixed order, with redirect_uri present because one is set above.
    EXPECT_EQ(KeysOf(requests[0].Body), (QStringList{u"client_id"_s, u"client_secret"_s, u"redirect_uri"_s,
                                                     u"refresh_token"_s, u"grant_type"_s}));
    // The secret's "+/=" arrive as themselves, not as a blank.
    EXPECT_TRUE(requests[0].Body.contains("client_secret=s3cret%2B%2F%3D")) << requests[0].Body.toStdString();
    // The client credentials travel in the form, so the token request carries no Authorization
    // header.
    EXPECT_FALSE(requests[0].HasHeader("Authorization"));
}

TEST(OAuthTest, RefusedRefreshCarriesTheEndpointsBody)
{
    FakeGoogleServer fake;
    ASSERT_TRUE(fake.Start());
    TOAuth oauth(EndpointsOf(fake), {});
    // The fake refuses this refresh token with 400 and an invalid_grant body. The error keeps the
    // status, and its message quotes the body.
    oauth.Refresh_token = u"revoked"_s;
    try {
        oauth.RefreshToken();
        FAIL() << "a refused refresh must throw";
    } catch (const EOAuthHttpError &e) {
        EXPECT_EQ(e.Status(), 400);
        EXPECT_TRUE(e.Message().contains("invalid_grant"_L1)) << e.Message().toStdString();
    }
    // A refused refresh stores no access token.
    EXPECT_TRUE(oauth.Access_token().isEmpty());
}

TEST(OAuthTest, AuthorisedRequestsSendBearer)
{
    FakeGoogleServer fake;
    ASSERT_TRUE(fake.Start());
    TOAuth oauth(EndpointsOf(fake), {});
    oauth.Refresh_token = fake.RefreshToken;
    oauth.RefreshToken();
    // The user address is fetched with the access token from the refresh as a bearer header.
    EXPECT_EQ(oauth.GetUserEmail(), fake.Email);
    const auto requests = fake.Server().Requests(u"/oauth2/v3/userinfo"_s);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer " + fake.AccessToken.toUtf8());
}

TEST(OAuthTest, GarbageAndUnreachableEndpointsGiveReadableErrors)
{
    FakeGoogleServer fake;
    // An HTML login page where JSON is expected must give a "not JSON" error, and user info with
    // no address must give some message.
    fake.Server().On(u"/o/oauth2/token"_s, Answer("text/html", "<html>proxy login</html>"));
    fake.Server().On(u"/oauth2/v3/userinfo"_s, Answer("application/json", "{}"));
    ASSERT_TRUE(fake.Start());
    TOAuth oauth(EndpointsOf(fake), {});
    oauth.Refresh_token = fake.RefreshToken;
    try {
        oauth.RefreshToken();
        FAIL() << "an answer that is not JSON must throw";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains("not JSON"_L1)) << e.Message().toStdString();
    }
    try {
        oauth.GetUserEmail();
        FAIL() << "user information without an address must throw";
    } catch (const Exception &e) {
        EXPECT_FALSE(e.Message().isEmpty());
    }

    const quint16 port = fake.Server().Port();
    fake.Server().Stop();
    // A port just closed. The message must not contain "secret", which is also this client's
    // secret.
    TOAuth closed({u"http://127.0.0.1:%1"_s.arg(port), {}, {}, {}, u"id"_s, u"secret"_s}, {});
    closed.Refresh_token = u"r"_s;
    try {
        closed.RefreshToken();
        FAIL() << "a closed port must throw";
    } catch (const Exception &e) {
        EXPECT_FALSE(e.Message().isEmpty());
        EXPECT_FALSE(e.Message().contains("secret"_L1));
    }
}

TEST(OAuthTest, AnAccessTokenThatIsNoBearerTokenIsNeverPresented)
{
    // A token with CR LF, a blank or a non-ASCII letter is refused at refresh with a message about
    // the access token. It is not stored either: GetUserEmail then throws without sending a
    // request.
    for (const QString &token : {u"ya29\r\nX-Injected: yes"_s, u"ya29 x"_s, u"ya29\u00e9"_s}) {
        FakeGoogleServer fake;
        fake.AccessToken = token;
        ASSERT_TRUE(fake.Start());
        TOAuth oauth(EndpointsOf(fake), {});
        oauth.Refresh_token = fake.RefreshToken;
        try {
            oauth.RefreshToken();
            ADD_FAILURE() << "took the token " << token.toStdString();
        } catch (const Exception &e) {
            EXPECT_TRUE(e.Message().contains("access token"_L1)) << e.Message().toStdString();
        }
        EXPECT_THROW(oauth.GetUserEmail(), Exception);
        EXPECT_TRUE(fake.Server().Requests(u"/oauth2/v3/userinfo"_s).isEmpty());
    }
}

TEST(OAuthTest, AHugeErrorPageIsQuotedShort)
{
    QByteArray page = "<html><head><script>alert(1)</script></head><body><h1>Internal  error</h1>";
    // Grows the page to about 10 MiB so that the message has to be cut short.
    while (page.size() < 10 * 1024 * 1024)
        page += "<p>stack frame</p>\n";
    FakeGoogleServer fake;
    FakeEwsServer::Reply reply = Answer("text/html", page);
    reply.Status = 500;
    fake.Server().On(u"/o/oauth2/token"_s, reply);
    ASSERT_TRUE(fake.Start());
    TOAuth oauth(EndpointsOf(fake), {});
    oauth.Refresh_token = fake.RefreshToken;
    try {
        oauth.RefreshToken();
        FAIL() << "a 500 must throw";
    } catch (const EOAuthHttpError &e) {
        EXPECT_EQ(e.Status(), 500);
        // The message is at most 500 characters and names the status and content type. It keeps
        // only the page's text, with tags and script removed and runs of blanks collapsed:
        // "Internal  error" followed by "stack frame" reads "Internal error stack frame".
        EXPECT_EQ(e.Body().size(), page.size()); // kept for callers that look closer
        const QString message = e.Message();
        EXPECT_TRUE(message.contains("500"_L1)) << message.left(500).toStdString();
        EXPECT_TRUE(message.contains("text/html"_L1)) << message.left(500).toStdString();
        EXPECT_TRUE(message.contains("Internal error stack frame"_L1)) << message.left(500).toStdString();
        EXPECT_FALSE(message.contains(u'<'));
        EXPECT_FALSE(message.contains("alert"_L1));
        EXPECT_LE(message.size(), 500);
    }
}

TEST(GoogleEndpointsTest, FromTheMachineSettings)
{
    TempSettingsStore store;
    // With nothing set, each address has its public default and there are no client credentials.
    const TGoogleEndpoints defaults = TGoogleEndpoints::FromSettings();
    EXPECT_EQ(defaults.AccountsUrl, u"https://accounts.google.com"_s);
    EXPECT_EQ(defaults.ApiUrl, u"https://www.googleapis.com"_s);
    EXPECT_EQ(defaults.PeopleUrl, u"https://people.googleapis.com"_s);
    EXPECT_EQ(defaults.FeedUrl, u"https://www.google.com"_s);
    EXPECT_FALSE(defaults.HasCredentials());

    TSettingsBatch batch(RegistryRoot::LocalMachine);
    // Settings are written under the machine root. The trailing slash of the URL and the blanks
    // around the id are dropped when read back.
    batch.SetFromText(TSettingKey::GoogleAccountsUrl, u"http://127.0.0.1:9/"_s);
    batch.SetFromText(TSettingKey::GoogleClientId, u" id "_s);
    batch.SetFromText(TSettingKey::GoogleClientSecret, u"secret"_s);
    ASSERT_TRUE(batch.Commit());
    const TGoogleEndpoints set = TGoogleEndpoints::FromSettings();
    EXPECT_EQ(set.AccountsUrl, u"http://127.0.0.1:9"_s);
    EXPECT_EQ(set.ClientId, u"id"_s);
    EXPECT_EQ(set.ClientSecret, u"secret"_s);
    EXPECT_TRUE(set.HasCredentials());
}

TEST(GoogleHttpProxyTest, RequestsGoThroughTheConfiguredProxyOnly)
{
    FakeGoogleServer fake;
    ASSERT_TRUE(fake.Start());
    // The proxy forwards to the fake's port and takes only the login pu/pp.
    TinyProxy proxy(fake.Server().Port(), u"pu"_s, u"pp"_s);
    ASSERT_TRUE(proxy.Start()) << proxy.Error().toStdString();
    const QString port = QString::number(proxy.Port());

    // The proxy is given as host, port, login and password; the port is text.
    TOAuth through(EndpointsOf(fake), {u"127.0.0.1"_s, port, u"pu"_s, u"pp"_s});
    through.Refresh_token = fake.RefreshToken;
    EXPECT_EQ(through.RefreshToken(), fake.AccessToken);

    // Wrong proxy credentials: the proxy, not the service, refuses.
    TOAuth refused(EndpointsOf(fake), {u"127.0.0.1"_s, port, u"pu"_s, u"wrong"_s});
    refused.Refresh_token = fake.RefreshToken;
    EXPECT_THROW(refused.RefreshToken(), Exception);
    // Only the refresh through the good proxy reached the token endpoint; the refused one stopped
    // at the proxy.
    EXPECT_EQ(fake.TokenRequests(), 1);

    // No proxy set: direct, whatever the environment says.
    const QByteArray saved = qgetenv("http_proxy");
    // Aims the environment's proxy at a port with nothing on it: the direct request succeeds only
    // if the variable is ignored. The old value is put back, or the variable is removed,
    // afterwards.
    qputenv("http_proxy", "http://127.0.0.1:1");
    TOAuth direct(EndpointsOf(fake), {});
    direct.Refresh_token = fake.RefreshToken;
    EXPECT_EQ(direct.RefreshToken(), fake.AccessToken);
    if (saved.isNull())
        qunsetenv("http_proxy");
    else
        qputenv("http_proxy", saved);
}

TEST(GoogleHttpProxyTest, ProxyFromTheSettingsOnlyWhenEnabled)
{
    TempSettingsStore store;
    TSettingsBatch batch;
    batch.SetText(TSettingKey::ProxyDomain, u"proxy.example"_s);
    batch.SetText(TSettingKey::ProxyPort, u"3128"_s);
    batch.SetText(TSettingKey::ProxyLogin, u"user"_s);
    batch.SetText(TSettingKey::ProxyPassword, u"pass"_s);
    batch.SetBoolean(TSettingKey::ProxyEnable, false);
    ASSERT_TRUE(batch.Commit());
    // The stored host, port and credentials are not used while ProxyEnable is false; setting it to
    // true is enough to use them.
    EXPECT_FALSE(THttpProxy::FromSettings().IsUsed());
    ASSERT_TRUE(TApplicationSettings::SetProxyEnable(true));
    const THttpProxy proxy = THttpProxy::FromSettings();
    EXPECT_TRUE(proxy.IsUsed());
    EXPECT_EQ(proxy.Host, u"proxy.example"_s);
    EXPECT_EQ(proxy.Port, u"3128"_s);
    EXPECT_EQ(proxy.Login, u"user"_s);
    EXPECT_EQ(proxy.Password, u"pass"_s);
}
