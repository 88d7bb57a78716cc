/*
 * Writes, removes and reads the registration of an in-process server under SOFTWARE\Classes of the
 * local-machine root through the registry module's key functions. Register builds the whole set of
 * keys first and writes them in one call; Unregister names only the top keys of the class, the
 * program identifier, the type library and each interface. Find follows the program identifier to
 * its class identifier and from there to the library path. Every identifier in a key name goes
 * through GuidText, so one class always maps to one key text.
 */
#include "automation/ServerRegistration.h"

#include "registry/Registry.h"

#include <QFileInfo>

#include <dlfcn.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kClasses = u"SOFTWARE\\Classes\\"_s;
// Dual interfaces are marshalled from their type library.
const QString kTypeLibraryMarshaller = u"{00020424-0000-0000-C000-000000000046}"_s;
// The platform's subkey of a type library's file.
const QString kPlatformKey = u"linux"_s;

QString ClassKey(const QUuid &classId)
{
    // Because the name comes from GuidText, a class identifier read in lower case still lands on
    // the upper-case, braced key.
    return kClasses + "CLSID\\"_L1 + TServerRegistration::GuidText(classId);
}

QString TypeLibraryKey(const TTypeLibrary &library)
{
    return kClasses + "TypeLib\\"_L1 + TServerRegistration::GuidText(library.id);
}

QString InterfaceKey(const QUuid &interfaceId)
{
    return kClasses + "Interface\\"_L1 + TServerRegistration::GuidText(interfaceId);
}

} // namespace

QString TServerRegistration::GuidText(const QUuid &id)
{
    return id.toString(QUuid::WithBraces).toUpper();
}

bool TServerRegistration::Register(const TInprocServerInfo &server)
{
    const TTypeLibrary &library = *server.typeLibrary;
    const TTypeClass &typeClass = *server.typeClass;
    const QString programId = library.ProgramIdOf(typeClass);
    const QString classKey = ClassKey(typeClass.id);
    const QString libraryId = GuidText(library.id);
    const QString version = library.Version();
    // The type library is registered per version: its key nests the version text under the
    // library's identifier.
    const QString libraryKey = TypeLibraryKey(library) + u'\\' + version;

    // The locale is written in hexadecimal without padding, so locale 0 gives the subkey "0", and
    // the library path sits under "0\linux" below the version key.
    QList<FileRegistryHive::Key> keys = {
        {classKey, {{QString(), typeClass.helpString}}},
        {classKey + "\\InprocServer32"_L1,
         {{QString(), server.libraryPath}, {u"ThreadingModel"_s, server.threadingModel}}},
        {classKey + "\\ProgID"_L1, {{QString(), programId}}},
        {classKey + "\\TypeLib"_L1, {{QString(), libraryId}}},
        {classKey + "\\Version"_L1, {{QString(), version}}},
        {kClasses + programId, {{QString(), typeClass.helpString}}},
        {kClasses + programId + "\\CLSID"_L1, {{QString(), GuidText(typeClass.id)}}},
        {libraryKey, {{QString(), library.helpString}}},
        {libraryKey + "\\"_L1 + QString::number(library.locale, 16) + u'\\' + kPlatformKey,
         {{QString(), server.libraryPath}}},
        {libraryKey + "\\FLAGS"_L1, {{QString(), u"0"_s}}},
        {libraryKey + "\\HELPDIR"_L1, {{QString(), QFileInfo(server.libraryPath).absolutePath()}}},
    };
    // Every interface of the library gets three keys: its name, the marshaller class and the type
    // library with its version.
    for (const TTypeInterface &typeInterface : library.interfaces) {
        const QString key = InterfaceKey(typeInterface.id);
        keys.append({key, {{QString(), typeInterface.name}}});
        keys.append({key + "\\ProxyStubClsid32"_L1, {{QString(), kTypeLibraryMarshaller}}});
        keys.append({key + "\\TypeLib"_L1, {{QString(), libraryId}, {u"Version"_s, version}}});
    }
    return WriteRegistryKeys(RegistryRoot::LocalMachine, keys);
}

bool TServerRegistration::Unregister(const TInprocServerInfo &server)
{
    const TTypeLibrary &library = *server.typeLibrary;
    // Only parent keys are named, with the type library's key above its version; the interface
    // keys come from the same interface list Register used.
    QStringList keys = {ClassKey(server.typeClass->id), kClasses + library.ProgramIdOf(*server.typeClass),
                        TypeLibraryKey(library)};
    for (const TTypeInterface &typeInterface : library.interfaces)
        keys.append(InterfaceKey(typeInterface.id));
    return DeleteRegistryKeys(RegistryRoot::LocalMachine, keys);
}

std::optional<TRegisteredServer> TServerRegistration::Find(const QString &programId)
{
    // A program identifier is one key name: no path may hide in it.
    if (programId.isEmpty() || programId.contains(u'\\'))
        return std::nullopt;
    const std::optional<QString> classText =
        FindRegistryString(RegistryRoot::LocalMachine, kClasses + programId + "\\CLSID"_L1, QString());
    if (!classText)
        return std::nullopt;
    // Text that is not a GUID parses to a null QUuid and counts as unregistered rather than
    // raising.
    const QUuid classId(*classText);
    if (classId.isNull())
        return std::nullopt;
    const std::optional<QString> path =
        FindRegistryString(RegistryRoot::LocalMachine, ClassKey(classId) + "\\InprocServer32"_L1, QString());
    if (!path || path->isEmpty())
        return std::nullopt;
    return TRegisteredServer{classId, *path};
}

QString TServerRegistration::LibraryPathOf(const void *address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname)
        return QString();
    // dli_fname is the name the library was loaded under and may be relative, so it is made
    // absolute against the current directory.
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}
