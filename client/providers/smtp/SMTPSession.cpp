#include "providers/smtp/SMTPSession.h"

#include "common/Pagora.h"
#include "providers/Cancellation.h"
#include "providers/CurlLibrary.h"
#include "providers/CurlProxy.h"
#include "providers/smtp/SMTPServerNotes.h"
#include "settings/ApplicationSettings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <QUrl>

#include <curl/curl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct CurlDeleter
{
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

struct SlistDeleter
{
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};
using CurlList = std::unique_ptr<curl_slist, SlistDeleter>;

bool IsControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}

// The name the session greets with: the machine's host name when it is a
// plain DNS name, otherwise "localhost".
QByteArray HeloName()
{
    const QByteArray name = QSysInfo::machineHostName().toLatin1();
    const bool plain = !name.isEmpty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    });
    return plain ? name : QByteArrayLiteral("localhost");
}

// A server's reply as the user reads it: no control characters, and short
// enough for a message box.
QString QuotedReply(const QByteArray &line)
{
    QString text = QString::fromUtf8(line);
    text.removeIf(IsControl);
    text = text.trimmed();
    constexpr qsizetype Longest = 300;
    if (text.size() > Longest)
        text = text.left(Longest) + u'\u2026';
    return text;
}

// A port text as a number; 0 when it is not a port.
int ParsePort(const QString &text)
{
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    return ok && port > 0 && port <= 65535 ? port : 0;
}

// Adds the bundle named by PAGORA_CA_FILE to the trust store libcurl has set
// up from the system's certificates.
CURLcode AddExtraCertificates(CURL *, void *sslContext, void *userData)
{
    TCurlLibrary::AddCertificates(sslContext, *static_cast<const QByteArray *>(userData));
    return CURLE_OK;
}

} // namespace

namespace {

// The mail of a send operation, read by libcurl from the start on every
// connection of the mechanism fallback.
struct Envelope
{
    QByteArray From;
    QList<QByteArray> Recipients;
    const QByteArray *Data = nullptr;
};

// What one connection saw, taken from libcurl's protocol trace.
struct Attempt
{
    CURLcode Code = CURLE_OK;
    QString Error;
    curl_socket_t Socket = CURL_SOCKET_BAD; // of the connection libcurl opened
    bool Tls = false;                       // the connection is encrypted by now
    bool ClearEhlo = false;                 // an EHLO answer was read in clear text
    bool AuthInClear = false;               // ... and it listed AUTH
    bool StartTlsOffered = false;           // ... and STARTTLS
    bool StartTlsRefused = false;           // the server did not answer STARTTLS with 220
    QByteArray LastCommand;                 // verb of the latest command sent
    bool Answered = false;                  // a final reply came after the latest command (or the mail's dot)
    QStringList Offered;                    // AUTH mechanisms listed in the EHLO reply
    QString AuthMechanism;                  // the mechanism of the AUTH command sent, if any
    bool InAuth = false;                    // between AUTH and its final reply
    bool Quitting = false;                  // QUIT went out
    bool AuthAccepted = false;
    bool PastLogIn = false; // the first command after the log-in was sent
    bool DataSent = false;  // DATA went out: the server may have the mail
    QByteArray LastReply;   // code of the latest reply line, empty before any
    QByteArray ReplyLine;   // the latest reply line that is not a challenge
    long OsError = 0;       // errno of a failed connect
    bool Reused = false;    // ran on the connection of an earlier transfer

