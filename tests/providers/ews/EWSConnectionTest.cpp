// The transport against the fake EWS endpoint on loopback: the
// request on the wire, the status and Content-Type rules, credentials kept
// between requests, certificate checks, the proxy, time-outs, cancellation
// and answers that are cut short, not XML or huge.

#include "providers/ews/EWSConnection.h"
#include "providers/Cancellation.h"
#include "providers/TimeLimits.h"
#include "providers/ews/EWSBaseClasses.h"
#include "providers/ews/EWSRequests.h"
#include "support/EwsAnswers.h"
#include "support/ExtraCaFile.h"
#include "support/FakeEwsServer.h"
#include "support/LoopbackSockets.h"
#include "support/SmtpTestServer.h"
#include "support/TinyProxy.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

using Reply = FakeEwsServer::Reply;
using Request = FakeEwsServer::Request;

// The message of the transport error `call` throws; empty when it throws
// none.
template <class F> QString TransportError(F &&call)
{
    // Runs the call and catches only EEWSTransportError; any other exception leaves the helper,
    // and gtest reports it as a failure of the test.
    try {
        call();
    } catch (const EEWSTransportError &e) {
        // A thrown error with an empty message becomes "(empty)", so a throw can never look like
        // the empty string returned when nothing is thrown.
        return e.Message().isEmpty() ? u"(empty)"_s : e.Message();
    }
    return {};
}

// Same as TransportError, but for EEWSAnswerError: an answer that arrived and could not be read,
// as opposed to a failed transfer.
template <class F> QString AnswerError(F &&call)
{
    try {
        call();
    } catch (const EEWSAnswerError &e) {
        return e.Message().isEmpty() ? u"(empty)"_s : e.Message();
    }
    return {};
}

// Each test gets its own FakeEwsServer, started in SetUp. Tests that call On again for an
// operation expect the later answer to be served, so On replaces the earlier answer for that
// operation.
class EWSConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default answer has to be registered before Start. It reports server version 14,
        // which ServerVersion expects to read as sv2010Minus.
        fServer.On(u"GetFolder"_s, FakeEwsServer::Xml(EwsAnswers::GetFolderOk(14)));
        // ASSERT in SetUp stops the test before its body runs, so no test runs against a server
        // that failed to start.
        ASSERT_TRUE(fServer.Start()) << qPrintable(fServer.Error());
    }

    // Builds a fresh connection on each call, with a domain-qualified user name. Tests that need a
    // version or an answer learnt from scratch call it again after changing the server's answer.
    std::unique_ptr<TEWSConnection> Connect(const QString &password = u"secret"_s)
    {
        return std::make_unique<TEWSConnection>(u"VELMAR\\anna"_s, password, fServer.Url());
    }

    FakeEwsServer fServer;
};

} // namespace

TEST_F(EWSConnectionTest, PostsTheRequestWithTheSoapHeaders)
{
    auto connection = Connect();
    QString message;
    // The connection test is the GetFolder that SetUp answered, so exactly one request reaches the
    // server.
    ASSERT_TRUE(connection->CheckConnection(message)) << qPrintable(message);
    EXPECT_EQ(message, QString());

    const QList<Request> requests = fServer.Requests();
    ASSERT_EQ(requests.size(), 1);
    const Request &request = requests.first();
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Target, "/EWS/Exchange.asmx");
    EXPECT_EQ(request.Header("Content-Type"), "text/xml; charset=\"utf-8\"");
    EXPECT_EQ(request.Header("SOAPAction"), "\"http://schemas.microsoft.com/exchange/services/2006/messages\"");
    // An Expect header would make the client wait for a 100-continue before sending the body. The
    // request must send it in one go.
    EXPECT_FALSE(request.HasHeader("Expect"));
    EXPECT_EQ(request.Body, EWSRequests::ConnectionTest().toUtf8());
    // Pins the exact bytes as well: a GetFolder of the inbox with the IdOnly shape. This catches
    // changes in ConnectionTest itself, which the previous check would follow silently.
    EXPECT_EQ(request.Body,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
              "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
              "xmlns:t=\"http://schemas.microsoft.com/exchange/services/2006/types\"><soap:Header>"
              "<t:RequestServerVersion Version=\"Exchange2007_SP1\" /></soap:Header><soap:Body><GetFolder "
              "xmlns=\"http://schemas.microsoft.com/exchange/services/2006/messages\" "
              "xmlns:t=\"http://schemas.microsoft.com/exchange/services/2006/types\"><FolderShape><t:BaseShape>IdOnly"
              "</t:BaseShape></FolderShape><FolderIds><t:DistinguishedFolderId Id=\"inbox\"/></FolderIds></GetFolder>"
              "</soap:Body></soap:Envelope>");
}

