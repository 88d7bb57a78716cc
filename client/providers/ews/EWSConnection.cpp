/*
 * Sends SOAP requests to the Exchange URL over a single libcurl easy handle built on first use and
 * kept for the connection's lifetime, so open connections and a learnt authentication scheme carry
 * over between requests. GetData checks cancellation and the remaining time budget, refreshes the
 * extra CA bundles, posts the body, gathers headers and body into a TExchange through callbacks,
 * turns libcurl failures, unexpected HTTP statuses and plain-text or HTML answers into
 * EEWSTransportError, and returns the body. Send wraps that body in a TEWSAnswer; CheckConnection
 * sends a test request and derives the server version, which ServerVersion fetches on demand.
 * IsError and IsLastPageOfResponse parse raw answer bytes.
 */
#include "providers/ews/EWSConnection.h"

#include "common/Pagora.h"
#include "providers/Cancellation.h"
#include "providers/CurlLibrary.h"
#include "providers/CurlTransfer.h"
#include "providers/ServerAnswer.h"
#include "providers/ews/EWSRequests.h"
#include "settings/ApplicationSettings.h"

#include <QFile>

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

// Adds the extra PEM bundles to the trust store libcurl has set up from the
// system's certificates; called for every new TLS connection.
CURLcode AddExtraCertificates(CURL *, void *sslContext, void *userData)
{
    // userData is the transport's CAFiles list registered in Transport(); GetData refills it
    // before each request, but the callback runs only for new TLS connections, so a reused
    // connection keeps the bundles it started with.
    for (const QByteArray &file : *static_cast<const QList<QByteArray> *>(userData))
        TCurlLibrary::AddCertificates(sslContext, file);
    return CURLE_OK;
}

// A text shorter than the prefix fails before qstrnicmp is reached.
bool StartsWithIgnoringCase(const QByteArray &text, const char *prefix)
{
    return text.size() >= static_cast<qsizetype>(std::strlen(prefix)) &&
           qstrnicmp(text.constData(), prefix, std::strlen(prefix)) == 0;
}

// What one request saw, written by libcurl's callbacks: the transfer and
// what this provider reads from the answer's headers.
struct TExchange : TCurlTransfer
{
    QByteArray ContentType;
    QByteArray Reason; // the status line's reason phrase
};

// libcurl calls this once per header line, status lines of every answer in the chain included.
// Returning anything but `length` aborts the transfer.
size_t HeaderCallback(char *data, size_t size, size_t count, void *userData)
{
    auto *exchange = static_cast<TExchange *>(userData);
    const size_t length = size * count;
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(length)).trimmed();
    if (line.startsWith("HTTP/")) {
        // A new answer (after an authentication round, a 100 Continue): only
        // the last one counts.
        exchange->Body.clear();
        exchange->ContentType.clear();
        // The reason phrase is what follows the second space: "HTTP/1.1 401 Unauthorized" gives
        // "Unauthorized", "HTTP/1.1 200" gives an empty phrase.
        const qsizetype first = line.indexOf(' ');
        const qsizetype second = first < 0 ? -1 : line.indexOf(' ', first + 1);
        exchange->Reason = second < 0 ? QByteArray() : line.mid(second + 1).trimmed();
    } else if (StartsWithIgnoringCase(line, "content-type:")) {
        // 13 is the length of "content-type:".
        exchange->ContentType = line.mid(13).trimmed();
    } else if (StartsWithIgnoringCase(line, "content-length:")) {
        bool ok = false;
        // 15 is the length of "content-length:".
        const qint64 announced = line.mid(15).trimmed().toLongLong(&ok);
        // Refuses an oversized answer before any body arrives; TooLarge lets GetData tell this
        // abort apart from other failures.
        if (ok && announced > exchange->MaxBytes) {
            exchange->TooLarge = true;
            return 0;
        }
        // A missing, zero or non-numeric length only skips the reservation.
        if (ok && announced > 0)
            exchange->Body.reserve(static_cast<qsizetype>(announced));
    }
    return length;
}

} // namespace

