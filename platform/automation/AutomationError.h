#pragma once

#include "base/Exception.h"

#include <QString>

// An automation call that failed: an unknown program identifier or member, a
// value of the wrong kind, or an error raised by the object itself. It is
// the program's own Exception, so a failed call reaches the user with a
// readable message like any other error.
class EAutomationError : public Exception
{
public:
    using Exception::Exception;

    // The texts of the layer's own failures, translated.
    static QString ClassNotRegisteredMessage(const QString &programId);
    static QString UnknownMemberMessage(const QString &member);
    static QString ReadOnlyMemberMessage(const QString &member);
    static QString ObjectRequiredMessage(const QString &member);
    static QString TypeMismatchMessage();
};
