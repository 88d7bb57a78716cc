#include "providers/smtp/SMTPSession.h"

#include "providers/Cancellation.h"
#include "providers/smtp/SMTPServerNotes.h"

#include "registry/Registry.h"
#include "settings/ApplicationSettings.h"
#include "support/ExtraCaFile.h"
#include "support/LoopbackSockets.h"
#include "support/SmtpTestServer.h"
#include "support/TempSettingsStore.h"
#include "support/TinyProxy.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// Failures show the text, not its code units.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QByteArray Mail = "Subject: test\r\n\r\nbody\r\n";

TSMTPSessionSettings SettingsFor(const SmtpTestServer &server, const QString &login = u"user@example.com"_s,
                                 const QString &password = u"secret"_s)
{
    TSMTPSessionSettings settings;
    settings.Host = u"127.0.0.1"_s;
    settings.Port = QString::number(server.Port());
    settings.Login = login;
    settings.Password = password;
    settings.TimeoutMs = 15000;
    return settings;
}

QStringList AttemptList(const SmtpTestServer &server)
{
    QStringList list;
    for (const SmtpTestServer::AuthAttempt &attempt : server.AuthAttempts())
        list << attempt.Mechanism + (attempt.Ok ? u"+"_s : u"-"_s);
    return list;
}

bool SentCommand(const SmtpTestServer &server, const QByteArray &verb, int session = 0)
{
    for (const QByteArray &line : server.Lines(session)) {
        if (line.toUpper().startsWith(verb))
            return true;
    }
    return false;
}

} // namespace

// Among the offered mechanisms the session tries CRAM-MD5, NTLM, XOAUTH2,
// PLAIN, LOGIN in this order, on a new connection after each refusal.
TEST(SMTPSession, AuthFallsBackThroughTheOfferedMechanisms)
{
    struct Case
    {
        QStringList Offered;
        QStringList Refuse;
        QString Password;
        bool LoggedIn;
        QStringList Attempts;
    };
    const QList<Case> cases = {
        {{u"PLAIN"_s, u"LOGIN"_s}, {}, u"secret"_s, true, {u"PLAIN+"_s}},
        {{u"LOGIN"_s}, {}, u"secret"_s, true, {u"LOGIN+"_s}},
        {{u"CRAM-MD5"_s, u"PLAIN"_s}, {}, u"secret"_s, true, {u"CRAM-MD5+"_s}},
        {{u"PLAIN"_s, u"LOGIN"_s}, {u"PLAIN"_s}, u"secret"_s, true, {u"PLAIN-"_s, u"LOGIN+"_s}},
        // XOAUTH2 goes with an empty token here and is refused.
        {{u"CRAM-MD5"_s, u"XOAUTH2"_s, u"PLAIN"_s, u"LOGIN"_s},
         {u"CRAM-MD5"_s},
         u"secret"_s,
         true,
         {u"CRAM-MD5-"_s, u"XOAUTH2-"_s, u"PLAIN+"_s}},
        {{u"CRAM-MD5"_s, u"PLAIN"_s, u"LOGIN"_s}, {}, u"wrong"_s, false, {u"CRAM-MD5-"_s, u"PLAIN-"_s, u"LOGIN-"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.Offered.join(u',') + u" refuse "_s + c.Refuse.join(u',') + u" "_s + c.Password));
        SmtpTestServer server(
            {.Auth = c.Offered, .User = u"user@example.com"_s, .Password = u"secret"_s, .Refuse = c.Refuse});
        ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
        TSMTPSession session(SettingsFor(server, u"user@example.com"_s, c.Password));

        EXPECT_EQ(session.LogIn(), c.LoggedIn) << qPrintable(session.LastError());
        EXPECT_EQ(session.LoggedIn(), c.LoggedIn);
        EXPECT_EQ(AttemptList(server), c.Attempts);
        EXPECT_EQ(server.Sessions(), c.Attempts.size());
        if (c.LoggedIn) {
            EXPECT_EQ(session.Mechanism(), c.Attempts.last().chopped(1));
            // The log-in test ends the session politely.
            EXPECT_EQ(server.Lines(server.Sessions()).last(), QByteArray("QUIT\r\n"));
        }
    }
}

