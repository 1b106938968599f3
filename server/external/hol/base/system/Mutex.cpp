#include "hol/base/system/Mutex.h"

#include "hol/base/Exception.h"
#include "hol/base/Fatal.h"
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

// For destructors, which may not throw: the same description, then the end
// of the process.
void checkOrDie(int result, const char* description) noexcept
{
    if (result == 0)
        return;
    CStringUtf8 message(description);
    message.append(": ");
    message += osErrorText(result);
    fatalError(message);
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
    checkOrDie(pthread_mutex_destroy(&m_mutex), "destroy mutex");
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
    checkOrDie(pthread_mutex_unlock(&m_mutex->m_mutex), "unlock mutex");
}

} // namespace hol::base::system
