#include "hol/base/config/LibraryInitializer.h"

#include "hol/Net/NetUtils.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"

#include <exception>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <typeinfo>

namespace hol::base::config
{

namespace
{

hol::base::logging::CLogger s_log("Hol.Config");

CStringUtf8 exceptionText(const char* prefix, const CStringUtf8& name, const std::exception& e)
{
    CStringUtf8 line(256);
    line.append(prefix);
    line += name;
    line.append(" Exception ");
    line.append(typeid(e).name());
    line.append(" caught. Message: ");
    line.append(e.what());
    return line;
}

CStringUtf8 unknownText(const char* prefix, const CStringUtf8& name)
{
    CStringUtf8 line(256);
    line.append(prefix);
    line += name;
    line.append(" Unknown exception caught.");
    return line;
}

} // namespace

void CSocketInitializer::init()
{
    m_initialized = true;
    net::CNetUtils::ignoreBrokenPipeSignal();
}

void CSSLInitializer::init()
{
    // The result is not needed: a failure shows later as a TLS error.
    OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
    ERR_clear_error();
}

CLibraryInitializer::~CLibraryInitializer()
{
    for (SRecord& record : m_subsystems)
    {
        if (record.owned)
        {
            delete record.subsystem;
            record.subsystem = nullptr;
        }
    }
}

void CLibraryInitializer::add(IInitializable* subsystem, bool owned)
{
    m_subsystems.push_back(SRecord{subsystem, owned, false});
}

void CLibraryInitializer::initializeAll()
{
    if (m_initialized || m_shutDown)
    {
        throw EConfigException("Subsystem cannot be initialized (already initialized or shuted down)");
    }
    HOL_LOG_INFO(s_log, CStringUtf8("Initialization of libraries started"));
    for (SRecord& record : m_subsystems)
    {
        if (record.subsystem == nullptr)
        {
            continue;
        }
        const CStringUtf8& name = record.subsystem->name();
        HOL_LOG_INFO(s_log, CStringUtf8("Initializing: ") + name);
        try
        {
            record.subsystem->init();
        }
        catch (const std::exception& e)
        {
            HOL_LOG_FATAL(s_log, exceptionText("Failed initialization of ", name, e));
            throw;
        }
        catch (...)
        {
            HOL_LOG_FATAL(s_log, unknownText("Failed initialization of ", name));
            throw;
        }
        HOL_LOG_INFO(s_log, CStringUtf8("Initialized: ") + name);
        record.initialized = true;
    }
    m_initialized = true;
    HOL_LOG_INFO(s_log, CStringUtf8("All libraries have been initialized"));
}

void CLibraryInitializer::shutdownAll()
{
    if (!m_initialized)
    {
        throw EConfigException("Subsystem cannot be shuted down (not initialized)");
    }
    if (m_shutDown)
    {
        return;
    }
    HOL_LOG_INFO(s_log, CStringUtf8("Shuting down of libraries started"));
    for (auto it = m_subsystems.rbegin(); it != m_subsystems.rend(); ++it)
    {
        if (it->subsystem == nullptr || !it->initialized)
        {
            continue;
        }
        const CStringUtf8 name = it->subsystem->name();
        HOL_LOG_INFO(s_log, CStringUtf8("Shuting down: ") + name);
        try
        {
            it->subsystem->shutdown();
            HOL_LOG_INFO(s_log, CStringUtf8("Shut down: ") + name);
        }
        catch (const std::exception& e)
        {
            HOL_LOG_ERROR(s_log, exceptionText("Failed shut down of ", name, e));
        }
        catch (...)
        {
            HOL_LOG_ERROR(s_log, unknownText("Failed shut down of ", name));
        }
    }
    HOL_LOG_INFO(s_log, CStringUtf8("All libraries have been shut down"));
    for (SRecord& record : m_subsystems)
    {
        if (record.owned)
        {
            delete record.subsystem;
            record.subsystem = nullptr;
        }
    }
    m_shutDown = true;
}

} // namespace hol::base::config
