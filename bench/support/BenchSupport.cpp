#include "BenchSupport.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace
{
// Each thread counts in a slot of its own, without a locked instruction: a
// shared atomic counter costs more than the allocation it counts and would
// weigh on every benchmark that allocates. Threads beyond the slots share
// the last one, counted atomically.
struct alignas(64) SCounts
{
    std::atomic<uint64_t> allocations{0};
    std::atomic<uint64_t> bytes{0};
};
constexpr size_t kSlots = 64;
SCounts g_slots[kSlots];
std::atomic<size_t> g_claimedSlots{0};
thread_local SCounts* t_slot = nullptr;

SCounts& threadSlot()
{
    if (!t_slot)
    {
        const size_t index = g_claimedSlots.fetch_add(1, std::memory_order_relaxed);
        t_slot = &g_slots[index < kSlots - 1 ? index : kSlots - 1];
    }
    return *t_slot;
}

void countAllocation(size_t size)
{
    SCounts& counts = threadSlot();
    if (&counts == &g_slots[kSlots - 1])
    {
        counts.allocations.fetch_add(1, std::memory_order_relaxed);
        counts.bytes.fetch_add(size, std::memory_order_relaxed);
        return;
    }
    // Only this thread writes the slot; readers load whole values.
    counts.allocations.store(counts.allocations.load(std::memory_order_relaxed) + 1,
                             std::memory_order_relaxed);
    counts.bytes.store(counts.bytes.load(std::memory_order_relaxed) + size, std::memory_order_relaxed);
}

uint64_t sum(std::atomic<uint64_t> SCounts::*member)
{
    uint64_t total = 0;
    for (const SCounts& counts : g_slots)
        total += (counts.*member).load(std::memory_order_relaxed);
    return total;
}
} // namespace

// Every allocation of the process is counted. These replace the global
// operators for any executable that links this file.
void* operator new(size_t size)
{
    countAllocation(size);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](size_t size)
{
    return operator new(size);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, size_t) noexcept
{
    std::free(memory);
}

namespace bench
{

uint64_t allocationCount()
{
    return sum(&SCounts::allocations);
}

uint64_t allocatedBytes()
{
    return sum(&SCounts::bytes);
}

CAllocationCounter::CAllocationCounter(benchmark::State& state) : m_state(state), m_start(allocationCount())
{
}

CAllocationCounter::~CAllocationCounter()
{
    const double count = static_cast<double>(allocationCount() - m_start);
    const double iterations = static_cast<double>(m_state.iterations());
    m_state.counters["allocs/msg"] = benchmark::Counter(iterations > 0 ? count / iterations : 0.0);
}

void setThroughput(benchmark::State& state, size_t bytesPerMessage)
{
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytesPerMessage));
}

void CRatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs)
    {
        STimes& times = m_runs[run.benchmark_name()];
        // The adjusted times are in the benchmark's display unit.
        const double unitsPerSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
        times.cpuSeconds = run.GetAdjustedCPUTime() / unitsPerSecond;
        times.wallSeconds = run.GetAdjustedRealTime() / unitsPerSecond;
        for (const auto& counter : run.counters)
            times.counters[counter.first] = counter.second.value;
    }
    ConsoleReporter::ReportRuns(runs);
}

const CRatioReporter::STimes* CRatioReporter::find(const std::string& name) const
{
    auto run = m_runs.find(name + "_median");
    if (run == m_runs.end())
        run = m_runs.find(name);
    return run == m_runs.end() ? nullptr : &run->second;
}

void CRatioReporter::printRatio(const char* label, const std::string& ours, const std::string& theirs) const
{
    const STimes* o = find(ours);
    const STimes* t = find(theirs);
    if (o == nullptr || t == nullptr || o->cpuSeconds <= 0 || o->wallSeconds <= 0)
        return;
    std::printf("  %-30s %6.2f %6.2f\n", label, t->cpuSeconds / o->cpuSeconds,
                t->wallSeconds / o->wallSeconds);
}

void CRatioReporter::printRates(const char* label, double oursCpu, double oursWall, double theirsCpu,
                                double theirsWall)
{
    if (theirsCpu <= 0 || theirsWall <= 0)
        return;
    std::printf("  %-30s %6.2f %6.2f\n", label, oursCpu / theirsCpu, oursWall / theirsWall);
}

int runComparison(int argc, char** argv, const std::function<void()>& prepare,
                  const std::function<void(const CRatioReporter&)>& printRatios)
{
    std::vector<char*> args(argv, argv + argc);
    bool repetitionsGiven = false;
    for (int i = 1; i < argc; ++i)
        repetitionsGiven = repetitionsGiven || std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
    static char repetitions[] = "--benchmark_repetitions=5";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    if (!repetitionsGiven)
    {
        args.push_back(repetitions);
        args.push_back(aggregatesOnly);
        args.push_back(interleaving);
    }
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    prepare();
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nOur speed as a ratio to the reference's (its time / ours, medians; >= 1.0 is as fast or "
                "faster):\n  %-30s %6s %6s\n",
                "", "CPU", "wall");
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
