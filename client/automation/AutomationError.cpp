/*
 * Builds the translated messages for automation errors. Each one fills the given program ID or
 * member name into a Pagora text, and one takes no argument.
 */
#include "automation/AutomationError.h"

#include "common/Pagora.h"

// The program ID is inserted as given, between quotes.
QString EAutomationError::ClassNotRegisteredMessage(const QString &programId)
{
    return Pagora::tr("No program on this computer provides the automation object \"%1\".").arg(programId);
}

QString EAutomationError::UnknownMemberMessage(const QString &member)
{
    return Pagora::tr("The automation object has no member \"%1\".").arg(member);
}

QString EAutomationError::ReadOnlyMemberMessage(const QString &member)
{
    return Pagora::tr("The member \"%1\" of the automation object cannot be written.").arg(member);
}

QString EAutomationError::ObjectRequiredMessage(const QString &member)
{
    return Pagora::tr("The member \"%1\" was used on an automation value that holds no object.").arg(member);
}

QString EAutomationError::TypeMismatchMessage()
{
    return Pagora::tr("An automation value has the wrong type.");
}
