#include "hol/base/system/Thread.h"
#include "LogCapture.h"

#include "hol/base/Exception.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <typeinfo>

using namespace hol::base::system;

namespace
{

class CCounter : public IRunnable
{
public:
    void run() override { ++runs; }
    std::atomic<int> runs{0};
};

// Runs until told to finish.
class CWaiter : public IRunnable
{
public:
    void run() override
    {
        std::unique_lock<std::mutex> lock(mutex);
        started = true;
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(10), [this] { return release; });
        finished = true;
        changed.notify_all();
    }
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool release = false;
    bool finished = false;
};

TEST(ThreadTest, RunsTheBodyOnItsOwnThreadAndJoins)
{
    CCounter body;
    CThread thread(&body);
    EXPECT_FALSE(thread.isStarted());
    thread.start();
    EXPECT_TRUE(thread.isStarted());
    thread.join();
    EXPECT_FALSE(thread.isStarted());
    EXPECT_EQ(body.runs.load(), 1);
    thread.join();
}

TEST(ThreadTest, ANullBodyEndsAtOnce)
{
    CThread thread(nullptr);
    thread.start();
    thread.join();
    EXPECT_EQ(threadEntry(nullptr), nullptr);
}

TEST(ThreadTest, AHandleDestroyedWhileStartedDetachesItsThread)
{
    CWaiter body;
    {
        CThread thread(&body);
        thread.start();
        std::unique_lock<std::mutex> lock(body.mutex);
        ASSERT_TRUE(body.changed.wait_for(lock, std::chrono::seconds(10), [&] { return body.started; }));
    }
    std::unique_lock<std::mutex> lock(body.mutex);
    body.release = true;
    body.changed.notify_all();
    EXPECT_TRUE(body.changed.wait_for(lock, std::chrono::seconds(10), [&] { return body.finished; }));
    lock.unlock();
    // Give the detached thread time to leave run() before the body goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

class CThrower : public IRunnable
{
public:
    explicit CThrower(int kind) : m_kind(kind) {}
    void run() override
    {
        handle = static_cast<uint64_t>(pthread_self());
        if (m_kind == 0)
        {
            hol::base::throwOSError("start thread", 11);
        }
        throw 42;
    }
    uint64_t handle = 0;

private:
    int m_kind;
};

TEST(ThreadTest, AnEscapingExceptionEndsTheThreadWithOneErrorLine)
{
    const std::string osError = hol::base::osErrorText(11).c_str();
    const struct
    {
        int kind;
        std::string tail;
    } cases[] = {
        {0, std::string(" Exception ") + typeid(hol::base::EOSError).name() +
                " caught. Message: start thread: " + osError},
        {1, " Unknown exception caught."},
    };
    for (const auto& c : cases)
    {
        CLogCapture capture;
        CThrower body(c.kind);
        CThread thread(&body);
        thread.start();
        thread.join();
        EXPECT_EQ(capture.text(), CLogCapture::line("ERROR", body.handle, "System",
                                                    "Thread " + std::to_string(body.handle) +
                                                        " stopped by Exception" + c.tail));
    }
}

TEST(ThreadTest, ANullBodyLogsNothing)
{
    CLogCapture capture;
    CThread thread(nullptr);
    thread.start();
    thread.join();
    EXPECT_EQ(capture.text(), "");
}

} // namespace
