#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// A fake Exchange Web Services endpoint on a free loopback port, in the test
// process: HTTP/1.1 with keep-alive, optionally TLS (OpenSSL with a
// certificate made by SmtpTestServer::MakeCertificate) and Basic
// authentication. It answers each POST by its SOAP operation (the local name
// of the first element in the body) through the handler a test set for it,
// and records every request, refused ones included.
//
//   FakeEwsServer server;
//   server.On("GetFolder", [](const FakeEwsServer::Request &) {
//       return FakeEwsServer::Xml(EwsAnswers::GetFolderOk(14)); });
//   ASSERT_TRUE(server.Start()) << server.Error();
//   TEWSConnection connection("user", "secret", server.Url());
class FakeEwsServer
{
public:
    struct Options
    {
        bool Tls = false;
        QString CertFile = {};
        QString KeyFile = {};
        // Basic credentials every request must carry when User is set; others
        // get 401 with a Basic challenge.
        QString User = {};
        QString Password = {};
        // A plain HTTP endpoint instead: requests go to the handler of their
        // path (the target without its query), any method; an unknown path
        // gets 404.
        bool RouteByPath = false;
    };

    using THeaders = QList<std::pair<QByteArray, QByteArray>>;

    struct Request
    {
        int Connection = 0; // 1 for the first connection accepted
        QByteArray Method;
        QByteArray Target;
        THeaders Headers;
        QByteArray Body;
        QString Operation; // "GetFolder", "FindItem", ... (prefix removed); the path with RouteByPath
        bool Authorized = true;
        // The first header of that name (letter case ignored); empty if none.
        QByteArray Header(const QByteArray &name) const;
        bool HasHeader(const QByteArray &name) const;
        QString Text() const { return QString::fromUtf8(Body); }
    };

    struct Reply
    {
        int Status = 200;
        QByteArray Reason = "OK";
        QByteArray ContentType = "text/xml; charset=utf-8"; // empty: no Content-Type
        QByteArray Body;
        THeaders Headers;
        bool Silent = false; // say nothing and hold the connection until the server stops
        QByteArray Raw;      // written as it is instead of an answer; then the connection closes
        bool Close = false;  // close the connection after the answer
        // A server that is never silent for long and never done: without Raw,
        // the whole answer, head included, one byte every TrickleMs; with Raw,
        // Raw and then one more blank every TrickleMs (as long as the client
        // reads and the server runs).
        int TrickleMs = 0;
    };

    using Handler = std::function<Reply(const Request &)>;

    // A 200 answer with an XML body.
    static Reply Xml(const QByteArray &body, int status = 200);

    explicit FakeEwsServer(Options options);
    FakeEwsServer() : FakeEwsServer(Options{}) {}
    ~FakeEwsServer();
    FakeEwsServer(const FakeEwsServer &) = delete;
    FakeEwsServer &operator=(const FakeEwsServer &) = delete;

    // How the server answers an operation; an operation without a handler
    // gets a SOAP fault with status 500.
    void On(const QString &operation, Handler handler);
    // The same answer every time.
    void On(const QString &operation, const Reply &reply);

    bool Start();
    void Stop();
    QString Error() const { return fError; }
    quint16 Port() const { return fPort; }
    // The EWS address: http://127.0.0.1:PORT/EWS/Exchange.asmx, or
    // https://localhost:PORT/... with TLS (the certificate's name).
    QString Url() const;
    // http://127.0.0.1:PORT (https://localhost:PORT with TLS), no slash.
    QString BaseUrl() const;

    QList<Request> Requests() const;
    // The requests of one operation, in order.
    QList<Request> Requests(const QString &operation) const;
    // The authorized requests' operations, in order.
    QStringList Operations() const;
    int Connections() const { return fConnections.load(); }
    // The bytes sent by trickling answers so far.
    int TrickledBytes() const { return fTrickled.load(); }
    // Forgets the requests recorded so far.
    void ClearRequests();

private:
    class Stream;

    void AcceptLoop();
    void Serve(int fd, int connection);
    void Trickle(Stream &stream, const QByteArray &answer, int intervalMs);
    Reply Answer(const Request &request);

    Options fOptions;
    void *fSslContext = nullptr; // SSL_CTX
    int fListener = -1;
    quint16 fPort = 0;
    QString fError;
    std::atomic<bool> fStopping = false;
    std::atomic<int> fConnections = 0;
    std::atomic<int> fTrickled = 0;
    std::thread fAcceptor;
    mutable std::mutex fMutex;
    std::vector<std::thread> fWorkers;
    std::vector<int> fOpenSockets;
    QMap<QString, Handler> fHandlers;
    QList<Request> fRequests;
};