TEST(SMTPSession, Xoauth2SendsTheBearerTokenExactly)
{
    // The server compares the decoded bytes with
    // "user=" login 0x01 "auth=Bearer " token 0x01 0x01.
    SmtpTestServer server({.Auth = {u"XOAUTH2"_s, u"PLAIN"_s, u"LOGIN"_s},
                           .User = u"someone@gmail.test"_s,
                           .Password = u"app password"_s,
                           .Token = u"ya29.a0Af-token_42"_s});
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    TSMTPSessionSettings settings = SettingsFor(server, u"someone@gmail.test"_s, QString());
    settings.BearerToken = u"ya29.a0Af-token_42"_s;
    TSMTPSession session(settings);

    ASSERT_TRUE(session.Send(u"someone@gmail.test"_s, u"gw@example.com"_s, Mail)) << qPrintable(session.LastError());
    EXPECT_EQ(AttemptList(server), QStringList{u"XOAUTH2+"_s});
    EXPECT_EQ(session.Mechanism(), u"XOAUTH2"_s);
    ASSERT_EQ(server.Mails().size(), 1);

    settings.BearerToken = u"expired"_s;
    session.SetSettings(settings);
    EXPECT_FALSE(session.LogIn());
}

// Several recipients: one RCPT TO each, in order, and one mail.
TEST(SMTPSession, SendsToSeveralRecipients)
{
    SmtpTestServer server({.Auth = {}});
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    TSMTPSession session(SettingsFor(server));
    ASSERT_TRUE(session.Send(u"user@example.com"_s, QStringList{u"a@example.com"_s, u" b@example.com "_s}, Mail))
        << qPrintable(session.LastError());
    ASSERT_EQ(server.Mails().size(), 1);
    EXPECT_EQ(server.Mails().at(0).Recipients, (QList<QByteArray>{"a@example.com", "b@example.com"}));
    // None, an empty one or an unsafe one: nothing is sent.
    EXPECT_FALSE(session.Send(u"user@example.com"_s, QStringList{}, Mail));
    EXPECT_FALSE(session.Send(u"user@example.com"_s, QStringList{u"a@example.com"_s, u" "_s}, Mail));
    EXPECT_FALSE(session.Send(u"user@example.com"_s, QStringList{u"a@example.com"_s, u"b@x>"_s}, Mail));
    EXPECT_EQ(server.Mails().size(), 1);
}

TEST(SMTPSession, AuthOnlyWhenCredentialsAndAnAuthLine)
{
    // Credentials but no AUTH offered: the log-in succeeds without AUTH.
    {
        SmtpTestServer server({.Auth = {}});
        ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
        TSMTPSession session(SettingsFor(server));
        EXPECT_TRUE(session.Send(u"user@example.com"_s, u"gw@example.com"_s, Mail));
        EXPECT_FALSE(SentCommand(server, "AUTH"));
        EXPECT_TRUE(session.Mechanism().isEmpty());
    }
    // AUTH offered but no credentials: none sent, and MAIL FROM may be empty.
    {
        SmtpTestServer server({.Auth = {u"PLAIN"_s, u"LOGIN"_s}});
        ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
        TSMTPSession session(SettingsFor(server, QString(), QString()));
        EXPECT_TRUE(session.Send(QString(), u"gw@example.com"_s, Mail));
        EXPECT_FALSE(SentCommand(server, "AUTH"));
        EXPECT_TRUE(server.Lines().contains("MAIL FROM:<> SIZE=" + QByteArray::number(Mail.size()) + "\r\n"));
    }
    // Offered mechanisms that are none of ours: the log-in fails.
    {
        SmtpTestServer server({.Auth = {u"LOGIN"_s}, .User = u"user@example.com"_s, .Password = u"secret"_s});
        ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
        TSMTPSessionSettings settings = SettingsFor(server);
        settings.Mechanisms = {u"PLAIN"_s};
        TSMTPSession session(settings);
        EXPECT_FALSE(session.LogIn());
        EXPECT_FALSE(SentCommand(server, "AUTH"));
    }
}

