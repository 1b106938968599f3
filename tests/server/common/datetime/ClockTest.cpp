#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "datetime/Clock.h"

namespace Zavez
{
namespace
{

TEST(Clock, WallAndMonotonic)
{
    static_assert(ticksPerSecond() == 1000000);
    EXPECT_DOUBLE_EQ(elapsedSeconds(0, 1500000), 1.5);

    const auto system = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    EXPECT_LE(std::llabs(currentTimeMicros() - system), 5 * ticksPerSecond());

    const int64_t start = monotonicMicros();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double seconds = secondsSince(start);
    EXPECT_GE(seconds, 0.019);
    EXPECT_LT(seconds, 10.0);
}

} // namespace
} // namespace Zavez
