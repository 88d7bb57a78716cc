/*
 * Builds TFileStamp values from stat() or fstat() results; on any failure the default stamp comes
 * back, with Exists false and every field zero.
 */
#include "files/FileStamp.h"

#include <QFile>

#include <sys/stat.h>

namespace {

TFileStamp FromStat(const struct stat &info)
{
    TFileStamp stamp;
    stamp.Exists = true;
    stamp.Device = quint64(info.st_dev);
    stamp.Inode = quint64(info.st_ino);
    stamp.Size = qint64(info.st_size);
    stamp.ModifiedSeconds = qint64(info.st_mtim.tv_sec);
    stamp.ModifiedNanoseconds = qint64(info.st_mtim.tv_nsec);
    return stamp;
}

} // namespace

TFileStamp TFileStamp::OfPath(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return FromStat(info);
}

TFileStamp TFileStamp::OfDescriptor(int fd)
{
    struct stat info;
    // A negative descriptor is refused before fstat(), giving the same empty stamp.
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return {};
    return FromStat(info);
}
