/*
 * Sets up a libcurl handle's proxy from the user's text fields. An empty host clears the proxy.
 * Otherwise the port is checked, an http address is built from host and port and set, CONNECT
 * tunnelling is turned on, and credentials are added only when either one is given. On an error
 * the function returns before touching the proxy options.
 */
#include "providers/CurlProxy.h"

#include <QUrl>

using namespace Qt::Literals::StringLiterals;

QString CurlTunnelProxy(CURL *curl, const QString &host, const QString &port, const QString &login,
                        const QString &password)
{
    // libcurl copies string options: the texts need not outlive this call.
    if (host.trimmed().isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        return {};
    }
    bool ok = true;
    // An empty port gives 80, " 8080 " gives 8080, and both "abc" (ok false) and "70000" (out of
    // range) give the port error.
    const int number = port.trimmed().isEmpty() ? 80 : port.trimmed().toInt(&ok);
    if (!ok || number <= 0 || number > 65535)
        return u"invalid proxy port"_s;
    QUrl address;
    address.setScheme(u"http"_s);
    address.setHost(host.trimmed());
    address.setPort(number);
    if (!address.isValid() || address.host().isEmpty())
        return u"invalid proxy address"_s;
    curl_easy_setopt(curl, CURLOPT_PROXY, address.toEncoded().constData());
    curl_easy_setopt(curl, CURLOPT_HTTPPROXYTUNNEL, 1L);
    if (!login.isEmpty() || !password.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, login.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, password.toUtf8().constData());
        // As the HTTP requests: an NTLM-only proxy is common in offices.
        curl_easy_setopt(curl, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_BASIC | CURLAUTH_NTLM));
    }
    return {};
}
