/*
 * Speaks the form-encoded OAuth protocol with the Microsoft token and device-code endpoints, and
 * reads the account's address from Graph. Every token request goes through PostForToken, which
 * builds the body with Form, parses the answer with ObjectOf and reads expires_in through
 * WholeSeconds; StartDeviceCode uses the same helpers. HTTP refusals arrive as EOAuthHttpError:
 * PollDeviceCode checks them for the pending states, and ErrorText turns their body into a
 * readable reason.
 */
#include "providers/microsoft/MicrosoftOAuth.h"

#include "common/Pagora.h"
#include "providers/ServerAnswer.h"
#include "providers/oauth/BearerToken.h"
#include "providers/oauth/OAuthPkce.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

const auto kFormMime = QByteArrayLiteral("application/x-www-form-urlencoded");

// Percent-encodes everything except unreserved characters, so a space in the scope becomes %20 and
// an & or = inside a value cannot split the query.
QString Encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Joins the fields in the given order as name=value pairs separated by &, encoding only the values
// because the names are fixed ASCII. Example: client_id "a b" and scope "x" give
// client_id=a%20b&scope=x.
QByteArray Form(const QList<std::pair<QString, QString>> &fields)
{
    QByteArray body;
    for (const auto &[name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += name.toLatin1() + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

// Malformed JSON and a top-level array both give an empty object, which callers cannot tell apart
// from an answer of {}.
QJsonObject ObjectOf(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    return error.error == QJsonParseError::NoError && document.isObject() ? document.object() : QJsonObject();
}

// Accepts a JSON number or numeric text from 1 to 86400 seconds, with any fraction cut off;
// anything else gives the fallback. Examples: 3599.9 gives 3599 and "900" gives 900, while 0.5,
// -1, 90000, null and "abc" all give the fallback.
qint32 WholeSeconds(const QJsonValue &value, qint32 fallback)
{
    constexpr qint64 kDay = 24 * 3600;
    qint64 seconds = 0; // none: not a number, or not a whole second
    if (value.isDouble()) {
        // Cast only within range: the cast of a larger number is undefined.
        const double number = value.toDouble();
        if (number > 0 && number < kDay + 1)
            seconds = static_cast<qint64>(number);
    } else {
        seconds = value.toString().trimmed().toLongLong();
    }
    // A lifetime beyond a day is not one the service gives; take the usual.
    return seconds > 0 && seconds <= kDay ? static_cast<qint32>(seconds) : fallback;
}

} // namespace

TMicrosoftOAuth::TMicrosoftOAuth(const TMicrosoftEndpoints &endpoints, const THttpProxy &proxy)
    : fEndpoints(endpoints), fHttp(proxy)
{
}

// The verifier stays on this side and only its S256 challenge goes to the service.
// response_mode=query puts the code and the state into the query string of the redirect.
QString TMicrosoftOAuth::ConsentUrl(const QString &redirectUri, const QString &verifier, const QString &state) const
{
    return u"%1?client_id=%2&response_type=code&redirect_uri=%3&response_mode=query&scope=%4"
           "&code_challenge=%5&code_challenge_method=S256&state=%6"_s.arg(
               fEndpoints.AuthorizeUrl(), Encoded(fEndpoints.ClientId), Encoded(redirectUri),
               Encoded(fEndpoints.Scope()), Encoded(TOAuthPkce::Challenge(verifier)), Encoded(state));
}

qint32 TMicrosoftOAuth::LifetimeOf(const QJsonValue &expiresIn)
{
    return WholeSeconds(expiresIn, 3600);
}

// Prefers error_description, then the bare error code, then the whole body; each goes through
// TServerAnswer's quoting before it is returned.
QString TMicrosoftOAuth::ErrorText(const QByteArray &body)
{
    const QJsonObject answer = ObjectOf(body);
    const QString description = TServerAnswer::QuoteText(answer.value("error_description"_L1).toString());
    if (!description.isEmpty())
        return description;
    const QString error = TServerAnswer::QuoteText(answer.value("error"_L1).toString());
    if (!error.isEmpty())
        return error;
    return TServerAnswer::Quote(body);
}

// An answer that is not a JSON object throws before any field is read. A missing refresh token is
// left empty for the caller to judge, and expires_in falls back to 3600.
TMicrosoftTokens TMicrosoftOAuth::PostForToken(const QList<std::pair<QString, QString>> &fields)
{
    const QJsonObject answer = ObjectOf(fHttp.Post(fEndpoints.TokenUrl(), {}, Form(fields), kFormMime));
    if (answer.isEmpty())
        throw Exception(Pagora::tr("The Microsoft token service gave an answer that is not JSON."));
    TMicrosoftTokens tokens;
    tokens.AccessToken = answer.value("access_token"_L1).toString();
    tokens.RefreshToken = answer.value("refresh_token"_L1).toString();
    tokens.ExpiresIn = LifetimeOf(answer.value("expires_in"_L1));
    if (tokens.AccessToken.isEmpty())
        throw Exception(Pagora::tr("The Microsoft token service gave no access token."));
    TBearerToken::Require(tokens.AccessToken);
    return tokens;
}

// redirectUri and verifier must be the ones given to ConsentUrl, or the service rejects the code.
TMicrosoftTokens TMicrosoftOAuth::ExchangeCode(const QString &code, const QString &redirectUri, const QString &verifier)
{
    return PostForToken({{u"client_id"_s, fEndpoints.ClientId},
                         {u"grant_type"_s, u"authorization_code"_s},
                         {u"code"_s, code},
                         {u"redirect_uri"_s, redirectUri},
                         {u"code_verifier"_s, verifier},
                         {u"scope"_s, fEndpoints.Scope()}});
}

TMicrosoftTokens TMicrosoftOAuth::Refresh(const QString &refreshToken)
{
    return PostForToken({{u"client_id"_s, fEndpoints.ClientId},
                         {u"grant_type"_s, u"refresh_token"_s},
                         {u"refresh_token"_s, refreshToken},
                         {u"scope"_s, fEndpoints.Scope()}});
}

// A missing expires_in or interval falls back to 900 and 5 seconds. The device code, the user code
// and the address must all be present before the address itself is checked.
TDeviceCode TMicrosoftOAuth::StartDeviceCode()
{
    const QJsonObject answer = ObjectOf(fHttp.Post(
        fEndpoints.DeviceCodeUrl(), {},
        Form({{u"client_id"_s, fEndpoints.ClientId}, {u"scope"_s, fEndpoints.Scope()}}), kFormMime));
    TDeviceCode code;
    code.DeviceCode = answer.value("device_code"_L1).toString();
    code.UserCode = answer.value("user_code"_L1).toString();
    code.VerificationUri = answer.value("verification_uri"_L1).toString().trimmed();
    code.Message = TServerAnswer::QuoteText(answer.value("message"_L1).toString());
    code.ExpiresIn = WholeSeconds(answer.value("expires_in"_L1), 900);
    code.Interval = WholeSeconds(answer.value("interval"_L1), 5);
    if (code.DeviceCode.isEmpty() || code.UserCode.isEmpty() || code.VerificationUri.isEmpty())
        throw Exception(Pagora::tr("The Microsoft sign-in service gave no device code."));
    // The address is shown and opened: only a web page will do.
    const QUrl page(code.VerificationUri, QUrl::StrictMode);
    // Rejects, for example, an http address, one without a host or one longer than 2048
    // characters, and a user code longer than 64 characters or one that quoting would change.
    if (!page.isValid() || page.scheme() != "https"_L1 || page.host().isEmpty() || code.VerificationUri.size() > 2048 ||
        code.UserCode.size() > 64 || TServerAnswer::QuoteText(code.UserCode) != code.UserCode)
        throw Exception(Pagora::tr("The Microsoft sign-in service gave a sign-in address or code that Pagora "
                                   "cannot use."));
    return code;
}

// slowDown is reset first, so a caller that reuses the flag never sees an earlier request for
// longer waits.
std::optional<TMicrosoftTokens> TMicrosoftOAuth::PollDeviceCode(const QString &deviceCode, bool &slowDown)
{
    slowDown = false;
    try {
        return PostForToken({{u"client_id"_s, fEndpoints.ClientId},
                             {u"grant_type"_s, u"urn:ietf:params:oauth:grant-type:device_code"_s},
                             {u"device_code"_s, deviceCode}});
    } catch (const EOAuthHttpError &e) {
        const QString error = ObjectOf(e.Body()).value("error"_L1).toString();
        if (error == "authorization_pending"_L1)
            return std::nullopt;
        if (error == "slow_down"_L1) {
            slowDown = true;
            return std::nullopt;
        }
        // Any other error, such as a refusal or an expired code, is rethrown unchanged; answers
        // that are not JSON or lack an access token throw Exception directly out of PostForToken.
        throw;
    }
}

QString TMicrosoftOAuth::UserAddress(const QString &accessToken)
{
    const QJsonObject me = ObjectOf(fHttp.Get(fEndpoints.GraphUrl + u"/me?$select=mail,userPrincipalName"_s,
                                              {TBearerToken::AuthorizationHeader(accessToken)}));
    // $select asks only for the two fields; when mail is missing or empty, the user principal name
    // is used instead.
    QString address = me.value("mail"_L1).toString().trimmed();
    if (address.isEmpty())
        address = me.value("userPrincipalName"_L1).toString().trimmed();
    if (address.isEmpty())
        throw Exception(Pagora::tr("Microsoft 365 did not tell the account's e-mail address."));
    return address;
}
