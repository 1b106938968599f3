// Start-up cost of the message registry: building all protocol message types
// with their field descriptors from the catalogue table.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "catalogue/ProtocolCatalogue.h"

namespace
{
std::atomic<size_t> g_allocations{0};
std::atomic<size_t> g_bytes{0};
} // namespace

// Counts every allocation of the process, so that the benchmark can report
// the allocations of one registry build.
void* operator new(size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(size, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

namespace
{

void BM_BuildRegistry(benchmark::State& state)
{
    size_t allocations = 0;
    size_t bytes = 0;
    for (auto _ : state)
    {
        const size_t allocationsBefore = g_allocations.load();
        const size_t bytesBefore = g_bytes.load();
        auto* registry = new Zavez::CMessageRegistry(&Zavez::registerProtocolCatalogue);
        allocations = g_allocations.load() - allocationsBefore - 1;
        bytes = g_bytes.load() - bytesBefore - sizeof(Zavez::CMessageRegistry);
        benchmark::DoNotOptimize(registry);
        state.PauseTiming();
        delete registry;
        state.ResumeTiming();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["KiB"] = static_cast<double>(bytes) / 1024.0;
    state.counters["types"] = static_cast<double>(Zavez::catalogue::kTypeCount);
    state.counters["fields"] = static_cast<double>(Zavez::catalogue::kFieldCount);
}
BENCHMARK(BM_BuildRegistry)->Unit(benchmark::kMicrosecond);

// Creating (and freeing) one new message of every type.
void BM_CreateEveryType(benchmark::State& state)
{
    Zavez::CMessageRegistry registry(&Zavez::registerProtocolCatalogue);
    for (auto _ : state)
    {
        for (const Zavez::catalogue::STypeRow& row : Zavez::catalogue::kTypeRows)
        {
            Zavez::CMessage* message = registry.createMessage(nullptr, row.typeId);
            benchmark::DoNotOptimize(message);
            delete message;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Zavez::catalogue::kTypeCount));
}
BENCHMARK(BM_CreateEveryType)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
