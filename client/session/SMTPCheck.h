#pragma once

#include "session/ProviderCheck.h"

// The plain SMTP provider's steps: server, port and proxy; STARTTLS or
// implicit TLS as the session uses it; the log-in as the provider makes it.
// SMTP has no mailbox to open.
class TSMTPCheck final : public TProviderCheck
{
public:
    TCheckOutcome Settings() override;
    TEndpoint Endpoint() const override;
    TCheckOutcome Login() override;
    TCheckOutcome Mailbox() override;
    QStringList Secrets() const override;

    static QString ServerMissingMessage();

private:
    QString fHost;
    int fPort = 0;
    bool fUseSSL = false;
    QString fLogin;
    QString fPassword;
    THttpProxy fProxy;
};