QString EWSCancelledMessage()
{
    return Pagora::tr("The operation was cancelled.");
}

// Owns the easy handle and the header list, both freed in the destructor. It lives behind a
// unique_ptr, so the addresses of CAFiles and ErrorBuffer handed to libcurl stay valid for the
// handle's lifetime.
struct TEWSConnection::TTransport
{
    // curl_easy_init may give null; Transport() checks that and throws.
    TTransport() : Handle(curl_easy_init()) {}
    ~TTransport()
    {
        if (Handle != nullptr)
            curl_easy_cleanup(Handle);
        curl_slist_free_all(Headers);
    }
    TTransport(const TTransport &) = delete;
    TTransport &operator=(const TTransport &) = delete;

    CURL *Handle = nullptr;
    curl_slist *Headers = nullptr;
    QList<QByteArray> CAFiles;
    // The scheme the server chose, once learnt; then sent at once.
    bool AuthLearnt = false;
    // Registered as CURLOPT_ERRORBUFFER; libcurl writes a failure's detail here.
    char ErrorBuffer[CURL_ERROR_SIZE] = {};
};

// Only stores the settings; nothing is connected before the first request.
TEWSConnection::TEWSConnection(const QString &login, const QString &password, const QString &url,
                               const QString &proxyHost, const QString &proxyPort, const QString &proxyLogin,
                               const QString &proxyPassword)
    : fLogin(login), fPassword(password), fURL(url), fProxyHost(proxyHost), fProxyPort(proxyPort),
      fProxyLogin(proxyLogin), fProxyPassword(proxyPassword)
{
}

TEWSConnection::~TEWSConnection() = default;

// Read again on every request, but it reaches only TLS connections opened after the change.
void TEWSConnection::SetExtraCAFile(const QString &file)
{
    fExtraCAFile = file;
}

// Built once; if initialisation fails the half-made transport is destroyed and the next call tries
// again, since fTransport is set only at the end.
TEWSConnection::TTransport &TEWSConnection::Transport()
{
    if (fTransport)
        return *fTransport;
    TCurlLibrary::Initialise();
    auto transport = std::make_unique<TTransport>();
    CURL *curl = transport->Handle;
    if (curl == nullptr)
        throw EEWSTransportError(u"libcurl could not be initialised"_s);

    // libcurl copies every string option it is given.
    curl_easy_setopt(curl, CURLOPT_URL, fURL.trimmed().toUtf8().constData());
    // Limits the URL to HTTP and HTTPS.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    // A redirect is not followed; its 3xx status then fails the status check in GetData.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its timeouts.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, transport->ErrorBuffer);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Pagora/" PAGORA_VERSION);
    // An empty string accepts every encoding libcurl supports and has it decompress the body.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");

    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, AddExtraCertificates);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &transport->CAFiles);

    transport->Headers = curl_slist_append(transport->Headers, "Content-Type: text/xml; charset=\"utf-8\"");
    transport->Headers = curl_slist_append(
        transport->Headers, "SOAPAction: \"http://schemas.microsoft.com/exchange/services/2006/messages\"");
    // The body goes with the request at once, without waiting for a
    // 100 Continue.
    transport->Headers = curl_slist_append(transport->Headers, "Expect:");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, transport->Headers);
    // Every request is a POST; GetData supplies the body each time.
    curl_easy_setopt(curl, CURLOPT_POST, 1L);

    // Authentication is configured only when a login or a password is given.
    if (!fLogin.isEmpty() || !fPassword.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, fLogin.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, fPassword.toUtf8().constData());
        // libcurl asks the server on the first request and takes the best
        // scheme it offers; see Send for how it is kept.
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC | CURLAUTH_NTLM));
    }

    // Both host and port, or no proxy at all; an empty proxy also keeps
    // libcurl from taking one from the environment.
    const QString proxyHost = fProxyHost.trimmed();
    const QString proxyPort = fProxyPort.trimmed();
    if (!proxyHost.isEmpty() && !proxyPort.isEmpty()) {
        // The proxy is given as "host:port".
        curl_easy_setopt(curl, CURLOPT_PROXY, u"%1:%2"_s.arg(proxyHost, proxyPort).toUtf8().constData());
        // Proxy credentials are used only together with a proxy.
        if (!fProxyLogin.isEmpty() || !fProxyPassword.isEmpty()) {
            curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, fProxyLogin.toUtf8().constData());
            curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, fProxyPassword.toUtf8().constData());
            curl_easy_setopt(curl, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_BASIC | CURLAUTH_NTLM));
        }
    } else {
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    }

    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, HeaderCallback);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CurlTransferWrite);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CurlTransferProgress);
    // Enables the progress callback, without which libcurl would never call CurlTransferProgress.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    fTransport = std::move(transport);
    return *fTransport;
}