// Without implicit TLS the session asks for STARTTLS whenever the server
// offers it and checks the certificate as for implicit TLS. A certificate
// that fails the check, or a STARTTLS the server then refuses, ends the
// operation: the log-in never goes in clear text instead.
TEST(SMTPSession, StartTlsWheneverTheServerOffersIt)
{
    QTemporaryDir dir, otherDir;
    QString cert, key, otherCert, otherKey;
    ASSERT_TRUE(SmtpTestServer::MakeCertificate(dir.path(), &cert, &key));
    ASSERT_TRUE(SmtpTestServer::MakeCertificate(otherDir.path(), &otherCert, &otherKey, u"DNS:elsewhere.test"_s));
    const SmtpTestServer::Options startTls = {
        .User = u"user@example.com"_s, .Password = u"secret"_s, .StartTls = true, .CertFile = cert, .KeyFile = key};

    {
        SmtpTestServer server(startTls);
        ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
        ExtraCaFile trusted(cert);
        TSMTPSession session(SettingsFor(server));
        EXPECT_TRUE(session.LogIn()) << qPrintable(session.LastError());
        EXPECT_TRUE(session.Send(u"user@example.com"_s, u"gw@example.com"_s, Mail)) << qPrintable(session.LastError());
        EXPECT_EQ(server.Mails().size(), 1);
        for (const int connection : {1, 2}) {
            const QList<QByteArray> lines = server.Lines(connection);
            const qsizetype tls = lines.indexOf("STARTTLS\r\n");
            const auto auth = std::find_if(lines.begin(), lines.end(),
                                           [](const QByteArray &line) { return line.startsWith("AUTH "); });
            ASSERT_GE(tls, 0) << connection;
            ASSERT_NE(auth, lines.end()) << connection;
            EXPECT_LT(tls, auth - lines.begin()) << connection;
        }
        EXPECT_EQ(TSMTPServerNotes::LogInInClear(u"127.0.0.1"_s, QString::number(server.Port())), false);
    }

    struct Case
    {
        QString Cert, Key, Trusted;
        bool Refuse;
        QString Reason; // how it begins
    };
    const QList<Case> cases = {
        {cert, key, QString(), false, u"The server's certificate is not trusted ("_s},
        {otherCert, otherKey, otherCert, false, u"The server's certificate is not made out for 127.0.0.1."_s},
        {cert, key, cert, true,
         u"The server refused to start TLS: 454 4.7.0 TLS not available due to temporary reason"_s},
    };
    for (const Case &c : cases) {
        SmtpTestServer::Options options = startTls;
        options.StartTls = !c.Refuse;
        options.RefuseStartTls = c.Refuse;
        options.CertFile = c.Cert;
        options.KeyFile = c.Key;
        SmtpTestServer server(options);
        ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
        ExtraCaFile trust(c.Trusted);
        TSMTPSession session(SettingsFor(server));
        EXPECT_FALSE(session.LogIn()) << qPrintable(c.Reason);
        EXPECT_FALSE(session.LoggedIn()) << qPrintable(c.Reason);
        EXPECT_TRUE(session.FailureReason().startsWith(c.Reason)) << qPrintable(session.FailureReason());
        EXPECT_FALSE(session.Send(u"user@example.com"_s, u"gw@example.com"_s, Mail)) << qPrintable(c.Reason);
        EXPECT_TRUE(SentCommand(server, "STARTTLS")) << qPrintable(c.Reason);
        EXPECT_FALSE(SentCommand(server, "AUTH")) << qPrintable(c.Reason);
        EXPECT_FALSE(SentCommand(server, "MAIL")) << qPrintable(c.Reason);
        EXPECT_TRUE(server.AuthAttempts().isEmpty()) << qPrintable(c.Reason);
        EXPECT_TRUE(server.Mails().isEmpty()) << qPrintable(c.Reason);
    }
    {
        // The untrusted certificate is named as with implicit TLS.
        SmtpTestServer server(startTls);
        ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
        ExtraCaFile none({});
        TSMTPSession session(SettingsFor(server));
        EXPECT_FALSE(session.LogIn());
        const QString reason = session.FailureReason();
        EXPECT_TRUE(reason.contains(u"Certificate: "_s) && reason.contains(u"; issued by: "_s)) << qPrintable(reason);
    }

    // A server without STARTTLS still gets the log-in, in clear text, and
    // that is noted for the warnings.
    SmtpTestServer clear({.User = u"user@example.com"_s, .Password = u"secret"_s});
    ASSERT_TRUE(clear.Start()) << qPrintable(clear.Error());
    const QString clearPort = QString::number(clear.Port());
    EXPECT_EQ(TSMTPServerNotes::LogInInClear(u"127.0.0.1"_s, clearPort), std::nullopt);
    TSMTPSession session(SettingsFor(clear));
    EXPECT_TRUE(session.LogIn()) << qPrintable(session.LastError());
    EXPECT_TRUE(SentCommand(clear, "AUTH PLAIN"));
    EXPECT_EQ(TSMTPServerNotes::LogInInClear(u" 127.0.0.1 "_s, u" "_s + clearPort), true);

    // EHLO refused: HELO, and no extensions means no AUTH.
    SmtpTestServer helo({.User = u"user@example.com"_s, .Password = u"secret"_s, .NoEhlo = true});
    ASSERT_TRUE(helo.Start()) << qPrintable(helo.Error());
    session.SetSettings(SettingsFor(helo));
    EXPECT_TRUE(session.Send(u"user@example.com"_s, u"gw@example.com"_s, Mail)) << qPrintable(session.LastError());
    EXPECT_TRUE(SentCommand(helo, "EHLO"));
    EXPECT_TRUE(SentCommand(helo, "HELO"));
    EXPECT_FALSE(SentCommand(helo, "AUTH"));
    EXPECT_EQ(helo.Mails().size(), 1);
}

