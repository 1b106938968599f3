#include "cdm/ModelClock.h"

#include "datetime/Clock.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <random>

namespace Zavez::cdm
{

namespace
{
constexpr int64_t kRunning = INT64_MIN;
std::atomic<int64_t> s_offset{0};
// The monotonic reading at which the clock was stopped, or kRunning.
std::atomic<int64_t> s_frozenAt{kRunning};
} // namespace

int64_t modelClockMicros()
{
    const int64_t frozenAt = s_frozenAt.load(std::memory_order_relaxed);
    const int64_t base = frozenAt == kRunning ? Zavez::monotonicMicros() : frozenAt;
    return base + s_offset.load(std::memory_order_relaxed);
}

void freezeModelClock(bool frozen)
{
    const int64_t now = Zavez::monotonicMicros();
    if (frozen)
    {
        int64_t expected = kRunning;
        s_frozenAt.compare_exchange_strong(expected, now);
        return;
    }
    const int64_t frozenAt = s_frozenAt.exchange(kRunning);
    // Run on from the stopped reading, so the clock never goes back.
    if (frozenAt != kRunning)
        s_offset.fetch_add(frozenAt - now, std::memory_order_relaxed);
}

void advanceModelClock(int64_t micros)
{
    s_offset.fetch_add(micros, std::memory_order_relaxed);
}

double randomBetween(double low, double high)
{
    if (!(low < high))
        return high;
    thread_local std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::random_device{}() ^
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
    std::uniform_real_distribution<double> distribution(low, high);
    return distribution(generator);
}

} // namespace Zavez::cdm
