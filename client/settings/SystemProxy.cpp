#include "settings/SystemProxy.h"

using namespace Qt::Literals::StringLiterals;

TProxyData ParseProxyList(const QString &proxyList)
{
    TProxyData data;
    QString text = proxyList.trimmed();
    if (text.isEmpty())
        return data;
    data.proxyEnabled = true;

    const qsizetype http = text.indexOf("http="_L1, 0, Qt::CaseInsensitive);
    if (http >= 0) {
        text = text.mid(http + 5);
        const qsizetype semicolon = text.indexOf(u';');
        if (semicolon >= 0)
            text.truncate(semicolon);
    }
    // A proxy URL: drop the scheme, the credentials and any path.
    const qsizetype scheme = text.indexOf("://"_L1);
    if (scheme >= 0)
        text = text.mid(scheme + 3);
    const qsizetype at = text.lastIndexOf(u'@');
    if (at >= 0)
        text = text.mid(at + 1);
    const qsizetype slash = text.indexOf(u'/');
    if (slash >= 0)
        text.truncate(slash);

    data.proxyServer = text;
    const qsizetype colon = text.indexOf(u':');
    if (colon >= 0) {
        bool ok = false;
        const int port = text.mid(colon + 1).toInt(&ok);
        data.proxyPort = ok ? port : 0;
        data.proxyServer = text.left(colon);
    }
    return data;
}

TProxyData ReadSystemProxy()
{
    QString list = qEnvironmentVariable("http_proxy");
    if (list.isEmpty())
        list = qEnvironmentVariable("HTTP_PROXY");
    return ParseProxyList(list);
}