TEST_F(EWSConnectionTest, RequestIsUtf8AndEscapedOnce)
{
    fServer.On(u"ResolveNames"_s, FakeEwsServer::Xml(EwsAnswers::ResolveNames({EwsAnswers::NumberedContact(1)})));
    auto connection = Connect();
    TBaseItem item(connection.get());
    QString resolved;
    QString message;
    // The input mixes non-ASCII letters with &, < and >. All three XML specials must be turned
    // into entities.
    ASSERT_TRUE(item.ResolveEmail(u"Jörg & «Жанна» <x>"_s, resolved, message)) << qPrintable(message);
    const QList<Request> requests = fServer.Requests(u"ResolveNames"_s);
    ASSERT_EQ(requests.size(), 1);
    // The expected text is written as raw bytes, so the check is on the UTF-8 encoding. "&amp;"
    // rather than "&amp;amp;" shows the escaping was applied exactly once.
    EXPECT_TRUE(requests.first().Body.contains(
        "<m:UnresolvedEntry>J\xC3\xB6rg &amp; \xC2\xAB\xD0\x96\xD0\xB0\xD0\xBD\xD0\xBD\xD0\xB0\xC2\xBB &lt;x&gt;"
        "</m:UnresolvedEntry>"))
        << requests.first().Body.constData();
}

TEST_F(EWSConnectionTest, ServerVersion)
{
    auto connection = Connect();
    // Reading it before any test sends one connection test, and only one.
    EXPECT_EQ(connection->ServerVersion(), TServerVersion::sv2010Minus);
    EXPECT_EQ(connection->ServerVersion(), TServerVersion::sv2010Minus);
    EXPECT_EQ(fServer.Requests(u"GetFolder"_s).size(), 1);

    // Version 15 maps to sv2013Plus. A new connection is needed because the first one keeps its
    // cached version.
    fServer.On(u"GetFolder"_s, FakeEwsServer::Xml(EwsAnswers::GetFolderOk(15)));
    auto newer = Connect();
    EXPECT_EQ(newer->ServerVersion(), TServerVersion::sv2013Plus);

    // No version in the answer: stays undefined, and every read asks again.
    fServer.On(u"GetFolder"_s, FakeEwsServer::Xml(EwsAnswers::GetFolderOk(0)));
    auto unknown = Connect();
    // Clears the log so that only the two ServerVersion reads below are counted.
    fServer.ClearRequests();
    EXPECT_EQ(unknown->ServerVersion(), TServerVersion::svUndefined);
    EXPECT_EQ(unknown->ServerVersion(), TServerVersion::svUndefined);
    // Two reads send two requests: an undefined version is not cached.
    EXPECT_EQ(fServer.Requests(u"GetFolder"_s).size(), 2);

    // A refused test still teaches the version.
    fServer.On(u"GetFolder"_s, FakeEwsServer::Xml(EwsAnswers::Error(u"GetFolder"_s, u"ErrorAccessDenied"_s,
                                                                    u"Access is denied."_s, 15)));
    auto refused = Connect();
    QString message;
    // The answer carries version 15 together with an error code. CheckConnection fails with the
    // server's text, but ServerVersion then reports sv2013Plus.
    EXPECT_FALSE(refused->CheckConnection(message));
    EXPECT_EQ(message, u"Access is denied."_s);
    EXPECT_EQ(refused->ServerVersion(), TServerVersion::sv2013Plus);
}

TEST_F(EWSConnectionTest, EmptyAnswerIsAFailureWithoutMessage)
{
    // An empty body with an XML content type: CheckConnection fails without throwing and clears
    // the message, which was set to "x" beforehand to prove that.
    fServer.On(u"GetFolder"_s, FakeEwsServer::Xml({}));
    auto connection = Connect();
    QString message = u"x"_s;
    EXPECT_FALSE(connection->CheckConnection(message));
    EXPECT_EQ(message, QString());
}

