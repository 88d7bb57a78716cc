#pragma once

#include "base/Exception.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct sqlite3;

// The local store's file is there but is no database of ours: overwritten,
// cut short, or some other file. Raised when the store is opened, before
// anything is written to it, so the file stays as it was found.
class TDamagedStore : public Exception
{
public:
    TDamagedStore(const QString &path, const QString &reason);

    const QString &Path() const noexcept { return fPath; }

    // The text every place shows: "The local database PATH cannot be read: REASON".
    static QString MessageFor(const QString &path, const QString &reason);

    // Reads what every use of the store reads first: SQLite's table of
    // tables and the first row of each of ours (tableNames, lower case). A
    // full integrity check reads every page, far too slow for a long history
    // at each start. Throws TDamagedStore when the file is no database or
    // holds none of our tables, Exception with the same text on other read
    // errors; a file another process keeps busy counts as readable.
    static void Check(sqlite3 *db, const QString &path, const QStringList &tableNames);

    // Moves the file (and its write-ahead log) aside under the name
    // "<file>.damaged-<yyyyMMdd-HHmmss>", so that a new store can start at
    // path. Returns the new name, empty when it could not be moved.
    static QString SetAside(const QString &path, const QDateTime &now = QDateTime::currentDateTime());

private:
    QString fPath;
};
