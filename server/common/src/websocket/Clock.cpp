#include "websocket/Clock.h"

#include <sys/time.h>

namespace Zavez
{

int64_t currentTimeMicros()
{
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<int64_t>(now.tv_sec) * 1000000 + now.tv_usec;
}

} // namespace Zavez