TEST_F(EWSConnectionTest, StatusRules)
{
    auto connection = Connect();
    const QString url = fServer.Url();

    // 500 carries SOAP faults: read like any answer.
    fServer.On(u"GetFolder"_s, FakeEwsServer::Xml(EwsAnswers::SoapFault(u"ErrorSchemaValidation"_s, u"Invalid."_s,
                                                                        u"The element is invalid."_s),
                                                  500));
    QString message;
    EXPECT_FALSE(connection->CheckConnection(message));
    EXPECT_EQ(message, u"The element is invalid."_s);

    // Any other non-success status throws a transport error shaped "Reason (status) - 'url'",
    // whatever the body and content type are.
    Reply notFound;
    notFound.Status = 404;
    notFound.Reason = "Not Found";
    notFound.ContentType = "text/html";
    notFound.Body = "<html>404</html>";
    fServer.On(u"GetFolder"_s, notFound);
    EXPECT_EQ(TransportError([&] { connection->CheckConnection(message); }), u"Not Found (404) - '%1'"_s.arg(url));

    // A redirect is not followed: the 302 surfaces as an error carrying the server's reason.
    // GetData throws in the same way as CheckConnection.
    Reply moved;
    moved.Status = 302;
    moved.Reason = "Found";
    moved.Headers = {{"Location", "https://owa.example.com/owa/"}};
    fServer.On(u"GetFolder"_s, moved);
    EXPECT_EQ(TransportError([&] { connection->GetData(EWSRequests::ConnectionTest()); }),
              u"Found (302) - '%1'"_s.arg(url));

    Reply unavailable;
    unavailable.Status = 503;
    unavailable.Reason = "Service Unavailable";
    fServer.On(u"GetFolder"_s, unavailable);
    EXPECT_EQ(TransportError([&] { connection->GetData(EWSRequests::ConnectionTest()); }),
              u"Service Unavailable (503) - '%1'"_s.arg(url));

    // The reason is the server's text: folded, cut short, and never a
    // place holder of the message.
    Reply odd;
    odd.Status = 502;
    // The reason is 18 characters before the run of x, counting the tab as one. Folding the tab to
    // a space and cutting at 300 characters leaves 300 − 18 = 282 x's, followed by an ellipsis.
    odd.Reason = "Bad %1\tgateway %2 " + QByteArray(1000, 'x');
    fServer.On(u"GetFolder"_s, odd);
    // arg(url) is applied only to the last piece. The expected message therefore keeps the
    // server's "%1" and "%2" literally, which shows the reason is never substituted into the
    // message template.
    EXPECT_EQ(TransportError([&] { connection->GetData(EWSRequests::ConnectionTest()); }),
              u"Bad %1 gateway %2 "_s + QString(300 - 18, u'x') + u"… (502) - '%1'"_s.arg(url));
}

TEST_F(EWSConnectionTest, ContentTypeRule)
{
    auto connection = Connect();
    // Bare text/html and text/plain are refused whatever their letter case, even though the body
    // is a valid answer.
    for (const QByteArray &type : {QByteArray("text/html"), QByteArray("TEXT/PLAIN"), QByteArray("text/Html")}) {
        Reply reply = FakeEwsServer::Xml(EwsAnswers::GetFolderOk());
        reply.ContentType = type;
        fServer.On(u"GetFolder"_s, reply);
        EXPECT_EQ(TransportError([&] { connection->GetData(EWSRequests::ConnectionTest()); }),
                  u"Received content of invalid Content-Type setting: %1 - SOAP expects \"text/xml\""_s.arg(
                      QString::fromLatin1(type)));
    }
    // Anything else goes on to the reader.
    for (const QByteArray &type : {QByteArray("text/xml"), QByteArray("application/soap+xml; charset=utf-8"),
                                   QByteArray("text/html; charset=utf-8"), QByteArray()}) {
        Reply reply = FakeEwsServer::Xml(EwsAnswers::GetFolderOk());
        reply.ContentType = type;
        fServer.On(u"GetFolder"_s, reply);
        QString message;
        EXPECT_TRUE(connection->CheckConnection(message)) << type.constData();
    }
}