    // The kept connection was gone before the server could take the mail
    // (it hung up while idle, or said so with 421): sending again on a new
    // connection cannot deliver it twice.
    bool LostIdleConnection() const
    {
        return Reused && Code != CURLE_OK && !DataSent && (LastReply.isEmpty() || LastReply == "421");
    }
};

int TraceCallback(CURL *, curl_infotype type, char *data, size_t size, void *userData)
{
    auto *attempt = static_cast<Attempt *>(userData);
    // Only commands and replies are looked at, never the mail's own bytes.
    if (type != CURLINFO_HEADER_OUT && type != CURLINFO_HEADER_IN)
        return 0;
    const QByteArray text(data, static_cast<qsizetype>(size));
    if (type == CURLINFO_HEADER_OUT) {
        // SASL continuation lines carry credentials: only commands are looked at.
        if (attempt->InAuth)
            return 0;
        const QByteArray line = text.trimmed();
        const qsizetype blank = line.indexOf(' ');
        const QByteArray verb = (blank < 0 ? line : line.left(blank)).toUpper();
        // libcurl's own QUIT after a failure: its 221 is not what failed.
        if (verb == "QUIT") {
            attempt->Quitting = true;
            return 0;
        }
        attempt->LastCommand = verb;
        attempt->Answered = false;
        if (verb == "AUTH") {
            const QByteArray rest = line.mid(blank + 1);
            const qsizetype end = rest.indexOf(' ');
            attempt->AuthMechanism = QString::fromLatin1(end < 0 ? rest : rest.left(end)).toUpper();
            attempt->InAuth = true;
        } else if (verb == "MAIL" || verb == "NOOP") {
            attempt->PastLogIn = true;
        } else if (verb == "DATA") {
            attempt->DataSent = true;
        }
    } else if (type == CURLINFO_HEADER_IN) {
        const QByteArray line = text.trimmed();
        if (line.size() < 3 || attempt->Quitting)
            return 0;
        const QByteArray code = line.left(3);
        attempt->LastReply = code;
        if (code != "334")
            attempt->ReplyLine = line;
        // The last line of a reply ("250 ", not "250-") ends it; a line that
        // is no reply at all is taken as the answer too.
        const bool final = line.size() < 4 || line.at(3) != '-';
        if (attempt->InAuth && code != "334") {
            attempt->InAuth = false;
            attempt->AuthAccepted = code == "235";
        }
        if (attempt->LastCommand == "STARTTLS" && final && !attempt->Tls) {
            if (code == "220") {
                attempt->Tls = true;
            } else {
                // libcurl would go on in clear text: the connection goes
                // before the log-in or the mail can.
                attempt->StartTlsRefused = true;
                if (attempt->Socket != CURL_SOCKET_BAD)
                    shutdown(attempt->Socket, SHUT_RDWR);
            }
        }
        if (attempt->LastCommand == "DATA" && code == "354") {
            // The mail follows; the next reply answers its final dot.
            attempt->Answered = false;
            return 0;
        }
        if (final)
            attempt->Answered = true;
        if (attempt->LastCommand == "EHLO" && code == "250" && !attempt->Tls) {
            attempt->ClearEhlo = true;
            const QByteArray keyword = line.mid(4).trimmed().toUpper();
            if (keyword == "STARTTLS")
                attempt->StartTlsOffered = true;
            if (keyword.startsWith("AUTH ") || keyword.startsWith("AUTH="))
                attempt->AuthInClear = true;
        }
        if (attempt->LastCommand == "EHLO" && code == "250" && line.size() > 4) {
            const QByteArray capability = line.mid(4).trimmed();
            const QByteArray keyword = capability.left(5).toUpper();
            if (keyword == "AUTH " || keyword == "AUTH=") {
                const QList<QByteArray> names = capability.mid(5).simplified().split(' ');
                for (const QByteArray &name : names) {
                    const QString mechanism = QString::fromLatin1(name).toUpper();
                    if (!mechanism.isEmpty() && !attempt->Offered.contains(mechanism))
                        attempt->Offered.append(mechanism);
                }
            }
        }
    }
    return 0;
}

int SocketCallback(void *userData, curl_socket_t socket, curlsocktype purpose)
{
    if (purpose == CURLSOCKTYPE_IPCXN)
        static_cast<Attempt *>(userData)->Socket = socket;
    return CURL_SOCKOPT_OK;
}

size_t ReadCallback(char *buffer, size_t size, size_t count, void *userData)
{
    auto *source = static_cast<std::pair<const QByteArray *, qsizetype> *>(userData);
    const qsizetype left = source->first->size() - source->second;
    const auto n = std::min<qsizetype>(left, static_cast<qsizetype>(size * count));
    std::memcpy(buffer, source->first->constData() + source->second, static_cast<size_t>(n));
    source->second += n;
    return static_cast<size_t>(n);
}

size_t DiscardCallback(char *, size_t size, size_t count, void *)
{
    return size * count;
}

int StopWhenCancelled(void *, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return TCancellation::Requested() ? 1 : 0;
}

// One transfer on `curl`: log-in and, with `mail`, the mail. The handle
// keeps its connection afterwards (libcurl ends it with QUIT when the handle
// goes); a later transfer with the same server and credentials goes on it
// without a new log-in unless `fresh` is set.
Attempt RunAttempt(CURL *curl, const TSMTPSessionSettings &settings, const QByteArray &url,
                   const QByteArray &loginOptions, const Envelope *mail, qint64 timeoutMs, bool fresh,
                   const QByteArray &extraCaFile)
{
    // Everything libcurl points to lives until the options are reset below.
    Attempt attempt;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CurlList recipients;
    std::pair<const QByteArray *, qsizetype> source{nullptr, 0};
    // The options of the previous transfer go; its connection stays.
    curl_easy_reset(curl);
    const auto finish = [curl, &attempt]() -> Attempt {
        curl_easy_reset(curl);
        return attempt;
    };

    if (fresh)
        curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, TraceCallback);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &attempt);
    curl_easy_setopt(curl, CURLOPT_SOCKOPTFUNCTION, SocketCallback);
    curl_easy_setopt(curl, CURLOPT_SOCKOPTDATA, &attempt);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
    // libcurl's QUIT on an old connection waits for this, not for the above.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(1L, static_cast<long>(timeoutMs / 1000)));
    // Implicit TLS comes with the smtps scheme. Otherwise STARTTLS whenever
    // the server offers it; a failed handshake or certificate check fails the
    // transfer (libcurl falls back to clear text only when STARTTLS is not
    // offered, or refused, which the trace stops).
    attempt.Tls = settings.UseSSL;
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(settings.UseSSL ? CURLUSESSL_NONE : CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!extraCaFile.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, AddExtraCertificates);
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &extraCaFile);
    }

    const TSMTPProxy &proxy = settings.Proxy;
    if (const QString wrong = CurlTunnelProxy(curl, proxy.Host, proxy.Port, proxy.Login, proxy.Password);
        !wrong.isEmpty()) {
        attempt.Code = CURLE_COULDNT_RESOLVE_PROXY;
        attempt.Error = wrong;
        return finish();
    }

    const QByteArray login = settings.Login.toUtf8();
    const QByteArray password = settings.Password.toUtf8();
    const QByteArray bearer = settings.BearerToken.toUtf8();
    if (!login.isEmpty() || !password.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, login.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
        curl_easy_setopt(curl, CURLOPT_LOGIN_OPTIONS, loginOptions.constData());
        // libcurl offers XOAUTH2 only with a token set, even an empty one.
        curl_easy_setopt(curl, CURLOPT_XOAUTH2_BEARER, bearer.constData());
    }

    if (mail != nullptr) {
        for (const QByteArray &recipient : mail->Recipients) {
            curl_slist *list = curl_slist_append(recipients.get(), recipient.constData());
            if (list == nullptr) {
                attempt.Code = CURLE_OUT_OF_MEMORY;
                attempt.Error = u"out of memory"_s;
                return finish();
            }
            (void)recipients.release();
            recipients.reset(list);
        }
        source.first = mail->Data;
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mail->From.constData());
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadCallback);
        curl_easy_setopt(curl, CURLOPT_READDATA, &source);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mail->Data->size()));
    } else {
        // A log-in test: a harmless command after the log-in, then QUIT.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "NOOP");
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardCallback);
        // No mail is at stake: the user's Cancel may stop it at any point.
        // (A send runs to its end, so the mail's fate is known.)
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopWhenCancelled);
    }

    attempt.Code = curl_easy_perform(curl);
    // The connection libcurl keeps for the next transfer or its QUIT, if any.
    curl_socket_t kept = CURL_SOCKET_BAD;
    curl_easy_getinfo(curl, CURLINFO_ACTIVESOCKET, &kept);
    attempt.Socket = kept;
    long newConnections = 0;
    curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &newConnections);
    attempt.Reused = newConnections == 0;
    if (attempt.Code != CURLE_OK) {
        attempt.Error = QString::fromUtf8(errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(attempt.Code));
        curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &attempt.OsError);
        long proxyStatus = 0;
        curl_easy_getinfo(curl, CURLINFO_HTTP_CONNECTCODE, &proxyStatus);
        if (proxyStatus >= 300)
            attempt.Error += u" (proxy answered %1)"_s.arg(proxyStatus);
    }
    return finish();
}

} // namespace

