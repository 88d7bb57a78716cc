#pragma once

#include "automation/AutomationObject.h"

#include <QUuid>

#include <cstdint>

// The contract between a host and an in-process automation server: a shared
// library exporting DllGetClassObject, DllCanUnloadNow, DllRegisterServer and
// DllUnregisterServer. Result codes and identifiers keep the values of the
// component runtime they come from, so a backend for it can sit beside this.
using THResult = std::int32_t;

namespace HResult {
constexpr THResult Ok = 0;
constexpr THResult False = 1;
constexpr THResult NoInterface = THResult(0x80004002u);
constexpr THResult Pointer = THResult(0x80004003u);
constexpr THResult Fail = THResult(0x80004005u);
constexpr THResult ClassNotAvailable = THResult(0x80040111u);
constexpr THResult SelfRegTypeLib = THResult(0x80040200u);
constexpr THResult SelfRegClass = THResult(0x80040201u);

constexpr bool Succeeded(THResult result)
{
    return result >= 0;
}
} // namespace HResult

// The one interface DllGetClassObject hands out here.
inline const QUuid kClassFactoryInterfaceId{u"{00000001-0000-0000-C000-000000000046}"};

// The class object of one creatable class of a server library.
class IAutomationClassFactory
{
public:
    // A new object of the class.
    virtual THResult CreateInstance(TAutomationObjectPtr &object) = 0;
    // While locked, the library stays loaded even without objects.
    virtual THResult LockServer(bool lock) = 0;
    // Gives back the reference that DllGetClassObject handed out.
    virtual void Release() = 0;

protected:
    ~IAutomationClassFactory() = default;
};

extern "C" {
using TDllGetClassObject = THResult (*)(const QUuid &classId, const QUuid &interfaceId, void **object);
using TDllCanUnloadNow = THResult (*)();
using TDllRegisterServer = THResult (*)();
using TDllUnregisterServer = THResult (*)();
}
