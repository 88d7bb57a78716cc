/*
 * Wraps an HTTP client for Microsoft Graph. Every request goes through Perform, which adds the
 * bearer token from the token source, renews it once on a 401 and retries throttled answers with a
 * bounded wait. UrlOf and RequireGraphServer keep absolute addresses, such as next-page links, on
 * the configured Graph scheme, host and port, because the token travels with each request.
 * GetAllPages chains Perform along the next links, guarding against loops and reporting progress.
 */
#include "providers/microsoft/GraphClient.h"

#include "common/Pagora.h"
#include "providers/Cancellation.h"
#include "providers/OperationProgress.h"
#include "providers/ServerAnswer.h"
#include "providers/TimeLimits.h"
#include "providers/oauth/BearerToken.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QUrl>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// A Retry-After longer than this many seconds is shortened to it.
constexpr int kMaxRetryAfterSeconds = 60;
// The most pages one collection read may take; going past it is reported like a repeated link.
constexpr int kMaxPages = 10000;

bool IsThrottling(int status)
{
    return status == 429 || status == 503;
}

int DefaultPort(const QUrl &url)
{
    return url.port(url.scheme().compare("https"_L1, Qt::CaseInsensitive) == 0 ? 443 : 80);
}

} // namespace

TGraphClient::TGraphClient(const QString &graphUrl, const THttpProxy &proxy, TTokenSource tokens)
    : Sleep(TCancellation::SleepUnlessCancelled), fGraphUrl(graphUrl), fProxy(proxy), fTokens(std::move(tokens))
{
}

QString TGraphClient::ErrorMessage(int status, const QByteArray &body)
{
    // Reads {"error":{"message":...}}; a body that is not in this form gives an empty message, and
    // the quoted raw body is shown instead.
    const QJsonObject error = QJsonDocument::fromJson(body).object().value("error"_L1).toObject();
    QString message = TServerAnswer::QuoteText(error.value("message"_L1).toString());
    if (message.isEmpty())
        message = TServerAnswer::Quote(body);
    return Pagora::tr("Microsoft 365 refused the request (%1): %2").arg(QString::number(status), message);
}

QString TGraphClient::UrlOf(const QString &path) const
{
    if (path.startsWith("https://"_L1, Qt::CaseInsensitive) || path.startsWith("http://"_L1, Qt::CaseInsensitive)) {
        RequireGraphServer(path);
        return path;
    }
    return fGraphUrl + path;
}

void TGraphClient::RequireGraphServer(const QString &url) const
{
    const QUrl link(url);
    const QUrl graph(fGraphUrl);
    // Scheme and host compare without regard to case; the thrown message names only the foreign
    // host.
    if (link.scheme().compare(graph.scheme(), Qt::CaseInsensitive) != 0 ||
        link.host().compare(graph.host(), Qt::CaseInsensitive) != 0 || DefaultPort(link) != DefaultPort(graph))
        throw Exception(Pagora::tr("Microsoft 365 points to another server: %1").arg(link.host()));
}

QByteArray TGraphClient::Get(const QString &path, const THttpClient::THeaders &headers)
{
    return Perform(UrlOf(path), headers, nullptr).Body;
}

QByteArray TGraphClient::PostJson(const QString &path, const QByteArray &json)
{
    return Perform(UrlOf(path), {}, &json).Body;
}

void TGraphClient::PostJsonAccepted(const QString &path, const QByteArray &json)
{
    const TAnswer answer = Perform(UrlOf(path), {}, &json);
    // A portal or a proxy in the way answers 200 with a page of its own; a
    // cut connection leaves a partial answer. Neither means Graph took it.
    if (answer.Status == 202 && answer.Body.isEmpty())
        return;
    throw Exception(Pagora::tr("Microsoft 365 did not accept the message (%1).")
                        .arg(TServerAnswer::Describe("Graph", answer.Status, answer.ContentType, answer.Body)));
}

TGraphClient::TAnswer TGraphClient::Perform(const QString &url, const THttpClient::THeaders &headers,
                                            const QByteArray *json)
{
    THttpClient http(fProxy);
    bool renewed = false;
    QString token = fTokens(false);
    for (int attempt = 1;;) {
        // The headers are rebuilt each round, so a renewed token replaces the old one instead of
        // adding a second Authorization header.
        THttpClient::THeaders all = headers;
        all.append(TBearerToken::AuthorizationHeader(token));
        try {
            TAnswer answer;
            answer.Body = json ? http.Post(url, all, *json, "application/json") : http.Get(url, all);
            answer.Status = http.LastStatus();
            answer.ContentType = http.LastContentType();
            return answer;
        } catch (const EOAuthHttpError &e) {
            // A 401 renews the token once without using up a try; a second 401 is not throttling,
            // so it throws.
            if (e.Status() == 401 && !renewed) {
                renewed = true;
                token = fTokens(true);
                continue;
            }
            if (!IsThrottling(e.Status()) || attempt >= MaxTries)
                throw Exception(ErrorMessage(e.Status(), e.Body()));
            // Trace without Retry-After: try 1 waits 1 s, try 2 waits 2 s, and try 3 reaches
            // MaxTries and throws. A Retry-After of 120 waits 60.
            const int wait = e.RetryAfterSeconds() >= 0 ? std::min(e.RetryAfterSeconds(), kMaxRetryAfterSeconds)
                                                        : 1 << (attempt - 1);
            // The wait counts against the call's budget: no time left for it
            // ends the call now.
            if (!TTimeLimits::CallHasTimeFor(wait))
                throw Exception(ErrorMessage(e.Status(), e.Body()));
            // A null Sleep skips the wait and retries at once.
            if (Sleep)
                Sleep(wait);
            ++attempt;
        }
    }
}

QList<QJsonObject> TGraphClient::GetAllPages(const QString &path, const THttpClient::THeaders &headers)
{
    QList<QJsonObject> items;
    QString url = UrlOf(path);
    QSet<QString> seen;
    qint64 total = -1; // "@odata.count" comes with the first page only
    for (int page = 0;; ++page) {
        // A link seen before means the pages are cycling; without this check the loop would never
        // end.
        if (page >= kMaxPages || seen.contains(url))
            throw Exception(Pagora::tr("Microsoft 365 keeps giving pages it has given already."));
        seen.insert(url);
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(Perform(url, headers, nullptr).Body, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            throw Exception(Pagora::tr("Microsoft 365 gave an answer that is not JSON."));
        const QJsonObject object = document.object();
        const QJsonValue list = object.value("value"_L1);
        // A page without "value" adds nothing but its next link is still followed; a "value" that
        // is not an array is rejected.
        if (!list.isUndefined() && !list.isArray())
            throw Exception(Pagora::tr("Microsoft 365 gave an answer that Pagora cannot read."));
        for (const QJsonValue &value : list.toArray())
            items.append(value.toObject());
        const QJsonValue count = object.value("@odata.count"_L1);
        if (count.isDouble())
            total = count.toInteger(total);
        // Progress counts the items gathered so far; the total stays -1 when no page carried a
        // count.
        TOperationProgress::Report(items.size(), total);
        const QString next = object.value("@odata.nextLink"_L1).toString();
        if (next.isEmpty())
            return items;
        // Checked before the link is followed, because the next request carries the token.
        RequireGraphServer(next);
        url = next;
        // Cancellation is checked only when another page follows, so a read that has finished is
        // always returned.
        if (TCancellation::Requested())
            throw Exception(Pagora::tr("The operation was cancelled."));
    }
}
