#pragma once

#include "providers/microsoft/MicrosoftEndpoints.h"
#include "providers/oauth/HttpClient.h"

#include <QJsonValue>
#include <QString>

#include <optional>

struct TMicrosoftTokens
{
    QString AccessToken;
    QString RefreshToken; // empty when the answer carried none
    qint32 ExpiresIn = 3600;
};

// What the device-code flow tells the user: open VerificationUri elsewhere
// and enter UserCode there.
struct TDeviceCode
{
    QString DeviceCode;
    QString UserCode;
    QString VerificationUri;
    QString Message; // the service's own instruction, in the user's language
    qint32 ExpiresIn = 900;
    qint32 Interval = 5;
};

// The Microsoft identity platform's token endpoints for a public client: the
// consent address and the code exchange with PKCE, the refresh, the device
// code flow, and the signed-in account's address from Graph. HTTP refusals
// throw EOAuthHttpError (its body is the service's JSON); an answer without
// an access token throws Exception.
class TMicrosoftOAuth
{
public:
    TMicrosoftOAuth(const TMicrosoftEndpoints &endpoints, const THttpProxy &proxy);

    QString ConsentUrl(const QString &redirectUri, const QString &verifier, const QString &state) const;
    TMicrosoftTokens ExchangeCode(const QString &code, const QString &redirectUri, const QString &verifier);
    TMicrosoftTokens Refresh(const QString &refreshToken);

    TDeviceCode StartDeviceCode();
    // One poll: the tokens once the user has signed in; none while the
    // sign-in is pending (slowDown set when the service asks for longer
    // waits). Throws for a refusal, an expired code or any other error.
    std::optional<TMicrosoftTokens> PollDeviceCode(const QString &deviceCode, bool &slowDown);

    // "mail" of /me, else the user principal name.
    QString UserAddress(const QString &accessToken);

    // The service's readable reason from an OAuth error answer
    // (error_description, else error), else the body as it is.
    static QString ErrorText(const QByteArray &body);
    // The lifetime in seconds from "expires_in" (number or text); 3600 when
    // missing or not a number.
    static qint32 LifetimeOf(const QJsonValue &expiresIn);

private:
    TMicrosoftTokens PostForToken(const QList<std::pair<QString, QString>> &fields);

    TMicrosoftEndpoints fEndpoints;
    THttpClient fHttp;
};
