#pragma once

#include "base/Exception.h"
#include "providers/TimeLimits.h"
#include "providers/ews/EWSXml.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The server generation, learnt by the connection test.
enum class TServerVersion {
    svUndefined, // not yet known
    sv2010Minus, // major version 1 to 14
    sv2013Plus,  // major version 15 and above
};

// A request that did not get an answer: no connection, name not resolved,
// certificate or host name not trusted, refused credentials, an HTTP status
// other than 2xx and 500, a wrong Content-Type, an answer too large, no answer
// in time, or the operation was cancelled. The message is readable as it is.
class EEWSTransportError : public Exception
{
public:
    using Exception::Exception;
    static QString KindName() { return QStringLiteral("EEWSTransportError"); }
};

// The message of a request or a read stopped because the operation was
// cancelled (TCancellation).
QString EWSCancelledMessage();

// How long a request may take. A server that says nothing for SilenceMs (at
// connect, during the TLS handshake, or while the answer is awaited or
// arrives) fails the request; so does one whose whole exchange passes
// TotalMs (cut to what is left of the provider call's budget, TTimeLimits),
// however slowly it trickles.
struct TEWSTimeouts
{
    int ConnectMs = 30000;
    int SilenceMs = 45000;
    int TotalMs = TTimeLimits::RequestMs();
};

// The bottom layer of the Exchange provider: posts one SOAP
// request text to the EWS address and returns the answer; tests the
// connection and learns the server's major version.
//
// One libcurl handle per connection object, kept between requests: the
// connection to the server stays open, and the authentication scheme (Basic
// or NTLM, whichever the server offers; NTLM preferred) is learnt on the first
// request, so every later request carries the credentials at once. The
// server's certificate and host name are verified against the system's trust
// store, plus the PEM bundle named by the environment variable PAGORA_CA_FILE
// and the one given with SetExtraCAFile. The proxy is used when host and port
// are both set.
//
// Used by one thread at a time (the provider session's worker). A request
// running inside a TCancellation scope is aborted when cancellation is
// requested.
class TEWSConnection
{
public:
    TEWSConnection(const QString &login, const QString &password, const QString &url, const QString &proxyHost = {},
                   const QString &proxyPort = {}, const QString &proxyLogin = {}, const QString &proxyPassword = {});
    ~TEWSConnection();
    TEWSConnection(const TEWSConnection &) = delete;
    TEWSConnection &operator=(const TEWSConnection &) = delete;

    // Largest answer accepted (bytes); a larger one fails with a readable
    // message instead of filling the memory.
    static constexpr qint64 DefaultMaxAnswerBytes = 64 * 1024 * 1024;

    const QString &Login() const { return fLogin; }
    const QString &URL() const { return fURL; }

    void SetTimeouts(const TEWSTimeouts &timeouts) { fTimeouts = timeouts; }
    const TEWSTimeouts &Timeouts() const { return fTimeouts; }
    void SetMaxAnswerBytes(qint64 bytes) { fMaxAnswerBytes = bytes; }
    // An extra PEM bundle to trust beside the system store (the CAFile
    // setting, once it exists); PAGORA_CA_FILE is trusted as well.
    void SetExtraCAFile(const QString &file);

    // Posts the request text (UTF-8) and returns the answer's body: for an
    // HTTP status 200 to 299 or 500. Throws EEWSTransportError for anything
    // else (see the class comment).
    QByteArray GetData(const QString &sXmlMsg);
    // GetData, parsed; also throws EEWSAnswerError for an answer that is not
    // XML.
    TEWSAnswer Send(const QString &request);

    // Sends the connection test (GetFolder of the inbox, identifiers only):
    // true unless the answer is an error, whose message goes to
    // errorMessage. Learns the server version from any answer that names one.
    bool CheckConnection(QString &errorMessage);
    // The server generation; while still undefined, reading it runs the
    // connection test first (its message is dropped).
    TServerVersion ServerVersion();

    // The error and paging tests on an answer text. A text that is not XML
    // is an error (with the parser's message) and the last page.
    static bool IsError(const QByteArray &xmlResponse, QString &errorMessage);
    static bool IsLastPageOfResponse(const QByteArray &xmlResponse, int &offset);

private:
    struct TTransport;

    TTransport &Transport();

    QString fLogin;
    QString fPassword;
    QString fURL;
    QString fProxyHost;
    QString fProxyPort;
    QString fProxyLogin;
    QString fProxyPassword;
    QString fExtraCAFile;
    TServerVersion fServerVersion = TServerVersion::svUndefined;
    TEWSTimeouts fTimeouts;
    qint64 fMaxAnswerBytes = DefaultMaxAnswerBytes;
    std::unique_ptr<TTransport> fTransport;
};
