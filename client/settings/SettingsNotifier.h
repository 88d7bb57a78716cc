#pragma once

#include "files/FileStamp.h"

#include <QHash>
#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

// Tells windows that settings changed, so they can show the new values:
// after this process wrote a hive, and when another process (a second Pagora,
// pagora-cli, an administrator's editor) changed a hive file. Changed() is
// emitted on the application's thread, once for a burst of changes, and
// never from inside the write that caused it.
class TSettingsNotifier : public QObject
{
    Q_OBJECT

public:
    // The one notifier of the process; it lives on the application's thread
    // whichever thread first asks for it.
    static TSettingsNotifier &Instance();

    // Called by the registry after each write of this process, on any thread.
    static void NoteLocalWrite();

Q_SIGNALS:
    void Changed();

private:
    TSettingsNotifier();

    void Start();
    void OnLocalWrite();
    void OnWatchedPathChanged();
    void Watch();
    bool TakeStamps();
    void Schedule();

    QFileSystemWatcher *fWatcher = nullptr;
    QTimer *fCoalesce = nullptr;
    QHash<QString, TFileStamp> fSeen; // the hive files' stamps as last seen
};
