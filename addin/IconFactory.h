#pragma once

#include "AddinModule.h"

#include "automation/DispatchObject.h"

// The icons of the gateway's message classes in the host's mailboxes.
class IconFactory : public TDispatchObject
{
public:
    IconFactory();

    // The index of the closed and the open icon of `objClass` in the icon
    // file (compared without regard to case); -1 for a class of others.
    static int IconIndex(const QString &objClass);

private:
    TModuleObjectCount fCount;
};
