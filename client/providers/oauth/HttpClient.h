#pragma once

#include "base/Exception.h"
#include "providers/TimeLimits.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// An HTTP status outside 2xx. The message quotes the answer (the status,
// the content type and the start of its text); Status and Body stay
// available to callers that look closer.
class EOAuthHttpError : public Exception
{
public:
    EOAuthHttpError(int status, const QByteArray &body, int retryAfterSeconds, const QByteArray &contentType = {});
    static QString KindName() { return QStringLiteral("EOAuthHttpError"); }

    int Status() const { return fStatus; }
    const QByteArray &Body() const { return fBody; }
    // The Retry-After header in seconds; -1 when the answer had none.
    int RetryAfterSeconds() const { return fRetryAfter; }
    const QByteArray &ContentType() const { return fContentType; }

private:
    int fStatus;
    QByteArray fBody;
    int fRetryAfter;
    QByteArray fContentType;
};

// The proxy for the program's own HTTP requests and the SMTP tunnel, from
// the client's proxy settings. An empty host: direct; a port that is not a
// number: 80.
struct THttpProxy
{
    QString Host;
    QString Port;
    QString Login;
    QString Password;

    bool IsUsed() const { return !Host.trimmed().isEmpty(); }
    // ProxyEnable, ProxyDomain, ProxyPort, ProxyLogin, ProxyPassword; all
    // empty when the proxy is disabled.
    static THttpProxy FromSettings();
};

// The thin libcurl client of the OAuth providers' requests (tokens, user
// information, contacts, mail): one request per call, TLS verified against
// the system's trust store plus PAGORA_CA_FILE, connect time-out 15 s, a
// request that stays silent for SilenceMs fails, and so does one that has no
// complete answer after TotalMs (cut to what is left of the provider call's
// budget, TTimeLimits), however slowly the server trickles. Request failures
// throw Exception with a readable message; a status outside 2xx throws
// EOAuthHttpError.
class THttpClient
{
public:
    using THeaders = QList<QByteArray>; // "Name: value"

    explicit THttpClient(const THttpProxy &proxy = {});

    static constexpr int ConnectMs = 15000;
    int SilenceMs = 60000;
    int TotalMs = TTimeLimits::RequestMs();
    qint64 MaxAnswerBytes = 64 * 1024 * 1024;

    QByteArray Get(const QString &url, const THeaders &headers);
    QByteArray Post(const QString &url, const THeaders &headers, const QByteArray &body, const QByteArray &mime);

    // The status and the Content-Type of the last answer (0 and empty
    // before one came), for callers that accept only one kind of success.
    int LastStatus() const { return fLastStatus; }
    const QByteArray &LastContentType() const { return fLastContentType; }

private:
    QByteArray Perform(const QString &url, const THeaders &headers, const QByteArray *body, const QByteArray &mime);

    THttpProxy fProxy;
    int fLastStatus = 0;
    QByteArray fLastContentType;
};
