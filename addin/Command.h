#pragma once

#include "AddinModule.h"

#include "automation/DispatchObject.h"

// A command the add-in put into the host's menus or toolbar; the host runs it
// through Execute.
class Command : public TDispatchObject
{
public:
    // What the command does; the values are the host-visible identifiers.
    enum Id : qint32 {
        kNone = -1,
        kSendSMS = 0,    // "Send SMS to %s": answer the person of the selected mail
        kNewSMS = 1,     // "New SMS": an empty composition window
        kSendAnswer = 3, // "Send answer to %s": answer the number of an incoming SMS
    };

    explicit Command(qint32 id);

    void SetPrompts(const QString &longPrompt, const QString &toolTip);
    // Starts the client for this command. Errors reading the host's objects
    // go back to the host; a client that cannot be started is reported in a box.
    void Execute();

private:
    qint32 m_nCmd;
    QString LongPrmt;
    QString ToolTp;
    TAutomationValue BaseCommand; // never set
    TModuleObjectCount fCount;
};
