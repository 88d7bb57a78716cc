#pragma once

// A private settings store and home folder for one benchmark run, so that a
// benchmark never reads or writes the user's own settings and data. Create
// it before the application object.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

class TPrivateHome
{
public:
    TPrivateHome()
    {
        qputenv("PAGORA_REGISTRY_DIR", Path("registry").toLocal8Bit());
        qputenv("HOME", Path("home").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", Path("home/.config").toLocal8Bit());
        qunsetenv("XDG_DOCUMENTS_DIR");
        QDir().mkpath(Path("registry"));
        QDir().mkpath(Path("home/Documents"));
    }

    QString Path(const char *relative) const { return fDir.filePath(QString::fromLatin1(relative)); }

private:
    QTemporaryDir fDir;
};
