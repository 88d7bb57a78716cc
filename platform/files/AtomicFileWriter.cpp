/*
 * Writes a file by way of a uniquely named temporary file beside it, then moves that file into
 * place with rename() or, for CommitNew, link(). Write must come first; Commit and CommitNew
 * return false while no temporary file is open. fFd and fTempPath describe that temporary file,
 * and Discard, also run by the destructor, closes it and removes it unless a commit has cleared
 * fTempPath.
 */
#include "files/AtomicFileWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString RandomSuffix()
{
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString out;
    for (int i = 0; i < 8; ++i)
        out += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars) - 1)]);
    return out;
}

} // namespace

TAtomicFileWriter::TAtomicFileWriter(QString filePath, std::optional<mode_t> mode)
    : fFilePath(std::move(filePath)), fMode(mode)
{
}

TAtomicFileWriter::~TAtomicFileWriter()
{
    Discard();
}

QString TAtomicFileWriter::TempPrefix(const QString &filePath)
{
    return filePath + ".tmp-"_L1;
}

QString TAtomicFileWriter::WriteWhole(const QString &filePath, const QByteArray &data, std::optional<mode_t> mode)
{
    TAtomicFileWriter file(filePath, mode);
    // errno is cleared first so that a failure that sets no errno reports EIO instead of an
    // unrelated earlier error.
    errno = 0;
    if (file.Write(data) && file.Commit())
        return {};
    const int error = errno != 0 ? errno : EIO;
    return QString::fromLocal8Bit(std::strerror(error));
}

void TAtomicFileWriter::Discard()
{
    if (fFd >= 0)
        ::close(fFd);
    fFd = -1;
    if (!fTempPath.isEmpty())
        ::unlink(QFile::encodeName(fTempPath).constData());
    fTempPath.clear();
}

bool TAtomicFileWriter::Write(const QByteArray &data)
{
    Discard();
    // Without an explicit mode the existing file's bits (07777) are kept; when it cannot be
    // stat()ed, no fchmod follows and the umask decides.
    std::optional<mode_t> mode = fMode;
    struct stat existing = {};
    if (!mode && ::stat(QFile::encodeName(fFilePath).constData(), &existing) == 0)
        mode = existing.st_mode & 07777;

    // Created with no more than the final mode, so not even an empty copy is
    // readable by others; fchmod then sets it exactly, umask or not.
    const QString prefix = TempPrefix(fFilePath) + QString::number(QCoreApplication::applicationPid()) + u'-';
    // O_EXCL makes a taken name fail with EEXIST, which tries a new suffix, up to 16 times; any
    // other error ends Write at once.
    for (int attempt = 0; attempt < 16 && fFd < 0; ++attempt) {
        const QString candidate = prefix + RandomSuffix();
        fFd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                     mode ? *mode & 0666 : 0666);
        if (fFd >= 0)
            fTempPath = candidate;
        else if (errno != EEXIST)
            return false;
    }
    if (fFd < 0 || (mode && ::fchmod(fFd, *mode) != 0))
        return false;

    const char *next = data.constData();
    qsizetype left = data.size();
    // write() may take fewer bytes than asked, so the loop resumes where it stopped and retries on
    // EINTR; fsync then puts the bytes on disk before a commit exposes them.
    while (left > 0) {
        const ssize_t written = ::write(fFd, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        next += written;
        left -= written;
    }
    return ::fsync(fFd) == 0;
}

bool TAtomicFileWriter::Commit()
{
    if (fFd < 0)
        return false;
    if (::rename(QFile::encodeName(fTempPath).constData(), QFile::encodeName(fFilePath).constData()) != 0)
        return false;
    // fTempPath is cleared first so that Discard, in the destructor, does not unlink the name the
    // file now has.
    fTempPath.clear();
    ::close(fFd);
    fFd = -1;
    return true;
}

bool TAtomicFileWriter::CommitNew()
{
    if (fFd < 0)
        return false;
    // link() refuses to replace a file, unlike rename().
    if (::link(QFile::encodeName(fTempPath).constData(), QFile::encodeName(fFilePath).constData()) != 0)
        return false;
    // After link() the file has two names; Discard closes the descriptor and removes the temporary
    // one.
    Discard();
    return true;
}
