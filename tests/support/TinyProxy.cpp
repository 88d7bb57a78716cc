/*
 * Runs a private tinyproxy for a test. Start picks a free loopback port and calls StartOn, which
 * writes a config into the temporary folder, launches tinyproxy in the foreground and polls until
 * the port accepts connections. A failed attempt is stopped and retried on a new port, up to three
 * times. Log reads the file the config names.
 */
#include "support/TinyProxy.h"

#include "support/ServerProcess.h"

#include "support/LoopbackSockets.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

TinyProxy::TinyProxy(quint16 connectPort, const QString &user, const QString &password)
    : fConnectPort(connectPort), fUser(user), fPassword(password)
{
}

TinyProxy::~TinyProxy()
{
    Stop();
}

bool TinyProxy::Start()
{
    // The port is chosen before tinyproxy binds it; another process may take
    // it in between, so try a few.
    for (int tries = 0; tries < 3; ++tries) {
        const quint16 port = FreeLoopbackPort();
        if (port != 0 && StartOn(port))
            return true;
        // Ends a process left from the failed attempt before fProcess is started again on another
        // port.
        Stop();
    }
    return false;
}

bool TinyProxy::StartOn(quint16 port)
{
    const QString config = fDir.filePath(u"tinyproxy.conf"_s);
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fError = u"cannot write %1"_s.arg(config);
        return false;
    }
    // Listens and allows clients on loopback only, and tunnels CONNECT only to fConnectPort; for
    // connectPort 2525 the line reads "ConnectPort 2525". LogLevel Connect makes each tunnel
    // request show up in the log.
    QByteArray text = "Port " + QByteArray::number(port) +
                      "\n"
                      "Listen 127.0.0.1\n"
                      "Timeout 30\n"
                      "MaxClients 20\n"
                      "Allow 127.0.0.1\n"
                      "ConnectPort " +
                      QByteArray::number(fConnectPort) +
                      "\n"
                      "LogLevel Connect\n"
                      "LogFile \"" +
                      fDir.filePath(u"tinyproxy.log"_s).toLocal8Bit() + "\"\n";
    // Without a user no BasicAuth line is written, so the proxy asks for no credentials.
    if (!fUser.isEmpty())
        text += "BasicAuth " + fUser.toUtf8() + ' ' + fPassword.toUtf8() + '\n';
    file.write(text);
    file.close();

    // Its console output goes to a file: nobody reads a pipe while it runs.
    fProcess.setProcessChannelMode(QProcess::MergedChannels);
    fProcess.setStandardOutputFile(fDir.filePath(u"tinyproxy.out"_s));
    // With -d tinyproxy stays in the foreground, so fProcess tracks the real server and Stop can
    // end it.
    fProcess.start(u"tinyproxy"_s, {u"-d"_s, u"-c"_s, config});
    if (!fProcess.waitForStarted(10000)) {
        fError = u"cannot start tinyproxy: %1"_s.arg(fProcess.errorString());
        return false;
    }
    const QDeadlineTimer deadline(10000);
    // Also stops waiting once tinyproxy exits, for example when the port was taken, instead of
    // polling for the full ten seconds.
    while (!deadline.hasExpired() && fProcess.state() == QProcess::Running) {
        if (LoopbackPortAccepts(port)) {
            fPort = port;
            return true;
        }
        QThread::msleep(20);
    }
    // The captured console output usually says why tinyproxy stopped.
    QFile output(fDir.filePath(u"tinyproxy.out"_s));
    fError = u"tinyproxy did not start: %1"_s.arg(
        output.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(output.readAll()) : QString());
    return false;
}

void TinyProxy::Stop()
{
    StopServerProcess(fProcess);
}

QString TinyProxy::Log() const
{
    // Returns an empty string when the log file does not exist yet.
    QFile file(fDir.filePath(u"tinyproxy.log"_s));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
