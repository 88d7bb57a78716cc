#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// What a store file can turn into: random bytes over it, or SQLite's header
// with the rest of the page overwritten.
inline QByteArray DamagedStoreBytes(bool withSqliteHeader)
{
    QByteArray bytes = withSqliteHeader ? QByteArray("SQLite format 3", 16) : QByteArray();
    quint32 state = 0x9E3779B9u;
    while (bytes.size() < 8192) {
        state = state * 1664525u + 1013904223u; // any fixed junk will do
        bytes.append(char(state >> 24));
    }
    return bytes;
}

inline bool WriteDamagedStore(const QString &path, bool withSqliteHeader = true)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(DamagedStoreBytes(withSqliteHeader)) == 8192;
}

inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
