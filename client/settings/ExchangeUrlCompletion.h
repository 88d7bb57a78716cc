#pragma once

#include <QString>

// Completes an Exchange Web Services address while the user types it:
// "https://" goes in front of a host as soon as it has a dot (unless the user
// writes a scheme), and "EWS/Exchange.asmx" follows the "/" typed after the
// host, selected, so that typing on replaces it.
class TExchangeUrlCompletion
{
public:
    TExchangeUrlCompletion() = delete;

    struct Result
    {
        bool Changed = false; // Text differs from the edit's text
        QString Text;
        int SelectionStart = -1; // with SelectionLength: the part to select
        int SelectionLength = 0; // 0: put the caret at the end of Text
    };

    // `previousText`: the edit's text before the user's edit; `text`: after
    // it. An edit that made the text shorter is a deletion and is never
    // completed, so that the user can take a completion back with Backspace.
    static Result Complete(const QString &previousText, const QString &text);

    static constexpr QStringView ServicePath = u"EWS/Exchange.asmx";
};
