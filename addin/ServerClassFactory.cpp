/*
 * Creates a new C3POServer for each CreateInstance, passes lock requests to the module count, and
 * deletes itself when Release drops its reference count, which starts at one, to zero.
 */
#include "ServerClassFactory.h"

#include "C3POServer.h"

#include <new>

THResult ServerClassFactory::CreateInstance(TAutomationObjectPtr &object)
{
    try {
        object = std::make_shared<C3POServer>();
        return HResult::Ok;
    } catch (const std::bad_alloc &) {
        return HResult::Fail;
    }
}

THResult ServerClassFactory::LockServer(bool lock)
{
    AddinModule::Lock(lock);
    return HResult::Ok;
}

void ServerClassFactory::Release()
{
    if (--fReferences == 0)
        delete this;
}
