/*
 * Sends one libcurl request per Get or Post and returns the answer's body. Perform first checks
 * cancellation, header line breaks and the remaining time budget. It then sets up TLS with extra
 * certificates, time limits, headers, the body and the proxy. A header callback and the shared
 * transfer callbacks fill a TExchange with the body, Retry-After and the silence, size and
 * cancellation flags. Transfer failures become readable Exceptions, and a status outside 2xx
 * becomes EOAuthHttpError with the body, Retry-After and content type.
 */
#include "providers/oauth/HttpClient.h"

#include "common/Pagora.h"
#include "providers/Cancellation.h"
#include "providers/CurlLibrary.h"
#include "providers/CurlTransfer.h"
#include "providers/ServerAnswer.h"
#include "settings/ApplicationSettings.h"

#include <QFile>

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

// libcurl calls this when it sets up a TLS context. userData is the caFile bytes that Perform
// passes as CURLOPT_SSL_CTX_DATA, a local that outlives curl_easy_perform.
CURLcode AddExtraCertificates(CURL *, void *sslContext, void *userData)
{
    TCurlLibrary::AddCertificates(sslContext, *static_cast<const QByteArray *>(userData));
    return CURLE_OK;
}

// The transfer, and what this provider reads from the answer's headers.
struct TExchange : TCurlTransfer
{
    // -1 means none.
    int RetryAfter = -1;
};

size_t HeaderCallback(char *data, size_t size, size_t count, void *userData)
{
    auto *exchange = static_cast<TExchange *>(userData);
    const size_t length = size * count;
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(length)).trimmed();
    // Each status line starts another answer, such as an interim or proxy answer before the real
    // one, so whatever an earlier answer left is cleared.
    if (line.startsWith("HTTP/")) {
        exchange->Body.clear();
        exchange->RetryAfter = -1;
    } else if (line.size() > 12 && qstrnicmp(line.constData(), "retry-after:", 12) == 0) {
        bool ok = false;
        const int seconds = line.mid(12).trimmed().toInt(&ok);
        // An HTTP date instead of seconds: wait as if none was given.
        exchange->RetryAfter = ok && seconds >= 0 ? seconds : -1;
    }
    // Returning fewer bytes than given would make libcurl abort the transfer.
    return length;
}

// Frees the handle and the header list on every exit from Perform, the throwing ones included.
struct TCurlHandle
{
    TCurlHandle() : Handle(curl_easy_init()) {}
    ~TCurlHandle()
    {
        if (Handle != nullptr)
            curl_easy_cleanup(Handle);
        curl_slist_free_all(Headers);
    }
    TCurlHandle(const TCurlHandle &) = delete;
    TCurlHandle &operator=(const TCurlHandle &) = delete;

    CURL *Handle;
    curl_slist *Headers = nullptr;
};

} // namespace

EOAuthHttpError::EOAuthHttpError(int status, const QByteArray &body, int retryAfterSeconds,
                                 const QByteArray &contentType)
    : Exception(Pagora::tr("The server refused the request (%1).")
                    .arg(TServerAnswer::Describe("HTTP error", status, contentType, body))),
      fStatus(status), fBody(body), fRetryAfter(retryAfterSeconds), fContentType(contentType)
{
}

THttpProxy THttpProxy::FromSettings()
{
    if (!TApplicationSettings::GetProxyEnable())
        return {};
    return {TApplicationSettings::GetProxyDomain(), TApplicationSettings::GetProxyPort(),
            TApplicationSettings::GetProxyLogin(), TApplicationSettings::GetProxyPassword()};
}

THttpClient::THttpClient(const THttpProxy &proxy) : fProxy(proxy) {}

QByteArray THttpClient::Get(const QString &url, const THeaders &headers)
{
    return Perform(url, headers, nullptr, {});
}

QByteArray THttpClient::Post(const QString &url, const THeaders &headers, const QByteArray &body,
                             const QByteArray &mime)
{
    return Perform(url, headers, &body, mime);
}

