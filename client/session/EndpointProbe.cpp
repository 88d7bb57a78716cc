/*
 * Probes one server endpoint over libcurl without sending a request. Each TAttempt is a
 * connect-only transfer whose code, address, OS error and proxy status are turned into a
 * translated TCheckOutcome. Resolve makes the single plain connection and keeps it in fConnect, so
 * Connect only reads that stored result, and calls Resolve itself when Resolve has not run.
 * Handshake makes its own attempt with the endpoint's kind of TLS. On a certificate refusal,
 * CertificateText makes up to two more attempts to describe the certificate, and every attempt
 * takes its limit anew from what is left of the budget.
 */
#include "session/EndpointProbe.h"

#include "common/Pagora.h"
#include "providers/Cancellation.h"
#include "providers/CurlLibrary.h"
#include "providers/CurlProxy.h"
#include "providers/TimeLimits.h"
#include "settings/ApplicationSettings.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Lets std::unique_ptr free the easy handle with curl_easy_cleanup on every return path of
// Attempt.
struct CurlDeleter
{
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};

// libcurl's transfer-info callback: a non-zero return makes curl_easy_perform stop with
// CURLE_ABORTED_BY_CALLBACK, which every step reports as a cancellation.
int StopWhenCancelled(void *, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return TCancellation::Requested() ? 1 : 0;
}

// Called by libcurl with the TLS context before the handshake; userData is the encoded CAFile path
// set in Attempt, handed on to TCurlLibrary::AddCertificates, and CURLE_OK lets the handshake go
// on.
CURLcode AddExtraCertificates(CURL *, void *sslContext, void *userData)
{
    TCurlLibrary::AddCertificates(sslContext, *static_cast<const QByteArray *>(userData));
    return CURLE_OK;
}

// Whole seconds rounded up for the messages, with a negative limit shown as 0: 1500 ms gives (1500
// + 999) / 1000 = 2, and 20000 gives 20.
QString Seconds(int ms)
{
    return QString::number((std::max(ms, 0) + 999) / 1000);
}

QString CancelledText()
{
    return Pagora::tr("The operation was cancelled.");
}

} // namespace

// The scheme picks libcurl's protocol: "http" with connect-only makes a bare TCP connection,
// "smtps" an SMTP one with TLS from the start.
QByteArray TEndpointProbe::Url(const QString &scheme) const
{
    QUrl url;
    url.setScheme(scheme);
    url.setHost(fEndpoint.Host.trimmed());
    url.setPort(fEndpoint.Port);
    url.setPath(u"/"_s);
    return url.toEncoded();
}

QString TEndpointProbe::Where() const
{
    return Pagora::tr("%1 port %2").arg(fEndpoint.Host.trimmed(), QString::number(fEndpoint.Port));
}