bool TSMTPSession::IsSafeEnvelopeAddress(const QString &address)
{
    // libcurl puts the address between "<" and ">" as it is: a bracket or a
    // blank would let it close early and add parameters or a second address.
    const QString trimmed = address.trimmed();
    return std::none_of(trimmed.begin(), trimmed.end(),
                        [](QChar c) { return IsControl(c) || c.isSpace() || c == u'<' || c == u'>'; });
}

void TSMTPSession::TCurlCleanup::operator()(void *handle) const
{
    curl_easy_cleanup(handle);
}

TSMTPSession::~TSMTPSession()
{
    Close();
}

void TSMTPSession::SetSettings(TSMTPSessionSettings settings)
{
    if (settings == fSettings)
        return;
    Close();
    fSettings = std::move(settings);
}

void TSMTPSession::SetKeepConnection(bool keep)
{
    fKeep = keep;
    fExtraCaFile.reset();
    if (!keep)
        Close();
}

void TSMTPSession::Close()
{
    // libcurl sends QUIT on a logged-in connection as the handle goes, and
    // waits that long for the answer.
    if (fCurl)
        curl_easy_setopt(fCurl.get(), CURLOPT_SERVER_RESPONSE_TIMEOUT,
                         std::max(1L, static_cast<long>(fSettings.TimeoutMs / 1000)));
    fCurl.reset();
    fConnectionOpen = false;
    fOpenMechanism.clear();
}

