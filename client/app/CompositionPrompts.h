#pragma once

#include <QString>

class TSendSummary;

// The questions a send asks its user on the way, answered by the window (or
// by a script standing in for the user).
class ICompositionPrompts
{
public:
    enum class TBatchChoice { Send, RemoveDuplicatesAndSend, GoBack };

    virtual ~ICompositionPrompts() = default;

    // A check refused the message: says why; the send stops.
    virtual void Warn(const QString &text) = 0;
    // A yes-or-no question; no stops the send.
    virtual bool Ask(const QString &question) = 0;
    // The summary of a batch (or of a number nobody can be reached at).
    virtual TBatchChoice ChooseBatch(const TSendSummary &summary) = 0;
};
