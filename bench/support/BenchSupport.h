#pragma once

// What the codec benchmarks share: a count of every allocation of the
// process, the per-message counters, and a reporter that prints our speed as
// a ratio to a reference implementation's at the end of the run.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench
{

// Allocations (and bytes asked for) through the global operator new so far.
uint64_t allocationCount();
uint64_t allocatedBytes();

// Counts the allocations while it lives and reports them per iteration as
// the counter "allocs/msg".
class CAllocationCounter
{
public:
    explicit CAllocationCounter(benchmark::State& state);
    ~CAllocationCounter();

private:
    benchmark::State& m_state;
    uint64_t m_start;
};

// Messages and bytes per second of a benchmark that handles one message of
// the given size per iteration.
void setThroughput(benchmark::State& state, size_t bytesPerMessage);

// Keeps each benchmark's CPU time, wall time and counters (the medians of
// the repetitions when there are some) for the ratios printed after the run.
class CRatioReporter : public benchmark::ConsoleReporter
{
public:
    struct STimes
    {
        double cpuSeconds = 0;  // per iteration
        double wallSeconds = 0; // per iteration
        std::map<std::string, double> counters;
    };

    void ReportRuns(const std::vector<Run>& runs) override;

    // The median run of a benchmark (its only run without repetitions);
    // null when it did not run.
    const STimes* find(const std::string& name) const;

    // Prints "label  theirs/ours on CPU time  theirs/ours on wall time" (both
    // sides' times per iteration); nothing when either benchmark did not run.
    void printRatio(const char* label, const std::string& ours, const std::string& theirs) const;
    // The same for rates given directly (higher is faster): ours/theirs.
    static void printRates(const char* label, double oursCpu, double oursWall, double theirsCpu,
                           double theirsWall);

private:
    std::map<std::string, STimes> m_runs;
};

// Runs the registered benchmarks, five repetitions in random order unless the
// command line says otherwise (a busy machine disturbs medians less), then
// prints the ratio header and calls printRatios. prepare runs once before the
// benchmarks.
int runComparison(int argc, char** argv, const std::function<void()>& prepare,
                  const std::function<void(const CRatioReporter&)>& printRatios);

} // namespace bench