bool TSMTPSession::LogIn()
{
    return Run(nullptr, nullptr, nullptr);
}

bool TSMTPSession::Send(const QString &mailFrom, const QString &recipientAddress, const QByteArray &mail)
{
    return Send(mailFrom, QStringList{recipientAddress}, mail);
}

bool TSMTPSession::Send(const QString &mailFrom, const QStringList &recipientAddresses, const QByteArray &mail)
{
    fLoggedIn = false;
    fMechanism.clear();
    // Without a recipient libcurl would send HELP and report success.
    const bool usable = !recipientAddresses.isEmpty() && IsSafeEnvelopeAddress(mailFrom) &&
                        std::all_of(recipientAddresses.begin(), recipientAddresses.end(), [](const QString &address) {
                            return !address.trimmed().isEmpty() && IsSafeEnvelopeAddress(address);
                        });
    if (!usable) {
        fLastError = u"unusable envelope address"_s;
        return false;
    }
    const QByteArray from = mailFrom.trimmed().toUtf8();
    QList<QByteArray> recipients;
    for (const QString &address : recipientAddresses)
        recipients.append(address.trimmed().toUtf8());
    return Run(&from, &recipients, &mail);
}

bool TSMTPSession::Run(const QByteArray *mailFrom, const QList<QByteArray> *recipients, const QByteArray *mail)
{
    std::optional<Envelope> envelope;
    if (mail != nullptr)
        envelope = Envelope{*mailFrom, *recipients, mail};

    fLoggedIn = false;
    fMechanism.clear();
    fLastError.clear();
    fLastCode = 0;
    fLastOsError = 0;
    fLastReply.clear();
    fStartTlsRefused = false;
    fPastLogIn = false;
    fAnswered = false;
    TCurlLibrary::Initialise();

    const int port = ParsePort(fSettings.Port);
    QUrl url;
    url.setScheme(fSettings.UseSSL ? u"smtps"_s : u"smtp"_s);
    url.setHost(fSettings.Host.trimmed());
    url.setPort(port);
    // The path is the name EHLO and HELO announce.
    url.setPath(u"/"_s + QString::fromLatin1(HeloName()));
    if (fSettings.Host.trimmed().isEmpty() || port == 0 || !url.isValid() || url.host().isEmpty()) {
        fLastError = u"invalid server address or port"_s;
        fLastCode = CURLE_URL_MALFORMAT; // as libcurl would say it
        return false;
    }
    const QByteArray urlText = url.toEncoded();

    const bool authenticate = !fSettings.Login.isEmpty() || !fSettings.Password.isEmpty();
    // Only names libcurl knows: an unknown one would make it refuse the options.
    static const QStringList Known = TSMTPSessionSettings().Mechanisms;
    QStringList candidates;
    for (const QString &name : fSettings.Mechanisms) {
        const QString mechanism = name.trimmed().toUpper();
        if (Known.contains(mechanism) && !candidates.contains(mechanism))
            candidates.append(mechanism);
    }
    if (authenticate && candidates.isEmpty()) {
        fLastError = u"no authentication mechanism to try"_s;
        return false;
    }

    // A log-in test always has a connection of its own, ended with QUIT;
    // a kept connection stays for the next send.
    const bool keep = fKeep && envelope;
    // Read once for all the mails of a kept connection.
    if (!keep || !fExtraCaFile)
        fExtraCaFile = QFile::encodeName(TApplicationSettings::GetCAFile());
    const QByteArray caFile = *fExtraCaFile;
    CurlHandle own;
    if (!keep || !fCurl) {
        CurlHandle made(curl_easy_init());
        if (!made) {
            fLastError = u"libcurl could not be initialised"_s;
            return false;
        }
        if (keep)
            fCurl.reset(made.release());
        else
            own = std::move(made);
    }
    CURL *curl = keep ? fCurl.get() : own.get();

    QElapsedTimer clock;
    clock.start();
    bool first = true;  // all candidates offered, not one named mechanism
    bool fresh = false; // a new connection even if the handle holds one
    bool renewed = false;
    for (;;) {
        const qint64 left = fSettings.TimeoutMs - clock.elapsed();
        if (left <= 0) {
            fLastError = u"timed out"_s;
            fLastCode = CURLE_OPERATION_TIMEDOUT;
            return false;
        }
        // The first connection lets libcurl choose among all candidates (its
        // preference runs in the same order); after a refusal exactly one
        // mechanism is named per connection.
        QByteArray loginOptions;
        for (const QString &name : first ? candidates : candidates.mid(0, 1)) {
            if (!loginOptions.isEmpty())
                loginOptions += ';';
            loginOptions += "AUTH=" + name.toLatin1();
        }

        const bool wasOpen = keep && fConnectionOpen && !fresh;
        Attempt attempt =
            RunAttempt(curl, fSettings, urlText, loginOptions, envelope ? &*envelope : nullptr, left, fresh, caFile);
        attempt.Reused = attempt.Reused && wasOpen;
        if (attempt.ClearEhlo)
            TSMTPServerNotes::NoteLogInInClear(fSettings.Host, QString::number(port),
                                               attempt.AuthInClear && !attempt.StartTlsOffered);
        fLoggedIn = attempt.Code == CURLE_OK || attempt.PastLogIn;
        // What is left of the time bounds libcurl's QUIT on the connection,
        // whenever that comes; a server that no longer answers gets none.
        // A kept connection's QUIT comes with Close.
        const qint64 rest = fSettings.TimeoutMs - clock.elapsed();
        if (attempt.Socket != CURL_SOCKET_BAD && !(keep && attempt.Code == CURLE_OK)) {
            if (rest < 1000 || (attempt.Code != CURLE_OK && !attempt.Answered))
                shutdown(attempt.Socket, SHUT_RDWR);
            else
                curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(rest / 1000));
        }
        if (attempt.AuthAccepted)
            fMechanism = attempt.AuthMechanism;
        else if (attempt.Reused)
            fMechanism = fOpenMechanism;
        if (attempt.Code == CURLE_OK) {
            fConnectionOpen = keep;
            fOpenMechanism = keep ? fMechanism : QString();
            return true;
        }
        // A connection whose transfer failed may be out of step with the
        // server (a late answer to the mail): it goes now, never to be used
        // for the next mail.
        if (keep) {
            fCurl.reset(curl_easy_init());
            curl = fCurl.get();
        }
        fConnectionOpen = false;
        fOpenMechanism.clear();
        fLastError = attempt.Error;
        fLastCode = attempt.Code;
        fLastOsError = attempt.OsError;
        fLastReply = QuotedReply(attempt.ReplyLine);
        fStartTlsRefused = attempt.StartTlsRefused;
        fPastLogIn = attempt.PastLogIn && envelope;
        fAnswered = attempt.Answered;

        if (curl == nullptr) {
            fLastError = u"libcurl could not be initialised"_s;
            return false;
        }
        if (attempt.LostIdleConnection() && !renewed) {
            renewed = true;
            fresh = true;
            continue;
        }

        const bool authRefused = authenticate && attempt.Code == CURLE_LOGIN_DENIED &&
                                 !attempt.AuthMechanism.isEmpty() && !attempt.AuthAccepted;
        if (!authRefused)
            return false;
        // Next: the offered mechanisms after the refused one, in our order.
        const qsizetype refused = candidates.indexOf(attempt.AuthMechanism);
        QStringList next;
        for (const QString &name : candidates.mid(refused + 1)) {
            if (attempt.Offered.contains(name))
                next.append(name);
        }
        if (refused < 0 || next.isEmpty())
            return false;
        candidates = next;
        first = false;
        fresh = true;
    }
}

