/*
 * Serves fake OAuth token endpoints and two Graph-style routes from a FakeEwsServer that picks
 * handlers by path. The constructor registers every route: the authorize handler stores the PKCE
 * challenge and redirect address under fMutex and redirects back with a code or a refusal. The
 * token handler later reads those same values to check an authorization-code exchange, so a test
 * must drive authorize before that exchange. It also handles refresh and device-code polling. The
 * Graph routes compare the Bearer header with the current access token, and the request counters
 * are read from the server's own request log.
 */
#include "support/FakeMicrosoftServer.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

// Turns on RouteByPath so that each handler registered with On() is chosen by the request path
// alone.
FakeEwsServer::Options ByPath()
{
    FakeEwsServer::Options options;
    options.RouteByPath = true;
    return options;
}

// Builds an OAuth error body with status 400; for example, TokenError("invalid_grant", text)
// yields {"error":"invalid_grant","error_description":text}.
FakeEwsServer::Reply TokenError(const QString &error, const QString &description)
{
    return FakeMicrosoftServer::Json({{u"error"_s, error}, {u"error_description"_s, description}}, 400);
}

// Applies the PKCE S256 transform: the SHA-256 of the verifier's Latin-1 bytes, base64url-encoded
// with the trailing '=' padding dropped. It must match the code_challenge that the authorize
// request sent.
QString S256(const QString &verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Parses the body as a form-encoded query string and fully decodes the value; a field that is
// absent yields an empty string.
QString FormField(const FakeEwsServer::Request &request, const QString &name)
{
    return QUrlQuery(QString::fromLatin1(request.Body)).queryItemValue(name, QUrl::FullyDecoded);
}

} // namespace

FakeEwsServer::Reply FakeMicrosoftServer::Json(const QJsonObject &object, int status)
{
    FakeEwsServer::Reply reply;
    reply.Status = status;
    // Any status other than 200 gets the reason "Error", including the 400 from TokenError and the
    // 401 from Unauthorized.
    reply.Reason = status == 200 ? "OK" : "Error";
    reply.ContentType = "application/json; charset=utf-8";
    reply.Body = QJsonDocument(object).toJson();
    return reply;
}

FakeEwsServer::Reply FakeMicrosoftServer::Unauthorized()
{
    // Graph's error shape: a nested error object carrying a code and a message, sent with status
    // 401.
    return Json({{u"error"_s, QJsonObject{{u"code"_s, u"InvalidAuthenticationToken"_s},
                                          {u"message"_s, u"Lifetime validation failed, the token is expired."_s}}}},
                401);
}

void FakeMicrosoftServer::SetAccessToken(const QString &token)
{
    // Takes fMutex, the same lock that AccessToken() takes when the handlers read the token.
    const std::lock_guard lock(fMutex);
    fAccessToken = token;
}

QString FakeMicrosoftServer::AccessToken() const
{
    const std::lock_guard lock(fMutex);
    return fAccessToken;
}

bool FakeMicrosoftServer::Authorized(const FakeEwsServer::Request &request) const
{
    // The header must equal "Bearer " plus the current token byte for byte. A token handed out
    // before the last SetAccessToken therefore stops passing, and RefuseAllTokens rejects every
    // token before any comparison.
    return !RefuseAllTokens && request.Header("Authorization") == "Bearer " + AccessToken().toUtf8();
}

int FakeMicrosoftServer::TokenRequests() const
{
    // Counts every request logged on the token path, whatever its grant type and whether it
    // succeeded or failed.
    return static_cast<int>(fServer.Requests(u"/tenant-1/oauth2/v2.0/token"_s).size());
}

int FakeMicrosoftServer::TokenRequests(const QString &grant) const
{
    // Counts only requests whose form grant_type equals grant exactly, for example "refresh_token"
    // or the full device-code URN.
    int count = 0;
    for (const FakeEwsServer::Request &request : fServer.Requests(u"/tenant-1/oauth2/v2.0/token"_s))
        count += FormField(request, u"grant_type"_s) == grant ? 1 : 0;
    return count;
}

