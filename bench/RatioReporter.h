#pragma once

// The console output of Google Benchmark, followed by the ratio of two
// benchmarks (fastest runs, CPU time, so that repetitions on a busy machine
// compare their best).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

class TRatioReporter final : public benchmark::ConsoleReporter
{
public:
    // Prints "<label>: <measured> / <reference> = <ratio>" at the end, with
    // times in the unit the benchmarks report.
    TRatioReporter(std::string measured, std::string reference, std::string label, std::string unit)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular), fUnit(std::move(unit))
    {
        AddRatio(std::move(measured), std::move(reference), std::move(label));
    }

    // One more ratio line, printed after the first.
    void AddRatio(std::string measured, std::string reference, std::string label)
    {
        fRatios.push_back({std::move(measured), std::move(reference), std::move(label)});
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const double time = run.GetAdjustedCPUTime();
            double &best = fBest[run.run_name.function_name];
            best = best == 0 ? time : std::min(best, time);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Ratio &ratio : fRatios) {
            const double measured = fBest[ratio.Measured];
            const double reference = fBest[ratio.Reference];
            if (measured > 0 && reference > 0)
                std::printf("%s: %.3f %s / %.3f %s = %.2f\n", ratio.Label.c_str(), measured, fUnit.c_str(), reference,
                            fUnit.c_str(), measured / reference);
        }
    }

private:
    struct Ratio
    {
        std::string Measured;
        std::string Reference;
        std::string Label;
    };

    std::vector<Ratio> fRatios;
    std::string fUnit;
    std::map<std::string, double> fBest;
};