TEndpointProbe::TAttempt TEndpointProbe::Attempt(const QByteArray &url, long useSsl, TVerify verify,
                                                 TCertificate *certificate) const
{
    TAttempt attempt;
    // The smaller of the request limit and ProbeMs, passed through RequestLimitMs; a result of 0
    // or less means the budget is spent.
    attempt.LimitMs = TTimeLimits::RequestLimitMs(std::min(TTimeLimits::RequestMs(), ProbeMs));
    // A cancellation requested before the transfer gets the same code the callback would give, so
    // every step handles both alike.
    if (TCancellation::Requested()) {
        attempt.Code = CURLE_ABORTED_BY_CALLBACK;
        return attempt;
    }
    // libcurl takes 0 for no limit at all: a spent budget ends here.
    if (attempt.LimitMs <= 0) {
        attempt.Code = CURLE_OPERATION_TIMEDOUT;
        attempt.Error = u"no time left"_s;
        return attempt;
    }
    TCurlLibrary::Initialise();
    std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
    if (!handle) {
        attempt.Code = CURLE_FAILED_INIT;
        attempt.Error = u"libcurl could not be initialised"_s;
        return attempt;
    }
    CURL *curl = handle.get();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // caFile must stay alive until curl_easy_perform returns, because only its address is handed
    // to libcurl as CURLOPT_SSL_CTX_DATA.
    const QByteArray caFile = QFile::encodeName(TApplicationSettings::GetCAFile());
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // Restricts libcurl to the schemes Url builds.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,smtp,smtps");
    // libcurl stops once the connection is set up, so no request and no data go to the server.
    curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
    // Keeps libcurl's timeouts from using signals, as libcurl requires when it runs outside the
    // main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(attempt.LimitMs));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(attempt.LimitMs));
    // This timeout is in whole seconds and must not be 0: a limit of 800 ms gives 800 / 1000 = 0,
    // raised to 1.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(1L, static_cast<long>(attempt.LimitMs / 1000)));
    // Progress must be switched on, or libcurl never calls StopWhenCancelled.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_USE_SSL, useSsl);
    // Full verifies both the chain and the host name; HostOnly leaves the chain unchecked but
    // still requires the name to match; None checks neither.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, verify == TVerify::Full ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, verify == TVerify::None ? 0L : 2L);
    // Certificate information is gathered only when the caller wants the certificate read back.
    if (certificate != nullptr)
        curl_easy_setopt(curl, CURLOPT_CERTINFO, 1L);
    if (!caFile.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, AddExtraCertificates);
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &caFile);
    }
    // A non-empty text means the proxy settings could not be applied; the attempt then carries
    // CURLE_COULDNT_RESOLVE_PROXY, which Resolve turns into its proxy-name message.
    if (const QString wrong = CurlTunnelProxy(curl, fEndpoint.Proxy.Host, fEndpoint.Proxy.Port, fEndpoint.Proxy.Login,
                                              fEndpoint.Proxy.Password);
        !wrong.isEmpty()) {
        attempt.Code = CURLE_COULDNT_RESOLVE_PROXY;
        attempt.Error = wrong;
        return attempt;
    }

    const CURLcode code = curl_easy_perform(curl);
    attempt.Code = code;
    // libcurl's error buffer is more specific; the generic text for the code is used only when the
    // buffer stayed empty.
    if (code != CURLE_OK)
        attempt.Error = QString::fromUtf8(errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code));
    char *address = nullptr;
    // These are read on failure too: Resolve uses the address to tell a name that never resolved
    // from a server that did not answer, and Connect uses the OS error and the proxy's CONNECT
    // status.
    if (curl_easy_getinfo(curl, CURLINFO_PRIMARY_IP, &address) == CURLE_OK && address != nullptr)
        attempt.Address = QString::fromLatin1(address);
    curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &attempt.OsError);
    curl_easy_getinfo(curl, CURLINFO_HTTP_CONNECTCODE, &attempt.ProxyStatus);
    if (certificate != nullptr && code == CURLE_OK) {
        curl_certinfo *info = nullptr;
        if (curl_easy_getinfo(curl, CURLINFO_CERTINFO, &info) == CURLE_OK && info != nullptr &&
            info->num_of_certs > 0) {
            // certinfo[0] is the server's own certificate; each field is a "Name:value" line, and
            // lines without a colon are skipped.
            for (const curl_slist *field = info->certinfo[0]; field != nullptr; field = field->next) {
                const QByteArray text(field->data);
                const qsizetype colon = text.indexOf(':');
                if (colon < 0)
                    continue;
                const QByteArray name = text.left(colon);
                QString value = QString::fromUtf8(text.mid(colon + 1)).trimmed();
                // Control characters are dropped so each value stays on one line of the report.
                value.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
                if (name == "Subject")
                    certificate->Subject = value;
                else if (name == "Issuer")
                    certificate->Issuer = value;
                else if (name == "Start date")
                    certificate->From = value;
                else if (name == "Expire date")
                    certificate->To = value;
            }
        }
    }
    return attempt;
}

