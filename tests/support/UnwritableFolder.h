#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes a folder that this process cannot create files in, for the length
// of a test: read and search rights only, and, for a process that ignores
// rights (root), the immutable attribute. Usable() is false when neither
// works here; Reason() is the system's message for a file created in it.
class UnwritableFolder
{
public:
    explicit UnwritableFolder(const QString &path) : fPath(path)
    {
        ::chmod(Native(), 0555);
        if (!Probe()) {
            fImmutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), fPath}) == 0;
            Probe();
        }
    }
    ~UnwritableFolder()
    {
        if (fImmutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), fPath});
        ::chmod(Native(), 0700);
    }
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;

    bool Usable() const { return !fReason.isEmpty(); }
    const QString &Reason() const { return fReason; }

private:
    QByteArray Native() const { return QFile::encodeName(fPath); }

    // True when creating a file fails (and records why).
    bool Probe()
    {
        const QByteArray probe = Native() + "/probe";
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.constData());
            return false;
        }
        fReason = QString::fromLocal8Bit(std::strerror(errno));
        return true;
    }

    QString fPath;
    bool fImmutable = false;
    QString fReason;
};
