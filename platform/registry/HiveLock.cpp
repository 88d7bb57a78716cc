#include "registry/HiveLock.h"

#include "files/AtomicFileWriter.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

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

// A lock file whose owner is known to be gone from this machine.
bool IsLockOfDeadProcess(const QString &path)
{
    qint64 pid = 0;
    QString host, application;
    QLockFile probe(path);
    return probe.getLockInfo(&pid, &host, &application) && (host.isEmpty() || host == QSysInfo::machineHostName()) &&
           !IsProcessRunning(pid);
}

// Removes a file nobody holds: the lock files hold an flock on their file for
// as long as their owner lives, the same guard QLockFile's own stale-lock
// removal relies on.
bool RemoveIfUnheld(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

} // namespace

THiveLock::THiveLock(const QString &hivePath) : fHivePath(hivePath), fLock(hivePath + ".lock"_L1)
{
    fLock.setStaleLockTime(kStaleMs);
    // QLockFile guards the removal of a stale lock with a ".rmlock" marker of
    // its own, which goes stale only after 30 s when a killed writer left it
    // half-made: longer than we wait. So the markers of a lock whose owner is
    // gone are cleared before each try.
    const QDeadlineTimer deadline(kWaitMs);
    for (;;) {
        RemoveMarkersOfDeadLock();
        if (fLock.tryLock(int(std::min<qint64>(deadline.remainingTime(), kRetryMs)))) {
            RemoveLeftovers();
            return;
        }
        if (deadline.hasExpired())
            return;
    }
}

void THiveLock::RemoveMarkersOfDeadLock() const
{
    const QString lockPath = fHivePath + ".lock"_L1;
    if (!IsLockOfDeadProcess(lockPath))
        return;
    const QFileInfo lock(lockPath);
    const QFileInfoList markers =
        lock.absoluteDir().entryInfoList({lock.fileName() + ".rmlock*"_L1}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &marker : markers) {
        // One a running process filled in is its own: it is removing the
        // lock right now.
        qint64 pid = 0;
        QString host, application;
        if (QLockFile(marker.filePath()).getLockInfo(&pid, &host, &application) && IsProcessRunning(pid))
            continue;
        RemoveIfUnheld(marker.filePath());
    }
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
