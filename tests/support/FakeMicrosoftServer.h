#pragma once

#include "support/FakeEwsServer.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <atomic>
#include <mutex>

// The Microsoft identity platform and Graph on loopback, on a FakeEwsServer
// that routes by path. Under Authority(): the consent page answers with a
// redirect to the redirect_uri it was given (code, or the user's refusal);
// the token endpoint checks the client, the code, the redirect address and
// the PKCE verifier against the consent request's challenge, refreshes, and
// answers device-code polls ("authorization_pending" PendingPolls times);
// the device-code endpoint hands out a code. Under GraphUrl(): "/me" and
// "/me/sendMail" want the current AccessToken as Bearer (others get 401);
// tests add the collections with Server().On(path, ...) and check the
// token with Authorized().
class FakeMicrosoftServer
{
public:
    enum class Consent { Grant, Deny };

    FakeMicrosoftServer();

    bool Start() { return fServer.Start(); }
    FakeEwsServer &Server() { return fServer; }
    QString Authority() const { return fServer.BaseUrl() + QStringLiteral("/tenant-1"); }
    QString GraphUrl() const { return fServer.BaseUrl() + QStringLiteral("/v1.0"); }

    QString ClientId = QStringLiteral("11111111-2222-3333-4444-555555555555");
    QString Code = QStringLiteral("M.R3_BAY.code");
    QString RefreshToken = QStringLiteral("0.refresh-1");
    QString Email = QStringLiteral("ann@contoso.example");
    std::atomic<Consent> Answer = Consent::Grant;
    std::atomic<int> PendingPolls = 2;
    std::atomic<bool> DeclineDeviceCode = false;
    std::atomic<int> DeviceCodeLifetime = 900; // seconds

    // The token Graph accepts now and the one the token endpoint hands out
    // next; changing them makes the tokens issued before expire.
    void SetAccessToken(const QString &token);
    QString AccessToken() const;
    // Graph refuses every token (the token endpoint still issues them).
    std::atomic<bool> RefuseAllTokens = false;
    // Refreshes hand out this refresh token instead of keeping the old one.
    QString RotatedRefreshToken;

    bool Authorized(const FakeEwsServer::Request &request) const;
    // A JSON answer, and Graph's 401 for an unaccepted token.
    static FakeEwsServer::Reply Json(const QJsonObject &object, int status = 200);
    static FakeEwsServer::Reply Unauthorized();

    int TokenRequests() const;
    // The token requests with this grant_type.
    int TokenRequests(const QString &grant) const;

private:
    FakeEwsServer fServer;
    mutable std::mutex fMutex;
    QString fAccessToken = QStringLiteral("eyJ0.access-1");
    QString fChallenge;
    QString fRedirectUri;
};
