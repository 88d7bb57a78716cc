#pragma once

#include <QString>

#include <optional>

// What this process learnt about SMTP servers from the connections it made
// without implicit TLS: whether a log-in to a server goes in clear text (its
// EHLO answer listed AUTH but no STARTTLS, or it refused STARTTLS). Sessions
// note it on the worker as they read the answer; the settings window and the
// send command read it to warn, so nobody opens a connection just to ask.
class TSMTPServerNotes
{
public:
    // Unknown until a connection to that server read its EHLO answer.
    static std::optional<bool> LogInInClear(const QString &host, const QString &port);
    static void NoteLogInInClear(const QString &host, const QString &port, bool clear);
};
