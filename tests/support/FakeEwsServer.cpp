/*
 * Serves the fake EWS endpoint with raw sockets and OpenSSL. Start binds a loopback listener on a
 * port the system picks and starts an accept thread, and that thread starts one worker thread per
 * connection to run Serve. Serve reads each HTTP/1.1 head and Content-Length body from a Stream
 * and names the operation by path or by the first SOAP body element. It then checks Basic
 * credentials, records the request and writes the reply that Answer picks from the registered
 * handlers. Handlers, recorded requests, workers and open sockets are shared under fMutex, while
 * every loop polls the atomic fStopping, which Stop sets before shutting sockets and joining
 * threads.
 */
#include "support/FakeEwsServer.h"

#include <QStringList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace {

// Header names are compared without regard to letter case, so "content-length" matches
// "Content-Length".
bool EqualsIgnoringCase(const QByteArray &a, const QByteArray &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The local name of the first element inside the SOAP body.
QString OperationOf(const QByteArray &body)
{
    // A prefixed "<x:Body>" tag is looked for first, then an unprefixed one; a body with neither
    // yields an empty operation.
    qsizetype at = body.indexOf(":Body>");
    if (at < 0)
        at = body.indexOf("<Body>");
    if (at < 0)
        return {};
    // Both searched patterns are six characters long, so at + 5 is the tag's closing '>'. The next
    // '<' after it opens the first child of the body.
    const qsizetype open = body.indexOf('<', at + 5);
    if (open < 0)
        return {};
    // The name ends at a blank, '>', '/' or line break, which leaves out attributes and
    // self-closing slashes. "<m:FindItem Traversal=\"Shallow\">" gives "m:FindItem", and the
    // prefix cut below leaves "FindItem".
    qsizetype end = open + 1;
    while (end < body.size() && body.at(end) != ' ' && body.at(end) != '>' && body.at(end) != '/' &&
           body.at(end) != '\r' && body.at(end) != '\n' && body.at(end) != '\t')
        ++end;
    QByteArray name = body.mid(open + 1, end - open - 1);
    const qsizetype colon = name.indexOf(':');
    if (colon >= 0)
        name = name.mid(colon + 1);
    return QString::fromLatin1(name);
}

// Builds a SOAP fault envelope. The code appears both as the faultcode (in the types namespace)
// and as the ResponseCode detail, and the message appears both as faultstring and as the detail
// Message.
QByteArray FaultBody(const QByteArray &code, const QByteArray &message)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
           "<faultcode xmlns:a=\"http://schemas.microsoft.com/exchange/services/2006/types\">a:" +
           code + "</faultcode><faultstring xml:lang=\"en-US\">" + message +
           "</faultstring><detail><e:ResponseCode "
           "xmlns:e=\"http://schemas.microsoft.com/exchange/services/2006/errors\">" +
           code +
           "</e:ResponseCode><e:Message "
           "xmlns:e=\"http://schemas.microsoft.com/exchange/services/2006/errors\">" +
           message + "</e:Message></detail></s:Fault></s:Body></s:Envelope>";
}

} // namespace

// One accepted connection, plain or TLS, with reads that give up when the
// server stops.
class FakeEwsServer::Stream
{
public:
    // The stream borrows fd, which Serve closes, but owns ssl, which the destructor frees.
    // fStopping refers to the server's flag, so the server must outlive the stream.
    Stream(int fd, SSL *ssl, const std::atomic<bool> &stopping) : fFd(fd), fSsl(ssl), fStopping(stopping) {}
    ~Stream()
    {
        if (fSsl != nullptr) {
            // Sends the TLS close notification before the session is freed; its result is ignored.
            SSL_shutdown(fSsl);
            SSL_free(fSsl);
        }
    }

    // A plain connection needs no handshake. With TLS, SSL_accept is retried while OpenSSL wants
    // more input or output and the server runs; any other failure ends the connection before a
    // request is read.
    bool Handshake()
    {
        if (fSsl == nullptr)
            return true;
        for (;;) {
            const int result = SSL_accept(fSsl);
            if (result == 1)
                return true;
            const int error = SSL_get_error(fSsl, result);
            if ((error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) && !fStopping)
                continue;
            // Empties OpenSSL's per-thread error queue, so a failed handshake leaves nothing
            // behind for later calls on this worker thread.
            ERR_clear_error();
            return false;
        }
    }

