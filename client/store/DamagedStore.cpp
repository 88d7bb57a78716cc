/*
 * Checks, when the local store is opened, that its SQLite file reads as a database holding at
 * least one of the program's tables, and moves a damaged file aside. ReadAll steps a query to its
 * end and returns the last SQLite code. ThrowOn turns that code into TDamagedStore when the file
 * is no database or is corrupt, into a plain Exception with the same text for other errors, and
 * into nothing when the read finished or the file was busy. SetAside renames the file and its log
 * to a free timestamped name.
 */
#include "store/DamagedStore.h"

#include "common/Pagora.h"

#include <QFile>

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Steps through a query to its end; SQLITE_DONE when every row could be read.
int ReadAll(sqlite3 *db, const QByteArray &sql, QStringList *firstColumn = nullptr)
{
    // Starting from null keeps the finalize call below valid even when prepare fails.
    sqlite3_stmt *statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr);
    if (rc == SQLITE_OK) {
        // The loop stops at SQLITE_DONE or at the first error, and that code is what is returned;
        // a failed prepare returns its own code.
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            // Names are lower-cased so that they compare with the lower-case tableNames.
            if (firstColumn)
                firstColumn->append(
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))).toLower());
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

void ThrowOn(int rc, sqlite3 *db, const QString &path)
{
    if (rc == SQLITE_DONE || rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return;
    const char *message = sqlite3_errmsg(db);
    const QString reason = message && *message ? QString::fromUtf8(message) : Pagora::tr("Unknown error");
    // Only these two codes mean the file itself is bad; others, such as I/O errors, raise a plain
    // Exception with the same text.
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT)
        throw TDamagedStore(path, reason);
    throw Exception(TDamagedStore::MessageFor(path, reason));
}

} // namespace

TDamagedStore::TDamagedStore(const QString &path, const QString &reason)
    : Exception(MessageFor(path, reason)), fPath(path)
{
}

QString TDamagedStore::MessageFor(const QString &path, const QString &reason)
{
    return Pagora::tr("The local database %1 cannot be read: %2").arg(path, reason);
}

void TDamagedStore::Check(sqlite3 *db, const QString &path, const QStringList &tableNames)
{
    QStringList tables;
    // A file that is no database already fails here, reading SQLite's table of tables.
    ThrowOn(ReadAll(db, "select name from sqlite_master where type = 'table'", &tables), db, path);
    if (tables.isEmpty())
        return; // a new file: the schema is made next
    bool ours = false;
    for (const QString &name : tableNames) {
        if (!tables.contains(name))
            continue;
        ours = true;
        // The brackets quote the table name, and limit 1 keeps the read to one row.
        ThrowOn(ReadAll(db, "select * from [" + name.toUtf8() + "] limit 1"), db, path);
    }
    // For example, a valid SQLite file that holds only other tables.
    if (!ours)
        throw TDamagedStore(path, Pagora::tr("it holds none of the program's tables"));
}

QString TDamagedStore::SetAside(const QString &path, const QDateTime &now)
{
    const QString stem = path + ".damaged-"_L1 + now.toString(u"yyyyMMdd-HHmmss"_s);
    QString target = stem;
    // A name is free only when neither it nor its log exists; taken names step on to stem-2,
    // stem-3 and so on.
    for (int n = 2; QFile::exists(target) || QFile::exists(target + "-wal"_L1); ++n)
        target = stem + u'-' + QString::number(n);
    // When the rename fails, nothing beside the file is touched.
    if (!QFile::rename(path, target))
        return {};
    // A log left beside the file belongs to it: the new store must not
    // replay it. The index beside it is rebuilt from the log.
    if (QFile::exists(path + "-wal"_L1))
        QFile::rename(path + "-wal"_L1, target + "-wal"_L1);
    QFile::remove(path + "-shm"_L1);
    return target;
}
