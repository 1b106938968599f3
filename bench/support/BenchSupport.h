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

// Keeps each benchmark's CPU time (the median of the repetitions when there
// are some) for the ratios printed after the run.
class CRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Prints "label  theirs/ours"; nothing when either benchmark did not run.
    void printRatio(const char* label, const std::string& ours, const std::string& theirs) const;

private:
    std::map<std::string, double> m_cpuNanos;
};

// Runs the registered benchmarks, five repetitions in random order unless the
// command line says otherwise (a busy machine disturbs medians less), then
// calls printRatios. prepare runs once before the benchmarks.
int runComparison(int argc, char** argv, const std::function<void()>& prepare,
                  const std::function<void(const CRatioReporter&)>& printRatios);

} // namespace bench