    // Some bytes, or an empty array at the end of the connection.
    QByteArray Read()
    {
        // Each call returns at most 64 KiB, so callers loop and append until they have what they
        // need.
        char buffer[65536];
        // Each pass is one read attempt. AcceptLoop set SO_RCVTIMEO to 100 ms, so a blocked read
        // returns with no data at least that often and the loop rechecks fStopping.
        while (!fStopping) {
            if (fSsl != nullptr) {
                const int n = SSL_read(fSsl, buffer, sizeof buffer);
                if (n > 0)
                    return QByteArray(buffer, n);
                const int error = SSL_get_error(fSsl, n);
                if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
                    continue;
                ERR_clear_error();
                return {};
            }
            const ssize_t n = ::recv(fFd, buffer, sizeof buffer, 0);
            if (n > 0)
                return QByteArray(buffer, static_cast<qsizetype>(n));
            // EAGAIN or EWOULDBLOCK here means the receive timeout ran out with no data, and EINTR
            // means a signal interrupted the call. A zero result (the peer closed) or any other
            // error ends the connection with an empty array.
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                continue;
            return {};
        }
        return {};
    }

    // Sends data in chunks of at most 1 MiB (1 << 20), which fits SSL_write's int length, and
    // retries on would-block or interruption. It returns true only when every byte went out, so a
    // stop partway returns false.
    bool Write(const QByteArray &data)
    {
        qsizetype done = 0;
        while (done < data.size() && !fStopping) {
            const qsizetype chunk = std::min<qsizetype>(data.size() - done, 1 << 20);
            if (fSsl != nullptr) {
                const int n = SSL_write(fSsl, data.constData() + done, static_cast<int>(chunk));
                if (n <= 0) {
                    const int error = SSL_get_error(fSsl, n);
                    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
                        continue;
                    ERR_clear_error();
                    return false;
                }
                done += n;
            } else {
                // MSG_NOSIGNAL stops a write to a closed peer from raising SIGPIPE on the plain
                // path; TLS writes rely on the SIGPIPE ignore set in Start.
                const ssize_t n = ::send(fFd, data.constData() + done, static_cast<size_t>(chunk), MSG_NOSIGNAL);
                if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                    continue;
                if (n <= 0)
                    return false;
                done += n;
            }
        }
        return done == data.size();
    }

private:
    int fFd;
    SSL *fSsl;
    const std::atomic<bool> &fStopping;
};

// Sends the answer one byte at a time and pauses intervalMs after each byte, in sleeps of at most
// 10 ms so a stop is noticed quickly. For intervalMs 25 each pause is 10 + 10 + 5 ms. It returns
// early when a write fails or the server stops.
void FakeEwsServer::Trickle(Stream &stream, const QByteArray &answer, int intervalMs)
{
    for (qsizetype i = 0; i < answer.size() && !fStopping; ++i) {
        if (!stream.Write(answer.mid(i, 1)))
            return;
        for (int waited = 0; waited < intervalMs && !fStopping; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(10, intervalMs - waited)));
    }
}

QByteArray FakeEwsServer::Request::Header(const QByteArray &name) const
{
    for (const auto &[key, value] : Headers) {
        if (EqualsIgnoringCase(key, name))
            return value;
    }
    return {};
}

bool FakeEwsServer::Request::HasHeader(const QByteArray &name) const
{
    return std::any_of(Headers.begin(), Headers.end(),
                       [&](const auto &header) { return EqualsIgnoringCase(header.first, name); });
}

// The reason phrase is "Internal Server Error" only for 500; any other status is sent with "OK",
// and the default XML content type is kept.
FakeEwsServer::Reply FakeEwsServer::Xml(const QByteArray &body, int status)
{
    Reply reply;
    reply.Status = status;
    reply.Reason = status == 500 ? "Internal Server Error" : "OK";
    reply.Body = body;
    return reply;
}

FakeEwsServer::FakeEwsServer(Options options) : fOptions(std::move(options)) {}

// Stopping here joins every thread before the members those threads use are destroyed.
FakeEwsServer::~FakeEwsServer()
{
    Stop();
}