TEST_F(EWSConnectionTest, AnswersThatAreNotXmlOrCutShort)
{
    auto connection = Connect();
    QString message;

    // An error page that is well-formed XML is an answer without a response
    // code: a failure whose message is the page's text.
    const QByteArray wellFormed = "<html><body><h1>Server Error in '/EWS' Application.</h1></body></html>";
    fServer.On(u"GetFolder"_s, FakeEwsServer::Xml(wellFormed));
    EXPECT_FALSE(connection->CheckConnection(message));
    EXPECT_EQ(message, u"Server Error in '/EWS' Application."_s);

    // The unclosed <hr> makes this page malformed. That is an answer error thrown by the reader,
    // not a false return.
    const QByteArray page = "<!DOCTYPE html><html><head><title>Runtime Error</title></head><body>"
                            "<h1>Server Error in '/EWS' Application.<hr></h1></body></html>";
    fServer.On(u"GetFolder"_s, FakeEwsServer::Xml(page));
    EXPECT_TRUE(AnswerError([&] {
                    connection->CheckConnection(message);
                }).startsWith(u"The Exchange server's answer is not valid XML: "_s));

    // The HTTP answer complete, its XML cut short.
    const QByteArray full = EwsAnswers::GetFolderOk();
    // Dropping the last 40 bytes leaves a complete HTTP answer whose XML is unfinished, which is
    // also an answer error.
    fServer.On(u"GetFolder"_s, FakeEwsServer::Xml(full.left(full.size() - 40)));
    const QString cutXml = AnswerError([&] { connection->CheckConnection(message); });
    EXPECT_TRUE(cutXml.startsWith(u"The Exchange server's answer is not valid XML: "_s))
        << qPrintable(cutXml) << " / " << qPrintable(message);

    // The HTTP answer cut short: fewer bytes than announced, then the end.
    Reply cut;
    // Content-Length announces the full size but only half is sent before the server ends. This is
    // a transport error, not an XML one.
    cut.Raw = "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
              QByteArray::number(full.size()) + "\r\n\r\n" + full.left(full.size() / 2);
    fServer.On(u"GetFolder"_s, cut);
    EXPECT_FALSE(TransportError([&] { connection->CheckConnection(message); }).isEmpty());

    // The connection still works afterwards.
    fServer.On(u"GetFolder"_s, FakeEwsServer::Xml(full));
    EXPECT_TRUE(connection->CheckConnection(message));
}

TEST_F(EWSConnectionTest, HugeAnswers)
{
    auto connection = Connect();
    QString message;
    const QString expected = u"The Exchange server's answer is larger than 64 MB."_s;

    // Announced: refused before it is read.
    fServer.On(u"GetFolder"_s, FakeEwsServer::Xml(QByteArray(80 * 1024 * 1024, ' ')));
    EXPECT_EQ(TransportError([&] { connection->CheckConnection(message); }), expected);

    // Not announced (read until the server closes): refused at the limit.
    connection->SetMaxAnswerBytes(1024 * 1024);
    Reply endless;
    endless.Raw =
        "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n" + QByteArray(3 * 1024 * 1024, 'x');
    fServer.On(u"GetFolder"_s, endless);
    EXPECT_EQ(TransportError([&] { connection->CheckConnection(message); }),
              u"The Exchange server's answer is larger than 1 MB."_s);

    // Tens of megabytes of an answer below the limit that is not XML.
    connection->SetMaxAnswerBytes(TEWSConnection::DefaultMaxAnswerBytes);
    fServer.On(u"GetFolder"_s, FakeEwsServer::Xml(QByteArray(30 * 1024 * 1024, 'x')));
    EXPECT_TRUE(AnswerError([&] {
                    connection->CheckConnection(message);
                }).startsWith(u"The Exchange server's answer is not valid XML: "_s));
}

TEST_F(EWSConnectionTest, ConnectionRefused)
{
    // Nothing in this test listens on that port, so the attempt to connect fails as a transport
    // error.
    TEWSConnection connection(u"anna"_s, u"secret"_s,
                              u"http://127.0.0.1:%1/EWS/Exchange.asmx"_s.arg(FreeLoopbackPort()));
    QString message;
    EXPECT_FALSE(TransportError([&] { connection.CheckConnection(message); }).isEmpty());
}

TEST(EWSConnectionAuth, BasicRefusedAndAccepted)
{
    // This server demands these credentials. The wrong password draws a 401 that surfaces as a
    // transport error, and the server records no operation.
    FakeEwsServer server({.User = u"VELMAR\\anna"_s, .Password = u"Geheim-1"_s});
    server.On(u"GetFolder"_s, FakeEwsServer::Xml(EwsAnswers::GetFolderOk()));
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());

    TEWSConnection wrong(u"VELMAR\\anna"_s, u"wrong"_s, server.Url());
    QString message;
    EXPECT_EQ(TransportError([&] { wrong.CheckConnection(message); }),
              u"Unauthorized (401) - '%1'"_s.arg(server.Url()));
    EXPECT_EQ(server.Operations(), QStringList());

    server.ClearRequests();
    // Noted so that the check below can count only the TCP connections opened by the right client.
    const int connectionsBefore = server.Connections();
    TEWSConnection right(u"VELMAR\\anna"_s, u"Geheim-1"_s, server.Url());
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(right.CheckConnection(message)) << qPrintable(message);
    // The scheme is learnt once; every later request carries the credentials
    // at once, on the same kept-alive connection.
    const QList<Request> requests = server.Requests();
    int refused = 0;
    for (const Request &request : requests)
        refused += request.Authorized ? 0 : 1;
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(server.Operations().size(), 4);
    for (qsizetype i = requests.size() - 3; i < requests.size(); ++i)
        EXPECT_TRUE(requests.at(i).Authorized) << i;
    // All requests of the right client, including the retry after the 401, share one kept-alive
    // TCP connection.
    EXPECT_EQ(server.Connections() - connectionsBefore, 1);
}

