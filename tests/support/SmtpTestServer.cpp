/*
 * Starts an external SMTP test server script as a child process, turning Options into command-line
 * flags, and waits for a "READY <port>" line on its standard output. The script appends JSON-lines
 * events to a record file in fDir. Each accessor re-reads that whole file and filters by the "ev"
 * field, so it sees only what had been written when it was called. Start must succeed before the
 * accessors mean anything, and the destructor stops the process.
 */
#include "support/SmtpTestServer.h"

#include "support/ServerProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

namespace {

// Debian's interpreter: the one that has python3-aiosmtpd.
const QString Python = u"/usr/bin/python3"_s;

// toLatin1 maps each character below 256 to one byte, so JSON strings that carry raw protocol
// bytes come back unchanged.
QByteArray Bytes(const QJsonValue &value)
{
    return value.toString().toLatin1();
}

} // namespace

SmtpTestServer::SmtpTestServer(Options options) : fOptions(std::move(options))
{
    fRecordFile = fDir.filePath(u"record.jsonl"_s);
}

SmtpTestServer::~SmtpTestServer()
{
    Stop();
}

bool SmtpTestServer::Start()
{
    // These flags are always passed; an empty list joins to an empty string rather than dropping
    // the flag.
    QStringList arguments{QStringLiteral(PAGORA_TEST_SUPPORT_DIR "/smtp_test_server.py"),
                          u"--record"_s,
                          fRecordFile,
                          u"--auth"_s,
                          fOptions.Auth.join(u','),
                          u"--user"_s,
                          fOptions.User,
                          u"--password"_s,
                          fOptions.Password,
                          u"--token"_s,
                          fOptions.Token,
                          u"--refuse"_s,
                          fOptions.Refuse.join(u',')};
    if (fOptions.StartTls)
        arguments << u"--starttls"_s;
    if (fOptions.ImplicitTls)
        arguments << u"--tls"_s;
    if (fOptions.RefuseStartTls)
        arguments << u"--refuse-starttls"_s;
    // A certificate and key go along with any of the three TLS modes, including refusing STARTTLS.
    if (fOptions.StartTls || fOptions.RefuseStartTls || fOptions.ImplicitTls)
        arguments << u"--cert"_s << fOptions.CertFile << u"--key"_s << fOptions.KeyFile;
    if (fOptions.NoEhlo)
        arguments << u"--no-ehlo"_s;
    if (fOptions.DropDuringData)
        arguments << u"--drop-during-data"_s;
    if (!fOptions.AfterMail.isEmpty())
        arguments << u"--after-mail"_s << fOptions.AfterMail;
    if (!fOptions.AfterData.isEmpty())
        arguments << u"--after-data"_s << fOptions.AfterData;
    if (fOptions.Silent)
        arguments << u"--silent"_s;

    // Nobody reads the server's diagnostics while it runs: a file, so a full
    // pipe can never stall it.
    fProcess.setProcessChannelMode(QProcess::SeparateChannels);
    // Sending stderr to a file means an unread pipe cannot fill up and block the child.
    fProcess.setStandardErrorFile(fDir.filePath(u"stderr.txt"_s));
    fProcess.start(Python, arguments);
    if (!fProcess.waitForStarted(10000)) {
        fError = u"cannot start %1: %2"_s.arg(Python, fProcess.errorString());
        return false;
    }
    // The child gets 20 seconds to announce its port.
    const QDeadlineTimer deadline(20000);
    QByteArray output;
    while (!deadline.hasExpired()) {
        // Each wait uses the time left, at least 1 ms. With no data, the loop stops once the
        // process has exited and keeps waiting while it still runs.
        if (!fProcess.waitForReadyRead(static_cast<int>(qMax<qint64>(deadline.remainingTime(), 1)))) {
            if (fProcess.state() != QProcess::Running)
                break;
            continue;
        }
        output += fProcess.readAllStandardOutput();
        // For output "READY 2525\n", the digits between ready+6 and the newline give port 2525.
        // Text that does not parse gives 0, and Start returns false.
        const qsizetype ready = output.indexOf("READY ");
        const qsizetype end = output.indexOf('\n', ready);
        if (ready >= 0 && end > ready) {
            fPort = static_cast<quint16>(output.mid(ready + 6, end - ready - 6).trimmed().toUInt());
            return fPort != 0;
        }
    }
    // The child's stderr is appended to the error message so a failed start can be diagnosed.
    QFile errors(fDir.filePath(u"stderr.txt"_s));
    if (errors.open(QIODevice::ReadOnly))
        output += errors.readAll();
    fError = u"SMTP test server did not start: %1"_s.arg(QString::fromLocal8Bit(output));
    Stop();
    return false;
}

