#pragma once

// A throwaway store whose history is filled straight through SQLite, for the
// benchmarks that read or add to a large history. Built once per run.

#include "store/DBConnection.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace Qt::Literals::StringLiterals;

struct THistoryRow
{
    QByteArray Text;
    QByteArray Recipients;
    QDateTime Stamp; // UTC
    bool DeliveryReport = false;
};

class THistoryFile
{
public:
    // `rows` rows, row i as `makeRow(i)`; each gets a GUID of its own.
    THistoryFile(int rows, const std::function<THistoryRow(int)> &makeRow)
    {
        {
            TDBConnection schema(Path());
        } // the store's own tables and index

        sqlite3 *db = nullptr;
        Check(sqlite3_open(Path().toUtf8().constData(), &db), db, "open");
        Check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
        sqlite3_stmt *insert = nullptr;
        Check(sqlite3_prepare_v2(db,
                                 "insert into History (sms_text, recipients, with_delivery_report, date_time, guid) "
                                 "values(?1, ?2, ?3, ?4, ?5)",
                                 -1, &insert, nullptr),
              db, "prepare");
        for (int i = 0; i < rows; ++i) {
            const THistoryRow row = makeRow(i);
            const QByteArray stamp = StampText(row.Stamp).toUtf8();
            const QByteArray guid = QString::asprintf("{%08X-0000-4000-8000-%012X}", i, i).toUtf8();
            sqlite3_bind_text(insert, 1, row.Text.constData(), int(row.Text.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, row.Recipients.constData(), int(row.Recipients.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 3, row.DeliveryReport ? 1 : 0);
            sqlite3_bind_text(insert, 4, stamp.constData(), int(stamp.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 5, guid.constData(), int(guid.size()), SQLITE_TRANSIENT);
            Check(sqlite3_step(insert), db, "insert");
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
        sqlite3_close(db);
    }

    QString Path() const { return fDir.filePath(u"db"_s); }

    // The store's form of a moment.
    static QString StampText(const QDateTime &moment) { return moment.toUTC().toString(u"yyyy-MM-dd HH:mm:ss"_s); }

private:
    static void Check(int rc, sqlite3 *db, const char *what)
    {
        if (rc != SQLITE_OK && rc != SQLITE_DONE) {
            std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
            std::exit(1);
        }
    }

    QTemporaryDir fDir;
};
