#pragma once

// The console output of Google Benchmark, followed by the ratio of two
// benchmarks (fastest runs, CPU time, so that repetitions on a busy machine
// compare their best; wall time for benchmarks that time other processes),
// and of counters of two benchmarks (their lowest values).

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
        fRatios.push_back({std::move(measured), std::move(reference), std::move(label), {}, fUnit});
    }
    // A ratio of the counter `counter` of the two benchmarks, in `unit`.
    void AddCounterRatio(std::string measured, std::string reference, std::string label, std::string counter,
                         std::string unit)
    {
        fRatios.push_back(
            {std::move(measured), std::move(reference), std::move(label), std::move(counter), std::move(unit)});
    }
    // Time ratios compare wall time instead of CPU time.
    void UseRealTime() { fRealTime = true; }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const double time = fRealTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            Keep(run.run_name.function_name, time);
            for (const auto &[name, counter] : run.counters)
                Keep(run.run_name.function_name + "/" + name, counter.value);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Ratio &ratio : fRatios) {
            const std::string suffix = ratio.Counter.empty() ? std::string() : "/" + ratio.Counter;
            const double measured = fBest[ratio.Measured + suffix];
            const double reference = fBest[ratio.Reference + suffix];
            if (measured > 0 && reference > 0)
                std::printf("%s: %.3f %s / %.3f %s = %.2f\n", ratio.Label.c_str(), measured, ratio.Unit.c_str(),
                            reference, ratio.Unit.c_str(), measured / reference);
        }
        std::fflush(stdout);
    }

private:
    struct Ratio
    {
        std::string Measured;
        std::string Reference;
        std::string Label;
        std::string Counter; // empty: the time
        std::string Unit;
    };

    void Keep(const std::string &name, double value)
    {
        double &best = fBest[name];
        best = best == 0 ? value : std::min(best, value);
    }

    std::vector<Ratio> fRatios;
    std::string fUnit;
    bool fRealTime = false;
    std::map<std::string, double> fBest;
};
