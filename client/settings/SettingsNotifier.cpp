#include "settings/SettingsNotifier.h"

#include "registry/Registry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>
#include <QThread>
#include <QTimer>

namespace {

// Changes closer together than this give one Changed().
constexpr int kCoalesceMs = 50;

constexpr RegistryRoot kRoots[] = {RegistryRoot::CurrentUser, RegistryRoot::LocalMachine};

// The folder itself, or its nearest existing parent while it does not exist.
QString ExistingFolder(const QString &folder)
{
    QFileInfo info(folder);
    while (!info.isDir()) {
        const QFileInfo parent(info.absolutePath());
        if (parent.absoluteFilePath() == info.absoluteFilePath())
            break;
        info = parent;
    }
    return info.absoluteFilePath();
}

} // namespace

TSettingsNotifier &TSettingsNotifier::Instance()
{
    // Never deleted: workers may write settings until the process ends.
    static TSettingsNotifier *const notifier = new TSettingsNotifier;
    return *notifier;
}

void TSettingsNotifier::NoteLocalWrite()
{
    if (!QCoreApplication::instance())
        return;
    // Runs at once on the application's thread, queued from any other.
    QMetaObject::invokeMethod(&Instance(), &TSettingsNotifier::OnLocalWrite);
}

TSettingsNotifier::TSettingsNotifier()
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    if (thread() != app->thread())
        moveToThread(app->thread());
    // The files as they are now: a change made before the watch begins is
    // still reported once it does.
    TakeStamps();
    // The watcher and timer are made on the thread they serve, once the
    // events already waiting there (a window's first paint) have been
    // handled: a watch costs the start of the program for nothing it shows.
    QMetaObject::invokeMethod(
        this, [this] { QTimer::singleShot(0, this, &TSettingsNotifier::Start); }, Qt::QueuedConnection);
}

void TSettingsNotifier::Start()
{
    if (fWatcher)
        return;
    fWatcher = new QFileSystemWatcher(this);
    fCoalesce = new QTimer(this);
    fCoalesce->setSingleShot(true);
    fCoalesce->setInterval(kCoalesceMs);
    connect(fCoalesce, &QTimer::timeout, this, &TSettingsNotifier::Changed);
    connect(fWatcher, &QFileSystemWatcher::fileChanged, this, &TSettingsNotifier::OnWatchedPathChanged);
    connect(fWatcher, &QFileSystemWatcher::directoryChanged, this, &TSettingsNotifier::OnWatchedPathChanged);
    Watch();
    if (TakeStamps())
        Schedule();
}

void TSettingsNotifier::OnLocalWrite()
{
    Start();
    Watch();
    // This process's own write shows up at the watcher too: take its stamp
    // now so that it is not reported a second time.
    TakeStamps();
    Schedule();
}

void TSettingsNotifier::OnWatchedPathChanged()
{
    Watch();
    // The folder also changes for lock files and temporary files; only a hive
    // file with a new stamp is a change of settings.
    if (TakeStamps())
        Schedule();
}

void TSettingsNotifier::Watch()
{
    // Each hive file for edits in place, and its folder for the atomic
    // replacement of the file, which ends the file's own watch; a folder not
    // yet created is watched through its nearest parent. The paths are looked
    // up each time, as PAGORA_REGISTRY_DIR may move them.
    QSet<QString> wanted;
    for (const RegistryRoot root : kRoots) {
        const QString file = RegistryHiveFilePath(root);
        if (QFileInfo::exists(file))
            wanted.insert(file);
        wanted.insert(ExistingFolder(QFileInfo(file).absolutePath()));
    }
    QStringList stale;
    for (const QString &path : fWatcher->files() + fWatcher->directories())
        if (!wanted.remove(path))
            stale.append(path);
    if (!stale.isEmpty())
        fWatcher->removePaths(stale);
    if (!wanted.isEmpty())
        fWatcher->addPaths(wanted.values());
}

bool TSettingsNotifier::TakeStamps()
{
    bool changed = false;
    for (const RegistryRoot root : kRoots) {
        const QString file = RegistryHiveFilePath(root);
        const TFileStamp now = TFileStamp::OfPath(file);
        const auto seen = fSeen.find(file);
        if (seen == fSeen.end()) {
            fSeen.insert(file, now); // first look at this file: nothing to compare
        } else if (*seen != now) {
            *seen = now;
            changed = true;
        }
    }
    return changed;
}

void TSettingsNotifier::Schedule()
{
    if (!fCoalesce->isActive())
        fCoalesce->start();
}
