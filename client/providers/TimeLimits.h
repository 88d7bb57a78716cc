#pragma once

#include <QString>
#include <QtGlobal>

// How long the network may hold a provider. Every HTTP request has a total
// limit (RequestMs), however slowly the server trickles its answer; a whole
// provider call, with its tries and the waits between them, has a budget
// (CallMs) that whoever runs the call opens around it on its thread. A
// request inside a call gets what is left of the budget at most. The
// environment variables PAGORA_REQUEST_LIMIT_MS and PAGORA_CALL_LIMIT_MS
// shorten both for tests of the whole program.
class TTimeLimits
{
public:
    TTimeLimits() = delete;

    static constexpr int DefaultRequestMs = 60000;
    static constexpr int DefaultCallMs = 120000;

    static int RequestMs();
    static int CallMs();

    // The budget of the call running on this thread; a scope inside another
    // keeps the earlier end.
    class CallScope
    {
    public:
        explicit CallScope(int milliseconds);
        ~CallScope();
        CallScope(const CallScope &) = delete;
        CallScope &operator=(const CallScope &) = delete;

    private:
        qint64 fPreviousEnd;
        int fPreviousLength;
    };

    // What is left of the call's budget (0 once spent); -1 outside a call.
    static qint64 CallRemainingMs();
    // The total limit of one request: `requestMs`, cut to what is left of
    // the call; 0 when the call's budget is spent.
    static int RequestLimitMs(int requestMs);
    // Whether a wait of `seconds` before the next try still leaves time for
    // it within the call's budget.
    static bool CallHasTimeFor(int seconds);

    // "no complete answer within N s from HOST", rounded up to seconds: the
    // call's limit when its budget cut the request's (`limitMs`, what
    // RequestLimitMs gave, below `requestMs`), else `requestMs`.
    static QString NoAnswerMessage(int requestMs, int limitMs, const QString &url);
};
