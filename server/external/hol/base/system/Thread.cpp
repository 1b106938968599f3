#include "hol/base/system/Thread.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"

#include <cstdint>
#include <cxxabi.h>
#include <exception>
#include <typeinfo>

namespace hol::base::system
{

namespace
{

hol::base::logging::CLogger s_logger("System");
// Registered like every channel; the signal handling logs on its own channel.
hol::base::logging::CLogger s_signalizerLogger("Hol.Signalizer");

CStringUtf8 threadPrefix()
{
    CStringUtf8 line(256);
    line.append("Thread ");
    line += CStringUtf8::fromUInt64(static_cast<uint64_t>(pthread_self()), 10);
    line.append(" stopped by Exception");
    return line;
}

} // namespace

CThread::CThread(IRunnable* runnable) : m_runnable(runnable) {}

CThread::~CThread()
{
    if (m_started)
    {
        const int error = pthread_detach(m_handle);
        m_started = false;
        if (error != 0)
        {
            // Only a handle that names no running thread gets here; a
            // destructor cannot report it, so the process ends.
            std::terminate();
        }
    }
}

void CThread::start()
{
    pthread_attr_t attributes;
    int error = pthread_attr_init(&attributes);
    if (error != 0)
    {
        throwOSError("init thread attr", error);
    }
    error = pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_JOINABLE);
    if (error != 0)
    {
        pthread_attr_destroy(&attributes);
        throwOSError("set thread attr", error);
    }
    error = pthread_create(&m_handle, &attributes, &threadEntry, m_runnable);
    if (error != 0)
    {
        pthread_attr_destroy(&attributes);
        throwOSError("start thread", error);
    }
    m_started = true;
    error = pthread_attr_destroy(&attributes);
    if (error != 0)
    {
        throwOSError("destroy thread attr", error);
    }
}

void CThread::join()
{
    if (!m_started)
    {
        return;
    }
    const int error = pthread_join(m_handle, nullptr);
    if (error != 0)
    {
        throwOSError("join thread", error);
    }
    m_started = false;
}

void* threadEntry(void* argument)
{
    IRunnable* runnable = static_cast<IRunnable*>(argument);
    if (runnable == nullptr)
    {
        return nullptr;
    }
    try
    {
        runnable->run();
    }
    catch (abi::__forced_unwind&)
    {
        // Thread cancellation unwinds through here and must go on.
        throw;
    }
    catch (const std::exception& e)
    {
        try
        {
            if (s_logger.isEnabled(hol::base::logging::ERROR))
            {
                CStringUtf8 line = threadPrefix();
                line.append(" Exception ");
                line.append(typeid(e).name());
                line.append(" caught. Message: ");
                line.append(e.what());
                s_logger.log(hol::base::logging::ERROR, line);
            }
        }
        catch (...)
        {
            // Nothing may leave the thread's start function.
        }
    }
    catch (...)
    {
        try
        {
            if (s_logger.isEnabled(hol::base::logging::ERROR))
            {
                CStringUtf8 line = threadPrefix();
                line.append(" Unknown exception caught.");
                s_logger.log(hol::base::logging::ERROR, line);
            }
        }
        catch (...)
        {
        }
    }
    return nullptr;
}

} // namespace hol::base::system