TEST(SMTPSession, ImplicitTlsVerifiesCertificateAndName)
{
    QTemporaryDir dir;
    QString cert, key, otherCert, otherKey;
    ASSERT_TRUE(SmtpTestServer::MakeCertificate(dir.path(), &cert, &key));
    QTemporaryDir otherDir;
    ASSERT_TRUE(SmtpTestServer::MakeCertificate(otherDir.path(), &otherCert, &otherKey, u"DNS:elsewhere.test"_s));

    SmtpTestServer server({.User = u"user@example.com"_s,
                           .Password = u"secret"_s,
                           .ImplicitTls = true,
                           .CertFile = cert,
                           .KeyFile = key});
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    TSMTPSessionSettings settings = SettingsFor(server);
    settings.UseSSL = true;
    TSMTPSession session(settings);

    {
        // The self-signed certificate is in no trust store.
        ExtraCaFile none({});
        EXPECT_FALSE(session.LogIn());
        EXPECT_FALSE(session.LoggedIn());
        // The user is told why, and which certificate it was.
        const QString reason = session.FailureReason();
        EXPECT_TRUE(reason.startsWith(u"The server's certificate is not trusted ("_s)) << qPrintable(reason);
        EXPECT_TRUE(reason.contains(u"Certificate: "_s) && reason.contains(u"; issued by: "_s)) << qPrintable(reason);
    }
    {
        // An administrator's bundle for the computer is trusted like the variable's.
        ExtraCaFile none({});
        TempSettingsStore store;
        ASSERT_TRUE(
            WriteRegistryString(RegistryRoot::LocalMachine, TApplicationSettings::SettingsKey, u"CAFile"_s, cert));
        EXPECT_TRUE(session.LogIn()) << qPrintable(session.LastError());
    }
    {
        ExtraCaFile trusted(cert);
        EXPECT_TRUE(session.Send(u"user@example.com"_s, u"gw@example.com"_s, Mail)) << qPrintable(session.LastError());
        EXPECT_EQ(server.Mails().size(), 1);
        // Nothing was ever read in clear text, and STARTTLS was not asked for.
        EXPECT_FALSE(SentCommand(server, "STARTTLS"));
    }
    {
        // Clear text to the TLS port fails instead of hanging.
        ExtraCaFile trusted(cert);
        TSMTPSessionSettings clear = settings;
        clear.UseSSL = false;
        clear.TimeoutMs = 1500;
        EXPECT_FALSE(TSMTPSession(clear).LogIn());
    }

    // A trusted certificate for another name is refused.
    SmtpTestServer other({.User = u"user@example.com"_s,
                          .Password = u"secret"_s,
                          .ImplicitTls = true,
                          .CertFile = otherCert,
                          .KeyFile = otherKey});
    ASSERT_TRUE(other.Start()) << qPrintable(other.Error());
    ExtraCaFile trusted(otherCert);
    settings.Port = QString::number(other.Port());
    session.SetSettings(settings);
    EXPECT_FALSE(session.LogIn());
    EXPECT_TRUE(session.FailureReason().startsWith(u"The server's certificate is not made out for 127.0.0.1."_s))
        << qPrintable(session.FailureReason());
}