// A later handler for the same operation replaces the earlier one, because QMap::insert
// overwrites. The lock lets a test change handlers while workers are answering.
void FakeEwsServer::On(const QString &operation, Handler handler)
{
    const std::lock_guard lock(fMutex);
    fHandlers.insert(operation, std::move(handler));
}

void FakeEwsServer::On(const QString &operation, const Reply &reply)
{
    // The reply is captured by value, so later changes to the caller's Reply do not change what is
    // sent.
    On(operation, [reply](const Request &) { return reply; });
}

bool FakeEwsServer::Start()
{
    // OpenSSL writes with write(): a client that hangs up (after refusing
    // the certificate) must not end the test process.
    ::signal(SIGPIPE, SIG_IGN);
    if (fOptions.Tls) {
        // The certificate file is loaded as a chain, so certificates after the leaf are sent too.
        // On any failure the context is freed, fError says why, and no socket is opened.
        SSL_CTX *context = SSL_CTX_new(TLS_server_method());
        if (context == nullptr ||
            SSL_CTX_use_certificate_chain_file(context, fOptions.CertFile.toLocal8Bit().constData()) != 1 ||
            SSL_CTX_use_PrivateKey_file(context, fOptions.KeyFile.toLocal8Bit().constData(), SSL_FILETYPE_PEM) != 1) {
            fError = u"cannot load the certificate or key"_s;
            if (context != nullptr)
                SSL_CTX_free(context);
            return false;
        }
        fSslContext = context;
    }
    fListener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fListener < 0) {
        fError = u"socket() failed"_s;
        return false;
    }
    // SO_REUSEADDR lets a port still in TIME_WAIT be bound again; a failure here is ignored.
    const int yes = 1;
    ::setsockopt(fListener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port. getsockname then reads back the port it chose, and
    // that becomes fPort; until then Port and Url report port 0.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fListener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::getsockname(fListener, reinterpret_cast<sockaddr *>(&address), &length) != 0 ||
        ::listen(fListener, 64) != 0) {
        fError = u"cannot listen on loopback"_s;
        ::close(fListener);
        fListener = -1;
        return false;
    }
    fPort = ntohs(address.sin_port);
    // Cleared before the accept thread starts, so the loop does not exit at once after an earlier
    // Stop.
    fStopping = false;
    fAcceptor = std::thread([this] { AcceptLoop(); });
    return true;
}

void FakeEwsServer::Stop()
{
    // Returns at once when the server never started or was already stopped, since fListener is -1
    // then.
    if (fListener < 0)
        return;
    fStopping = true;
    // The accept thread is joined first so that no worker is added afterwards. Each open socket is
    // then shut down to wake blocked reads and writes.
    if (fAcceptor.joinable())
        fAcceptor.join();
    std::vector<std::thread> workers;
    {
        const std::lock_guard lock(fMutex);
        for (int fd : fOpenSockets)
            ::shutdown(fd, SHUT_RDWR);
        // The worker list is swapped out under the lock so the joins run without holding fMutex,
        // which each worker takes on its way out.
        workers.swap(fWorkers);
    }
    for (std::thread &worker : workers)
        worker.join();
    ::close(fListener);
    fListener = -1;
    // Freed last, after each worker's Stream has freed the SSL object it made from this context.
    if (fSslContext != nullptr) {
        SSL_CTX_free(static_cast<SSL_CTX *>(fSslContext));
        fSslContext = nullptr;
    }
}

QString FakeEwsServer::Url() const
{
    return fOptions.Tls ? u"https://localhost:%1/EWS/Exchange.asmx"_s.arg(fPort)
                        : u"http://127.0.0.1:%1/EWS/Exchange.asmx"_s.arg(fPort);
}

QString FakeEwsServer::BaseUrl() const
{
    return fOptions.Tls ? u"https://localhost:%1"_s.arg(fPort) : u"http://127.0.0.1:%1"_s.arg(fPort);
}

QList<FakeEwsServer::Request> FakeEwsServer::Requests() const
{
    const std::lock_guard lock(fMutex);
    return fRequests;
}

QList<FakeEwsServer::Request> FakeEwsServer::Requests(const QString &operation) const
{
    // Keeps only authorized requests, so requests refused with 401 are left out; the list is
    // copied once under the lock by Requests().
    QList<Request> selected;
    for (const Request &request : Requests()) {
        if (request.Authorized && request.Operation == operation)
            selected.append(request);
    }
    return selected;
}

