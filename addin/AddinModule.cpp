/*
 * Keeps the process-wide counts of live add-in objects and server locks, which CanUnload reads,
 * and one shared dispatch manager value that SetDispatchManager replaces and DispatchManager hands
 * out by value.
 */
#include "AddinModule.h"

#include <atomic>

namespace {

std::atomic<int> gObjects{0};
std::atomic<int> gLocks{0};

TAutomationValue &Manager()
{
    static TAutomationValue manager;
    return manager;
}

} // namespace

bool AddinModule::CanUnload()
{
    return gObjects.load() == 0 && gLocks.load() == 0;
}

void AddinModule::Lock(bool lock)
{
    gLocks += lock ? 1 : -1;
}

TAutomationValue AddinModule::DispatchManager()
{
    return Manager();
}

void AddinModule::SetDispatchManager(const TAutomationValue &manager)
{
    Manager() = manager;
}

TModuleObjectCount::TModuleObjectCount()
{
    ++gObjects;
}

TModuleObjectCount::~TModuleObjectCount()
{
    --gObjects;
}