TEST(SMTPSession, FailuresEndTheOperation)
{
    // A recipient the server refuses: false, and the session still quits.
    {
        SmtpTestServer server({.User = u"user@example.com"_s, .Password = u"secret"_s});
        ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
        TSMTPSession session(SettingsFor(server));
        EXPECT_FALSE(session.Send(u"user@example.com"_s, u"refused@example.com"_s, Mail));
        EXPECT_TRUE(session.LoggedIn());
        EXPECT_EQ(session.FailureReason(), u"The server did not accept the mail: 550 5.1.1 No such user"_s);
        EXPECT_EQ(server.Lines().last(), QByteArray("QUIT\r\n"));
        // No recipient at all: nothing is sent (libcurl would send HELP).
        EXPECT_FALSE(session.Send(u"user@example.com"_s, u"  "_s, Mail));
        EXPECT_FALSE(session.Send(u"user@example.com\r\nRSET"_s, u"gw@example.com"_s, Mail));
        EXPECT_FALSE(session.Send(u"user@example.com"_s, u"gw@example.com>\r\nDATA"_s, Mail));
        // Nor may an address close the brackets early and add parameters or
        // a second address to the command.
        EXPECT_FALSE(session.Send(u"user@example.com"_s, u"gw@example.com> NOTIFY=NEVER"_s, Mail));
        EXPECT_FALSE(session.Send(u"user@example.com> SMTPUTF8"_s, u"gw@example.com"_s, Mail));
        EXPECT_FALSE(session.Send(u"user@example.com"_s, u"gw@example.com>,<other@example.org"_s, Mail));
        EXPECT_EQ(server.Sessions(), 1);
    }
    // The server hangs up during DATA.
    {
        SmtpTestServer server({.User = u"user@example.com"_s, .Password = u"secret"_s, .DropDuringData = true});
        ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
        TSMTPSession session(SettingsFor(server));
        EXPECT_FALSE(session.Send(u"user@example.com"_s, u"gw@example.com"_s, Mail));
        EXPECT_TRUE(server.Mails().isEmpty());
    }
    // Nobody listens on the port.
    {
        TSMTPSessionSettings settings;
        settings.Host = u"127.0.0.1"_s;
        settings.Port = QString::number(FreeLoopbackPort());
        TSMTPSession session(settings);
        EXPECT_FALSE(session.LogIn());
        EXPECT_EQ(session.FailureReason(),
                  u"The server 127.0.0.1 refused the connection on port %1."_s.arg(settings.Port));
    }
    // A server that accepts the connection and never answers: the time-out ends it.
    {
        SilentListener silent;
        ASSERT_NE(silent.Port(), 0);
        TSMTPSessionSettings settings;
        settings.Host = u"127.0.0.1"_s;
        settings.Port = QString::number(silent.Port());
        settings.TimeoutMs = 1500;
        TSMTPSession session(settings);
        EXPECT_FALSE(session.LogIn());
        EXPECT_TRUE(session.LastError().contains(u"imeout"_s) || session.LastError().contains(u"timed out"_s))
            << qPrintable(session.LastError());
        EXPECT_EQ(session.FailureReason(), u"The server did not answer in time."_s);
    }
    // Settings that name no server.
    for (const auto &[host, port] : QList<std::pair<QString, QString>>{{QString(), u"25"_s},
                                                                       {u"127.0.0.1"_s, u"smtp"_s},
                                                                       {u"127.0.0.1"_s, u"70000"_s},
                                                                       {u"bad/host"_s, u"25"_s}}) {
        TSMTPSessionSettings settings;
        settings.Host = host;
        settings.Port = port;
        TSMTPSession session(settings);
        EXPECT_FALSE(session.LogIn()) << qPrintable(host + u":"_s + port);
        EXPECT_EQ(session.FailureReason(), u"The server name or port is not valid."_s);
    }
}

// "Sent" only on the server's 250 after the final dot. Any other answer is
// named for the user, cleaned of control characters and cut to a length a
// message box holds; and whatever the server does after the dot, the
// operation, QUIT included, ends within the time-out.
TEST(SMTPSession, TheServersAnswerToTheMailIsNamed)
{
    const QString garbage = u"[31mno reply "_s + QString(287, u'x') + u"\u2026"_s;
    const QList<std::pair<QString, QString>> cases = {
        {u"452"_s, u"The server did not accept the mail: 452 4.3.1 Insufficient system storage"_s},
        {u"garbage"_s, u"The server did not accept the mail: "_s + garbage},
        {u"close"_s, u"The server closed the connection before it accepted the mail."_s},
        {u"silent"_s, u"The server did not answer in time."_s},
    };
    for (const bool keep : {false, true}) {
        for (const auto &[mode, reason] : cases) {
            SmtpTestServer server({.User = u"user@example.com"_s, .Password = u"secret"_s, .AfterData = mode});
            ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
            TSMTPSessionSettings settings = SettingsFor(server);
            settings.TimeoutMs = 4000;
            TSMTPSession session(settings);
            session.SetKeepConnection(keep);
            QElapsedTimer clock;
            clock.start();
            EXPECT_FALSE(session.Send(u"user@example.com"_s, u"gw@example.com"_s, Mail)) << qPrintable(mode);
            session.Close();
            // Far below libcurl's own two minutes for an answer to QUIT.
            EXPECT_LT(clock.elapsed(), settings.TimeoutMs + 6000) << qPrintable(mode) << keep;
            EXPECT_TRUE(session.LoggedIn()) << qPrintable(mode);
            EXPECT_EQ(session.FailureReason(), reason) << qPrintable(mode);
            EXPECT_TRUE(SentCommand(server, "DATA")) << qPrintable(mode);
            EXPECT_TRUE(server.Mails().isEmpty()) << qPrintable(mode);
        }
    }
}

