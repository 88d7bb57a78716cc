#pragma once

#include "AddinModule.h"

#include "automation/DispatchObject.h"

// Puts the add-in's commands into the host's context menus and toolbar.
class CommandFactory : public TDispatchObject
{
public:
    // Makes the client's program folder the current folder and the host's
    // interface language the add-in's.
    CommandFactory();

    // "Send SMS to %s" for any mail, and "Send answer to %s" for an incoming
    // SMS, each once per menu.
    static void CustomizeContextMenu(const QString &context, const TAutomationValue &menu);
    // "New SMS" on the main window's toolbar.
    static void CustomizeToolBar(const QString &context, const TAutomationValue &toolbar);

private:
    TModuleObjectCount fCount;
};
