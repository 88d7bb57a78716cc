#pragma once

#include "providers/microsoft/MicrosoftEndpoints.h"
#include "session/ProviderCheck.h"

// The Microsoft 365 provider's steps: the machine's registration and the
// stored sign-in; the sign-in authority's server; the token refresh; Graph's
// "/me" with the token.
class TMicrosoftCheck final : public TProviderCheck
{
public:
    TCheckOutcome Settings() override;
    TEndpoint Endpoint() const override;
    TCheckOutcome Login() override;
    TCheckOutcome Mailbox() override;
    QStringList Secrets() const override;

private:
    TMicrosoftEndpoints fEndpoints;
    QString fLogin;
    QString fRefreshToken;
    QString fAccessToken;
    THttpProxy fProxy;
};
