// The local store beside the bare SQLite statements it wraps, on one history
// of 1,000,000 rows built once per run in a temporary folder.

#include "HistoryFile.h"

#include "store/DBConnection.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Times the store's history insert and week query against the same SQL run straight through
// SQLite, all on one shared history file. History() builds that file on its first call, and main
// forces this and a sync before any timing starts. The store benchmarks open a TDBConnection on
// the file. The bare ones open their own handle through BareDb and prepare the statement once,
// outside the loop, then rebind and reset it on each iteration. Rows inserted by both save
// benchmarks stay in the same file for the rest of the run.
constexpr int kRows = 1'000'000;
// Row i is stamped i minutes after this, so 1,000,000 rows span about 694 days, and the chosen
// week starts 372 days in.
const QDateTime kFirstStamp(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC); // one row a minute from here
const QDate kWeekBegin(2024, 1, 8);
// With one row a minute, the week holds 7 × 1440 = 10,080 rows: the begin bound is inclusive and
// the end bound exclusive.
const QDate kWeekEnd = kWeekBegin.addDays(7);

const THistoryFile &History()
{
    // A function-local static is built once, on the first call. Row texts cycle through 500 room
    // numbers, and odd rows ask for a delivery report.
    static const THistoryFile history(kRows, [](int i) {
        return THistoryRow{"Meeting moved to room "_ba + QByteArray::number(i % 500) +
                               ", please confirm by replying to this message."_ba,
                           "Ann <+49 170 1234567>; +49 171 7654321"_ba, kFirstStamp.addSecs(qint64(i) * 60),
                           i % 2 == 1};
    });
    return history;
}

struct BareDb
{
    // Opens the same file path the store uses, so both sides read and write the same tables.
    BareDb() { sqlite3_open(History().Path().toUtf8().constData(), &db); }
    ~BareDb() { sqlite3_close(db); }
    sqlite3 *db = nullptr;
};

void BM_SaveHistory_Store(benchmark::State &state)
{
    TDBConnection store(History().Path());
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
        // SQLITE_STATIC is enough here because string literals live for the whole program.
        sqlite3_bind_text(insert, 1, "Meeting moved to room 12, please confirm.", -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, "Ann <+49 170 1234567>; +49 171 7654321", -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 3, 1);
        sqlite3_bind_text(insert, 4, "{6F9619FF-8B86-D011-B42D-00C04FC964FF}", -1, SQLITE_STATIC);
        if (sqlite3_step(insert) != SQLITE_DONE)
            state.SkipWithError("insert failed");
        benchmark::DoNotOptimize(sqlite3_last_insert_rowid(bare.db));
        // Reset lets the same prepared statement step again on the next iteration.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
}

void BM_HistoryWeek_Store(benchmark::State &state)
{
    TDBConnection store(History().Path());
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
    // The bounds use the text form the history file writes. This keeps the string comparison on
    // date_time in step with time order.
    const QByteArray begin = THistoryFile::StampText(kWeekBegin.startOfDay()).toUtf8();
    const QByteArray end = THistoryFile::StampText(kWeekEnd.startOfDay()).toUtf8();
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(bare.db,
                       "select id, sms_text, recipients, date_time, with_delivery_report, guid from History "
                       "where date_time >= :period_begin and date_time < :period_end order by date_time DESC",
                       -1, &select, nullptr);
    qint64 rows = 0;
    for (auto _ : state) {
        // begin and end outlive the loop, so binding them with SQLITE_STATIC stays valid.
        sqlite3_bind_text(select, 1, begin.constData(), int(begin.size()), SQLITE_STATIC);
        sqlite3_bind_text(select, 2, end.constData(), int(end.size()), SQLITE_STATIC);
        rows = 0;
        qint64 bytes = 0;
        while (sqlite3_step(select) == SQLITE_ROW) {
            ++rows;
            // Every column is read and its size summed so that SQLite materializes each value, as
            // building full row objects would.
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
    // rows keeps the count from the last iteration only.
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
    History(); // built before any timing starts
    ::sync();  // the first timed fsync must not pay for writing back the whole file
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
