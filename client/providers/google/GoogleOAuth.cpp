/*
 * Runs the OAuth exchange with Google's accounts server. It builds the consent address with a PKCE
 * S256 challenge and a state value, trades the returned code or the stored refresh token for an
 * access token through a form POST, and reads the account's e-mail address. RedirectUri,
 * CodeVerifier and State must be set before GetAccessURL. Response_code and the same CodeVerifier
 * must be set before GetAccessToken, and Refresh_token before RefreshToken. All requests share
 * fHttp and carry a Bearer header once a token is held.
 */
#include "providers/google/GoogleOAuth.h"

#include "common/Pagora.h"
#include "providers/oauth/BearerToken.h"
#include "providers/oauth/OAuthPkce.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

QString Encoded(const QString &value)
{
    // Everything except unreserved characters is encoded, so the spaces between scope entries
    // become %20.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QJsonObject ObjectOf(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A parse error, an array or a scalar all become an empty object. An empty object "{}"
    // therefore looks the same as an answer that is not JSON.
    return error.error == QJsonParseError::NoError && document.isObject() ? document.object() : QJsonObject();
}

// An answer of the token endpoint must be a JSON object with an access token.
void RequireToken(const QByteArray &answer, const QString &accessToken)
{
    // Only a non-empty object with a non-empty token reaches the bearer check.
    if (!ObjectOf(answer).isEmpty() && !accessToken.isEmpty()) {
        TBearerToken::Require(accessToken);
        return;
    }
    if (ObjectOf(answer).isEmpty())
        throw Exception(Pagora::tr("The Google token service gave an answer that is not JSON."));
    throw Exception(Pagora::tr("The Google token service gave no access token."));
}

} // namespace

TOAuth::TOAuth(const TGoogleEndpoints &endpoints, const THttpProxy &proxy)
    : ClientID(endpoints.ClientId), ClientSecret(endpoints.ClientSecret), Scope(TGoogleEndpoints::Scope()),
      fEndpoints(endpoints), fHttp(proxy)
{
}

QString TOAuth::GetAccessURL() const
{
    // The state and challenge come from fields set beforehand. The same CodeVerifier must later go
    // into GetAccessToken, because the token endpoint checks it against this challenge.
    return u"%1/o/oauth2/auth?client_id=%2&redirect_uri=%3&scope=%4&response_type=code"
           "&code_challenge=%5&code_challenge_method=S256&state=%6"_s.arg(
               fEndpoints.AccountsUrl, Encoded(ClientID), Encoded(RedirectUri), Encoded(Scope),
               Encoded(TOAuthPkce::Challenge(CodeVerifier)), Encoded(State));
}

QByteArray TOAuth::PostForm(const QString &path, const QList<std::pair<QString, QString>> &fields)
{
    QByteArray body;
    // Fields keep the order given. On a refresh without RedirectUri, the body is client_id,
    // client_secret, refresh_token and grant_type joined by '&'.
    for (const auto &[name, value] : fields) {
        // A key without a value is left out: an empty redirect_uri on the
        // refresh is a malformed request to a strict server.
        if (value.isEmpty())
            continue;
        if (!body.isEmpty())
            body += '&';
        // Names are sent unencoded and must be plain ASCII; only values are percent-encoded.
        body += name.toLatin1() + '=' + QUrl::toPercentEncoding(value);
    }
    // Through POSTCommand, a refresh also sends the token held so far in its Authorization header.
    return POSTCommand(fEndpoints.AccountsUrl + path, body, "application/x-www-form-urlencoded");
}

QString TOAuth::GetAccessToken()
{
    const QByteArray answer = PostForm(u"/o/oauth2/token"_s, {{u"client_id"_s, ClientID},
                                                              {u"client_secret"_s, ClientSecret},
                                                              {u"redirect_uri"_s, RedirectUri},
                                                              {u"code"_s, Response_code},
                                                              {u"grant_type"_s, u"authorization_code"_s},
                                                              {u"code_verifier"_s, CodeVerifier}});
    // The fields are stored before the check, so after a throw they hold whatever the answer
    // carried, empty when missing. Refresh_token is replaced from this answer too.
    fAccessToken = GetJSONParamValue(u"access_token"_s, answer);
    fExpiresIn = GetJSONParamValue(u"expires_in"_s, answer);
    Refresh_token = GetJSONParamValue(u"refresh_token"_s, answer);
    RequireToken(answer, fAccessToken);
    return fAccessToken;
}

QString TOAuth::RefreshToken()
{
    const QByteArray answer = PostForm(u"/o/oauth2/token"_s, {{u"client_id"_s, ClientID},
                                                              {u"client_secret"_s, ClientSecret},
                                                              {u"redirect_uri"_s, RedirectUri},
                                                              {u"refresh_token"_s, Refresh_token},
                                                              {u"grant_type"_s, u"refresh_token"_s}});
    // Refresh_token is left as it was, so later refreshes keep using the stored one.
    fAccessToken = GetJSONParamValue(u"access_token"_s, answer);
    fExpiresIn = GetJSONParamValue(u"expires_in"_s, answer);
    RequireToken(answer, fAccessToken);
    return fAccessToken;
}

QString TOAuth::GetUserEmail()
{
    // Needs a token from an earlier exchange; without one, no Authorization header goes.
    const QByteArray answer = GETCommand(fEndpoints.ApiUrl + u"/oauth2/v3/userinfo"_s);
    if (ObjectOf(answer).isEmpty())
        throw Exception(Pagora::tr("The Google user information service gave an answer that is not JSON."));
    const QString email = GetJSONParamValue(u"email"_s, answer).trimmed();
    if (email.isEmpty())
        throw Exception(Pagora::tr("Google did not tell the account's e-mail address."));
    return email;
}

// Before the first token there is nothing to present: an empty Bearer
// credential is not valid, so no header goes then.
THttpClient::THeaders TOAuth::AuthorizationHeaders() const
{
    if (fAccessToken.isEmpty())
        return {};
    return {TBearerToken::AuthorizationHeader(fAccessToken)};
}

QByteArray TOAuth::GETCommand(const QString &url)
{
    return fHttp.Get(url, AuthorizationHeaders());
}

QByteArray TOAuth::POSTCommand(const QString &url, const QByteArray &body, const QByteArray &mime)
{
    return fHttp.Post(url, AuthorizationHeaders(), body, mime);
}

// A missing key, null, array or object gives empty text. Examples: "abc" gives "abc", 3599 gives
// "3599", 3599.5 gives "3599.5", and true gives "true".
QString TOAuth::GetJSONParamValue(const QString &paramName, const QByteArray &json)
{
    const QJsonValue value = ObjectOf(json).value(paramName);
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        // Whole numbers as integers; any other number (a fraction, or one
        // beyond 64 bits that a server may send) as it is.
        constexpr qint64 kNotWhole = std::numeric_limits<qint64>::min();
        // toInteger returns the default for any number that is not exactly a 64-bit whole number,
        // so such values take the double path.
        const qint64 whole = value.toInteger(kNotWhole);
        return whole != kNotWhole ? QString::number(whole) : QString::number(value.toDouble());
    }
    case QJsonValue::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    default:
        return {};
    }
}
