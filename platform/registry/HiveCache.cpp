#include "registry/HiveCache.h"

#include <QFile>
#include <QSet>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

void WarnOnce(const QString &filePath, const QString &message)
{
    static QMutex mutex;
    static QSet<QString> warned;
    QMutexLocker lock(&mutex);
    if (warned.contains(filePath))
        return;
    warned.insert(filePath);
    std::fprintf(stderr, "pagora: %s\n", qPrintable(message));
}

} // namespace

THiveCache &THiveCache::Instance()
{
    static THiveCache cache;
    return cache;
}

FileRegistryHive::Contents THiveCache::Load(const QString &filePath, const QString &rootName, bool *exists)
{
    const TFileStamp now = TFileStamp::OfPath(filePath);
    *exists = now.Exists;
    if (!now.Exists)
        return {};
    {
        QMutexLocker lock(&fMutex);
        const auto it = fEntries.constFind(filePath);
        if (it != fEntries.cend() && it->stamp == now && it->rootName == rootName)
            return it->contents;
    }

    // Parsed outside the lock. The stamp is taken from the open file, so it
    // belongs to the bytes read even if the file is replaced meanwhile; a
    // change during the read shows as a new stamp at the next read.
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const TFileStamp stamp = TFileStamp::OfDescriptor(file.handle());
    FileRegistryHive::Contents contents = FileRegistryHive::Parse(file.readAll(), rootName);
    if (!contents.valid) {
        WarnOnce(filePath, u"the settings file %1 cannot be read (line %2); its values are ignored"_s.arg(
                               filePath, QString::number(contents.errorLine)));
    }
    if (stamp.Exists) {
        QMutexLocker lock(&fMutex);
        fEntries.insert(filePath, Entry{rootName, stamp, contents});
    }
    return contents;
}

void THiveCache::Store(const QString &filePath, const QString &rootName, const FileRegistryHive::Contents &contents,
                       const TFileStamp &stamp)
{
    QMutexLocker lock(&fMutex);
    if (stamp.Exists)
        fEntries.insert(filePath, Entry{rootName, stamp, contents});
    else
        fEntries.remove(filePath);
}
