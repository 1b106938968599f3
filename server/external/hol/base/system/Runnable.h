#pragma once

namespace hol::base::system
{

// The body of a thread: run() is the thread's whole life.
class IRunnable
{
public:
    virtual void run() = 0;
    virtual ~IRunnable() = default;
};

} // namespace hol::base::system
