#pragma once

#include "automation/TypeLibrary.h"

#include <QString>
#include <QUuid>

#include <optional>

// The standard registration of an in-process automation server in the
// per-machine part of the registry, under "SOFTWARE\Classes" as the
// component runtime keeps it: the class with its library and threading
// model, the program identifier, the type library and its interfaces.
struct TInprocServerInfo
{
    const TTypeLibrary *typeLibrary = nullptr;
    const TTypeClass *typeClass = nullptr;
    QString libraryPath;
    QString threadingModel; // "Apartment", "Both", ...
};

struct TRegisteredServer
{
    QUuid classId;
    QString libraryPath;
};

class TServerRegistration
{
public:
    TServerRegistration() = delete;

    // False when the registry could not be written; then nothing was.
    static bool Register(const TInprocServerInfo &server);
    // Removes the keys Register wrote; false when the registry could not be written.
    static bool Unregister(const TInprocServerInfo &server);

    // The class and library a program identifier is registered with, if any.
    static std::optional<TRegisteredServer> Find(const QString &programId);

    // The file of the shared library that holds `address` (a function of it).
    static QString LibraryPathOf(const void *address);

    static QString GuidText(const QUuid &id); // "{A1F091CD-4A22-...}"
};
