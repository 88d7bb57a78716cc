#pragma once

#include "providers/google/GoogleEndpoints.h"
#include "providers/oauth/HttpClient.h"

#include <QByteArray>
#include <QString>

// A small OAuth 2.0 client for the installed-application flow with a
// loopback redirect and PKCE: the consent page address, the code exchange,
// the refresh, and requests authorised with "Bearer". HTTP failures throw
// as THttpClient does (EOAuthHttpError carries the endpoint's body).
class TOAuth
{
public:
    TOAuth(const TGoogleEndpoints &endpoints, const THttpProxy &proxy);

    QString ClientID;
    QString ClientSecret;
    QString Scope;
    QString RedirectUri;  // the loopback listener's address
    QString CodeVerifier; // PKCE; its challenge goes into the consent address
    QString State;
    QString Response_code;
    QString Refresh_token;

    const QString &Access_token() const { return fAccessToken; }
    const QString &Expires_in() const { return fExpiresIn; }
    void SetAccess_token(const QString &token) { fAccessToken = token; }

    QString GetAccessURL() const;
    // Response_code to tokens; sets Access_token, Expires_in and
    // Refresh_token; returns the access token.
    QString GetAccessToken();
    // Refresh_token to a new access token; Refresh_token stays.
    QString RefreshToken();
    // The signed-in account's address ("email" of the user information).
    QString GetUserEmail();

    QByteArray GETCommand(const QString &url);
    QByteArray POSTCommand(const QString &url, const QByteArray &body, const QByteArray &mime);

    // One member of a JSON object as text: a string without quotes, a number
    // or Boolean in its JSON form; empty when the member or the object is
    // missing.
    static QString GetJSONParamValue(const QString &paramName, const QByteArray &json);

private:
    THttpClient::THeaders AuthorizationHeaders() const;
    QByteArray PostForm(const QString &path, const QList<std::pair<QString, QString>> &fields);

    TGoogleEndpoints fEndpoints;
    THttpClient fHttp;
    QString fAccessToken;
    QString fExpiresIn;
};
