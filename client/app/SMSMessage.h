#pragma once

#include <QString>

// Counts a message text the way the gateway bills it: UTF-16 code units, a
// line break as CR and LF. A text whose every code is at most 255 fits 160
// characters in one SMS and 153 in each part of a longer one; any code above
// 255 switches to 70 and 67. There is no upper bound.
class TSMSMessage
{
public:
    explicit TSMSMessage(const QString &text = {});

    const QString &Text() const { return gText; }
    void SetText(const QString &text);

    int CountSMS() const { return gCountSMS; }
    int CountChars() const { return gCountChars; }
    int MaxCharsInMessage() const { return gMaxCharsInMessage; }

private:
    void Count();

    QString gText;
    int gCountSMS = 1;
    int gMaxCharsInMessage = 160;
    int gCountChars = 0;
};