class EWSConnectionTls : public ::testing::Test
{
protected:
    // Writes a fresh self-signed certificate into the temporary directory, with the given subject
    // alternative names, and starts a TLS server with it. ASSERTs inside a helper return only from
    // the helper, so callers continue even after a failed start.
    void StartServer(const QString &altNames = u"DNS:localhost,IP:127.0.0.1"_s)
    {
        ASSERT_TRUE(fDir.isValid());
        ASSERT_TRUE(SmtpTestServer::MakeCertificate(fDir.path(), &fCert, &fKey, altNames));
        fServer =
            std::make_unique<FakeEwsServer>(FakeEwsServer::Options{.Tls = true, .CertFile = fCert, .KeyFile = fKey});
        fServer->On(u"GetFolder"_s, FakeEwsServer::Xml(EwsAnswers::GetFolderOk()));
        ASSERT_TRUE(fServer->Start()) << qPrintable(fServer->Error());
    }

    QTemporaryDir fDir;
    QString fCert;
    QString fKey;
    std::unique_ptr<FakeEwsServer> fServer;
};

TEST_F(EWSConnectionTls, SelfSignedRefusedWithoutTheCaAndAcceptedWithIt)
{
    StartServer();
    QString message;
    {
        // The braces matter: with parentheses, `none(QString())` would declare a function rather
        // than an object. The empty path sets no extra CA, so the self-signed certificate fails
        // verification before any operation runs.
        const ExtraCaFile none{QString()};
        TEWSConnection connection(u"anna"_s, u"secret"_s, fServer->Url());
        const QString error = TransportError([&] { connection.CheckConnection(message); });
        EXPECT_TRUE(error.contains(u"certificate"_s, Qt::CaseInsensitive)) << qPrintable(error);
        EXPECT_EQ(fServer->Operations(), QStringList());
    }
    {
        // With the server's own certificate as the extra CA, a connection created while this
        // object lives succeeds.
        const ExtraCaFile trusted(fCert);
        TEWSConnection connection(u"anna"_s, u"secret"_s, fServer->Url());
        EXPECT_TRUE(connection.CheckConnection(message)) << qPrintable(message);
    }
    {
        const ExtraCaFile none{QString()};
        TEWSConnection connection(u"anna"_s, u"secret"_s, fServer->Url());
        // The per-connection setter works as well, while the scoped setting is empty.
        connection.SetExtraCAFile(fCert);
        EXPECT_TRUE(connection.CheckConnection(message)) << qPrintable(message);
    }
    // Two of the three blocks succeed. The refused handshake sent no operation.
    EXPECT_EQ(fServer->Operations().size(), 2);
}

TEST_F(EWSConnectionTls, HostNameIsVerified)
{
    // The certificate names only mail.example.org, while the URL uses 127.0.0.1. The handshake
    // fails even though the CA is trusted, and no operation is sent.
    StartServer(u"DNS:mail.example.org"_s);
    const ExtraCaFile trusted(fCert);
    TEWSConnection connection(u"anna"_s, u"secret"_s, fServer->Url());
    QString message;
    const QString error = TransportError([&] { connection.CheckConnection(message); });
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fServer->Operations(), QStringList());
}

