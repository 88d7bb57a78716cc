#pragma once

#include "providers/oauth/HttpClient.h"
#include "session/CheckStep.h"

#include <QString>

// How a provider talks TLS to its server.
enum class TTlsKind {
    None,     // plain HTTP: nothing to check
    Https,    // TLS from the first byte, HTTP on top
    Smtps,    // SMTP with TLS from the first byte
    StartTls, // SMTP, TLS after STARTTLS when the server offers it
};

struct TEndpoint
{
    QString Host;
    int Port = 0;
    TTlsKind Tls = TTlsKind::None;
    THttpProxy Proxy; // not used: direct
    // A log-in would go to this server (a server without STARTTLS would
    // then see it in clear text).
    bool LogsIn = false;
};

// The network steps of the connection check over libcurl: the name of the
// server (or of the proxy when one is used), the TCP connection (through the
// proxy's tunnel), and the TLS handshake with the certificate check the
// providers make. Nothing is sent but what a connection needs: no
// credentials, no mail. Every attempt is bounded by the request limit cut
// to what is left of the call's budget (TTimeLimits) and stops when the
// operation is cancelled (TCancellation).
class TEndpointProbe
{
public:
    explicit TEndpointProbe(TEndpoint endpoint) : fEndpoint(std::move(endpoint)) {}

    // The name resolution; connects already, so Connect only reads the result.
    TCheckOutcome Resolve();
    TCheckOutcome Connect();
    TCheckOutcome Handshake();

    // The longest one probe may take (ms), before the call's budget cuts it.
    static constexpr int ProbeMs = 20000;

private:
    struct TAttempt
    {
        int Code = 0; // CURLcode
        QString Error;
        long OsError = 0;
        long ProxyStatus = 0;
        QString Address; // the address connected to (or tried)
        int LimitMs = 0;
    };
    struct TCertificate
    {
        QString Subject;
        QString Issuer;
        QString From;
        QString To;
    };
    enum class TVerify { Full, HostOnly, None };
    // One connect-only transfer to `url`; `certificate` gets the server's
    // certificate when asked for.
    TAttempt Attempt(const QByteArray &url, long useSsl, TVerify verify, TCertificate *certificate = nullptr) const;
    QByteArray Url(const QString &scheme) const;
    // Why the certificate was refused, with what it says, read on unverified
    // connections that send nothing.
    QString CertificateText(const QByteArray &url, long useSsl, const QString &error) const;
    QString Where() const; // "host port N"

    TEndpoint fEndpoint;
    bool fTried = false;
    TAttempt fConnect;
};
