#pragma once

#include <QLockFile>
#include <QString>

// The lock that lets one writer at a time replace a hive file: a QLockFile
// next to it ("<hive>.lock"). While holding it a writer also clears what
// killed writers left beside the hive: temporary copies (full copies, secrets
// included) and the ".rmlock" files of interrupted stale-lock removals. A
// lock whose owner no longer runs on this machine is stale at once, whatever
// removal markers lie beside it.
class THiveLock
{
public:
    explicit THiveLock(const QString &hivePath);
    THiveLock(const THiveLock &) = delete;
    THiveLock &operator=(const THiveLock &) = delete;

    bool IsLocked() const { return fLock.isLocked(); }

    // How long a writer waits for the lock, and how old a lock file that
    // names no running process must be to count as abandoned. A killed writer
    // may leave it empty: the stale time stays below the wait, so such a lock
    // costs the next writer a few seconds instead of failing it.
    static constexpr int kWaitMs = 10000;
    static constexpr int kStaleMs = 5000;

private:
    static constexpr int kRetryMs = 500;

    void RemoveMarkersOfDeadLock() const;
    void RemoveLeftovers() const;

    QString fHivePath;
    QLockFile fLock;
};
