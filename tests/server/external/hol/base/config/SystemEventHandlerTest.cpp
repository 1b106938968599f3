#include "../system/LogCapture.h"

#include "hol/base/config/SystemEventHandler.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace hol::base::config;
using hol::base::CStringUtf8;

namespace
{

class CListener : public ISystemEvents
{
public:
    void onTerminateSignal(const CStringUtf8& text) override
    {
        add("terminate " + std::string(text.c_str()));
    }
    void onHangUpSignal(const CStringUtf8& text) override { add("hangup " + std::string(text.c_str())); }

    bool waitFor(size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_events.size() >= count; });
    }
    std::vector<std::string> events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

private:
    void add(const std::string& event)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_events;
};

TEST(SystemEventHandlerTest, SignalsReachTheListenerFromANormalThread)
{
    CListener listener;
    CSystemEventHandler::instance().setListener(&listener);
    CSystemEventHandler handler;
    EXPECT_STREQ(handler.name().c_str(), "SystemEventHandler");
    handler.init();

    CLogCapture capture;
    testing::internal::CaptureStdout();
    ASSERT_EQ(std::raise(SIGHUP), 0);
    ASSERT_TRUE(listener.waitFor(1));
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_EQ(std::raise(SIGINT), 0);
    ASSERT_EQ(std::raise(SIGQUIT), 0);
    ASSERT_TRUE(listener.waitFor(4));
    // The line follows the listener's call on the handler's thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (capture.text().find("SIGQUIT received") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The standard output is written after the listener is told.
    CSystemEventHandler::handleSignal(SIGUSR1);
    CSystemEventHandler::instance().setListener(nullptr);
    CSystemEventHandler::handleSignal(SIGHUP);
    const std::string output = testing::internal::GetCapturedStdout();

    EXPECT_EQ(listener.events(),
              (std::vector<std::string>{"hangup SIGHUP received", "terminate SIGTERM received",
                                        "terminate SIGINT received", "terminate SIGQUIT received"}));
    EXPECT_NE(output.find("SIGHUP received\n"), std::string::npos);
    for (const char* text : {"SIGHUP received", "SIGTERM received", "SIGINT received", "SIGQUIT received"})
    {
        EXPECT_NE(capture.text().find(std::string(CLogCapture::Time) + " [Hol.Config.Init] " + text + "\n\n"),
                  std::string::npos)
            << text;
    }
    EXPECT_NE(output.find("SIGHUP received\n", output.find("SIGHUP received\n") + 1), std::string::npos);

    for (int signalNumber : {SIGTERM, SIGINT, SIGQUIT, SIGHUP})
    {
        std::signal(signalNumber, SIG_DFL);
    }
}

} // namespace
