#pragma once

#include <pthread.h>

namespace hol::base::system
{

// A recursive mutex: the owning thread may lock it again and must unlock it
// as often as it locked it. Failures of the system calls become EOSError.
class CMutex
{
public:
    CMutex();
    // Ends the process when the mutex cannot be destroyed (still locked):
    // a destructor must not throw, and carrying on would hide the misuse. The
    // "destroy mutex" description goes to the log and the standard error
    // stream first (fatalError).
    ~CMutex();

    CMutex(const CMutex&) = delete;
    CMutex& operator=(const CMutex&) = delete;

    void lock();
    // Throws EOSError "unlock mutex" when the calling thread does not hold it.
    void unlock();

private:
    friend class CMutexLocker;
    pthread_mutex_t m_mutex;
};

// Holds a mutex for the lifetime of a scope, also when the scope is left by
// an exception.
class CMutexLocker
{
public:
    explicit CMutexLocker(CMutex& mutex);
    // Unlocking fails only on misuse (the mutex was unlocked behind the
    // locker's back); the process then ends through fatalError with the
    // "unlock mutex" description.
    ~CMutexLocker();

    CMutexLocker(const CMutexLocker&) = delete;
    CMutexLocker& operator=(const CMutexLocker&) = delete;

private:
    CMutex* m_mutex;
};

} // namespace hol::base::system
