#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// The permission bits of a file, or -1 when it cannot be examined.
inline int FileMode(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// Sets the process's umask for one test, so that what a test sees does not
// depend on the umask it was started with.
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask) : fOld(::umask(mask)) {}
    ~ScopedUmask() { ::umask(fOld); }
    ScopedUmask(const ScopedUmask &) = delete;
    ScopedUmask &operator=(const ScopedUmask &) = delete;

private:
    mode_t fOld;
};
