// The four functions through which a host loads, registers and unregisters
// the add-in. Nothing else of the library is visible to the host (exports.map).

#include "AddinModule.h"
#include "DataTypeRegistration.h"
#include "PagoraTypeLibrary.h"
#include "ServerClassFactory.h"

#include "automation/ServerRegistration.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Any address inside this library names its file.
const char kInThisLibrary = 0;

TInprocServerInfo ServerInfo()
{
    return TInprocServerInfo{&PagoraTypeLibrary(), &ServerClass(), TServerRegistration::LibraryPathOf(&kInThisLibrary),
                             u"Apartment"_s};
}

} // namespace

extern "C" {

Q_DECL_EXPORT THResult DllGetClassObject(const QUuid &classId, const QUuid &interfaceId, void **object)
{
    if (!object)
        return HResult::Pointer;
    *object = nullptr;
    if (classId != ServerClass().id)
        return HResult::ClassNotAvailable;
    if (interfaceId != kClassFactoryInterfaceId)
        return HResult::NoInterface;
    *object = static_cast<IAutomationClassFactory *>(new ServerClassFactory);
    return HResult::Ok;
}

Q_DECL_EXPORT THResult DllCanUnloadNow()
{
    return AddinModule::CanUnload() ? HResult::Ok : HResult::False;
}

// A data type that could not be written is a failed registration too: the
// host would never ask for the add-in.
Q_DECL_EXPORT THResult DllRegisterServer()
{
    if (!TServerRegistration::Register(ServerInfo()))
        return HResult::SelfRegClass;
    return DataTypeRegistration::Register() ? HResult::Ok : HResult::SelfRegClass;
}

Q_DECL_EXPORT THResult DllUnregisterServer()
{
    if (!TServerRegistration::Unregister(ServerInfo()))
        return HResult::SelfRegClass;
    return DataTypeRegistration::Unregister() ? HResult::Ok : HResult::SelfRegClass;
}

} // extern "C"

// The exports keep the signatures the host calls them with.
static_assert(std::is_same_v<decltype(&DllGetClassObject), TDllGetClassObject>);
static_assert(std::is_same_v<decltype(&DllCanUnloadNow), TDllCanUnloadNow>);
static_assert(std::is_same_v<decltype(&DllRegisterServer), TDllRegisterServer>);
static_assert(std::is_same_v<decltype(&DllUnregisterServer), TDllUnregisterServer>);
