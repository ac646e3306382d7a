#pragma once
// A console reporter that, after the usual table, sets each benchmark "X" beside
// its floor "X/floor" and prints how many times slower X is. Both run on the same
// inputs, so the ratio of their times is the figure that matters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

class FloorRatioReporter : public benchmark::ConsoleReporter {
public:
    static constexpr std::string_view kFloorSuffix = "/floor";

    // Colours only on a terminal, so that a saved report stays plain text.
    FloorRatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    // The least time of a set of repetitions, as a statistic that survives
    // --benchmark_report_aggregates_only.
    static double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }
    static constexpr const char* kFastest = "fastest";

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool counts = run.run_type == Run::RT_Iteration || run.aggregate_name == kFastest;
            if (run.error_occurred || !counts) continue;
            const double perValue = run.GetAdjustedRealTime() / ValuesPerIteration(run);
            // A machine busy with other work only ever slows a run down, so the
            // fastest run is the least disturbed one.
            auto [slot, fresh] = nanosecondsPerValue_.try_emplace(run.run_name.function_name, perValue);
            if (!fresh) slot->second = std::min(slot->second, perValue);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-16s %12s %12s %8s\n", "conversion", "ns/value", "floor", "ratio");
        for (const auto& [name, time] : nanosecondsPerValue_) {
            auto floor = nanosecondsPerValue_.find(name + std::string(kFloorSuffix));
            if (floor == nanosecondsPerValue_.end()) continue;
            std::printf("%-16s %12.2f %12.2f %7.2fx\n", name.c_str(), time, floor->second, time / floor->second);
        }
    }

private:
    static double ValuesPerIteration(const Run& run) {
        auto values = run.counters.find("values");
        return values == run.counters.end() ? 1.0 : double(values->second);
    }

    std::map<std::string, double> nanosecondsPerValue_;
};