TEST(SMTPSession, TunnelsThroughTheHttpProxy)
{
    SmtpTestServer server({.User = u"user@example.com"_s, .Password = u"secret"_s});
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    const QString connectLine = u"CONNECT 127.0.0.1:%1"_s.arg(server.Port());

    TinyProxy open(server.Port());
    ASSERT_TRUE(open.Start()) << qPrintable(open.Error());
    TinyProxy guarded(server.Port(), u"proxyuser"_s, u"proxy-pass"_s);
    ASSERT_TRUE(guarded.Start()) << qPrintable(guarded.Error());

    struct Case
    {
        TinyProxy *Proxy;
        QString Login;
        QString Password;
        bool Sent;
    };
    const QList<Case> cases = {
        {&open, {}, {}, true},
        {&guarded, u"proxyuser"_s, u"proxy-pass"_s, true},
        {&guarded, u"proxyuser"_s, u"wrong"_s, false},
        {&guarded, {}, {}, false},
    };
    int mails = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(
            u"proxy %1 login '%2' password '%3'"_s.arg(QString::number(c.Proxy->Port()), c.Login, c.Password)));
        TSMTPSessionSettings settings = SettingsFor(server);
        settings.Proxy = {u"127.0.0.1"_s, QString::number(c.Proxy->Port()), c.Login, c.Password};
        TSMTPSession session(settings);
        const qsizetype tunnels = c.Proxy->Log().count(connectLine);
        EXPECT_EQ(session.Send(u"user@example.com"_s, u"gw@example.com"_s, Mail), c.Sent)
            << qPrintable(session.LastError());
        // With credentials a first CONNECT may learn the proxy's scheme.
        EXPECT_GE(c.Proxy->Log().count(connectLine), tunnels + 1);
        mails += c.Sent ? 1 : 0;
        EXPECT_EQ(server.Mails().size(), mails);
    }

    // No proxy in the settings: a proxy in the environment is not used either.
    const QByteArray old = qgetenv("all_proxy");
    qputenv("all_proxy", "http://127.0.0.1:" + QByteArray::number(FreeLoopbackPort()));
    TSMTPSession direct(SettingsFor(server));
    EXPECT_TRUE(direct.LogIn()) << qPrintable(direct.LastError());
    if (old.isEmpty())
        qunsetenv("all_proxy");
    else
        qputenv("all_proxy", old);
}

