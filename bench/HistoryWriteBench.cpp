// One history row written by the store against the floor for a durable
// write: one row-sized append and one data sync, in the same folder. The
// folder is PAGORA_BENCH_DIR, else the current one: run it on the disk the
// store lives on (a RAM disk would hide every sync).
//
//   bench_history_write --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true

#include "RatioReporter.h"

#include "store/DBConnection.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QTemporaryDir *Folder = nullptr;

const QString RowText = u"Meeting moved to room 4.12, please confirm by replying to this message."_s;
const QString Recipients = u"Ann <+49 170 1234567>; +49 171 7654321"_s;

void SaveHistory(benchmark::State &state)
{
    TDBConnection store(Folder->filePath(u"store.db"_s));
    for (auto _ : state) {
        QString guid;
        if (store.SaveHistory(RowText, Recipients, false, guid) < 1) {
            state.SkipWithError("the row was not saved");
            return;
        }
    }
}

void OneSyncPerRow(benchmark::State &state)
{
    const QByteArray path = Folder->filePath(u"floor.log"_s).toLocal8Bit();
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        state.SkipWithError("cannot open the file");
        return;
    }
    const QByteArray row =
        (RowText + Recipients + u"{6F9619FF-8B86-D011-B42D-00C04FC964FF}2024-01-01 00:00:00"_s).toUtf8();
    for (auto _ : state) {
        if (::write(fd, row.constData(), static_cast<size_t>(row.size())) != row.size() || ::fdatasync(fd) != 0) {
            state.SkipWithError("write failed");
            break;
        }
    }
    ::close(fd);
}

BENCHMARK(SaveHistory)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(OneSyncPerRow)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray where = qgetenv("PAGORA_BENCH_DIR");
    QTemporaryDir folder((where.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(where)) +
                         u"/history-bench-XXXXXX"_s);
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot make a folder in %s\n",
                     where.isEmpty() ? "the current folder" : where.constData());
        return 1;
    }
    Folder = &folder;

    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter("SaveHistory", "OneSyncPerRow", "SaveHistory per row vs one append and data sync", "ms");
    reporter.UseRealTime();
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