namespace {

// The subject and issuer of the certificate a TLS server shows (at once, or
// after STARTTLS), asked on a connection of its own that does not check it
// (only to name it) and logs nothing in.
std::pair<QString, QString> ShowCertificate(const QByteArray &url)
{
    CurlHandle handle(curl_easy_init());
    if (!handle)
        return {};
    CURL *curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 5000L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(curl, CURLOPT_CERTINFO, 1L);
    if (curl_easy_perform(curl) != CURLE_OK)
        return {};
    curl_certinfo *info = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CERTINFO, &info) != CURLE_OK || info == nullptr || info->num_of_certs < 1)
        return {};
    std::pair<QString, QString> names;
    for (const curl_slist *field = info->certinfo[0]; field != nullptr; field = field->next) {
        const QByteArray text(field->data);
        if (text.startsWith("Subject:"))
            names.first = QString::fromUtf8(text.mid(8)).trimmed();
        else if (text.startsWith("Issuer:"))
            names.second = QString::fromUtf8(text.mid(7)).trimmed();
    }
    return names;
}

} // namespace

bool TSMTPSession::LogInRefused() const
{
    return !fPastLogIn && fLastCode == CURLE_LOGIN_DENIED;
}

QString TSMTPSession::FailureReason()
{
    const QString host = fSettings.Host.trimmed();
    const QString port = QString::number(ParsePort(fSettings.Port));
    const QString error = fLastError;
    const bool viaProxy = !fSettings.Proxy.Host.trimmed().isEmpty();
    if (viaProxy && (fLastCode == CURLE_COULDNT_RESOLVE_PROXY || fLastCode == CURLE_COULDNT_CONNECT ||
                     error.contains("proxy"_L1, Qt::CaseInsensitive)))
        return Pagora::tr("The proxy refused the connection: %1").arg(error);
    if (fStartTlsRefused)
        return Pagora::tr("The server refused to start TLS: %1").arg(fLastReply);
    // The log-in went through; the server's answer to the mail is named.
    if (fPastLogIn && fLastCode != CURLE_OPERATION_TIMEDOUT) {
        if (!fAnswered)
            return Pagora::tr("The server closed the connection before it accepted the mail.");
        return Pagora::tr("The server did not accept the mail: %1").arg(fLastReply);
    }
    switch (fLastCode) {
    case 0:
        return error; // refused before a transfer, in our own words
    case CURLE_URL_MALFORMAT:
        return Pagora::tr("The server name or port is not valid.");
    case CURLE_COULDNT_RESOLVE_HOST:
        return Pagora::tr("The server name %1 cannot be found.").arg(host);
    case CURLE_COULDNT_CONNECT:
        if (fLastOsError == ECONNREFUSED)
            return Pagora::tr("The server %1 refused the connection on port %2.").arg(host, port);
        return Pagora::tr("The server %1 cannot be reached on port %2 (%3).").arg(host, port, error);
    case CURLE_OPERATION_TIMEDOUT:
        return Pagora::tr("The server did not answer in time.");
    case CURLE_ABORTED_BY_CALLBACK:
        return Pagora::tr("The operation was cancelled.");
    case CURLE_LOGIN_DENIED:
        return Pagora::tr("The server refused the log-in: %1").arg(fLastReply.isEmpty() ? error : fLastReply);
    case CURLE_PEER_FAILED_VERIFICATION: {
        // Named on a second connection when the server is reached directly.
        std::pair<QString, QString> certificate;
        if (!viaProxy) {
            QUrl url;
            url.setScheme(fSettings.UseSSL ? u"smtps"_s : u"smtp"_s);
            url.setHost(host);
            url.setPort(ParsePort(fSettings.Port));
            certificate = ShowCertificate(url.toEncoded());
        }
        const bool otherHost = error.contains("host name"_L1, Qt::CaseInsensitive) ||
                               error.contains("subject name"_L1, Qt::CaseInsensitive);
        QString text = otherHost ? Pagora::tr("The server's certificate is not made out for %1.").arg(host)
                                 : Pagora::tr("The server's certificate is not trusted (%1).").arg(error);
        if (!certificate.first.isEmpty())
            text += u' ' + Pagora::tr("Certificate: %1; issued by: %2.").arg(certificate.first, certificate.second);
        return text;
    }
    default:
        break;
    }
    return Pagora::tr("The connection to %1 failed: %2").arg(host, error);
}