QByteArray TEWSConnection::GetData(const QString &sXmlMsg)
{
    // A request cancelled before it starts is never sent.
    if (TCancellation::Requested())
        throw EEWSTransportError(EWSCancelledMessage());
    // The request gets only what remains of the total budget; nothing left means the no-answer
    // error without any traffic.
    const int limitMs = TTimeLimits::RequestLimitMs(fTimeouts.TotalMs);
    if (limitMs <= 0)
        throw EEWSTransportError(TTimeLimits::NoAnswerMessage(fTimeouts.TotalMs, limitMs, fURL));
    TTransport &transport = Transport();
    CURL *curl = transport.Handle;

    // Rebuilt on each call: the bundle from the application settings first, then the extra file.
    transport.CAFiles.clear();
    const QByteArray environmentBundle = QFile::encodeName(TApplicationSettings::GetCAFile());
    if (!environmentBundle.isEmpty())
        transport.CAFiles.append(environmentBundle);
    if (!fExtraCAFile.isEmpty())
        transport.CAFiles.append(fExtraCAFile.toLocal8Bit());

    // CURLOPT_POSTFIELDS does not copy the body, so `request` must outlive curl_easy_perform.
    const QByteArray request = sXmlMsg.toUtf8();
    TExchange exchange;
    exchange.MaxBytes = fMaxAnswerBytes;
    // Both this and the connect timeout are kept at least 1 ms, because libcurl reads 0 as no
    // limit or its default.
    exchange.SilenceMs = std::max(fTimeouts.SilenceMs, 1);
    exchange.Clock.start();
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.constData());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.size()));
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, static_cast<TCurlTransfer *>(&exchange));
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, static_cast<TCurlTransfer *>(&exchange));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max(fTimeouts.ConnectMs, 1)));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limitMs));
    // Cleared so a message left by an earlier request is not reported for this one.
    transport.ErrorBuffer[0] = '\0';

    const CURLcode code = curl_easy_perform(curl);
    // Nothing of this call may be reached through the handle afterwards.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, static_cast<const char *>(nullptr));
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, static_cast<void *>(nullptr));
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, static_cast<void *>(nullptr));
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, static_cast<void *>(nullptr));

    // Aborts made by the callbacks arrive as generic libcurl codes, so the flags set by the
    // callbacks are checked first; an oversized answer, for example, is reported by size rather
    // than as a write error.
    if (code != CURLE_OK) {
        if (exchange.Cancelled)
            throw EEWSTransportError(EWSCancelledMessage());
        if (CurlTransferOverTime(exchange, code, limitMs))
            throw EEWSTransportError(TTimeLimits::NoAnswerMessage(fTimeouts.TotalMs, limitMs, fURL));
        if (exchange.Silent)
            throw EEWSTransportError(Pagora::tr("The Exchange server did not answer within %1 seconds.")
                                         .arg((exchange.SilenceMs + 999) / 1000));
        if (exchange.TooLarge)
            throw EEWSTransportError(
                Pagora::tr("The Exchange server's answer is larger than %1 MB.").arg(fMaxAnswerBytes / (1024 * 1024)));
        const QString detail =
            QString::fromUtf8(transport.ErrorBuffer[0] != '\0' ? transport.ErrorBuffer : curl_easy_strerror(code));
        throw EEWSTransportError(detail);
    }

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Once the server has accepted the credentials, keep the scheme it chose:
    // libcurl then sends them with every later request at once.
    if (!transport.AuthLearnt && (!fLogin.isEmpty() || !fPassword.isEmpty()) && status != 401) {
        long offered = 0;
        curl_easy_getinfo(curl, CURLINFO_HTTPAUTH_AVAIL, &offered);
        long scheme = 0;
        if ((offered & CURLAUTH_NTLM) != 0)
            scheme = CURLAUTH_NTLM;
        else if ((offered & CURLAUTH_BASIC) != 0)
            scheme = CURLAUTH_BASIC;
        if (scheme != 0) {
            curl_easy_setopt(curl, CURLOPT_HTTPAUTH, scheme);
            transport.AuthLearnt = true;
        }
    }

    // Status 500 passes because SOAP faults come with it and carry their error in the XML that
    // TEWSAnswer reads; any other non-2xx status is logged and thrown as reason, status and URL.
    if (!((status >= 200 && status <= 299) || status == 500)) {
        TServerAnswer::Log("EWS", static_cast<int>(status), exchange.ContentType, exchange.Body);
        const QString reason =
            exchange.Reason.isEmpty() ? u"HTTP error"_s : TServerAnswer::QuoteText(QString::fromUtf8(exchange.Reason));
        throw EEWSTransportError(u"%1 (%2) - '%3'"_s.arg(reason, QString::number(status), fURL));
    }
    const QByteArray contentType = exchange.ContentType.trimmed();
    // The comparison is exact apart from letter case, so "text/html; charset=utf-8" does not match
    // and passes on.
    if (qstricmp(contentType.constData(), "text/plain") == 0 || qstricmp(contentType.constData(), "text/html") == 0)
        throw EEWSTransportError(
            Pagora::tr("Received content of invalid Content-Type setting: %1 - SOAP expects \"text/xml\"")
                .arg(TServerAnswer::QuoteText(QString::fromUtf8(contentType))));
    return std::move(exchange.Body);
}

