#include "hol/base/config/SystemEventHandler.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"
#include "hol/base/system/Runnable.h"
#include "hol/base/system/Thread.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace hol::base::config
{

namespace
{

hol::base::logging::CLogger s_log("Hol.Config.Init");

// The pipe from the signal handler to the dispatching thread. It stays open
// for the life of the process, so the handler never writes into a reused
// descriptor.
std::atomic<int> s_pipeRead{-1};
std::atomic<int> s_pipeWrite{-1};
std::once_flag s_pipeOnce;

constexpr unsigned char StopMarker = 0;

void openPipe()
{
    int descriptors[2];
    if (::pipe2(descriptors, O_CLOEXEC) != 0)
    {
        throwOSError("create signal pipe", errno);
    }
    // A full pipe drops the signal rather than blocking the handler.
    ::fcntl(descriptors[1], F_SETFL, ::fcntl(descriptors[1], F_GETFL) | O_NONBLOCK);
    s_pipeRead.store(descriptors[0]);
    s_pipeWrite.store(descriptors[1]);
}

void writeByte(unsigned char byte)
{
    const int descriptor = s_pipeWrite.load();
    if (descriptor >= 0)
    {
        ssize_t result;
        do
        {
            result = ::write(descriptor, &byte, 1);
        } while (result < 0 && errno == EINTR);
    }
}

const char* signalText(int signalNumber)
{
    switch (signalNumber)
    {
    case SIGINT:
        return "SIGINT received";
    case SIGQUIT:
        return "SIGQUIT received";
    case SIGTERM:
        return "SIGTERM received";
    case SIGHUP:
        return "SIGHUP received";
    default:
        return nullptr;
    }
}

} // namespace

class CSystemEventHandler::CDispatcher : public system::IRunnable
{
public:
    void run() override
    {
        const int descriptor = s_pipeRead.load();
        for (;;)
        {
            unsigned char byte = 0;
            const ssize_t got = ::read(descriptor, &byte, 1);
            if (got < 0 && errno == EINTR)
            {
                continue;
            }
            if (got <= 0 || byte == StopMarker)
            {
                return;
            }
            try
            {
                handleSignal(byte);
            }
            catch (const std::exception&)
            {
                // A failing listener or log line must not stop the reporting
                // of later signals.
            }
        }
    }
};

CSystemEventHandler::CSystemEventHandler() : IInitializable(CStringUtf8("SystemEventHandler")) {}

CSystemEventHandler::~CSystemEventHandler()
{
    if (m_thread)
    {
        writeByte(StopMarker);
        try
        {
            m_thread->join();
        }
        catch (...)
        {
            // The thread handle detaches it when joining fails.
        }
    }
}

CSystemEventHandler& CSystemEventHandler::instance()
{
    static CSystemEventHandler handler;
    return handler;
}

void CSystemEventHandler::startDispatcher()
{
    if (m_thread)
    {
        return;
    }
    m_dispatcher = std::make_unique<CDispatcher>();
    auto thread = std::make_unique<system::CThread>(m_dispatcher.get());
    thread->start();
    m_thread = std::move(thread);
}

void CSystemEventHandler::init()
{
    std::call_once(s_pipeOnce, openPipe);
    // The signals reach the listener of the process-wide handler, whose
    // thread reports them.
    instance().startDispatcher();

    struct sigaction action = {};
    action.sa_handler = &CSystemEventHandler::onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : {SIGTERM, SIGINT, SIGQUIT, SIGHUP})
    {
        ::sigaction(signalNumber, &action, nullptr);
    }
}

void CSystemEventHandler::onSignal(int signalNumber)
{
    if (signalText(signalNumber) == nullptr)
    {
        return;
    }
    const int savedErrno = errno;
    writeByte(static_cast<unsigned char>(signalNumber));
    errno = savedErrno;
}

void CSystemEventHandler::handleSignal(int signalNumber)
{
    const char* text = signalText(signalNumber);
    if (text == nullptr)
    {
        return;
    }
    const CStringUtf8 message(text);
    if (ISystemEvents* listener = instance().listener())
    {
        if (signalNumber == SIGHUP)
        {
            listener->onHangUpSignal(message);
        }
        else
        {
            listener->onTerminateSignal(message);
        }
    }
    HOL_LOG_INFO(s_log, message);
    std::puts(text);
    std::fflush(stdout);
}

} // namespace hol::base::config
