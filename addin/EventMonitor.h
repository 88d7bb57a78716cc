#pragma once

#include "AddinModule.h"

#include "automation/DispatchObject.h"

// The add-in registers for no events: Notify accepts anything and does nothing.
class EventMonitor : public TDispatchObject
{
public:
    EventMonitor();

private:
    TModuleObjectCount fCount;
};