TCheckOutcome TEndpointProbe::Resolve()
{
    // A name with blanks, slashes or the like never reaches libcurl.
    const QUrl target(QString::fromLatin1(Url(u"http"_s)));
    // An invalid host or a port outside 1 to 65535 fails here; setting fTried with an emptied
    // fConnect keeps Connect from trying the connection.
    if (!target.isValid() || target.host().isEmpty() || fEndpoint.Port <= 0 || fEndpoint.Port > 65535) {
        fTried = true;
        fConnect = {};
        fConnect.Code = CURLE_URL_MALFORMAT;
        return TCheckOutcome::Failed(
            Pagora::tr("\"%1\" is not a server name: correct it in Settings.").arg(fEndpoint.Host.trimmed()));
    }
    // One plain TCP attempt serves both Resolve and Connect.
    if (!fTried) {
        fConnect = Attempt(Url(u"http"_s), CURLUSESSL_NONE, TVerify::Full);
        fTried = true;
    }
    const bool viaProxy = fEndpoint.Proxy.IsUsed();
    // Through a proxy libcurl resolves the proxy's name, not the server's, so the messages name
    // the proxy.
    const QString name = viaProxy ? fEndpoint.Proxy.Host.trimmed() : fEndpoint.Host.trimmed();
    switch (fConnect.Code) {
    case CURLE_ABORTED_BY_CALLBACK:
        return TCheckOutcome::Failed(CancelledText());
    case CURLE_COULDNT_RESOLVE_PROXY:
        return TCheckOutcome::Failed(
            Pagora::tr("The proxy's name %1 cannot be resolved: check the proxy server in Settings and the "
                       "network's name service.")
                .arg(name));
    case CURLE_COULDNT_RESOLVE_HOST:
        return TCheckOutcome::Failed(Pagora::tr("The name %1 cannot be resolved: check the server name in Settings "
                                                "and the network's name service.")
                                         .arg(name));
    case CURLE_OPERATION_TIMEDOUT:
        // A timeout with no address means the name itself never resolved; with an address the
        // resolution worked, and Connect reports the timeout.
        if (fConnect.Address.isEmpty())
            return TCheckOutcome::Failed(
                Pagora::tr("The name %1 was not resolved within %2 s: check the network's name service.")
                    .arg(name, Seconds(fConnect.LimitMs)));
        break;
    default:
        break;
    }
    // Any other failure without an address still passes this step, leaving the connection failure
    // for Connect.
    if (fConnect.Address.isEmpty())
        return TCheckOutcome::Ok(Pagora::tr("%1 was resolved.").arg(name));
    // When the host is already an IP address, libcurl reports that same text as the address.
    if (fConnect.Address == name)
        return TCheckOutcome::Ok(Pagora::tr("%1 is an address: there is no name to resolve.").arg(name));
    return TCheckOutcome::Ok(viaProxy ? Pagora::tr("The proxy %1 is at %2.").arg(name, fConnect.Address)
                                      : Pagora::tr("%1 is at %2.").arg(name, fConnect.Address));
}

TCheckOutcome TEndpointProbe::Connect()
{
    // Running Resolve here makes the result the same whichever step runs first.
    if (!fTried)
        Resolve();
    const bool viaProxy = fEndpoint.Proxy.IsUsed();
    const QString proxy = fEndpoint.Proxy.Host.trimmed();
    const TAttempt &a = fConnect;
    if (a.Code == CURLE_OK)
        return TCheckOutcome::Ok(viaProxy ? Pagora::tr("Connected to %1 through the proxy %2.").arg(Where(), proxy)
                                          : Pagora::tr("Connected to %1.").arg(Where()));
    if (a.Code == CURLE_ABORTED_BY_CALLBACK)
        return TCheckOutcome::Failed(CancelledText());
    // tinyproxy and others answer 401 rather than 407 to wrong credentials.
    if (viaProxy && (a.ProxyStatus == 407 || a.ProxyStatus == 401))
        return TCheckOutcome::Failed(
            Pagora::tr("The proxy refused its log-in (HTTP %1): check the proxy login and password in Settings.")
                .arg(QString::number(a.ProxyStatus)));
    // Any other 3xx, 4xx or 5xx answer to CONNECT means the proxy declined the tunnel to this host
    // and port.
    if (viaProxy && a.ProxyStatus >= 300)
        return TCheckOutcome::Failed(Pagora::tr("The proxy refused the connection to %1 (HTTP %2): ask the network "
                                                "administrator whether the proxy lets this port through.")
                                         .arg(Where(), QString::number(a.ProxyStatus)));
    if (viaProxy && a.Code == CURLE_COULDNT_CONNECT)
        return TCheckOutcome::Failed(
            Pagora::tr("The proxy %1 cannot be reached (%2): check the proxy settings.").arg(proxy, a.Error));
    // ECONNREFUSED from the system means the host answered but nothing listens on that port.
    if (a.Code == CURLE_COULDNT_CONNECT && a.OsError == ECONNREFUSED)
        return TCheckOutcome::Failed(
            Pagora::tr("%1 refused the connection: check the port in Settings and that the server runs.").arg(Where()));
    if (a.Code == CURLE_OPERATION_TIMEDOUT)
        return TCheckOutcome::Failed(
            Pagora::tr("%1 did not answer within %2 s: a firewall may block the port, or the server is down.")
                .arg(Where(), Seconds(a.LimitMs)));
    return TCheckOutcome::Failed(Pagora::tr("The connection to %1 failed: %2").arg(Where(), a.Error));
}