void SmtpTestServer::Stop()
{
    StopServerProcess(fProcess);
}

QList<QJsonObject> SmtpTestServer::Events() const
{
    QList<QJsonObject> events;
    QFile file(fRecordFile);
    if (!file.open(QIODevice::ReadOnly))
        return events;
    // The server writes whole lines; a line still being written is skipped.
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (document.isObject())
            events.append(document.object());
    }
    return events;
}

int SmtpTestServer::Sessions() const
{
    int count = 0;
    // Each "connect" event counts as one session.
    for (const QJsonObject &event : Events()) {
        if (event.value("ev"_L1).toString() == "connect"_L1)
            ++count;
    }
    return count;
}

QList<SmtpTestServer::Mail> SmtpTestServer::Mails() const
{
    QList<Mail> mails;
    for (const QJsonObject &event : Events()) {
        if (event.value("ev"_L1).toString() != "mail"_L1)
            continue;
        Mail mail;
        // "s" is the session number the server gave this mail's connection.
        mail.Session = event.value("s"_L1).toInt();
        mail.From = Bytes(event.value("from"_L1));
        for (const QJsonValue &recipient : event.value("rcpt"_L1).toArray())
            mail.Recipients.append(Bytes(recipient));
        for (const QJsonValue &option : event.value("options"_L1).toArray())
            mail.Options.append(option.toString());
        mail.Content = Bytes(event.value("content"_L1));
        mails.append(mail);
    }
    return mails;
}

QList<SmtpTestServer::AuthAttempt> SmtpTestServer::AuthAttempts() const
{
    QList<AuthAttempt> attempts;
    for (const QJsonObject &event : Events()) {
        if (event.value("ev"_L1).toString() == "auth"_L1)
            attempts.append(
                {event.value("s"_L1).toInt(), event.value("mech"_L1).toString(), event.value("ok"_L1).toBool()});
    }
    return attempts;
}

// Session 0 means the received lines of every session.
QList<QByteArray> SmtpTestServer::Lines(int session) const
{
    QList<QByteArray> lines;
    for (const QJsonObject &event : Events()) {
        if (event.value("ev"_L1).toString() == "in"_L1 && (session == 0 || event.value("s"_L1).toInt() == session))
            lines.append(Bytes(event.value("line"_L1)));
    }
    return lines;
}

bool SmtpTestServer::WaitForClose(int session, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    // The do-while checks at least once even with a timeout of 0, then polls every 20 ms until the
    // deadline.
    do {
        for (const QJsonObject &event : Events()) {
            if (event.value("ev"_L1).toString() == "close"_L1 && event.value("s"_L1).toInt() == session)
                return true;
        }
        QThread::msleep(20);
    } while (!deadline.hasExpired());
    return false;
}

bool SmtpTestServer::MakeCertificate(const QString &dir, QString *certFile, QString *keyFile, const QString &altNames)
{
    *certFile = dir + u"/cert.pem"_s;
    *keyFile = dir + u"/key.pem"_s;
    QProcess openssl;
    // Creates a self-signed RSA certificate for CN localhost, with altNames appended to the
    // subjectAltName extension.
    openssl.start(u"openssl"_s, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-keyout"_s, *keyFile,
                                 u"-out"_s, *certFile, u"-days"_s, u"30"_s, u"-subj"_s, u"/CN=localhost"_s,
                                 u"-addext"_s, u"subjectAltName="_s + altNames});
    // Success needs a normal exit with code 0 within 60 seconds, and both files must exist.
    return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0 &&
           QFile::exists(*certFile) && QFile::exists(*keyFile);
}