QByteArray THttpClient::Perform(const QString &url, const THeaders &headers, const QByteArray *body,
                                const QByteArray &mime)
{
    // Reset first, so a request that fails before any answer leaves 0 and empty.
    fLastStatus = 0;
    fLastContentType.clear();
    if (TCancellation::Requested())
        throw Exception(Pagora::tr("The operation was cancelled."));
    // A line break in a header (a value from a server among them) would start
    // a header of its own.
    for (const QByteArray &header : headers)
        if (header.contains('\r') || header.contains('\n') || header.contains('\0'))
            throw Exception(Pagora::tr("A request header holds a line break; nothing was sent."));
    // TotalMs as cut by TTimeLimits; zero or less means no time remains, so nothing is sent.
    const int limitMs = TTimeLimits::RequestLimitMs(TotalMs);
    if (limitMs <= 0)
        throw Exception(TTimeLimits::NoAnswerMessage(TotalMs, limitMs, url));
    TCurlLibrary::Initialise();
    TCurlHandle handle;
    CURL *curl = handle.Handle;
    if (curl == nullptr)
        throw Exception(u"libcurl could not be initialised"_s);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray caFile = QFile::encodeName(TApplicationSettings::GetCAFile());

    curl_easy_setopt(curl, CURLOPT_URL, url.trimmed().toUtf8().constData());
    // Only http and https are allowed and redirects are not followed, so a Location from the
    // server is never acted on.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Pagora/" PAGORA_VERSION);
    // An empty string lets libcurl offer and decode every encoding it was built with.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, AddExtraCertificates);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &caFile);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(ConnectMs));
    // Only a total limit ends a server that trickles a byte now and then.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limitMs));

    for (const QByteArray &header : headers)
        handle.Headers = curl_slist_append(handle.Headers, header.constData());
    if (body != nullptr) {
        handle.Headers = curl_slist_append(handle.Headers, QByteArray("Content-Type: " + mime).constData());
        // An empty Expect header stops libcurl from sending 'Expect: 100-continue' and waiting for
        // the server before the body.
        handle.Headers = curl_slist_append(handle.Headers, "Expect:");
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, handle.Headers);

    // An empty proxy also keeps libcurl from taking one from the environment.
    if (fProxy.IsUsed()) {
        bool numeric = false;
        const int port = fProxy.Port.trimmed().toInt(&numeric);
        curl_easy_setopt(curl, CURLOPT_PROXY, fProxy.Host.trimmed().toUtf8().constData());
        // A port of '8080' gives 8080; an empty, non-numeric or zero port gives 80.
        curl_easy_setopt(curl, CURLOPT_PROXYPORT, static_cast<long>(numeric && port > 0 ? port : 80));
        // Credentials are set only when one of them is given; the proxy may then use Basic or
        // NTLM.
        if (!fProxy.Login.isEmpty() || !fProxy.Password.isEmpty()) {
            curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, fProxy.Login.toUtf8().constData());
            curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, fProxy.Password.toUtf8().constData());
            curl_easy_setopt(curl, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_BASIC | CURLAUTH_NTLM));
        }
    } else {
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    }

    TExchange exchange;
    exchange.MaxBytes = MaxAnswerBytes;
    exchange.SilenceMs = std::max(SilenceMs, 1);
    exchange.Clock.start();
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, HeaderCallback);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CurlTransferWrite);
    // The write and progress callbacks take the TCurlTransfer base, so the pointer is cast to it
    // before it passes through void*.
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, static_cast<TCurlTransfer *>(&exchange));
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CurlTransferProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, static_cast<TCurlTransfer *>(&exchange));
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        // Cancellation is tested before the time and size flags, so a cancelled request reports as
        // cancelled whatever code libcurl gave.
        if (exchange.Cancelled)
            throw Exception(Pagora::tr("The operation was cancelled."));
        if (CurlTransferOverTime(exchange, code, limitMs))
            throw Exception(TTimeLimits::NoAnswerMessage(TotalMs, limitMs, url));
        if (exchange.Silent)
            throw Exception(
                Pagora::tr("The server did not answer within %1 seconds.").arg((exchange.SilenceMs + 999) / 1000));
        if (exchange.TooLarge)
            throw Exception(
                Pagora::tr("The server's answer is larger than %1 MB.").arg(MaxAnswerBytes / (1024 * 1024)));
        // Uses libcurl's own detail when it filled the error buffer, else the generic text for the
        // code.
        const QString detail = QString::fromUtf8(errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code));
        throw Exception(detail);
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    const char *contentType = nullptr;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &contentType);
    fLastStatus = static_cast<int>(status);
    fLastContentType = contentType != nullptr ? QByteArray(contentType) : QByteArray();
    // Any status outside 200..299 throws with the last answer's body, 3xx included since redirects
    // are not followed.
    if (status < 200 || status > 299)
        throw EOAuthHttpError(static_cast<int>(status), exchange.Body, exchange.RetryAfter, fLastContentType);
    return std::move(exchange.Body);
}
