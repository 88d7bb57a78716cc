/*
 * Free functions over FileRegistryHive. Each call builds a new hive for the chosen root from
 * RegistryHiveFilePath, so nothing is cached between calls and every read sees the file as it is
 * at that moment. The single-value and single-key writers both funnel into WriteRegistryKeys, so
 * each is exactly one hive write. Writes and deletes pass their result through Noted, which calls
 * the process-wide write observer only when the hive reports success.
 */
#include "registry/Registry.h"

#include "registry/FileRegistryHive.h"

#include <QDir>
#include <QStandardPaths>

#include <atomic>

using namespace Qt::Literals::StringLiterals;

namespace {

QString RootName(RegistryRoot root)
{
    // Every root other than CurrentUser maps to the machine name. The name is the hive file's base
    // name and is also handed to the hive itself.
    return root == RegistryRoot::CurrentUser ? u"HKEY_CURRENT_USER"_s : u"HKEY_LOCAL_MACHINE"_s;
}

FileRegistryHive Hive(RegistryRoot root)
{
    // The third argument is true only for the per-user hive.
    return FileRegistryHive(RegistryHiveFilePath(root), RootName(root), root == RegistryRoot::CurrentUser);
}

// Atomic, so SetRegistryWriteObserver on one thread cannot race a write that reads the pointer on
// another.
std::atomic<TRegistryWriteObserver> gWriteObserver{nullptr};

bool Noted(bool written)
{
    // A failed write never notifies. The pointer is loaded once, so a reset to null between the
    // test and the call cannot lead to calling null.
    if (written) {
        if (const TRegistryWriteObserver observer = gWriteObserver.load())
            observer();
    }
    return written;
}

} // namespace

void SetRegistryWriteObserver(TRegistryWriteObserver observer)
{
    gWriteObserver.store(observer);
}

QString RegistryHiveFilePath(RegistryRoot root)
{
    // For example, CurrentUser gives HKEY_CURRENT_USER.reg.
    const QString fileName = RootName(root) + ".reg"_L1;
    const QString dir = qEnvironmentVariable("PAGORA_REGISTRY_DIR");
    // An unset or empty variable falls through to the defaults. With it set to /tmp/r, the machine
    // hive is /tmp/r/HKEY_LOCAL_MACHINE.reg for either path style.
    if (!dir.isEmpty())
        return QDir(dir).filePath(fileName);
    if (root == RegistryRoot::LocalMachine)
        return u"/etc/xdg/pagora/"_s + fileName;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/pagora/"_L1 + fileName;
}

QString ReadRegistryString(RegistryRoot root, const QString &keyPath, const QString &valueName,
                           const QString &defaultValue)
{
    return Hive(root).Read(keyPath, valueName).value_or(defaultValue);
}

std::optional<QString> FindRegistryString(RegistryRoot root, const QString &keyPath, const QString &valueName)
{
    return Hive(root).Read(keyPath, valueName);
}

bool WriteRegistryString(RegistryRoot root, const QString &keyPath, const QString &valueName, const QString &text)
{
    return WriteRegistryStrings(root, keyPath, {FileRegistryHive::Value{valueName, text}});
}

bool WriteRegistryStrings(RegistryRoot root, const QString &keyPath, const QList<FileRegistryHive::Value> &values)
{
    return WriteRegistryKeys(root, {FileRegistryHive::Key{keyPath, values}});
}

bool WriteRegistryKeys(RegistryRoot root, const QList<FileRegistryHive::Key> &keys)
{
    return Noted(Hive(root).WriteKeys(keys));
}

bool DeleteRegistryKeys(RegistryRoot root, const QStringList &keyPaths)
{
    return Noted(Hive(root).DeleteKeys(keyPaths));
}

bool RegistryKeyExists(RegistryRoot root, const QString &keyPath)
{
    return Hive(root).KeyExists(keyPath);
}