TEST_F(EWSConnectionTest, ProxyWhenHostAndPortAreBothSet)
{
    // The proxy forwards to the fake server. Skipping rather than failing when the proxy cannot
    // start keeps the test from depending on the host.
    TinyProxy proxy(fServer.Port());
    if (!proxy.Start())
        GTEST_SKIP() << qPrintable(proxy.Error());
    QString message;
    TEWSConnection through(u"anna"_s, u"secret"_s, fServer.Url(), u"127.0.0.1"_s, QString::number(proxy.Port()));
    EXPECT_TRUE(through.CheckConnection(message)) << qPrintable(message);
    EXPECT_TRUE(proxy.Log().contains(u"EWS/Exchange.asmx"_s)) << qPrintable(proxy.Log());

    // Only one of the two: direct (an unusable proxy would fail the request).
    const quint16 dead = FreeLoopbackPort();
    TEWSConnection hostOnly(u"anna"_s, u"secret"_s, fServer.Url(), u"127.0.0.1"_s, QString());
    EXPECT_TRUE(hostOnly.CheckConnection(message)) << qPrintable(message);
    TEWSConnection portOnly(u"anna"_s, u"secret"_s, fServer.Url(), QString(), QString::number(dead));
    EXPECT_TRUE(portOnly.CheckConnection(message)) << qPrintable(message);
    TEWSConnection deadProxy(u"anna"_s, u"secret"_s, fServer.Url(), u"127.0.0.1"_s, QString::number(dead));
    EXPECT_FALSE(TransportError([&] { deadProxy.CheckConnection(message); }).isEmpty());
}

