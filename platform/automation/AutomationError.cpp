/*
 * Builds the translated messages for the failures the automation layer raises itself, each filling
 * its one placeholder with arg() from the identifier or member it names.
 */
#include "automation/AutomationError.h"

#include <QCoreApplication>

// In the client's one context "Pagora", so its catalogue translates these too.

QString EAutomationError::ClassNotRegisteredMessage(const QString &programId)
{
    // The identifier appears as the caller wrote it, not case-folded, although lookups ignore
    // letter case.
    return QCoreApplication::translate("Pagora", "No program on this computer provides the automation object \"%1\".")
        .arg(programId);
}

QString EAutomationError::UnknownMemberMessage(const QString &member)
{
    return QCoreApplication::translate("Pagora", "The automation object has no member \"%1\".").arg(member);
}

QString EAutomationError::ReadOnlyMemberMessage(const QString &member)
{
    return QCoreApplication::translate("Pagora", "The member \"%1\" of the automation object cannot be written.")
        .arg(member);
}

QString EAutomationError::ObjectRequiredMessage(const QString &member)
{
    return QCoreApplication::translate("Pagora",
                                       "The member \"%1\" was used on an automation value that holds no object.")
        .arg(member);
}

QString EAutomationError::TypeMismatchMessage()
{
    // Takes no argument because the To...() conversions that raise it know only the value, not the
    // member it came from.
    return QCoreApplication::translate("Pagora", "An automation value has the wrong type.");
}
