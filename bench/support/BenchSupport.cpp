#include "BenchSupport.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<uint64_t> g_allocations{0};
std::atomic<uint64_t> g_bytes{0};
} // namespace

// Every allocation of the process is counted. These replace the global
// operators for any executable that links this file.
void* operator new(size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(size, std::memory_order_relaxed);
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
    return g_allocations.load(std::memory_order_relaxed);
}

uint64_t allocatedBytes()
{
    return g_bytes.load(std::memory_order_relaxed);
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
        m_cpuNanos[run.benchmark_name()] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
}

void CRatioReporter::printRatio(const char* label, const std::string& ours, const std::string& theirs) const
{
    auto o = m_cpuNanos.find(ours + "_median");
    auto t = m_cpuNanos.find(theirs + "_median");
    if (o == m_cpuNanos.end() || t == m_cpuNanos.end())
    {
        o = m_cpuNanos.find(ours);
        t = m_cpuNanos.find(theirs);
    }
    if (o == m_cpuNanos.end() || t == m_cpuNanos.end() || o->second <= 0)
        return;
    std::printf("  %-22s %6.2f\n", label, t->second / o->second);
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
    std::printf(
        "\nOur speed as a ratio to the reference (its CPU time / ours; >= 1.0 is as fast or faster):\n");
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
