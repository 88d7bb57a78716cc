#pragma once

#include <QString>

struct TProxyData
{
    bool proxyEnabled = false;
    QString proxyServer;
    qint32 proxyPort = 0;
};

// Splits a proxy list as the system gives it: "host:port", an
// "http=host:port;https=..." list, or a proxy URL such as
// "http://user:password@host:port/".
TProxyData ParseProxyList(const QString &proxyList);

// The system proxy: here the http_proxy (or HTTP_PROXY) environment variable.
TProxyData ReadSystemProxy();