namespace {

// A proxy on loopback that accepts only NTLM: every request is answered 407
// with "Proxy-Authenticate: NTLM" and kept; it never tunnels. Enough to see
// which authentication a client offers.
class NtlmOnlyProxy
{
public:
    NtlmOnlyProxy()
    {
        fSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fSocket < 0 || ::bind(fSocket, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
            ::listen(fSocket, 4) != 0 || ::getsockname(fSocket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        fPort = ntohs(address.sin_port);
        fThread = std::thread([this] { Serve(); });
    }
    ~NtlmOnlyProxy()
    {
        fStop = true;
        if (fThread.joinable())
            fThread.join();
        if (fSocket >= 0)
            ::close(fSocket);
    }
    quint16 Port() const { return fPort; }
    QByteArray Requests() const
    {
        const std::lock_guard lock(fMutex);
        return fRequests;
    }

private:
    // Bounded: polls in short steps until the destructor stops it.
    void Serve()
    {
        while (!fStop) {
            pollfd listener{fSocket, POLLIN, 0};
            if (::poll(&listener, 1, 50) <= 0)
                continue;
            const int client = ::accept(fSocket, nullptr, nullptr);
            if (client < 0)
                continue;
            QByteArray pending;
            while (!fStop) {
                pollfd in{client, POLLIN, 0};
                if (::poll(&in, 1, 50) <= 0)
                    continue;
                char buffer[4096];
                const ssize_t got = ::read(client, buffer, sizeof buffer);
                if (got <= 0)
                    break;
                pending.append(buffer, got);
                qsizetype end;
                while ((end = pending.indexOf("\r\n\r\n")) >= 0) {
                    {
                        const std::lock_guard lock(fMutex);
                        fRequests += pending.left(end + 4);
                    }
                    pending.remove(0, end + 4);
                    const QByteArray answer = "HTTP/1.1 407 Proxy Authentication Required\r\n"
                                              "Proxy-Authenticate: NTLM\r\nContent-Length: 0\r\n\r\n";
                    if (::write(client, answer.constData(), answer.size()) != answer.size())
                        break;
                }
            }
            ::close(client);
        }
    }

    int fSocket = -1;
    quint16 fPort = 0;
    std::atomic<bool> fStop = false;
    mutable std::mutex fMutex;
    QByteArray fRequests;
    std::thread fThread;
};

} // namespace

// Behind a proxy that takes NTLM only, the tunnel offers NTLM as the HTTP
// requests do, not Basic alone.
TEST(SMTPSession, TheTunnelAuthenticatesWithNtlmWhereTheProxyAsksForIt)
{
    NtlmOnlyProxy proxy;
    ASSERT_NE(proxy.Port(), 0);
    TSMTPSessionSettings settings;
    settings.Host = u"127.0.0.1"_s;
    settings.Port = QString::number(FreeLoopbackPort());
    settings.TimeoutMs = 15000;
    settings.Proxy = {u"127.0.0.1"_s, QString::number(proxy.Port()), u"proxyuser"_s, u"proxy-pass"_s};
    TSMTPSession session(settings);
    EXPECT_FALSE(session.LogIn());
    const QByteArray requests = proxy.Requests();
    EXPECT_TRUE(requests.startsWith("CONNECT 127.0.0.1:")) << requests.constData();
    EXPECT_TRUE(requests.contains("Proxy-Authorization: NTLM ")) << requests.constData();
    EXPECT_TRUE(session.FailureReason().contains("proxy"_L1, Qt::CaseInsensitive))
        << qPrintable(session.FailureReason());
}

namespace {

// Mails that differ in recipient, size and content, with lines a server
// reads specially (a lone dot, a leading dot).
QList<QByteArray> HundredMails()
{
    QList<QByteArray> mails;
    for (int i = 0; i < 100; ++i) {
        mails.append("Subject: mail " + QByteArray::number(i) + "\r\n\r\n.\r\n..two\r\n" +
                     QByteArray(i * 7, char('a' + i % 26)) + "\r\n");
    }
    return mails;
}

QString RecipientOf(int i)
{
    return u"gw%1@example.com"_s.arg(i);
}

} // namespace

// Kept or not, the server gets the same mails, byte for byte; kept, they all
// go on one connection logged in once, ended with QUIT when closed.
TEST(SMTPSession, AKeptConnectionCarriesTheSameMailsOnOneLogIn)
{
    const QList<QByteArray> mails = HundredMails();
    QList<SmtpTestServer::Mail> received[2];
    for (const bool keep : {false, true}) {
        SmtpTestServer server({.Auth = {u"PLAIN"_s}, .User = u"user@example.com"_s, .Password = u"secret"_s});
        ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
        TSMTPSession session(SettingsFor(server));
        session.SetKeepConnection(keep);
        for (int i = 0; i < mails.size(); ++i) {
            ASSERT_TRUE(session.Send(u"user@example.com"_s, RecipientOf(i), mails[i]))
                << i << qPrintable(session.LastError());
            EXPECT_EQ(session.Mechanism(), u"PLAIN"_s) << i;
        }
        session.Close();
        EXPECT_EQ(server.Sessions(), keep ? 1 : 100);
        EXPECT_EQ(server.AuthAttempts().size(), keep ? 1 : 100);
        ASSERT_TRUE(server.WaitForClose(server.Sessions()));
        EXPECT_EQ(server.Lines(server.Sessions()).last(), QByteArray("QUIT\r\n"));
        received[keep] = server.Mails();
    }
    ASSERT_EQ(received[0].size(), 100);
    ASSERT_EQ(received[1].size(), 100);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(received[1][i].Content, received[0][i].Content) << i;
        EXPECT_EQ(received[1][i].Content, mails[i]) << i;
        EXPECT_EQ(received[1][i].From, received[0][i].From) << i;
        EXPECT_EQ(received[1][i].Recipients, QList<QByteArray>{RecipientOf(i).toUtf8()}) << i;
        EXPECT_EQ(received[1][i].Options, received[0][i].Options) << i;
    }
}

// A server that hangs up after every mail still gets each mail exactly once:
// the next one goes on a new connection, whether the hang-up was seen before
// it (at once) or only when it began (silently or with a 421 reply).
TEST(SMTPSession, AServerThatHangsUpAfterEveryMailGetsThemAll)
{
    const QList<QByteArray> mails = HundredMails();
    for (const QString &mode : {u"close"_s, u"hang-up"_s, u"421"_s}) {
        SmtpTestServer server(
            {.Auth = {u"PLAIN"_s}, .User = u"user@example.com"_s, .Password = u"secret"_s, .AfterMail = mode});
        ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
        TSMTPSession session(SettingsFor(server));
        session.SetKeepConnection(true);
        for (int i = 0; i < mails.size(); ++i) {
            ASSERT_TRUE(session.Send(u"user@example.com"_s, RecipientOf(i), mails[i]))
                << qPrintable(mode) << i << qPrintable(session.LastError());
        }
        const QList<SmtpTestServer::Mail> received = server.Mails();
        ASSERT_EQ(received.size(), 100) << qPrintable(mode);
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(received[i].Content, mails[i]) << qPrintable(mode) << i;
            EXPECT_EQ(received[i].Recipients, QList<QByteArray>{RecipientOf(i).toUtf8()}) << qPrintable(mode) << i;
        }
        EXPECT_EQ(server.Sessions(), 100) << qPrintable(mode);
    }
}

