#pragma once

#include "files/FileStamp.h"
#include "registry/FileRegistryHive.h"

#include <QHash>
#include <QMutex>
#include <QString>

// The parsed hive files of this process. A read costs one stat(): a file is
// read and parsed again only when its stamp differs from the stamp its cached
// contents came with, so a change made by another process is seen by the next
// read. What this process writes is stored here as it is written. Shared by
// all threads (providers read settings from worker threads).
class THiveCache
{
public:
    static THiveCache &Instance();

    // The contents of the file as it is now; *exists tells whether there is a
    // file at all. A file that cannot be parsed gives invalid, empty contents
    // and one note on stderr.
    FileRegistryHive::Contents Load(const QString &filePath, const QString &rootName, bool *exists);

    // What this process has just written to the file, with the stamp of the
    // file it wrote.
    void Store(const QString &filePath, const QString &rootName, const FileRegistryHive::Contents &contents,
               const TFileStamp &stamp);

private:
    struct Entry
    {
        QString rootName;
        TFileStamp stamp;
        FileRegistryHive::Contents contents;
    };

    QMutex fMutex;
    QHash<QString, Entry> fEntries;
};
