#pragma once

#include "hol/base/NoCopy.h"
#include "hol/base/config/Configurable.h"

#include <vector>

namespace hol::base::config
{

// Starts the registered library subsystems in registration order and stops
// them in reverse order, logging each step on "Hol.Config". Neither can be
// repeated with effect.
class CLibraryInitializer : private NoCopy
{
public:
    CLibraryInitializer() = default;
    // Deletes every owned subsystem still held.
    ~CLibraryInitializer();

    // Registration belongs before initializeAll; a later one is neither
    // initialised nor shut down.
    void add(IInitializable* subsystem, bool owned);

    // EConfigException when already initialised or shut down; a failing
    // subsystem's exception reaches the caller and later ones are skipped.
    void initializeAll();
    // EConfigException when not initialised; failures are logged and skipped.
    void shutdownAll();

    bool isInitialized() const { return m_initialized; }
    bool isShutDown() const { return m_shutDown; }

private:
    struct SRecord
    {
        IInitializable* subsystem;
        bool owned;
        bool initialized;
    };

    bool m_initialized = false;
    bool m_shutDown = false;
    std::vector<SRecord> m_subsystems;
};

// Sockets need no process-wide set-up here; the subsystem keeps its place in
// the start order.
class CSocketInitializer : public IInitializable
{
public:
    CSocketInitializer() : IInitializable(CStringUtf8("CSocketInitializer")) {}
    // Also makes a write to a closed connection an error instead of SIGPIPE.
    void init() override;
    void shutdown() override { m_initialized = false; }
    bool isInitialized() const { return m_initialized; }

private:
    bool m_initialized = false;
};

// Loads the TLS library's error strings.
class CSSLInitializer : public IInitializable
{
public:
    CSSLInitializer() : IInitializable(CStringUtf8("CSSLInitializer")) {}
    void init() override;
    void shutdown() override {}
};

class CLegacyInit : public IInitializable
{
public:
    CLegacyInit() : IInitializable(CStringUtf8("CLegacyInit")) {}
    void init() override {}
    void shutdown() override {}
};

} // namespace hol::base::config
