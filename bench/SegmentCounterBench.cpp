// Counting the segments of a 10,000-character message, as the status bar
// does on every keystroke, against a bare walk over the same UTF-16 code
// units. The text mixes the basic table, the extension table (€, brackets)
// and a few typographic characters that force UCS-2. Meaningful in an
// optimised build (-DCMAKE_BUILD_TYPE=Release); the target is within 3 times.

#include "RatioReporter.h"
#include "app/SegmentCounter.h"

#include <QString>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kTextSize = 10000;

const QString &Text()
{
    static const QString text = [] {
        const QString sentence = u"Die Besprechung [Raum 4] beginnt um 10:30 Uhr, Kosten 12 € pro Kopf; "
                                 "bitte „pünktlich“ sein – danke… Grüße, Jürgen. "_s;
        QString result;
        while (result.size() < kTextSize)
            result += sentence;
        result.truncate(kTextSize);
        return result;
    }();
    return text;
}

void BM_CountSegments(benchmark::State &state)
{
    const QString &text = Text();
    for (auto _ : state)
        benchmark::DoNotOptimize(TSegmentCounter::Count(text));
}

// What any look at every character costs: one branch per code unit.
void BM_BareUtf16Walk(benchmark::State &state)
{
    const QString &text = Text();
    for (auto _ : state) {
        qsizetype units = 0;
        qsizetype wide = 0;
        for (const QChar c : text) {
            ++units;
            if (c.unicode() > 0x7F)
                ++wide;
        }
        benchmark::DoNotOptimize(units);
        benchmark::DoNotOptimize(wide);
    }
}

BENCHMARK(BM_CountSegments)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareUtf16Walk)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter("BM_CountSegments", "BM_BareUtf16Walk", "segment count / bare UTF-16 walk", "us");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
