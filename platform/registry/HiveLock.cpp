#include "registry/HiveLock.h"

#include "files/AtomicFileWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>

#include <signal.h>

using namespace Qt::Literals::StringLiterals;

namespace {

bool IsProcessRunning(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

bool IsOld(const QFileInfo &file)
{
    return file.lastModified().msecsTo(QDateTime::currentDateTime()) > THiveLock::kStaleMs;
}

// A lock file of a process on this machine that no longer runs, or one that
// names nobody (the writer died before filling it in) and has been so for a
// while.
bool IsAbandonedLock(const QFileInfo &file)
{
    qint64 pid = 0;
    QString host, application;
    QLockFile probe(file.filePath());
    if (!probe.getLockInfo(&pid, &host, &application))
        return IsOld(file);
    return (host.isEmpty() || host == QSysInfo::machineHostName()) && !IsProcessRunning(pid);
}

} // namespace

THiveLock::THiveLock(const QString &hivePath) : fHivePath(hivePath), fLock(hivePath + ".lock"_L1)
{
    fLock.setStaleLockTime(kStaleMs);
    if (fLock.tryLock(kWaitMs))
        RemoveLeftovers();
}

void THiveLock::RemoveLeftovers() const
{
    const QFileInfo hive(fHivePath);
    const QDir dir = hive.absoluteDir();
    const QString lockName = hive.fileName() + ".lock"_L1;
    const QString tempPrefix = QFileInfo(TAtomicFileWriter::TempPrefix(fHivePath)).fileName();
    const QFileInfoList candidates =
        dir.entryInfoList({lockName + ".rmlock*"_L1, tempPrefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : candidates) {
        const QString name = file.fileName();
        bool abandoned = false;
        if (name.startsWith(tempPrefix)) {
            // "<hive>.tmp-<pid>-<random>"
            bool ok = false;
            const qint64 pid = name.mid(tempPrefix.size()).section(u'-', 0, 0).toLongLong(&ok);
            abandoned = ok && !IsProcessRunning(pid);
        } else {
            abandoned =
                name.mid(lockName.size()).split(".rmlock"_L1, Qt::SkipEmptyParts).isEmpty() && IsAbandonedLock(file);
        }
        if (abandoned)
            QFile::remove(file.filePath());
    }
}
