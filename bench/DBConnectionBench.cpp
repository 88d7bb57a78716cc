// The local store beside the bare SQLite statements it wraps, on one history
// of 1,000,000 rows built once per run in a temporary folder.

#include "store/DBConnection.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kRows = 1'000'000;
const QDateTime kFirstStamp(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC); // one row a minute from here
const QDate kWeekBegin(2024, 1, 8);
const QDate kWeekEnd = kWeekBegin.addDays(7);

QString StampText(const QDateTime &moment)
{
    return moment.toUTC().toString(u"yyyy-MM-dd HH:mm:ss"_s);
}

void Check(int rc, sqlite3 *db, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

class History
{
public:
    static History &Instance()
    {
        static History history;
        return history;
    }
    QString Path() const { return fDir.filePath(u"db"_s); }

private:
    History()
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
        for (int i = 0; i < kRows; ++i) {
            const QByteArray text = "Meeting moved to room "_ba + QByteArray::number(i % 500) +
                                    ", please confirm by replying to this message."_ba;
            const QByteArray stamp = StampText(kFirstStamp.addSecs(qint64(i) * 60)).toUtf8();
            const QByteArray guid = QString::asprintf("{%08X-0000-4000-8000-%012X}", i, i).toUtf8();
            sqlite3_bind_text(insert, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, "Ann <+49 170 1234567>; +49 171 7654321", -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 3, i % 2);
            sqlite3_bind_text(insert, 4, stamp.constData(), int(stamp.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 5, guid.constData(), int(guid.size()), SQLITE_TRANSIENT);
            Check(sqlite3_step(insert), db, "insert");
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
        sqlite3_close(db);
        ::sync(); // the first timed fsync must not pay for writing back the whole file
    }

    QTemporaryDir fDir;
};

struct BareDb
{
    BareDb() { sqlite3_open(History::Instance().Path().toUtf8().constData(), &db); }
    ~BareDb() { sqlite3_close(db); }
    sqlite3 *db = nullptr;
};

void BM_SaveHistory_Store(benchmark::State &state)
{
    TDBConnection store(History::Instance().Path());
    for (auto _ : state) {
        QString guid;
        benchmark::DoNotOptimize(store.SaveHistory(u"Meeting moved to room 12, please confirm."_s,
                                                   u"Ann <+49 170 1234567>; +49 171 7654321"_s, true, guid));
    }
}

void BM_SaveHistory_Bare(benchmark::State &state)
{
    BareDb bare;
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(bare.db,
                       "insert into History (sms_text, recipients, with_delivery_report, date_time, guid) "
                       "values(:sms_text, :recipients, :with_delivery_report, DateTime('now'), :guid)",
                       -1, &insert, nullptr);
    for (auto _ : state) {
        sqlite3_bind_text(insert, 1, "Meeting moved to room 12, please confirm.", -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, "Ann <+49 170 1234567>; +49 171 7654321", -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 3, 1);
        sqlite3_bind_text(insert, 4, "{6F9619FF-8B86-D011-B42D-00C04FC964FF}", -1, SQLITE_STATIC);
        if (sqlite3_step(insert) != SQLITE_DONE)
            state.SkipWithError("insert failed");
        benchmark::DoNotOptimize(sqlite3_last_insert_rowid(bare.db));
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
}

void BM_HistoryWeek_Store(benchmark::State &state)
{
    TDBConnection store(History::Instance().Path());
    qsizetype rows = 0;
    for (auto _ : state) {
        const QList<TDBSms> week = store.GetHistoryForPeriod(kWeekBegin, kWeekEnd);
        rows = week.size();
        benchmark::DoNotOptimize(week.data());
    }
    state.counters["rows"] = double(rows);
}

void BM_HistoryWeek_Bare(benchmark::State &state)
{
    BareDb bare;
    const QByteArray begin = StampText(kWeekBegin.startOfDay()).toUtf8();
    const QByteArray end = StampText(kWeekEnd.startOfDay()).toUtf8();
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(bare.db,
                       "select id, sms_text, recipients, date_time, with_delivery_report, guid from History "
                       "where date_time >= :period_begin and date_time < :period_end order by date_time DESC",
                       -1, &select, nullptr);
    qint64 rows = 0;
    for (auto _ : state) {
        sqlite3_bind_text(select, 1, begin.constData(), int(begin.size()), SQLITE_STATIC);
        sqlite3_bind_text(select, 2, end.constData(), int(end.size()), SQLITE_STATIC);
        rows = 0;
        qint64 bytes = 0;
        while (sqlite3_step(select) == SQLITE_ROW) {
            ++rows;
            bytes += sqlite3_column_int64(select, 0) + sqlite3_column_int64(select, 4);
            for (const int column : {1, 2, 3, 5}) {
                benchmark::DoNotOptimize(sqlite3_column_text(select, column));
                bytes += sqlite3_column_bytes(select, column);
            }
        }
        benchmark::DoNotOptimize(bytes);
        sqlite3_reset(select);
    }
    sqlite3_finalize(select);
    state.counters["rows"] = double(rows);
}

} // namespace

BENCHMARK(BM_SaveHistory_Store)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveHistory_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HistoryWeek_Store)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryWeek_Bare)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    History::Instance(); // built before any timing starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
