#pragma once

#include <cstdint>

namespace Zavez::cdm
{

// The one clock of the data model's timers: connect time-outs, reconnect
// delays, request time-outs, idle pings and answer delays. It is monotonic
// (a changed system time moves no timer) and tests can move it forward, so
// rules measured in seconds or minutes are tested in milliseconds.
int64_t modelClockMicros();

// Moves the model clock forward for the whole process (tests only).
void advanceModelClock(int64_t micros);

// Stops the model clock where it is, or lets it run on from that point
// (tests only): measured delays then equal exactly what a test advanced,
// however slowly a loaded machine runs the test itself.
void freezeModelClock(bool frozen);

// Microseconds between a stamp of the model clock and now.
inline int64_t microsSince(int64_t stamp)
{
    return modelClockMicros() - stamp;
}

// A uniform double between the bounds (the upper bound for an empty range),
// from a generator of the calling thread's own.
double randomBetween(double low, double high);

} // namespace Zavez::cdm
