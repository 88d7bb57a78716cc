#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Our own tinyproxy instance on a free loopback port, with its own config in
// a temporary folder: an HTTP proxy that tunnels CONNECT to one port, with
// Basic credentials when a user is given.
class TinyProxy
{
public:
    TinyProxy(quint16 connectPort, const QString &user = {}, const QString &password = {});
    ~TinyProxy();
    TinyProxy(const TinyProxy &) = delete;
    TinyProxy &operator=(const TinyProxy &) = delete;

    // Starts the proxy and waits (bounded) until it accepts connections.
    bool Start();
    QString Error() const { return fError; }
    quint16 Port() const { return fPort; }
    // The proxy's log: one "CONNECT" line per tunnel it was asked for.
    QString Log() const;

private:
    bool StartOn(quint16 port);
    void Stop();

    quint16 fConnectPort;
    QString fUser;
    QString fPassword;
    QTemporaryDir fDir;
    QProcess fProcess;
    quint16 fPort = 0;
    QString fError;
};
