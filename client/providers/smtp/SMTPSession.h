#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The HTTP proxy an SMTP session tunnels through with CONNECT. An empty host
// means a direct connection (the environment's proxy variables are ignored).
struct TSMTPProxy
{
    QString Host;
    QString Port;  // decimal; empty: 80, as for the HTTP requests
    QString Login; // Basic or NTLM credentials when login or password is set
    QString Password;

    bool operator==(const TSMTPProxy &) const = default;
};

// Everything one SMTP session needs, given explicitly: the plain SMTP provider
// fills it from the settings, the Gmail provider with its own host, token and
// proxy.
struct TSMTPSessionSettings
{
    QString Host;
    QString Port = QStringLiteral("25");
    // Implicit TLS from the first byte. Without it STARTTLS is used whenever
    // the server offers it, with the same certificate check; a failed check
    // or handshake, or a STARTTLS the server then refuses, fails the
    // operation before the log-in. Only a server that offers no STARTTLS is
    // talked to in clear text (noted in TSMTPServerNotes).
    bool UseSSL = false;
    // AUTH is attempted when the login or the password is set and the server
    // lists AUTH mechanisms; the login is also the XOAUTH2 user.
    QString Login;
    QString Password;
    QString BearerToken; // for XOAUTH2; may be empty
    // Mechanisms to try, in this order, among those the server offers.
    QStringList Mechanisms = {QStringLiteral("CRAM-MD5"), QStringLiteral("NTLM"), QStringLiteral("XOAUTH2"),
                              QStringLiteral("PLAIN"), QStringLiteral("LOGIN")};
    TSMTPProxy Proxy;
    // Bound on one whole log-in or send, all connections of the mechanism
    // fallback together and the QUIT that ends them; a server that stops
    // answering fails the attempt.
    int TimeoutMs = 30000;

    bool operator==(const TSMTPSessionSettings &) const = default;
};

// SMTP over libcurl: one connection per operation, always ended with QUIT when
// the log-in succeeded, unless the connection is kept (SetKeepConnection):
// then the mails of one send go over one connection, logged in once, and a
// connection the server has dropped in between is replaced by a new one
// before anything of the mail was taken. The server's certificate and name
// are verified against the system's trust store and, when the environment
// variable PAGORA_CA_FILE names a PEM bundle, against that bundle as well.
//
// libcurl does not fall back to another SASL mechanism when one is refused,
// so a refused AUTH makes the session connect again with the next mechanism
// the server offered, until one succeeds or none is left.
class TSMTPSession
{
public:
    TSMTPSession() = default;
    explicit TSMTPSession(TSMTPSessionSettings settings) : fSettings(std::move(settings)) {}
    // Ends a kept connection with QUIT.
    ~TSMTPSession();
    TSMTPSession(const TSMTPSession &) = delete;
    TSMTPSession &operator=(const TSMTPSession &) = delete;

    const TSMTPSessionSettings &Settings() const { return fSettings; }
    // Other settings end a kept connection.
    void SetSettings(TSMTPSessionSettings settings);

    // Whether a successful send leaves its connection open for the next
    // send. Off (the default) closes a kept connection.
    void SetKeepConnection(bool keep);
    bool KeepsConnection() const { return fKeep; }
    // Ends a kept connection with QUIT; nothing when there is none.
    void Close();

    // Log-in test: connect (TLS at once with UseSSL), greeting, EHLO (HELO when
    // refused), STARTTLS and EHLO again when offered, AUTH, then QUIT. True
    // when the log-in succeeded.
    bool LogIn();
    // Logs in and sends one mail: MAIL FROM (with SIZE when the server
    // announces it), RCPT TO, DATA with `mail` (CR LF line ends; leading dots
    // are doubled on the way), QUIT. With a kept connection the log-in and
    // QUIT are left out where that connection is still there. True only when
    // the server answered the mail's final dot with 250.
    bool Send(const QString &mailFrom, const QString &recipientAddress, const QByteArray &mail);
    // The same with several recipients, one RCPT TO each in order; the first
    // refused recipient ends the send (false, no DATA).
    bool Send(const QString &mailFrom, const QStringList &recipientAddresses, const QByteArray &mail);

    // Whether the latest operation failed because the server refused the
    // log-in itself (not the connection, TLS or the proxy before it).
    bool LogInRefused() const;
    // Whether the latest operation got past the log-in.
    bool LoggedIn() const { return fLoggedIn; }
    // The mechanism the latest operation authenticated with; empty without AUTH.
    const QString &Mechanism() const { return fMechanism; }
    // What went wrong in the latest operation (libcurl's words); for logs and
    // tests, not for the user.
    const QString &LastError() const { return fLastError; }
    // Why the latest operation failed, in words for the user: an untrusted
    // certificate (with its subject and issuer), a certificate for another
    // host, a refused connection, a time-out, a refused log-in, STARTTLS or
    // mail (with the server's reply, cleaned of control characters and cut
    // to about 300 characters), a proxy that refused. Never holds a password.
    QString FailureReason();

    // Whether an envelope address can go on a command line: free of control
    // characters, blanks and angle brackets once trimmed (an empty sender is
    // fine: "MAIL FROM:<>").
    static bool IsSafeEnvelopeAddress(const QString &address);

private:
    // One log-in, with the mail when `mail` is set; the mechanism fallback
    // runs here.
    bool Run(const QByteArray *mailFrom, const QList<QByteArray> *recipients, const QByteArray *mail);

    struct TCurlCleanup
    {
        void operator()(void *handle) const;
    };

    TSMTPSessionSettings fSettings;
    bool fKeep = false;
    std::optional<QByteArray> fExtraCaFile; // the CAFile setting, kept with the connection
    // The handle whose connection is kept between sends, and whether it
    // holds one that logged in (with that mechanism).
    std::unique_ptr<void, TCurlCleanup> fCurl;
    bool fConnectionOpen = false;
    QString fOpenMechanism;
    bool fLoggedIn = false;
    QString fMechanism;
    QString fLastError;
    int fLastCode = 0;  // libcurl's code of the failed transfer; 0: refused before one
    QString fLastReply; // the server's latest reply line (not a challenge), quoted
    long fLastOsError = 0;
    bool fStartTlsRefused = false;
    bool fPastLogIn = false; // the failure came after the log-in, with the mail
    bool fAnswered = false;  // the server answered the latest command (or the mail)
};
