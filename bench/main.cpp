// Times the library and its peers in one run, and holds the ratios against their goals.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "workloads.h"

namespace {

// The workloads are timed through Google Benchmark, and a reporter keeps the best time of each.
// Afterwards a table of goals pairs the names and compares each ratio with its limit. Some pairs
// are also run once more to compare their peak heap memory. The exit status is 1 if a goal was
// missed or a result was wrong. A limit of 0 means that the ratio is printed but can't fail.
constexpr double justReport = 0;

struct Goal {
    const char* work;
    const char* yardstick;
    double largestRatio;
    bool alsoMemory = false;
};

// The names must equal the workload keys exactly, because a pair without times is passed over
// silently. In the growth rows ten times the input may cost at most 12 times as much, while a
// hundredfold cache may cost 1.5 times.
constexpr Goal goals[] = {
    {"xml/library/100", "xml/cereal", 1},
    {"xml/library/100", "xml/boost_serialization", 1},
    {"xml/library/100", "xml/pugixml_same_bytes", 2},
    {"xml/library/100", "xml/pugixml_by_hand", justReport},
    {"shape/namespaces/4k", "shape/ordinary/4k", 50},
    {"shape/nodes/100k", "shape/ordinary/100k", 50},
    {"raw/library/50", "raw/inih", 1},
    {"raw/library/50", "raw/getline_and_split", justReport},
    {"env/library", "env/raw_parser", 5},
    {"qos/library", "qos/muparser", 0.25},
    {"cache/library/1000", "cache/flock_search_copy", 1.2},
    {"cache/library/1000", "cache/lmdb", justReport},
    {"xml/library/1000", "xml/library/100", 12, true},
    {"raw/library/500", "raw/library/50", 12, true},
    {"list/library/1000", "list/library/100", 12, true},
    {"cache/library/10000", "cache/library/100", 1.5},
};

/// Keeps each benchmark's best repetition, which is the one least disturbed by the machine.
struct Collector : benchmark::BenchmarkReporter {
    // Seconds for one iteration, by benchmark name.
    std::map<std::string, double> seconds;
    bool resultsWereRight = true;

    // Returning false would stop the benchmarks from running.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the library also reports means and the like, which are not
            // measurements of their own.
            if (run.run_type != Run::RT_Iteration) continue;
            if (run.error_occurred) {
                std::printf("%s gave a wrong result\n", run.benchmark_name().c_str());
                resultsWereRight = false;
                continue;
            }
            // The accumulated time covers all the iterations of the run.
            const double time = run.real_accumulated_time / static_cast<double>(run.iterations);
            // Inserts the first time or finds the earlier one: 3.0 followed by 2.5 leaves 2.5.
            double& best = seconds.try_emplace(run.benchmark_name(), time).first->second;
            best = std::min(best, time);
        }
    }
};

bool report(const Goal& goal, const char* unit, double work, double yardstick) {
    const double ratio = work / yardstick;
    // A ratio equal to the limit still meets it: 12 us against 10 us is 1.20 x, met if the limit
    // is 1.2.
    const bool met = goal.largestRatio == justReport || ratio <= goal.largestRatio;
    std::printf("%-20s %9.2f %-3s  %-24s %9.2f %-3s  %6.2f x", goal.work, work, unit,
                goal.yardstick, yardstick, unit, ratio);
    if (goal.largestRatio != justReport)
        std::printf("  at most %-4g  %s", goal.largestRatio, met ? "met" : "MISSED");
    std::printf("\n");
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);

    // Otherwise glibc returns memory to the system after the larger rounds only, by thresholds that
    // depend on what ran before, and the growth ratios measure page faults.
    mallopt(M_TRIM_THRESHOLD, 1 << 28);
    mallopt(M_MMAP_THRESHOLD, 1 << 25);

    // Must outlive the benchmark run, as the registered lambdas refer to the map's elements. Those
    // stay in place when others are added.
    bench::Workloads workloads;
    bench::addMessageWork(workloads);
    bench::addConfigWork(workloads);
    bench::addFormulaWork(workloads);
    bench::addCacheWork(workloads);
    for (const auto& [name, work] : workloads) {
        benchmark::RegisterBenchmark(name.c_str(), [&run = work](benchmark::State& state) {
            while (state.KeepRunning()) {
                // After SkipWithError, KeepRunning returns false, so the loop ends at the first
                // wrong result.
                if (!run()) state.SkipWithError("wrong result");
            }
        });
    }

    Collector results;
    benchmark::RunSpecifiedBenchmarks(&results);
    bool allMet = results.resultsWereRight;
    // Runs the work again, apart from the timing, so that metering doesn't slow the timed runs.
    const auto kibibytes = [&](const char* name) {
        return static_cast<double>(bench::peakMemory(workloads.at(name))) / 1024;
    };
    for (const Goal& goal : goals) {
        // A command-line filter can leave a benchmark without a time. So can a wrong result, but
        // that has already cleared allMet.
        if (!results.seconds.contains(goal.work) || !results.seconds.contains(goal.yardstick))
            continue;
        // The &= has no short circuit, so later goals are still reported after a missed one.
        allMet &= report(goal, "us", results.seconds[goal.work] * 1e6,
                         results.seconds[goal.yardstick] * 1e6);
        if (goal.alsoMemory)
            allMet &= report(goal, "KiB", kibibytes(goal.work), kibibytes(goal.yardstick));
    }
    return allMet ? 0 : 1;
}
