/*
 * Gives one test its own registry and home folders inside a temporary folder and points the
 * environment at them. Each variable change goes through SetEnv, which first records the old value
 * and whether it was set; the destructor replays those records, so the environment is restored
 * however many variables were touched.
 */
#include "support/TempSettingsStore.h"

#include "registry/Registry.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

TempSettingsStore::TempSettingsStore()
{
    QDir().mkpath(RegistryDir());
    QDir().mkpath(HomeDir());
    SetEnv("PAGORA_REGISTRY_DIR", RegistryDir().toLocal8Bit());
    SetEnv("HOME", HomeDir().toLocal8Bit());
    SetEnv("XDG_CONFIG_HOME", (HomeDir() + "/.config"_L1).toLocal8Bit());
    // An empty value unsets the variable, so no inherited documents folder or proxy setting
    // reaches the code under test.
    SetEnv("XDG_DOCUMENTS_DIR", QByteArray());
    SetEnv("http_proxy", QByteArray());
    SetEnv("HTTP_PROXY", QByteArray());
}

TempSettingsStore::~TempSettingsStore()
{
    // Walks the saved values newest first, so if one name were set twice, its oldest, pre-test
    // value is the one left in place.
    for (auto it = fSaved.crbegin(); it != fSaved.crend(); ++it) {
        if (it->second.first)
            qputenv(it->first.constData(), it->second.second);
        else
            qunsetenv(it->first.constData());
    }
}

void TempSettingsStore::SetEnv(const char *name, const QByteArray &value)
{
    // The flag tells "unset" from "set to an empty string", since qgetenv returns an empty array
    // for both.
    fSaved.append({name, {qEnvironmentVariableIsSet(name), qgetenv(name)}});
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}

QString TempSettingsStore::RegistryDir() const
{
    return fDir.filePath(u"registry"_s);
}
QString TempSettingsStore::HomeDir() const
{
    return fDir.filePath(u"home"_s);
}
QString TempSettingsStore::DocumentsDir() const
{
    return HomeDir() + "/Documents"_L1;
}
QString TempSettingsStore::UserDataDir() const
{
    return DocumentsDir() + "/Velmar/Pagora/UsersData"_L1;
}
QString TempSettingsStore::UserHiveFile() const
{
    return RegistryHiveFilePath(RegistryRoot::CurrentUser);
}
QString TempSettingsStore::MachineHiveFile() const
{
    return RegistryHiveFilePath(RegistryRoot::LocalMachine);
}

void TempSettingsStore::BreakDocumentsFolder()
{
    // A plain file where the Documents folder should be: it cannot be created.
    QFile file(DocumentsDir());
    // Opening for writing creates an empty plain file at the Documents path, so making that folder
    // later fails.
    file.open(QIODevice::WriteOnly);
}
