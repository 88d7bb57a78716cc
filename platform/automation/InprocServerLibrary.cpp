/*
 * Opens an in-process server library with dlopen, resolves its four exports into function pointers
 * and creates objects through the class factory that DllGetClassObject hands out. Load either
 * returns a library with all four pointers set or raises, so the other members call them without
 * checking. The handle is not kept, so nothing here closes a library once loaded.
 */
#include "automation/InprocServerLibrary.h"

#include "automation/AutomationError.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

TInprocServerLibrary TInprocServerLibrary::Load(const QString &path)
{
    // Local binding: the library's own copies of shared code stay its own.
    void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    // With RTLD_NOW every symbol is resolved at load, so a missing dependency fails here with
    // dlerror's text instead of at a later call.
    if (!handle) {
        const char *reason = dlerror();
        throw EAutomationError(
            QCoreApplication::translate("Pagora", "The automation server \"%1\" could not be loaded: %2")
                .arg(path, QString::fromLocal8Bit(reason ? reason : "")));
    }
    TInprocServerLibrary library;
    library.fPath = path;
    library.fGetClassObject = reinterpret_cast<TDllGetClassObject>(dlsym(handle, "DllGetClassObject"));
    library.fCanUnloadNow = reinterpret_cast<TDllCanUnloadNow>(dlsym(handle, "DllCanUnloadNow"));
    library.fRegisterServer = reinterpret_cast<TDllRegisterServer>(dlsym(handle, "DllRegisterServer"));
    library.fUnregisterServer = reinterpret_cast<TDllUnregisterServer>(dlsym(handle, "DllUnregisterServer"));
    if (!library.fGetClassObject || !library.fCanUnloadNow || !library.fRegisterServer || !library.fUnregisterServer) {
        dlclose(handle);
        throw EAutomationError(
            QCoreApplication::translate("Pagora", "\"%1\" is not an automation server library.").arg(path));
    }
    return library;
}

TAutomationObjectPtr TInprocServerLibrary::CreateInstance(const QUuid &classId) const
{
    void *pointer = nullptr;
    THResult result = fGetClassObject(classId, kClassFactoryInterfaceId, &pointer);
    auto *factory = static_cast<IAutomationClassFactory *>(pointer);
    TAutomationObjectPtr object;
    if (HResult::Succeeded(result) && factory) {
        result = factory->CreateInstance(object);
        // The factory is released as soon as it has tried to make its object, whether or not that
        // succeeded.
        factory->Release();
    }
    // A success code with no object is quoted as Fail, so the message never shows a success code.
    if (!HResult::Succeeded(result) || !object)
        throw EAutomationError(QCoreApplication::translate("Pagora", "The automation server \"%1\" refused to create "
                                                                     "an object (%2).")
                                   .arg(fPath, ResultText(HResult::Succeeded(result) ? HResult::Fail : result)));
    return object;
}

QString TInprocServerLibrary::ResultText(THResult result)
{
    // Cast to unsigned so negative codes print as their eight hex digits; rightJustified pads
    // short ones, so 1 becomes "0x00000001".
    return QStringLiteral("0x") + QString::number(quint32(result), 16).toUpper().rightJustified(8, u'0');
}
