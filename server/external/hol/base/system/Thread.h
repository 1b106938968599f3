#pragma once

#include "hol/base/system/Runnable.h"

#include <pthread.h>

namespace hol::base::system
{

// A handle of one POSIX thread that runs a runnable (not owned). Owners tell
// the body to stop and join before destroying the body; a handle destroyed
// while started detaches its thread.
class CThread
{
public:
    explicit CThread(IRunnable* runnable);
    ~CThread();
    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;

    // Starts a joinable thread; failures throw EOSError.
    void start();
    // Waits for the thread when started; failure throws EOSError "join thread".
    void join();
    bool isStarted() const { return m_started; }

private:
    IRunnable* m_runnable;
    bool m_started = false;
    pthread_t m_handle{};
};

// The start function of every thread: runs the runnable and logs, on the
// channel "System", an exception that escapes it. Returns null.
void* threadEntry(void* runnable);

} // namespace hol::base::system
