#pragma once

#include "automation/AutomationValue.h"

// What the add-in keeps for the whole process: how many of its objects and
// locks are alive (the host may unload the library when none are), and the
// host's dispatch manager handed over by the server's Init. The host calls
// the add-in on its user-interface thread only.
class AddinModule
{
public:
    AddinModule() = delete;

    static bool CanUnload();
    static void Lock(bool lock);

    // Empty before Init and after DeInit; the latest Init wins.
    static TAutomationValue DispatchManager();
    static void SetDispatchManager(const TAutomationValue &manager);
};

// Counts an object of the add-in for its lifetime: a member of each class.
class TModuleObjectCount
{
public:
    TModuleObjectCount();
    ~TModuleObjectCount();
    TModuleObjectCount(const TModuleObjectCount &) = delete;
    TModuleObjectCount &operator=(const TModuleObjectCount &) = delete;
};
