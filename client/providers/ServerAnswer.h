#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcServerAnswer)

// What an HTTP server answered, made fit for a message to the user: an
// error page may be megabytes of HTML with scripts in it, so a message only
// ever quotes its text (tags dropped, white space folded) up to MaxQuoted
// characters, with the status and the content type. The whole answer goes
// to the debug log ("pagora.server.answer"), never to a message.
class TServerAnswer
{
public:
    static constexpr qsizetype MaxQuoted = 300;

    // The answer's readable text, cut to MaxQuoted characters ("…" marks a
    // cut). Markup is dropped as tags, not parsed: the text is only quoted.
    static QString Quote(const QByteArray &body);
    // A text the server gave (a JSON error message, a SOAP fault string),
    // folded and cut the same way.
    static QString QuoteText(const QString &text);
    // "status 200, text/html: quoted text"; parts that are missing are left
    // out. Logs the whole answer under `what`.
    static QString Describe(const char *what, int status, const QByteArray &contentType, const QByteArray &body);
    // The whole answer to the debug log only.
    static void Log(const char *what, int status, const QByteArray &contentType, const QByteArray &body);
};
