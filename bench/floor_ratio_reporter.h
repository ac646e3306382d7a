#pragma once
// A console reporter that, after the usual table, sets each benchmark "X" beside
// its floor "X/floor" and prints how many times slower X is. Both run on the same
// inputs, so the ratio of their times is the figure that matters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

class FloorRatioReporter : public benchmark::ConsoleReporter {
public:
    static constexpr std::string_view kFloorSuffix = "/floor";

    // Colours only on a terminal, so that a saved report stays plain text.
    FloorRatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            Times& times = nanosecondsPerValue_[run.run_name.function_name];
            const double perValue = run.GetAdjustedRealTime() / ValuesPerIteration(run);
            if (run.run_type == Run::RT_Iteration) times.fastest = std::min(times.fastest, perValue);
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") times.median = perValue;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-16s %12s %12s %8s\n", "conversion", "ns/value", "floor", "ratio");
        for (const auto& [name, times] : nanosecondsPerValue_) {
            auto floor = nanosecondsPerValue_.find(name + std::string(kFloorSuffix));
            if (floor == nanosecondsPerValue_.end()) continue;
            const double time = times.best(), floorTime = floor->second.best();
            std::printf("%-16s %12.2f %12.2f %7.2fx\n", name.c_str(), time, floorTime, time / floorTime);
        }
    }

private:
    // With repetitions the median of them, otherwise the fastest run.
    struct Times {
        double fastest = std::numeric_limits<double>::infinity();
        std::optional<double> median;
        double best() const { return median.value_or(fastest); }
    };

    static double ValuesPerIteration(const Run& run) {
        auto values = run.counters.find("values");
        return values == run.counters.end() ? 1.0 : double(values->second);
    }

    std::map<std::string, Times> nanosecondsPerValue_;
};
