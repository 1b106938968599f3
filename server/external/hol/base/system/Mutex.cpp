#include "hol/base/system/Mutex.h"

#include "hol/base/Exception.h"
#include "hol/base/StringUtf8.h"

namespace hol::base::system
{

namespace
{

// POSIX thread functions return their error number instead of setting errno.
void check(int result, const char* description)
{
    if (result != 0)
        throwOSError(CStringUtf8(description), result);
}

} // namespace

CMutex::CMutex()
{
    pthread_mutexattr_t attr;
    check(pthread_mutexattr_init(&attr), "create mutex attrinit");
    int result = pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    if (result == 0)
    {
        result = pthread_mutex_init(&m_mutex, &attr);
        pthread_mutexattr_destroy(&attr);
        check(result, "create mutex init");
        return;
    }
    pthread_mutexattr_destroy(&attr);
    check(result, "create mutex setattr");
}

CMutex::~CMutex()
{
    // Destructors are noexcept: the EOSError reaches std::terminate, whose
    // handler still prints the description.
    check(pthread_mutex_destroy(&m_mutex), "destroy mutex");
}

void CMutex::lock()
{
    check(pthread_mutex_lock(&m_mutex), "lock mutex");
}

void CMutex::unlock()
{
    check(pthread_mutex_unlock(&m_mutex), "unlock mutex");
}

CMutexLocker::CMutexLocker(CMutex& mutex) : m_mutex(&mutex)
{
    m_mutex->lock();
}

CMutexLocker::~CMutexLocker()
{
    // Noexcept: an "unlock mutex" failure ends the process through
    // std::terminate instead of escaping.
    m_mutex->unlock();
}

} // namespace hol::base::system
