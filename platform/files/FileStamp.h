#pragma once

#include <QString>

#include <QtGlobal>

// What tells one version of a file from another without reading it: device,
// inode, size and modification time to the nanosecond. Writers replace the
// hive files atomically, so a write by another process shows as a new inode
// even when it lands within the same clock tick and keeps the size.
struct TFileStamp
{
    bool Exists = false;
    quint64 Device = 0;
    quint64 Inode = 0;
    qint64 Size = 0;
    qint64 ModifiedSeconds = 0;
    qint64 ModifiedNanoseconds = 0;

    // The stamp of the file at `path` now; Exists is false when it cannot be
    // stat()ed.
    static TFileStamp OfPath(const QString &path);
    // The stamp of an open file.
    static TFileStamp OfDescriptor(int fd);

    friend bool operator==(const TFileStamp &, const TFileStamp &) = default;
};