// A mail the server may have taken is never sent again, and other settings
// end the kept connection.
TEST(SMTPSession, AKeptConnectionLostDuringTheMailIsNotRetried)
{
    SmtpTestServer server(
        {.Auth = {u"PLAIN"_s}, .User = u"user@example.com"_s, .Password = u"secret"_s, .DropDuringData = true});
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    TSMTPSession session(SettingsFor(server));
    session.SetKeepConnection(true);
    EXPECT_FALSE(session.Send(u"user@example.com"_s, RecipientOf(0), Mail));
    EXPECT_FALSE(session.Send(u"user@example.com"_s, RecipientOf(1), Mail));
    EXPECT_EQ(server.Sessions(), 2);

    SmtpTestServer other({.Auth = {u"PLAIN"_s}, .User = u"user@example.com"_s, .Password = u"secret"_s});
    ASSERT_TRUE(other.Start()) << qPrintable(other.Error());
    session.SetSettings(SettingsFor(other));
    ASSERT_TRUE(session.Send(u"user@example.com"_s, RecipientOf(2), Mail)) << qPrintable(session.LastError());
    session.SetSettings(SettingsFor(other, u"user@example.com"_s, u"wrong"_s));
    ASSERT_TRUE(other.WaitForClose(1));
    EXPECT_EQ(other.Lines(1).last(), QByteArray("QUIT\r\n"));
    EXPECT_FALSE(session.Send(u"user@example.com"_s, RecipientOf(3), Mail));
    EXPECT_FALSE(session.LoggedIn());
    EXPECT_EQ(other.Mails().size(), 1);
}

// A log-in test (no mail at stake) stops when its operation is cancelled,
// long before the time-out.
TEST(SMTPSession, ALogInTestStopsWhenCancelled)
{
    SilentListener silent;
    ASSERT_NE(silent.Port(), 0);
    TSMTPSessionSettings settings;
    settings.Host = u"127.0.0.1"_s;
    settings.Port = QString::number(silent.Port());
    settings.TimeoutMs = 20000;
    TSMTPSession session(settings);
    std::atomic<bool> cancel = false;
    std::thread canceller([&cancel] { cancel = true; });
    bool loggedIn = true;
    {
        const TCancellation::Scope scope(&cancel);
        loggedIn = session.LogIn();
    }
    canceller.join();
    EXPECT_FALSE(loggedIn);
    EXPECT_EQ(session.FailureReason(), u"The operation was cancelled."_s) << qPrintable(session.LastError());
}
