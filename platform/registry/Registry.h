#pragma once

#include "registry/FileRegistryHive.h"

#include <QList>
#include <QString>

#include <optional>

// The registry that the settings, the groupware client's keys and the add-in
// live in. On platforms without one, two file-backed hives stand in for it
// (see FileRegistryHive). Key paths use backslashes and are compared without
// regard to case, as the registry does; a leading backslash is optional.
enum class RegistryRoot { CurrentUser, LocalMachine };

// The value's text, or `defaultValue` when the key or value does not exist or
// anything fails. Never creates the key. An empty value name is the key's
// unnamed (default) value.
QString ReadRegistryString(RegistryRoot root, const QString &keyPath, const QString &valueName,
                           const QString &defaultValue);

// The value's text; nothing when the key or value does not exist or anything
// fails.
std::optional<QString> FindRegistryString(RegistryRoot root, const QString &keyPath, const QString &valueName);

// Writes the value, creating the key and its parents; false on any error.
bool WriteRegistryString(RegistryRoot root, const QString &keyPath, const QString &valueName, const QString &text);

// Writes all values into one key with one replacement of the hive file (one
// lock, one rename); false on any error, and then nothing is written.
bool WriteRegistryStrings(RegistryRoot root, const QString &keyPath, const QList<FileRegistryHive::Value> &values);

// Writes several keys (an empty list of values creates just the key) with one
// replacement of the hive file; false on any error, and then nothing is written.
bool WriteRegistryKeys(RegistryRoot root, const QList<FileRegistryHive::Key> &keys);

// Deletes the keys with all their subkeys; keys that do not exist are no
// error. False on any error, and then nothing is deleted.
bool DeleteRegistryKeys(RegistryRoot root, const QStringList &keyPaths);

// Whether the key exists; false on any error.
bool RegistryKeyExists(RegistryRoot root, const QString &keyPath);

// Called after each write of this process, on the writing thread (the
// settings layer tells its windows); null for none.
using TRegistryWriteObserver = void (*)();
void SetRegistryWriteObserver(TRegistryWriteObserver observer);

// Where the file-backed hive of `root` lives: $PAGORA_REGISTRY_DIR when set,
// else the XDG config folder (per user) or /etc/xdg (per machine).
QString RegistryHiveFilePath(RegistryRoot root);
