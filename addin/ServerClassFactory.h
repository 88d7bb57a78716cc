#pragma once

#include "AddinModule.h"

#include "automation/InprocServer.h"

#include <atomic>

// The class object of the server: any number of servers, one per call.
class ServerClassFactory final : public IAutomationClassFactory
{
public:
    THResult CreateInstance(TAutomationObjectPtr &object) override;
    THResult LockServer(bool lock) override;
    void Release() override;

private:
    ~ServerClassFactory() = default;

    std::atomic<int> fReferences{1};
    TModuleObjectCount fCount;
};
