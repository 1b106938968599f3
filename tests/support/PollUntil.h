#pragma once

#include <chrono>
#include <thread>

namespace zavez::test
{

// Calls the condition until it answers true or the time-out passes; the
// non-blocking sockets under test are polled like the client's run loop does.
template <class Condition>
bool pollUntil(Condition&& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;)
    {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace zavez::test
