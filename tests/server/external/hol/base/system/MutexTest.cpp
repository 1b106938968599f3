#include "hol/base/system/Mutex.h"

#include "hol/base/Exception.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using hol::base::system::CMutex;
using hol::base::system::CMutexLocker;
using namespace std::chrono_literals;

namespace
{

// A second thread that tries to take the mutex and reports when it has it.
// The test thread waits for that with a bound; the contender keeps the mutex
// until it is told to let go.
class CContender
{
public:
    explicit CContender(CMutex& mutex)
        : m_thread(
              [this, &mutex]
              {
                  mutex.lock();
                  {
                      std::unique_lock<std::mutex> lock(m_guard);
                      m_acquired = true;
                      m_changed.notify_all();
                      m_changed.wait(lock, [this] { return m_release; });
                  }
                  mutex.unlock();
              })
    {
    }

    ~CContender()
    {
        {
            std::lock_guard<std::mutex> lock(m_guard);
            m_release = true;
            m_changed.notify_all();
        }
        if (m_thread.joinable())
            m_thread.join();
    }

    bool waitAcquired(std::chrono::milliseconds timeout)
    {
        std::unique_lock<std::mutex> lock(m_guard);
        return m_changed.wait_for(lock, timeout, [this] { return m_acquired; });
    }

    // Detaches a thread that is still blocked, so that a failing test ends
    // instead of hanging in the destructor.
    void abandon() { m_thread.detach(); }

private:
    std::mutex m_guard;
    std::condition_variable m_changed;
    bool m_acquired = false;
    bool m_release = false;
    std::thread m_thread;
};

constexpr auto kStillBlocked = 150ms;
constexpr auto kBound = 5000ms;

// Waits (bounded) for the contender to get the mutex. On failure the
// contender is still blocked: detach it and leak both objects so that the
// test fails instead of hanging or destroying a mutex in use.
::testing::AssertionResult acquiredInTime(std::unique_ptr<CContender>& contender,
                                          std::unique_ptr<CMutex>& mutex)
{
    if (contender->waitAcquired(kBound))
    {
        contender.reset();
        return ::testing::AssertionSuccess();
    }
    contender->abandon();
    contender.release();
    mutex.release();
    return ::testing::AssertionFailure() << "the second thread did not get the mutex in time";
}

} // namespace

#if defined(__SANITIZE_THREAD__)
#define ZAVEZ_SKIP_UNDER_TSAN() GTEST_SKIP() << "ThreadSanitizer reports the misuse itself"
#else
#define ZAVEZ_SKIP_UNDER_TSAN() (void)0
#endif

TEST(MutexTest, OwnerRelocksAndOthersWaitUntilTheLastUnlock)
{
    auto mutex = std::make_unique<CMutex>();
    mutex->lock();
    mutex->lock();
    auto contender = std::make_unique<CContender>(*mutex);
    EXPECT_FALSE(contender->waitAcquired(kStillBlocked));
    mutex->unlock();
    EXPECT_FALSE(contender->waitAcquired(kStillBlocked)) << "one unlock must not free a mutex locked twice";
    mutex->unlock();
    ASSERT_TRUE(acquiredInTime(contender, mutex));
    // Free again for this thread once the contender let go.
    mutex->lock();
    mutex->unlock();
}

TEST(MutexTest, NestedLockersHoldUntilTheOuterScopeEnds)
{
    auto mutex = std::make_unique<CMutex>();
    std::unique_ptr<CContender> contender;
    {
        CMutexLocker outer(*mutex);
        {
            CMutexLocker inner(*mutex);
        }
        contender = std::make_unique<CContender>(*mutex);
        EXPECT_FALSE(contender->waitAcquired(kStillBlocked)) << "the outer locker still holds the mutex";
    }
    ASSERT_TRUE(acquiredInTime(contender, mutex));
}

TEST(MutexTest, LockerReleasesWhenItsScopeIsLeftByAnException)
{
    auto mutex = std::make_unique<CMutex>();
    try
    {
        CMutexLocker outer(*mutex);
        CMutexLocker inner(*mutex);
        throw std::runtime_error("leave the scope");
    }
    catch (const std::runtime_error&)
    {
    }
    auto contender = std::make_unique<CContender>(*mutex);
    ASSERT_TRUE(acquiredInTime(contender, mutex));
}

TEST(MutexTest, GuardsSharedDataAcrossThreads)
{
    CMutex mutex;
    long counter = 0;
    std::vector<std::thread> threads;
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [&]
            {
                for (int i = 0; i < kRounds; ++i)
                {
                    CMutexLocker lock(mutex);
                    // An owner's operation that locks again, as the guarded
                    // structures do when one operation calls another.
                    CMutexLocker again(mutex);
                    const long seen = counter;
                    counter = seen + 1;
                }
            });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(long(kThreads) * kRounds, counter);
}

TEST(MutexTest, UnlockWithoutOwningThrowsOsError)
{
    ZAVEZ_SKIP_UNDER_TSAN();
    CMutex mutex;
    try
    {
        mutex.unlock();
        FAIL() << "unlocking a free mutex must throw";
    }
    catch (const hol::base::EOSError& e)
    {
        EXPECT_EQ(0, std::string(e.what()).rfind("unlock mutex: [errorCode=", 0)) << e.what();
    }

    // Another thread's lock cannot be released from here.
    mutex.lock();
    std::string message;
    std::thread other(
        [&]
        {
            try
            {
                mutex.unlock();
            }
            catch (const hol::base::EOSError& e)
            {
                message = e.what();
            }
        });
    other.join();
    mutex.unlock();
    EXPECT_EQ(0, message.rfind("unlock mutex: [errorCode=", 0)) << message;
}

TEST(MutexDeathTest, DestroyingALockedMutexEndsTheProcess)
{
    ZAVEZ_SKIP_UNDER_TSAN();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            CMutex mutex;
            mutex.lock();
        },
        "destroy mutex");
}

TEST(MutexDeathTest, LockerWhoseMutexWasReleasedBehindItsBackEndsTheProcess)
{
    ZAVEZ_SKIP_UNDER_TSAN();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            CMutex mutex;
            CMutexLocker lock(mutex);
            mutex.unlock();
        },
        "unlock mutex");
}