TCheckOutcome TEndpointProbe::Handshake()
{
    QByteArray url;
    long useSsl = CURLUSESSL_NONE;
    switch (fEndpoint.Tls) {
    case TTlsKind::None:
        return TCheckOutcome::Skipped(Pagora::tr("The address starts with http://: the connection is not encrypted."));
    case TTlsKind::Https:
        url = Url(u"https"_s);
        break;
    case TTlsKind::Smtps:
        url = Url(u"smtps"_s);
        break;
    // The plain smtp URL with CURLUSESSL_ALL makes libcurl upgrade with STARTTLS, or fail with
    // CURLE_USE_SSL_FAILED.
    case TTlsKind::StartTls:
        url = Url(u"smtp"_s);
        useSsl = CURLUSESSL_ALL;
        break;
    }
    const QString host = fEndpoint.Host.trimmed();
    // A fresh attempt, separate from fConnect, with full verification.
    const TAttempt a = Attempt(url, useSsl, TVerify::Full);
    switch (a.Code) {
    case CURLE_OK:
        return TCheckOutcome::Ok(Pagora::tr("The certificate of %1 is valid and trusted.").arg(host));
    case CURLE_ABORTED_BY_CALLBACK:
        return TCheckOutcome::Failed(CancelledText());
    case CURLE_USE_SSL_FAILED:
        if (fEndpoint.Tls == TTlsKind::StartTls) {
            // An error text containing "denied" is taken as the server refusing STARTTLS, which
            // fails the step; a server that does not offer STARTTLS only gets a warning below.
            if (a.Error.contains("denied"_L1, Qt::CaseInsensitive))
                return TCheckOutcome::Failed(Pagora::tr("The server refused to start TLS: %1").arg(a.Error));
            // The session goes on in clear text with such a server: a warning, not a failure.
            if (fEndpoint.LogsIn)
                return TCheckOutcome::Ok(Pagora::tr("Warning: the SMTP server %1 offers no STARTTLS, so the log-in "
                                                    "goes over the network unencrypted.")
                                             .arg(host) +
                                         u' ' +
                                         Pagora::tr("Switch SSL on in Settings if the server has a port for it."));
            return TCheckOutcome::Ok(
                Pagora::tr("The server offers no STARTTLS: the connection is not encrypted, but no log-in goes "
                           "over it."));
        }
        // CURLE_USE_SSL_FAILED with the other TLS kinds goes on to the generic failure at the end.
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
        return TCheckOutcome::Failed(CertificateText(url, useSsl, a.Error));
    case CURLE_SSL_CONNECT_ERROR:
        return TCheckOutcome::Failed(Pagora::tr("The TLS handshake with %1 failed: %2").arg(Where(), a.Error));
    case CURLE_OPERATION_TIMEDOUT:
        return TCheckOutcome::Failed(
            Pagora::tr("%1 did not complete the TLS handshake within %2 s: check that the port and the SSL "
                       "setting match.")
                .arg(Where(), Seconds(a.LimitMs)));
    default:
        break;
    }
    return TCheckOutcome::Failed(Pagora::tr("The connection to %1 failed: %2").arg(Where(), a.Error));
}

QString TEndpointProbe::CertificateText(const QByteArray &url, long useSsl, const QString &error) const
{
    const QString host = fEndpoint.Host.trimmed();
    QString text = Pagora::tr("The certificate of %1 was refused (%2).").arg(host, error);
    TCertificate certificate;
    // An unverified attempt reads the certificate; its details are added only when that attempt
    // connects and the subject is not empty.
    if (Attempt(url, useSsl, TVerify::None, &certificate).Code == CURLE_OK && !certificate.Subject.isEmpty()) {
        text += u' ' + Pagora::tr("Certificate: %1; issued by: %2; valid from %3 to %4.")
                           .arg(certificate.Subject, certificate.Issuer, certificate.From, certificate.To);
        // An attempt checking only the host name tells a name mismatch apart from an untrusted
        // issuer.
        const bool matches = Attempt(url, useSsl, TVerify::HostOnly).Code == CURLE_OK;
        text += u' ' +
                (matches ? Pagora::tr("It is made out for %1.") : Pagora::tr("It is not made out for %1.")).arg(host);
    }
    // Names CAFile when it is set, the same file AddExtraCertificates handed to libcurl.
    const QString caFile = TApplicationSettings::GetCAFile();
    text += u' ' + (caFile.isEmpty() ? Pagora::tr("Trusted: the system's certificates.")
                                     : Pagora::tr("Trusted: the system's certificates and %1.").arg(caFile));
    text += u' ' + Pagora::tr("Ask the server's administrator for a certificate from a trusted issuer, or name the "
                              "issuer's certificate in the CAFile setting.");
    return text;
}
