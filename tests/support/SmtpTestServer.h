#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A real SMTP server (aiosmtpd, tests/support/smtp_test_server.py) on a free
// loopback port, started and stopped by a test. It records every connection:
// the lines the client sent, the AUTH attempts and the mails received, read
// back here from its record file.
//
//   SmtpTestServer server({.Auth = {"PLAIN"}, .User = "u", .Password = "p"});
//   ASSERT_TRUE(server.Start()) << server.Error();
//   ... connect to 127.0.0.1:server.Port() ...
//   EXPECT_EQ(server.Mails().size(), 1);
class SmtpTestServer
{
public:
    struct Options
    {
        QStringList Auth = {QStringLiteral("PLAIN"), QStringLiteral("LOGIN")}; // empty: no AUTH line
        QString User = {};
        QString Password = {};
        QString Token = {};          // the bearer token XOAUTH2 accepts
        QStringList Refuse = {};     // mechanisms that refuse whatever they get
        bool StartTls = false;       // offer STARTTLS (needs the certificate)
        bool RefuseStartTls = false; // offer STARTTLS, answer it with 454 (needs the certificate)
        bool ImplicitTls = false;    // TLS from the first byte (needs the certificate)
        QString CertFile = {};
        QString KeyFile = {};
        bool NoEhlo = false;         // refuse EHLO
        bool DropDuringData = false; // answer DATA with 354, then hang up
        // What a connection does once it took a mail: "close" hangs up at
        // once; "hang-up" and "421" wait for the next MAIL FROM, then hang up
        // without a word or after a 421 reply.
        QString AfterMail = {};
        // How the final dot of a mail is answered instead of taking it:
        // "452" (452 4.3.1 Insufficient system storage), "garbage" (a long
        // line with control characters that is no reply, then a hang-up),
        // "close" (a hang-up) or "silent" (no answer ever, QUIT included).
        QString AfterData = {};
        bool Silent = false; // accept, never greet
    };

    struct Mail
    {
        int Session = 0;
        QByteArray From;
        QList<QByteArray> Recipients;
        QStringList Options; // MAIL FROM parameters, e.g. "SIZE=123"
        QByteArray Content;  // the DATA content after dot-unstuffing
    };

    struct AuthAttempt
    {
        int Session = 0;
        QString Mechanism;
        bool Ok = false;
    };

    explicit SmtpTestServer(Options options);
    SmtpTestServer() : SmtpTestServer(Options{}) {}
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer &) = delete;
    SmtpTestServer &operator=(const SmtpTestServer &) = delete;

    // Starts the server and waits (bounded) until it listens.
    bool Start();
    void Stop();
    QString Error() const { return fError; }
    quint16 Port() const { return fPort; }

    // Connections accepted so far.
    int Sessions() const;
    QList<Mail> Mails() const;
    QList<AuthAttempt> AuthAttempts() const;
    // The lines the client sent (commands, SASL lines, DATA lines exactly as
    // on the wire, dot-stuffing included), of one connection or of all (0).
    QList<QByteArray> Lines(int session = 0) const;
    // Bounded poll until the connection's end is recorded.
    bool WaitForClose(int session, int timeoutMs = 5000) const;

    // A self-signed certificate (CN localhost) for the subject alternative
    // names given, made with the openssl tool in `dir`.
    static bool MakeCertificate(const QString &dir, QString *certFile, QString *keyFile,
                                const QString &altNames = QStringLiteral("DNS:localhost,IP:127.0.0.1"));

private:
    QList<QJsonObject> Events() const;

    Options fOptions;
    QTemporaryDir fDir;
    QString fRecordFile;
    QProcess fProcess;
    quint16 fPort = 0;
    QString fError;
};
