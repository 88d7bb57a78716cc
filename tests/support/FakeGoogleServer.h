#pragma once

#include "support/FakeEwsServer.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>

// The Google sign-in endpoints on loopback, on a FakeEwsServer that routes
// by path: the consent page "/o/oauth2/auth" answers with a redirect to the
// redirect_uri it was given (code, or the user's refusal), the token
// endpoint "/o/oauth2/token" checks the client, the code, the redirect
// address and the PKCE verifier against the challenge of the consent
// request, and "/oauth2/v3/userinfo" wants the issued access token as
// Bearer. Tests add the contact endpoints with Server().On(path, ...).
class FakeGoogleServer
{
public:
    enum class Consent { Grant, Deny, WrongState };

    FakeGoogleServer();

    bool Start() { return fServer.Start(); }
    FakeEwsServer &Server() { return fServer; }
    QString BaseUrl() const { return fServer.BaseUrl(); }

    QString ClientId = QStringLiteral("client-1.apps.example");
    QString ClientSecret = QStringLiteral("s3cret+/=");
    QString Code = QStringLiteral("4/abc");
    QString AccessToken = QStringLiteral("ya29.access-1");
    QString RefreshToken = QStringLiteral("1//refresh-1");
    QString Email = QStringLiteral("ann@example.com");
    std::atomic<Consent> Answer = Consent::Grant;

    // How many code exchanges and refreshes the token endpoint saw.
    int TokenRequests() const;

private:
    FakeEwsServer fServer;
    mutable std::mutex fMutex;
    QString fChallenge;
    QString fRedirectUri;
};

// Plays the user's browser: GETs the address and follows redirects (to the
// loopback listener). The last answer's status, 0 when nothing answered.
int PlayBrowser(const QString &url, QByteArray *lastBody = nullptr);
