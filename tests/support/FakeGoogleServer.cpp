/*
 * Builds the fake Google sign-in on a FakeEwsServer that routes by path; the constructor registers
 * the three handlers. The consent handler stores the PKCE challenge and redirect address under
 * fMutex, and the token handler reads them to check a code exchange, so a consent request must
 * come before the exchange it checks. Answer and the public token fields decide what each handler
 * returns. PlayBrowser drives the consent page with libcurl and follows its redirect to the
 * client's listener.
 */
#include "support/FakeGoogleServer.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <curl/curl.h>

using namespace Qt::Literals::StringLiterals;

namespace {

FakeEwsServer::Reply Json(const QJsonObject &object, int status = 200)
{
    FakeEwsServer::Reply reply;
    reply.Status = status;
    // Any status other than 200 is sent with the reason "Bad Request", 401 included.
    reply.Reason = status == 200 ? "OK" : "Bad Request";
    reply.ContentType = "application/json; charset=utf-8";
    reply.Body = QJsonDocument(object).toJson();
    return reply;
}

FakeEwsServer::Reply TokenError(const QString &error)
{
    return Json({{u"error"_s, error}, {u"error_description"_s, u"refused by the fake"_s}}, 400);
}

QString S256(const QString &verifier)
{
    // PKCE S256 transform: the SHA-256 of the verifier, encoded as base64url with no '=' padding.
    // This always gives 43 characters.
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

size_t Collect(char *data, size_t size, size_t count, void *body)
{
    // libcurl write callback that appends each received chunk to the QByteArray given as
    // WRITEDATA. Returning the full size tells curl the data was taken.
    static_cast<QByteArray *>(body)->append(data, static_cast<qsizetype>(size * count));
    return size * count;
}

} // namespace

namespace {

FakeEwsServer::Options ByPath()
{
    FakeEwsServer::Options options;
    options.RouteByPath = true;
    return options;
}

} // namespace

FakeGoogleServer::FakeGoogleServer() : fServer(ByPath())
{
    fServer.On(u"/o/oauth2/auth"_s, [this](const FakeEwsServer::Request &request) {
        const QUrlQuery query(QUrl(QString::fromLatin1(request.Target)));
        const QString redirect = query.queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded);
        {
            // Each consent request overwrites the stored challenge and redirect address, so only
            // the latest consent can be exchanged.
            const std::lock_guard lock(fMutex);
            fChallenge = query.queryItemValue(u"code_challenge"_s, QUrl::FullyDecoded);
            fRedirectUri = redirect;
        }
        QString state = query.queryItemValue(u"state"_s, QUrl::FullyDecoded);
        QUrlQuery back;
        // Grant sends the code, and Deny sends error=access_denied with no code. WrongState sends
        // a real code but replaces the state with "forged"; in the other cases the state received
        // is sent back.
        switch (Answer.load()) {
        case Consent::Grant:
            back.addQueryItem(u"code"_s, QString::fromLatin1(QUrl::toPercentEncoding(Code)));
            break;
        case Consent::Deny:
            back.addQueryItem(u"error"_s, u"access_denied"_s);
            break;
        case Consent::WrongState:
            back.addQueryItem(u"code"_s, QString::fromLatin1(QUrl::toPercentEncoding(Code)));
            state = u"forged"_s;
            break;
        }
        back.addQueryItem(u"state"_s, QString::fromLatin1(QUrl::toPercentEncoding(state)));
        FakeEwsServer::Reply reply;
        reply.Status = 302;
        reply.Reason = "Found";
        reply.ContentType = "text/html";
        reply.Headers.append({QByteArray("Location"), (redirect + u'?' + back.query(QUrl::FullyEncoded)).toUtf8()});
        return reply;
    });

    fServer.On(u"/o/oauth2/token"_s, [this](const FakeEwsServer::Request &request) {
        const QUrlQuery form(QString::fromLatin1(request.Body));
        const auto field = [&form](const QString &name) { return form.queryItemValue(name, QUrl::FullyDecoded); };
        // The client is checked first, so a wrong id or secret gives invalid_client for every
        // grant type.
        if (field(u"client_id"_s) != ClientId || field(u"client_secret"_s) != ClientSecret)
            return TokenError(u"invalid_client"_s);
        const QString grant = field(u"grant_type"_s);
        // A refresh needs only the matching refresh token, and its answer carries a new access
        // token but no refresh_token.
        if (grant == "refresh_token"_L1) {
            if (field(u"refresh_token"_s) != RefreshToken)
                return TokenError(u"invalid_grant"_s);
            return Json({{u"access_token"_s, AccessToken}, {u"expires_in"_s, 3599}, {u"token_type"_s, u"Bearer"_s}});
        }
        if (grant != "authorization_code"_L1)
            return TokenError(u"unsupported_grant_type"_s);
        QString challenge;
        QString redirect;
        {
            const std::lock_guard lock(fMutex);
            challenge = fChallenge;
            redirect = fRedirectUri;
        }
        // The code and the redirect address must both match the latest consent request.
        if (field(u"code"_s) != Code || field(u"redirect_uri"_s) != redirect)
            return TokenError(u"invalid_grant"_s);
        // An exchange with no earlier consent has an empty challenge and fails. Otherwise the S256
        // of the sent verifier must equal the stored challenge.
        if (challenge.isEmpty() || S256(field(u"code_verifier"_s)) != challenge)
            return Json({{u"error"_s, u"invalid_grant"_s}, {u"error_description"_s, u"Invalid code verifier."_s}}, 400);
        return Json({{u"access_token"_s, AccessToken},
                     {u"expires_in"_s, 3599},
                     {u"refresh_token"_s, RefreshToken},
                     {u"token_type"_s, u"Bearer"_s}});
    });

    fServer.On(u"/oauth2/v3/userinfo"_s, [this](const FakeEwsServer::Request &request) {
        if (request.Header("Authorization") != "Bearer " + AccessToken.toUtf8())
            return Json({{u"error"_s, u"invalid_token"_s}}, 401);
        return Json({{u"sub"_s, u"1234"_s}, {u"email"_s, Email}, {u"email_verified"_s, true}});
    });
}

int FakeGoogleServer::TokenRequests() const
{
    // Counts every request to the token path, exchanges and refreshes alike. Requests() keeps only
    // authorized ones, and this server sets no User, so every request counts.
    return static_cast<int>(fServer.Requests(u"/o/oauth2/token"_s).size());
}

int PlayBrowser(const QString &url, QByteArray *lastBody)
{
    CURL *curl = curl_easy_init();
    if (curl == nullptr)
        return 0;
    QByteArray body;
    curl_easy_setopt(curl, CURLOPT_URL, url.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // An empty proxy string turns off any proxy taken from the environment, so loopback requests
    // go straight to the server.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    // Keeps libcurl from using signals, which it needs when it runs on a thread other than the
    // main one.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 20000L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    long status = 0;
    // On a transport failure status stays 0; otherwise it is the status of the last answer after
    // redirects.
    if (curl_easy_perform(curl) == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (lastBody != nullptr)
        *lastBody = body;
    return static_cast<int>(status);
}
