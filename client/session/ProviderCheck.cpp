/*
 * Helpers shared by the providers' connection checks: OneLine flattens a multi-line message into
 * one line, ProxyProblem turns unusable proxy settings into a failed outcome, and WebEndpoint
 * derives the server that the dns, tcp and tls steps probe from a web address.
 */
#include "session/ProviderCheck.h"

#include "common/Pagora.h"
#include "settings/ApplicationSettings.h"
#include "settings/SettingsValidation.h"

#include <QRegularExpression>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

QString ProviderCheckTexts::OneLine(const QString &text)
{
    QString line;
    // Splits on runs of CR and LF, drops empty pieces, and collapses the blanks inside each piece.
    for (QString part : text.split(QRegularExpression(u"[\\r\\n]+"_s), Qt::SkipEmptyParts)) {
        part = part.simplified();
        if (part.isEmpty())
            continue;
        if (!line.isEmpty())
            line += QStringView(u".:;!?").contains(line.back()) ? u" "_s : u"; "_s;
        line += part;
    }
    return line;
}

std::optional<TCheckOutcome> ProviderCheckTexts::ProxyProblem(const THttpProxy &proxy)
{
    if (!TApplicationSettings::GetProxyEnable())
        return std::nullopt;
    if (proxy.Host.trimmed().isEmpty())
        return TCheckOutcome::Failed(
            Pagora::tr("The proxy is switched on but its server is not set: enter it in Settings or switch the "
                       "proxy off."));
    // An empty port passes; only a port that was filled in must be valid.
    if (!proxy.Port.trimmed().isEmpty() && !TSettingsValidation::IsValidPort(proxy.Port.trimmed()))
        return TCheckOutcome::Failed(
            Pagora::tr("The proxy port \"%1\" is not a number from 1 to 65535: correct it in Settings.")
                .arg(proxy.Port));
    return std::nullopt;
}

TEndpoint ProviderCheckTexts::WebEndpoint(const QString &url, const THttpProxy &proxy)
{
    const QUrl address(url.trimmed());
    TEndpoint endpoint;
    const bool plain = address.scheme().compare("http"_L1, Qt::CaseInsensitive) == 0;
    endpoint.Host = address.host();
    endpoint.Port = address.port(plain ? 80 : 443);
    endpoint.Tls = plain ? TTlsKind::None : TTlsKind::Https;
    endpoint.Proxy = proxy;
    endpoint.LogsIn = true;
    return endpoint;
}
