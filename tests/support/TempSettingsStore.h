#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <utility>

// A private settings store and home folder for one test: both registry hives
// live in a temporary folder (PAGORA_REGISTRY_DIR), and HOME points at a
// temporary home whose Documents folder takes the per-user data. The
// environment is restored when the fixture goes.
class TempSettingsStore
{
public:
    TempSettingsStore();
    ~TempSettingsStore();
    TempSettingsStore(const TempSettingsStore &) = delete;
    TempSettingsStore &operator=(const TempSettingsStore &) = delete;

    QString Root() const { return fDir.path(); }
    QString RegistryDir() const;
    QString HomeDir() const;
    QString DocumentsDir() const;   // $HOME/Documents
    QString UserDataDir() const;    // Documents/Velmar/Pagora/UsersData
    QString UserHiveFile() const;
    QString MachineHiveFile() const;

    // Points HOME at a folder without a usable Documents folder.
    void BreakDocumentsFolder();

private:
    void SetEnv(const char *name, const QByteArray &value);

    QTemporaryDir fDir;
    QList<std::pair<QByteArray, std::pair<bool, QByteArray>>> fSaved;
};