FakeMicrosoftServer::FakeMicrosoftServer() : fServer(ByPath())
{
    fServer.On(u"/tenant-1/oauth2/v2.0/authorize"_s, [this](const FakeEwsServer::Request &request) {
        // Target carries the path and the query, so parsing it as a URL exposes the query items.
        const QUrlQuery query(QUrl(QString::fromLatin1(request.Target)));
        const QString redirect = query.queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded);
        {
            const std::lock_guard lock(fMutex);
            // Keeps the challenge only when the method is S256. Any other method, or none, stores
            // an empty challenge, and the later code exchange then always fails its verifier
            // check.
            fChallenge = query.queryItemValue(u"code_challenge_method"_s) == "S256"_L1
                             ? query.queryItemValue(u"code_challenge"_s, QUrl::FullyDecoded)
                             : QString();
            fRedirectUri = redirect;
        }
        QUrlQuery back;
        // Answer chooses between handing out Code and the access_denied refusal that a user's
        // denial produces.
        if (Answer == Consent::Grant)
            back.addQueryItem(u"code"_s, QString::fromLatin1(QUrl::toPercentEncoding(Code)));
        else
            back.addQueryItem(u"error"_s, u"access_denied"_s);
        // Echoes the client's state back, re-encoded, so the client can match the redirect to the
        // request it made.
        back.addQueryItem(u"state"_s, QString::fromLatin1(QUrl::toPercentEncoding(
                                          query.queryItemValue(u"state"_s, QUrl::FullyDecoded))));
        FakeEwsServer::Reply reply;
        reply.Status = 302;
        reply.Reason = "Found";
        reply.ContentType = "text/html";
        // With Grant, the Location is the given redirect address followed by ?code=...&state=...
        reply.Headers.append({QByteArray("Location"), (redirect + u'?' + back.query(QUrl::FullyEncoded)).toUtf8()});
        return reply;
    });

    fServer.On(u"/tenant-1/oauth2/v2.0/devicecode"_s, [this](const FakeEwsServer::Request &request) {
        // The client_id is checked before a device code is handed out, matching the check on the
        // token endpoint.
        if (FormField(request, u"client_id"_s) != ClientId)
            return TokenError(u"invalid_client"_s, u"AADSTS700016: Application not found."_s);
        // interval 1 asks the poller to wait one second between polls; expires_in is read from
        // DeviceCodeLifetime on every request.
        return Json({{u"device_code"_s, u"device-1"_s},
                     {u"user_code"_s, u"F7K2QW9XP"_s},
                     {u"verification_uri"_s, u"https://microsoft.example/devicelogin"_s},
                     {u"expires_in"_s, DeviceCodeLifetime.load()},
                     {u"interval"_s, 1},
                     {u"message"_s, u"To sign in, open https://microsoft.example/devicelogin and enter F7K2QW9XP."_s}});
    });

    fServer.On(u"/tenant-1/oauth2/v2.0/token"_s, [this](const FakeEwsServer::Request &request) {
        const auto field = [&request](const QString &name) { return FormField(request, name); };
        if (field(u"client_id"_s) != ClientId)
            return TokenError(u"invalid_client"_s, u"AADSTS700016: Application not found."_s);
        // Built before the grant dispatch, so each successful grant hands out whatever
        // AccessToken() is at that moment.
        const QJsonObject tokens{{u"access_token"_s, AccessToken()},
                                 {u"expires_in"_s, 3599},
                                 {u"refresh_token"_s, RefreshToken},
                                 {u"token_type"_s, u"Bearer"_s}};
        const QString grant = field(u"grant_type"_s);
        if (grant == "refresh_token"_L1) {
            // A refresh succeeds only with RefreshToken itself, and a rotated token is never
            // accepted back here.
            if (field(u"refresh_token"_s) != RefreshToken)
                return TokenError(u"invalid_grant"_s, u"AADSTS70000: The refresh token has expired."_s);
            QJsonObject refreshed = tokens;
            // When a rotated token is set, the refresh answer replaces the refresh token while
            // keeping every other field.
            if (!RotatedRefreshToken.isEmpty())
                refreshed.insert(u"refresh_token"_s, RotatedRefreshToken);
            return Json(refreshed);
        }
        // Checks run in this order: the device code must be the one handed out, then a decline
        // wins, then pending polls are used up.
        if (grant == "urn:ietf:params:oauth:grant-type:device_code"_L1) {
            if (field(u"device_code"_s) != "device-1"_L1)
                return TokenError(u"invalid_grant"_s, u"unknown device code"_s);
            if (DeclineDeviceCode)
                return TokenError(u"authorization_declined"_s, u"AADSTS70000: The user declined."_s);
            // fetch_sub returns the old value. With PendingPolls set to 2, the polls see 2 and 1
            // and answer pending, and the third sees 0 and gets tokens. The counter keeps going
            // negative after that, so later polls succeed too.
            if (PendingPolls.fetch_sub(1) > 0)
                return TokenError(u"authorization_pending"_s, u"AADSTS70016: Pending."_s);
            return Json(tokens);
        }
        // Any other grant type is refused, and the grant string itself is returned as the
        // description.
        if (grant != "authorization_code"_L1)
            return TokenError(u"unsupported_grant_type"_s, grant);
        QString challenge;
        QString redirect;
        {
            // Copies the values stored by the last authorize request under the lock, then compares
            // them outside it.
            const std::lock_guard lock(fMutex);
            challenge = fChallenge;
            redirect = fRedirectUri;
        }
        // If authorize never ran, the stored redirect address is empty, so any request that sends
        // a redirect_uri fails here.
        if (field(u"code"_s) != Code || field(u"redirect_uri"_s) != redirect)
            return TokenError(u"invalid_grant"_s, u"AADSTS70008: The code or redirect address is wrong."_s);
        // An empty challenge always fails, even when a verifier is sent.
        if (challenge.isEmpty() || S256(field(u"code_verifier"_s)) != challenge)
            return TokenError(u"invalid_grant"_s, u"AADSTS501481: The Code_Verifier does not match."_s);
        return Json(tokens);
    });

    // Answers the profile only for a token that Authorized() accepts; the mail field comes from
    // Email.
    fServer.On(u"/v1.0/me"_s, [this](const FakeEwsServer::Request &request) {
        if (!Authorized(request))
            return Unauthorized();
        return Json(
            {{u"id"_s, u"u-1"_s}, {u"mail"_s, Email}, {u"userPrincipalName"_s, u"ann@contoso.onmicrosoft.example"_s}});
    });

    fServer.On(u"/v1.0/me/sendMail"_s, [this](const FakeEwsServer::Request &request) {
        if (!Authorized(request))
            return Unauthorized();
        FakeEwsServer::Reply reply;
        // A 202 with no content type, the answer a client expects from a successful send.
        reply.Status = 202;
        reply.Reason = "Accepted";
        reply.ContentType = {};
        return reply;
    });
}
