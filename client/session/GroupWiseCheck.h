#pragma once

#include "session/ProviderCheck.h"

// The groupware provider's steps: the groupware client must be there; it
// makes its own connections, so there is no server of ours to probe.
class TGroupWiseCheck final : public TProviderCheck
{
public:
    TCheckOutcome Settings() override;
    TEndpoint Endpoint() const override { return {}; }
    TCheckOutcome Login() override;
    TCheckOutcome Mailbox() override;
    QStringList Secrets() const override { return {}; }
};
