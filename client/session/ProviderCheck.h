#pragma once

#include "session/CheckStep.h"
#include "session/EndpointProbe.h"

#include <QStringList>

#include <memory>
#include <optional>

// The provider's part of the connection check: which settings it needs, which
// server the network steps probe, and how it logs in and reaches the mailbox.
// The connection check runs them in order on its own thread and stops at the
// first failure; each reads the settings as stored.
class TProviderCheck
{
public:
    virtual ~TProviderCheck() = default;

    // Reads the stored settings; failed naming the first one missing.
    virtual TCheckOutcome Settings() = 0;
    // The server the dns, tcp and tls steps probe; read after Settings passed.
    // An empty host: the provider has no network of its own to probe.
    virtual TEndpoint Endpoint() const = 0;
    virtual TCheckOutcome Login() = 0;
    virtual TCheckOutcome Mailbox() = 0;
    // The secrets Settings read: never shown in a detail.
    virtual QStringList Secrets() const = 0;
};

using TProviderCheckPtr = std::unique_ptr<TProviderCheck>;

// Shared by the provider checks.
namespace ProviderCheckTexts {
// The text on one line: runs of blanks become one blank, and lines are
// joined with "; " where one ends without a mark (a command to type).
QString OneLine(const QString &text);
// The proxy settings the providers read; failed when the proxy is on but
// its server or port is unusable.
std::optional<TCheckOutcome> ProxyProblem(const THttpProxy &proxy);
// The endpoint of a web address (https, or http without TLS).
TEndpoint WebEndpoint(const QString &url, const THttpProxy &proxy);
} // namespace ProviderCheckTexts