QStringList FakeEwsServer::Operations() const
{
    QStringList operations;
    for (const Request &request : Requests()) {
        if (request.Authorized)
            operations.append(request.Operation);
    }
    return operations;
}

void FakeEwsServer::ClearRequests()
{
    const std::lock_guard lock(fMutex);
    fRequests.clear();
}

void FakeEwsServer::AcceptLoop()
{
    while (!fStopping) {
        pollfd poller{fListener, POLLIN, 0};
        // Polls with a 50 ms timeout instead of blocking in accept, so a stop is noticed within
        // that time.
        if (::poll(&poller, 1, 50) <= 0)
            continue;
        const int fd = ::accept(fListener, nullptr, nullptr);
        if (fd < 0)
            continue;
        // Reads wake up now and then to notice a stop.
        timeval wake{0, 100000};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wake, sizeof wake);
        // Connection numbers start at 1 and grow by one per accepted socket. The socket is
        // registered in fOpenSockets under the same lock that adds its worker, so Stop can always
        // shut it down.
        const int connection = ++fConnections;
        const std::lock_guard lock(fMutex);
        fOpenSockets.push_back(fd);
        fWorkers.emplace_back([this, fd, connection] { Serve(fd, connection); });
    }
}

FakeEwsServer::Reply FakeEwsServer::Answer(const Request &request)
{
    Handler handler;
    {
        // The handler is copied out under the lock and called without it, so a handler may call On
        // or Requests without deadlocking.
        const std::lock_guard lock(fMutex);
        handler = fHandlers.value(request.Operation);
    }
    if (handler)
        return handler(request);
    // An operation with no handler gets a plain-text 404 when routing by path. Otherwise it gets a
    // 500 SOAP fault with code ErrorInvalidRequest that names the operation.
    if (fOptions.RouteByPath) {
        Reply notFound;
        notFound.Status = 404;
        notFound.Reason = "Not Found";
        notFound.ContentType = "text/plain";
        notFound.Body = "no handler for " + request.Target;
        return notFound;
    }
    Reply reply =
        Xml(FaultBody("ErrorInvalidRequest", "The fake server has no answer for " + request.Operation.toLatin1() + "."),
            500);
    return reply;
}

