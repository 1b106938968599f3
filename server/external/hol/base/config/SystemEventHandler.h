#pragma once

#include "hol/base/StringUtf8.h"
#include "hol/base/config/Configurable.h"

#include <atomic>
#include <memory>

namespace hol::base::system
{
class CThread;
}

namespace hol::base::config
{

// Told about the termination and hang-up signals, with the signal's text.
class ISystemEvents
{
public:
    virtual ~ISystemEvents() = default;
    // SIGINT, SIGQUIT and SIGTERM.
    virtual void onTerminateSignal(const CStringUtf8& text) = 0;
    // SIGHUP.
    virtual void onHangUpSignal(const CStringUtf8& text) = 0;
};

// The optional signal subsystem. Its init installs onSignal for SIGTERM,
// SIGINT, SIGQUIT and SIGHUP; the handlers stay installed.
//
// A signal can interrupt a thread that holds the logging manager's lock, so
// the handler itself only records the signal (one byte into a pipe); a
// thread of the process-wide handler object then tells the listener, logs
// the text on "Hol.Config.Init" and writes it to the standard output.
class CSystemEventHandler : public IInitializable
{
public:
    CSystemEventHandler();
    ~CSystemEventHandler() override;

    void init() override;
    void shutdown() override {}

    // The process-wide handler whose listener receives the signals.
    static CSystemEventHandler& instance();

    void setListener(ISystemEvents* listener) { m_listener.store(listener); }
    ISystemEvents* listener() const { return m_listener.load(); }

    // The installed handler: async-signal-safe.
    static void onSignal(int signalNumber);
    // What a recorded signal leads to, on a normal thread: the listener, the
    // INFO line and the standard output. Other signals do nothing.
    static void handleSignal(int signalNumber);

private:
    class CDispatcher;

    void startDispatcher();

    std::atomic<ISystemEvents*> m_listener{nullptr};
    std::unique_ptr<CDispatcher> m_dispatcher;
    std::unique_ptr<system::CThread> m_thread;
};

} // namespace hol::base::config
