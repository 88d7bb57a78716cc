/*
 * Reads the request and call limits, each of which the environment can override. The call budget
 * is kept per thread as an absolute end time on the steady clock. Nested CallScopes can only
 * shorten that budget, and each scope restores the previous end when it is destroyed. Request
 * limits are clipped to what is left of the budget, and the error text names whichever limit
 * applied.
 */
#include "providers/TimeLimits.h"

#include "common/Pagora.h"

#include <QUrl>

#include <algorithm>
#include <chrono>

namespace {

// The end of the current call's budget on the steady clock (ms); 0 outside
// a call.
thread_local qint64 tCallEnd = 0;
// The length in ms of the scope that set tCallEnd, kept so that NoAnswerMessage can name it.
thread_local int tCallLength = 0;

qint64 Now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int PositiveFromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    // "5000" gives 5000, while "0", "-3", "abc" or an unset variable give the fallback.
    return ok && value > 0 ? value : fallback;
}

} // namespace

int TTimeLimits::RequestMs()
{
    return PositiveFromEnvironment("PAGORA_REQUEST_LIMIT_MS", DefaultRequestMs);
}

int TTimeLimits::CallMs()
{
    return PositiveFromEnvironment("PAGORA_CALL_LIMIT_MS", DefaultCallMs);
}

TTimeLimits::CallScope::CallScope(int milliseconds) : fPreviousEnd(tCallEnd), fPreviousLength(tCallLength)
{
    const qint64 end = Now() + std::max(milliseconds, 0);
    // If an outer scope ends at 120000, an inner 60000 opened at 100000 would end at 160000, so it
    // is ignored and the outer length stays.
    if (tCallEnd == 0 || end < tCallEnd) {
        tCallEnd = end;
        tCallLength = std::max(milliseconds, 0);
    }
}

TTimeLimits::CallScope::~CallScope()
{
    tCallEnd = fPreviousEnd;
    tCallLength = fPreviousLength;
}

qint64 TTimeLimits::CallRemainingMs()
{
    if (tCallEnd == 0)
        return -1;
    // The value is clamped so that a spent budget reads 0, keeping -1 to mean "outside a call".
    return std::max<qint64>(tCallEnd - Now(), 0);
}

int TTimeLimits::RequestLimitMs(int requestMs)
{
    const qint64 remaining = CallRemainingMs();
    const int own = std::max(requestMs, 1);
    // A requestMs of 60000 with 20000 ms left gives 20000, and a requestMs of 0 becomes 1.
    return remaining < 0 ? own : static_cast<int>(std::min<qint64>(own, remaining));
}

bool TTimeLimits::CallHasTimeFor(int seconds)
{
    const qint64 remaining = CallRemainingMs();
    // A 30 s wait with 25000 ms left gives false, because the wait alone would use up the budget.
    return remaining < 0 || static_cast<qint64>(std::max(seconds, 0)) * 1000 < remaining;
}

QString TTimeLimits::NoAnswerMessage(int requestMs, int limitMs, const QString &url)
{
    // Asking the clock again here could find a little budget left after the
    // transfer was cut at its end, and name the wrong limit.
    limitMs = limitMs < requestMs ? tCallLength : requestMs;
    const QString host = QUrl(url.trimmed()).host();
    // Rounds up, so 60001 ms shows as 61 s. When the URL has no parsable host, the trimmed URL
    // itself is shown.
    return Pagora::tr("no complete answer within %1 s from %2")
        .arg(QString::number((std::max(limitMs, 0) + 999) / 1000), host.isEmpty() ? url.trimmed() : host);
}
