#pragma once

#include <cstdint>

namespace Zavez
{

// Wall-clock time in microseconds (seconds × 1000000 + microseconds).
int64_t currentTimeMicros();
// currentTimeMicros units in a second.
inline int64_t ticksPerSecond()
{
    return 1000000;
}

} // namespace Zavez
