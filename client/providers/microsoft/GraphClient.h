#pragma once

#include "providers/oauth/HttpClient.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

// Requests to Microsoft Graph with the signed-in user's token: JSON in and
// out, throttling answered (429 and 503 wait for Retry-After seconds, or 1 s
// then 2 s without one; at most MaxTries tries, and none whose wait the
// call's budget has no time for), and an access token the
// service no longer accepts (401) renewed once per request. Collections are
// read page by page along "@odata.nextLink", which must stay on the Graph
// server: the token goes with every page. Failures throw Exception with
// Graph's own message.
class TGraphClient
{
public:
    // The access token to present; `renew` asks for a new one because the
    // last was refused.
    using TTokenSource = std::function<QString(bool renew)>;

    TGraphClient(const QString &graphUrl, const THttpProxy &proxy, TTokenSource tokens);

    static constexpr int MaxTries = 3;
    // How a wait between tries is spent; tests shorten it.
    std::function<void(int seconds)> Sleep;

    // `path` below the Graph address ("/me/contacts?..."), or a whole
    // address on the Graph server.
    QByteArray Get(const QString &path, const THttpClient::THeaders &headers = {});
    QByteArray PostJson(const QString &path, const QByteArray &json);
    // A request Graph accepts with 202 and no body (sendMail): any other
    // answer, another 2xx included, throws with the status, the content type
    // and the start of the answer's text.
    void PostJsonAccepted(const QString &path, const QByteArray &json);
    // The "value" arrays of every page, in order. TOperationProgress hears
    // how many were read (and "@odata.count" when the service gave it);
    // TCancellation stops between pages.
    QList<QJsonObject> GetAllPages(const QString &path, const THttpClient::THeaders &headers = {});

    // Graph's message from an error answer, else the body; translated frame.
    static QString ErrorMessage(int status, const QByteArray &body);

private:
    QString UrlOf(const QString &path) const;
    void RequireGraphServer(const QString &url) const;
    struct TAnswer
    {
        int Status = 0;
        QByteArray ContentType;
        QByteArray Body;
    };
    TAnswer Perform(const QString &url, const THttpClient::THeaders &headers, const QByteArray *json);

    QString fGraphUrl;
    THttpProxy fProxy;
    TTokenSource fTokens;
};
