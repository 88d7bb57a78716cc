// The sent-messages list on a history of 100,000 rows: opening (the store's
// period query into the model and its filter, and the texts of one screen of
// rows) and filtering as the user types, each beside a bare SQLite query of
// the same rows. Within 2 times the bare query keeps the window under a frame
// wherever the query is.

#include "HistoryFile.h"
#include "RatioReporter.h"

#include "history/SentMessagesFilterModel.h"
#include "history/SentMessagesModel.h"
#include "history/SentMessagesPeriod.h"
#include "store/DBConnection.h"

#include <QCoreApplication>

#include <sqlite3.h>


using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kRows = 100'000;
constexpr int kScreenRows = 40;
const QDateTime kFirstStamp(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC); // one row every 5 minutes from here

const THistoryFile &History()
{
    static const THistoryFile history(kRows, [](int i) {
        return THistoryRow{"Meeting moved to room "_ba + QByteArray::number(i % 500) +
                               ", please confirm by replying to this message.\r\nThanks, Eva"_ba,
                           "Ann Berg <+49 170 "_ba + QByteArray::number(1000000 + i % 2000) + ">; 0049171/"_ba +
                               QByteArray::number(7000000 + i % 3000),
                           kFirstStamp.addSecs(qint64(i) * 300), i % 2 == 1};
    });
    return history;
}

const TPeriodDays &All()
{
    static const TPeriodDays all = PeriodDays(TSentMessagesPeriod::All, QDate::currentDate());
    return all;
}

// What a view asks for to paint one screen of rows.
void PaintScreen(const QAbstractItemModel &model)
{
    for (int row = 0; row < kScreenRows && row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            benchmark::DoNotOptimize(model.index(row, column).data(Qt::DisplayRole));
            benchmark::DoNotOptimize(model.index(row, column).data(Qt::CheckStateRole));
        }
    }
}

void BM_OpenList(benchmark::State &state)
{
    TDBConnection store(History().Path());
    TSentMessagesModel model;
    TSentMessagesFilterModel filter;
    filter.setSourceModel(&model);
    for (auto _ : state) {
        model.Load(store, All());
        PaintScreen(filter);
    }
    state.counters["rows"] = double(filter.rowCount());
}

// The store's own share of opening: its period query into history rows.
void BM_StoreQuery(benchmark::State &state)
{
    TDBConnection store(History().Path());
    for (auto _ : state)
        benchmark::DoNotOptimize(store.GetHistoryForPeriod(All().First, All().EndExclusive()).size());
}

// The first letter typed after opening prepares the rows' search texts.
void BM_FirstKeystroke(benchmark::State &state)
{
    TDBConnection store(History().Path());
    TSentMessagesModel model;
    TSentMessagesFilterModel filter;
    filter.setSourceModel(&model);
    model.Load(store, All());
    const QList<TDBSms> rows = model.Rows();
    for (auto _ : state) {
        model.SetRows(rows); // shared, not copied: the cost is the filter's
        filter.SetSearchText(u"r"_s);
        PaintScreen(filter);
    }
}

// Each further keystroke: a text search and a number search by turns.
void BM_Keystroke(benchmark::State &state)
{
    TDBConnection store(History().Path());
    TSentMessagesModel model;
    TSentMessagesFilterModel filter;
    filter.setSourceModel(&model);
    model.Load(store, All());
    filter.SetSearchText(u"+49 171 700"_s);
    bool text = true;
    for (auto _ : state) {
        filter.SetSearchText(text ? u"room 12"_s : u"+49 171 7001"_s);
        PaintScreen(filter);
        text = !text;
    }
    state.counters["rows"] = double(filter.rowCount());
}

void BM_BareQuery(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open(History().Path().toUtf8().constData(), &db);
    const QByteArray begin = All().First.startOfDay().toUTC().toString(u"yyyy-MM-dd HH:mm:ss"_s).toUtf8();
    const QByteArray end = All().EndExclusive().startOfDay().toUTC().toString(u"yyyy-MM-dd HH:mm:ss"_s).toUtf8();
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(db,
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
    sqlite3_close(db);
    state.counters["rows"] = double(rows);
}

} // namespace

BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQuery)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    History(); // built before any timing starts
    TRatioReporter reporter("BM_OpenList", "BM_BareQuery", "open / bare query", "ms");
    reporter.AddRatio("BM_StoreQuery", "BM_BareQuery", "store query / bare query");
    reporter.AddRatio("BM_FirstKeystroke", "BM_BareQuery", "first keystroke / bare query");
    reporter.AddRatio("BM_Keystroke", "BM_BareQuery", "keystroke / bare query");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
