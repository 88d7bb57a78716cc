#pragma once

#include "automation/InprocServer.h"

#include <QString>
#include <QUuid>

// An in-process server library loaded into this process, reached through its
// four exports. Like the component runtime, this never unloads a library:
// objects it made may live as long as the process.
class TInprocServerLibrary
{
public:
    // Loads the library; raises EAutomationError when it cannot be loaded or
    // lacks one of the exports.
    static TInprocServerLibrary Load(const QString &path);

    THResult RegisterServer() const { return fRegisterServer(); }
    THResult UnregisterServer() const { return fUnregisterServer(); }
    THResult CanUnloadNow() const { return fCanUnloadNow(); }

    // A new object of `classId`; raises EAutomationError with the result
    // code when the library refuses.
    TAutomationObjectPtr CreateInstance(const QUuid &classId) const;

    const QString &Path() const { return fPath; }

    // A result code as it is quoted to users: "0x80040201".
    static QString ResultText(THResult result);

private:
    TInprocServerLibrary() = default;

    QString fPath;
    TDllGetClassObject fGetClassObject = nullptr;
    TDllCanUnloadNow fCanUnloadNow = nullptr;
    TDllRegisterServer fRegisterServer = nullptr;
    TDllUnregisterServer fUnregisterServer = nullptr;
};
