#pragma once

#include "providers/google/GoogleEndpoints.h"
#include "session/ProviderCheck.h"

// The Gmail provider's steps: the machine's client credentials and the
// stored sign-in; Google's token server; the token refresh; the SMTP log-in
// with the token (XOAUTH2), which is how the mails go out.
class TGmailCheck final : public TProviderCheck
{
public:
    TCheckOutcome Settings() override;
    TEndpoint Endpoint() const override;
    TCheckOutcome Login() override;
    TCheckOutcome Mailbox() override;
    QStringList Secrets() const override;

private:
    TGoogleEndpoints fEndpoints;
    QString fLogin;
    QString fRefreshToken;
    QString fAccessToken;
    THttpProxy fProxy;
};