TEWSAnswer TEWSConnection::Send(const QString &request)
{
    // Transport errors propagate; parsing happens in TEWSAnswer.
    return TEWSAnswer(GetData(request));
}

// The version is set even when the answer is an error, as long as it has a major version: 1 to 14
// gives sv2010Minus, 15 and above sv2013Plus, 0 or less leaves it unchanged.
bool TEWSConnection::CheckConnection(QString &errorMessage)
{
    errorMessage.clear();
    const TEWSAnswer answer = Send(EWSRequests::ConnectionTest());
    const bool ok = !answer.IsError(errorMessage);
    const int major = answer.MajorVersion();
    if (major >= 1 && major <= 14)
        fServerVersion = TServerVersion::sv2010Minus;
    else if (major > 14)
        fServerVersion = TServerVersion::sv2013Plus;
    return ok;
}

TServerVersion TEWSConnection::ServerVersion()
{
    // The test's error is dropped; if it still cannot tell the version, it stays undefined and the
    // next call sends another test.
    if (fServerVersion == TServerVersion::svUndefined) {
        QString ignored;
        CheckConnection(ignored);
    }
    return fServerVersion;
}

bool TEWSConnection::IsError(const QByteArray &xmlResponse, QString &errorMessage)
{
    errorMessage.clear();
    try {
        // An answer that cannot be parsed counts as an error carrying the parser's message.
        return TEWSAnswer(xmlResponse).IsError(errorMessage);
    } catch (const EEWSAnswerError &error) {
        errorMessage = error.Message();
        return true;
    }
}

bool TEWSConnection::IsLastPageOfResponse(const QByteArray &xmlResponse, int &offset)
{
    try {
        // An answer that cannot be parsed counts as the last page, so paging loops stop; `offset`
        // is then left as it was.
        return TEWSAnswer(xmlResponse).IsLastPage(offset);
    } catch (const EEWSAnswerError &) {
        // Nothing to page through.
        return true;
    }
}