TEST_F(EWSConnectionTest, ASilentServerFailsInTime)
{
    // The defaults: a dead server fails within 60 seconds.
    const TEWSTimeouts defaults;
    EXPECT_LE(defaults.ConnectMs, 60000);
    // The defaults must let a silent server fail within a minute, with a second of slack after the
    // silence limit.
    EXPECT_LT(defaults.SilenceMs + 1000, 60000);

    Reply silent;
    silent.Silent = true;
    fServer.On(u"GetFolder"_s, silent);
    auto connection = Connect();
    // The server never answers, so the 1.5 s silence limit ends the request. The message rounds
    // the limit up to 2 seconds, and the elapsed time is checked between 1.4 s and 5 s.
    connection->SetTimeouts({.ConnectMs = 2000, .SilenceMs = 1500, .TotalMs = 60000});
    QElapsedTimer clock;
    clock.start();
    QString message;
    EXPECT_EQ(TransportError([&] { connection->CheckConnection(message); }),
              u"The Exchange server did not answer within 2 seconds."_s);
    EXPECT_GE(clock.elapsed(), 1400);
    EXPECT_LT(clock.elapsed(), 5000);

    // A listener that never accepts: the same.
    SilentListener listener;
    // The listener never accepts. Whichever limit ends the request, it must fail within 5 s.
    TEWSConnection hanging(u"anna"_s, u"secret"_s, u"http://127.0.0.1:%1/EWS/Exchange.asmx"_s.arg(listener.Port()));
    hanging.SetTimeouts({.ConnectMs = 2000, .SilenceMs = 1500, .TotalMs = 60000});
    clock.restart();
    EXPECT_FALSE(TransportError([&] { hanging.CheckConnection(message); }).isEmpty());
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(EWSConnectionTest, ATrickleIsBoundedByTheTotalTime)
{
    // The server answers its head, then one byte every 100 ms: never silent
    // for long, never done. Only the total limit ends it.
    Reply trickle;
    // Content-Length promises 100000 bytes, but only "<?xml" arrives before the trickle. At 100 ms
    // a byte the answer would take hours, and the 1000 ms silence limit never triggers.
    trickle.Raw = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 100000\r\n\r\n<?xml";
    trickle.TrickleMs = 100;
    fServer.On(u"GetFolder"_s, trickle);
    auto connection = Connect();
    connection->SetTimeouts({.ConnectMs = 2000, .SilenceMs = 1000, .TotalMs = 2500});
    QElapsedTimer clock;
    clock.start();
    QString message;
    const QString error = TransportError([&] { connection->CheckConnection(message); });
    const qint64 elapsed = clock.elapsed();
    EXPECT_FALSE(error.isEmpty());
    // The silence limit must not be the one that fired. Elapsed time of at least 2.4 s and at
    // least 10 trickled bytes (about 25 are expected over 2.5 s) show that the 2.5 s total limit
    // ended it.
    EXPECT_NE(error, u"The Exchange server did not answer within 1 seconds."_s);
    // It ran into the total limit, well past the silence limit, while bytes
    // kept coming.
    EXPECT_GE(elapsed, 2400);
    EXPECT_LT(elapsed, 15000);
    EXPECT_GE(fServer.TrickledBytes(), 10);
}

TEST_F(EWSConnectionTest, ATricklingServerEndsAtTheRequestOrCallLimitWhichTheMessageNames)
{
    // A byte every 50 ms is never silent for long: only the total limit ends
    // it, the request's own or what is left of the provider call's.
    Reply trickle = FakeEwsServer::Xml(EwsAnswers::GetFolderOk(14) + QByteArray(4000, ' '));
    // 4000 extra bytes at 50 ms each need about 200 s. SilenceMs is set to 30000 below, so only a
    // total limit can end the request.
    trickle.TrickleMs = 50;
    fServer.On(u"GetFolder"_s, trickle);
    EXPECT_LE(TEWSTimeouts().TotalMs, 60000);
    struct Case
    {
        int requestMs;
        int callMs; // 0: outside a call
    };
    // The message rounds the limit up to whole seconds: a call budget of 1.8 s
    // still reads "2 s" when the machine is slow to start the request.
    for (const Case &c : {Case{1500, 0}, Case{TEWSTimeouts().TotalMs, 1800}}) {
        auto connection = Connect();
        connection->SetTimeouts({.ConnectMs = 2000, .SilenceMs = 30000, .TotalMs = c.requestMs});
        // The scope exists only for the iteration that emplaces it, and ends before the next
        // connection is made.
        std::optional<TTimeLimits::CallScope> budget;
        if (c.callMs > 0)
            budget.emplace(c.callMs);
        QString message;
        EXPECT_EQ(TransportError([&] { connection->CheckConnection(message); }),
                  u"no complete answer within 2 s from 127.0.0.1"_s)
            << c.requestMs << ' ' << c.callMs;
    }
}

TEST_F(EWSConnectionTest, CancellationStopsATricklingRequest)
{
    Reply trickle = FakeEwsServer::Xml(EwsAnswers::GetFolderOk(14) + QByteArray(4000, ' '));
    trickle.TrickleMs = 50;
    fServer.On(u"GetFolder"_s, trickle);
    auto connection = Connect();
    std::atomic<bool> cancel = false;
    std::atomic<bool> done = false;
    QString error;
    // The worker installs its cancellation scope on the shared flag, then makes the request. The
    // main thread only sets the flag.
    std::thread request([&] {
        const TCancellation::Scope scope(&cancel);
        QString message;
        error = TransportError([&] { connection->CheckConnection(message); });
        done = true;
    });
    // Waits up to 5 s for the request to reach the server, so that cancelling hits a request in
    // progress rather than one not yet sent.
    for (int i = 0; i < 500 && fServer.Requests().isEmpty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    cancel = true;
    // Ends long before the trickle (over three minutes) would.
    for (int i = 0; i < 1000 && !done; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(done);
    // If cancellation failed, stopping the server ends the trickle so that join does not hang for
    // minutes.
    if (!done)
        fServer.Stop();
    request.join();
    EXPECT_EQ(error, u"The operation was cancelled."_s);
}

TEST_F(EWSConnectionTest, CancellationStopsARequestInFlight)
{
    Reply silent;
    silent.Silent = true;
    fServer.On(u"GetFolder"_s, silent);
    auto connection = Connect();
    std::atomic<bool> cancel = false;
    // The scope is installed on the test thread itself, around the blocking call. The second
    // thread sets the flag after 300 ms, and the silent request must end within 3 s.
    const TCancellation::Scope scope(&cancel);
    std::thread canceller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancel = true;
    });
    QElapsedTimer clock;
    clock.start();
    QString message;
    const QString error = TransportError([&] { connection->CheckConnection(message); });
    canceller.join();
    EXPECT_EQ(error, u"The operation was cancelled."_s);
    EXPECT_LT(clock.elapsed(), 3000);

    // Once cancelled, nothing more is sent.
    fServer.ClearRequests();
    // The flag stays set, so the next call fails with the same message before anything reaches the
    // server.
    EXPECT_EQ(TransportError([&] { connection->CheckConnection(message); }), u"The operation was cancelled."_s);
    EXPECT_TRUE(fServer.Requests().isEmpty());
}

TEST_F(EWSConnectionTest, ItemsAndFolders)
{
    auto connection = Connect();
    fServer.On(u"GetItem"_s, FakeEwsServer::Xml(EwsAnswers::Error(u"GetItem"_s, u"ErrorItemNotFound"_s,
                                                                  u"The specified object was not found."_s)));
    fServer.On(u"DeleteItem"_s,
               FakeEwsServer::Xml(EwsAnswers::Error(u"DeleteItem"_s, u"ErrorAccessDenied"_s, u"Access is denied."_s)));
    TBaseItem item(connection.get());
    // No identifier or no change key: no request.
    EXPECT_FALSE(item.IsExist());
    item.ID = TItemID(u"AAMkItem"_s, QString());
    EXPECT_FALSE(item.IsExist());
    EXPECT_TRUE(fServer.Requests().isEmpty());
    item.ID = TItemID(u"AAMkItem"_s, u"CQAAAB"_s);
    // With both parts set, a GetItem is sent. ErrorItemNotFound gives false, and that result is
    // not cached, because the next call asks again.
    EXPECT_FALSE(item.IsExist());
    fServer.On(u"GetItem"_s, FakeEwsServer::Xml(EwsAnswers::GetItemContacts({EwsAnswers::NumberedContact(1)})));
    EXPECT_TRUE(item.IsExist());
    // A true result is remembered, so GetItem was sent twice for three calls.
    EXPECT_TRUE(item.IsExist()); // known now: no request
    ASSERT_EQ(fServer.Requests(u"GetItem"_s).size(), 2);
    EXPECT_EQ(fServer.Requests(u"GetItem"_s).first().Body,
              EWSRequests::ItemExistence(u"Id=\"AAMkItem\" ChangeKey=\"CQAAAB\""_s).toUtf8());

    QString message;
    // Delete moves the item to Deleted Items and returns the server's error text when refused.
    EXPECT_FALSE(item.Delete(message));
    EXPECT_EQ(message, u"Access is denied."_s);
    ASSERT_EQ(fServer.Requests(u"DeleteItem"_s).size(), 1);
    EXPECT_TRUE(
        fServer.Requests(u"DeleteItem"_s)
            .first()
            .Body.contains(
                "<DeleteItem DeleteType=\"MoveToDeletedItems\" "
                "xmlns=\"http://schemas.microsoft.com/exchange/services/2006/"
                "messages\" xmlns:t=\"http://schemas.microsoft.com/exchange/services/2006/types\"><ItemIds><t:ItemId "
                "Id=\"AAMkItem\" ChangeKey=\"CQAAAB\"/></ItemIds></DeleteItem>"));

    // A folder: existence by GetFolder of its identifier.
    fServer.ClearRequests();
    // A local subclass gives the test a concrete folder. Its GetItems returns false and is never
    // called here.
    struct Folder final : TBaseFolder
    {
        using TBaseFolder::TBaseFolder;
        bool GetItems(std::vector<std::unique_ptr<TBaseItem>> &, QString &, const TLoadingProgressEvent &) override
        {
            return false;
        }
    } folder(connection.get());
    // Without an Id, no request is sent: the single GetFolder counted below is the one from the
    // second call.
    EXPECT_FALSE(folder.IsExist());
    folder.Id = TItemID(u"AAMkFolder"_s, u"AQAAAA"_s);
    EXPECT_TRUE(folder.IsExist());
    ASSERT_EQ(fServer.Requests(u"GetFolder"_s).size(), 1);
    EXPECT_EQ(fServer.Requests(u"GetFolder"_s).first().Body,
              EWSRequests::FolderExistence(u"Id=\"AAMkFolder\" ChangeKey=\"AQAAAA\""_s).toUtf8());
}

TEST_F(EWSConnectionTest, ResolveEmailTakesTheFirstMatch)
{
    EwsAnswers::Contact first = EwsAnswers::NumberedContact(1);
    // The first contact's address carries an "SMTP:" prefix, which is stripped from the resolved
    // result. The second contact is ignored.
    first.Email = u"SMTP:first@example.com"_s;
    EwsAnswers::Contact second = EwsAnswers::NumberedContact(2);
    fServer.On(u"ResolveNames"_s, FakeEwsServer::Xml(EwsAnswers::ResolveNames({first, second})));
    auto connection = Connect();
    TBaseItem item(connection.get());
    QString resolved;
    QString message;
    EXPECT_TRUE(item.ResolveEmail(u"Contact"_s, resolved, message));
    EXPECT_EQ(resolved, u"first@example.com"_s);
    EXPECT_EQ(message, QString());

    fServer.On(u"ResolveNames"_s,
               FakeEwsServer::Xml(EwsAnswers::Error(u"ResolveNames"_s, u"ErrorNameResolutionNoResults"_s,
                                                    u"No results were found."_s)));
    // On failure, resolved is set to the input text, and message to the server's text.
    EXPECT_FALSE(item.ResolveEmail(u"nobody"_s, resolved, message));
    EXPECT_EQ(resolved, u"nobody"_s);
    EXPECT_EQ(message, u"No results were found."_s);
}
