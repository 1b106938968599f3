#include "cdm/ModelClock.h"

#include "datetime/Clock.h"

#include <atomic>
#include <chrono>
#include <random>

namespace Zavez::cdm
{

namespace
{
std::atomic<int64_t> s_offset{0};
} // namespace

int64_t modelClockMicros()
{
    return Zavez::monotonicMicros() + s_offset.load(std::memory_order_relaxed);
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
