#pragma once

// The client's clock. currentTimeMicros is the wall clock: it follows changes
// of the system time, so it is for time stamps shown or sent. Durations and
// time-outs use monotonicMicros, which never goes back.

#include <cstdint>

namespace Zavez
{

// Microseconds since 1970-01-01 00:00:00 UTC.
int64_t currentTimeMicros();
// Units of currentTimeMicros and monotonicMicros in one second: 1000000.
constexpr int32_t ticksPerSecond()
{
    return 1000000;
}

// Microseconds on a clock that only moves forward (origin unspecified).
int64_t monotonicMicros();
// Seconds between two stamps of the same clock.
inline double elapsedSeconds(int64_t earlierMicros, int64_t laterMicros)
{
    return static_cast<double>(laterMicros - earlierMicros) / ticksPerSecond();
}
// Seconds since a stamp of monotonicMicros.
inline double secondsSince(int64_t monotonicStampMicros)
{
    return elapsedSeconds(monotonicStampMicros, monotonicMicros());
}

} // namespace Zavez
