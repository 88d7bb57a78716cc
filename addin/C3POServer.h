#pragma once

#include "AddinModule.h"

#include "automation/DispatchObject.h"

// The object the host creates for each data type it works with: it hands
// out the factories and takes the host's dispatch manager.
class C3POServer : public TDispatchObject
{
public:
    C3POServer();

private:
    TModuleObjectCount fCount;
};
