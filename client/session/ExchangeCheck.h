#pragma once

#include "session/ProviderCheck.h"

#include <memory>

class TEWSCommunicator;

// The Exchange provider's steps: login, password and the EWS address; an
// authenticated EWS call (the provider's connection test); the drafts
// folder the SMS mails are made in.
class TExchangeCheck final : public TProviderCheck
{
public:
    TExchangeCheck();
    ~TExchangeCheck() override;

    TCheckOutcome Settings() override;
    TEndpoint Endpoint() const override;
    TCheckOutcome Login() override;
    TCheckOutcome Mailbox() override;
    QStringList Secrets() const override;

private:
    QString fLogin;
    QString fPassword;
    QString fUrl;
    THttpProxy fProxy;
    std::unique_ptr<TEWSCommunicator> fCommunicator;
};