void FakeEwsServer::Serve(int fd, int connection)
{
    SSL *ssl = nullptr;
    if (fSslContext != nullptr) {
        // Each connection gets its own SSL object from the shared context. The Stream owns it and
        // frees it when the inner scope ends, before fd is closed.
        ssl = SSL_new(static_cast<SSL_CTX *>(fSslContext));
        SSL_set_fd(ssl, fd);
    }
    {
        Stream stream(fd, ssl, fStopping);
        QByteArray buffer;
        bool open = stream.Handshake();
        // Requests on one connection are handled in turn. buffer keeps any bytes that follow a
        // request, so a request sent right behind the previous one is not lost.
        while (open && !fStopping) {
            // Head.
            qsizetype headEnd = buffer.indexOf("\r\n\r\n");
            // Reads until the blank line that ends the head. An empty read (the peer closed, an
            // error, or a stop) ends the connection.
            while (headEnd < 0) {
                const QByteArray more = stream.Read();
                if (more.isEmpty()) {
                    open = false;
                    break;
                }
                buffer += more;
                headEnd = buffer.indexOf("\r\n\r\n");
            }
            if (!open)
                break;
            Request request;
            request.Connection = connection;
            // The head is split on '\n' and each line is trimmed, which drops the '\r'; headEnd +
            // 4 also removes the blank line itself.
            const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
            buffer.remove(0, headEnd + 4);
            const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
            request.Method = requestLine.value(0);
            request.Target = requestLine.value(1);
            // Without a Content-Length header the body is empty. A later Content-Length overrides
            // an earlier one, and a value that is not a number gives 0.
            qint64 contentLength = 0;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines.at(i).trimmed();
                const qsizetype colon = line.indexOf(':');
                // Lines with no name before the colon are skipped.
                if (colon <= 0)
                    continue;
                const QByteArray name = line.left(colon).trimmed();
                const QByteArray value = line.mid(colon + 1).trimmed();
                request.Headers.append({name, value});
                if (EqualsIgnoringCase(name, "Content-Length"))
                    contentLength = value.toLongLong();
            }
            // Body.
            while (buffer.size() < contentLength) {
                const QByteArray more = stream.Read();
                if (more.isEmpty()) {
                    open = false;
                    break;
                }
                buffer += more;
            }
            if (!open)
                break;
            request.Body = buffer.left(contentLength);
            // Bytes beyond Content-Length stay in buffer as the start of the next request.
            buffer.remove(0, contentLength);
            // With RouteByPath, the target "/o/oauth2/auth?state=x" gives the operation
            // "/o/oauth2/auth"; otherwise the SOAP body names the operation.
            request.Operation = fOptions.RouteByPath ? QString::fromLatin1(request.Target.split('?').value(0))
                                                     : OperationOf(request.Body);

            Reply reply;
            // Without a configured User every request keeps the default Authorized. With one, the
            // Authorization header must equal exactly "Basic " plus the base64 of "user:password";
            // user "u" and password "p" give "Basic dTpw".
            if (!fOptions.User.isEmpty()) {
                const QByteArray credentials = fOptions.User.toUtf8() + ':' + fOptions.Password.toUtf8();
                const QByteArray expected = "Basic " + credentials.toBase64();
                request.Authorized = request.Header("Authorization") == expected;
            }
            {
                // Each request is recorded before it is answered, refused ones too, so tests can
                // see a 401 exchange.
                const std::lock_guard lock(fMutex);
                fRequests.append(request);
            }
            if (!request.Authorized) {
                reply.Status = 401;
                reply.Reason = "Unauthorized";
                reply.ContentType = "text/html";
                reply.Body = "<html><body>401 - Unauthorized: Access is denied due to invalid credentials."
                             "</body></html>";
                reply.Headers.append({QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"127.0.0.1\"")});
            } else {
                reply = Answer(request);
            }

            // A silent reply holds the connection without sending anything, sleeping in 20 ms
            // steps until the server stops, and then closes it.
            if (reply.Silent) {
                while (!fStopping)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                break;
            }
            // Raw bytes go out as they are, and the connection always closes afterwards. With
            // TrickleMs, the loop wakes every min(TrickleMs, 20) ms and sends one blank after each
            // TrickleMs deadline passes; TrickleMs 50 gives a blank at roughly each 60, 100 and
            // 160 ms mark. Every blank sent is counted in fTrickled.
            if (!reply.Raw.isEmpty()) {
                bool writing = stream.Write(reply.Raw);
                const auto step = std::chrono::milliseconds(std::min(reply.TrickleMs, 20));
                for (auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.TrickleMs);
                     writing && reply.TrickleMs > 0 && !fStopping; std::this_thread::sleep_for(step)) {
                    if (std::chrono::steady_clock::now() < next)
                        continue;
                    writing = stream.Write(" ");
                    if (writing)
                        ++fTrickled;
                    next += std::chrono::milliseconds(reply.TrickleMs);
                }
                break;
            }
            // The head always carries a Content-Length taken from the body, so the client can keep
            // the connection open for the next request.
            QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.Status) + ' ' + reply.Reason + "\r\n";
            head += "Server: Microsoft-IIS/10.0\r\n";
            if (!reply.ContentType.isEmpty())
                head += "Content-Type: " + reply.ContentType + "\r\n";
            head += "Content-Length: " + QByteArray::number(reply.Body.size()) + "\r\n";
            for (const auto &[name, value] : reply.Headers)
                head += name + ": " + value + "\r\n";
            if (reply.Close)
                head += "Connection: close\r\n";
            head += "\r\n";
            // A trickled answer sends its head one byte at a time as well, and the connection then
            // ends.
            if (reply.TrickleMs > 0) {
                Trickle(stream, head + reply.Body, reply.TrickleMs);
                break;
            }
            // Keep-alive: the loop moves on to the next request unless a write failed or the reply
            // asked to close.
            if (!stream.Write(head) || !stream.Write(reply.Body) || reply.Close)
                break;
        }
    }
    {
        // fd is removed from the open list before it is closed, so Stop cannot shut down a number
        // the system has already reused for another socket.
        const std::lock_guard lock(fMutex);
        fOpenSockets.erase(std::remove(fOpenSockets.begin(), fOpenSockets.end(), fd), fOpenSockets.end());
    }
    ::close(fd);
}
