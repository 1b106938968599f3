// Start-up cost of the message registry: building all protocol message types
// with their field descriptors from the catalogue table.

#include <benchmark/benchmark.h>

#include "catalogue/ProtocolCatalogue.h"
#include "support/BenchSupport.h"

namespace
{

void BM_BuildRegistry(benchmark::State& state)
{
    uint64_t allocations = 0;
    uint64_t bytes = 0;
    for (auto _ : state)
    {
        const uint64_t allocationsBefore = bench::allocationCount();
        const uint64_t bytesBefore = bench::allocatedBytes();
        auto* registry = new Zavez::CMessageRegistry(&Zavez::registerProtocolCatalogue);
        allocations = bench::allocationCount() - allocationsBefore - 1;
        bytes = bench::allocatedBytes() - bytesBefore - sizeof(Zavez::CMessageRegistry);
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
