#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/types.h>

// Replaces a file as a whole. The new text goes into a temporary file next to
// it, created with the file's final mode before its first byte, and is renamed
// over the file once it is complete and on disk: readers see the old file or
// the new one, never a part of either, and nobody else can read the copy while
// it is being written. The temporary name carries the writer's process id, so
// that a later writer can tell a killed writer's leftover from a write in
// progress.
class TAtomicFileWriter
{
public:
    // `mode`: the permission bits of the new file. Without one the file keeps
    // the mode it has, and a new file gets what the umask allows.
    TAtomicFileWriter(QString filePath, std::optional<mode_t> mode);
    ~TAtomicFileWriter(); // removes the temporary file unless committed
    TAtomicFileWriter(const TAtomicFileWriter &) = delete;
    TAtomicFileWriter &operator=(const TAtomicFileWriter &) = delete;

    // Creates the temporary file and writes all of `data` to disk.
    bool Write(const QByteArray &data);
    // The temporary file's descriptor after Write, -1 before.
    int Handle() const { return fFd; }
    // Moves the temporary file into place.
    bool Commit();
    // Moves it into place only where no file is yet: false, and the file
    // there is left alone, when another writer came first.
    bool CommitNew();

    // The start of the temporary names of `filePath`; the writer's process id
    // and "-" follow it.
    static QString TempPrefix(const QString &filePath);

    // Replaces `filePath` with `data` in one go; the system's reason when
    // that fails, empty on success.
    static QString WriteWhole(const QString &filePath, const QByteArray &data, std::optional<mode_t> mode);

private:
    void Discard();

    QString fFilePath;
    std::optional<mode_t> fMode;
    QString fTempPath;
    int fFd = -1;
};
