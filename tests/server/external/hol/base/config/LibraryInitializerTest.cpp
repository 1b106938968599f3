#include "hol/base/config/LibraryInitializer.h"
#include "../system/LogCapture.h"

#include "hol/base/Exception.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

using namespace hol::base::config;
using hol::base::CStringUtf8;

namespace
{

using Events = std::vector<std::string>;

// Records what happens to it into a shared list.
class CRecorder : public IInitializable
{
public:
    enum Fail
    {
        None,
        InitStd,
        InitOther,
        ShutdownStd,
        ShutdownOther
    };
    CRecorder(const char* name, Events& events, Fail fail = None)
        : IInitializable(CStringUtf8(name)), m_events(events), m_fail(fail)
    {
    }
    ~CRecorder() override { m_events.push_back(std::string("delete ") + name().c_str()); }
    void init() override
    {
        m_events.push_back(std::string("init ") + name().c_str());
        if (m_fail == InitStd)
        {
            throw std::runtime_error("no init");
        }
        if (m_fail == InitOther)
        {
            throw 7;
        }
    }
    void shutdown() override
    {
        m_events.push_back(std::string("shutdown ") + name().c_str());
        if (m_fail == ShutdownStd)
        {
            throw std::runtime_error("no shutdown");
        }
        if (m_fail == ShutdownOther)
        {
            throw 7;
        }
    }

private:
    Events& m_events;
    Fail m_fail;
};

template <typename F> std::string configError(F&& f)
{
    try
    {
        f();
    }
    catch (const EConfigException& e)
    {
        return e.what();
    }
    return "<nothing thrown>";
}

TEST(LibraryInitializerTest, StartsInOrderAndStopsInReverse)
{
    Events events;
    CRecorder notOwned("c", events);
    {
        CLibraryInitializer initializer;
        initializer.add(new CRecorder("a", events), true);
        initializer.add(nullptr, true);
        initializer.add(new CRecorder("b", events), true);
        initializer.add(&notOwned, false);
        initializer.initializeAll();
        EXPECT_TRUE(initializer.isInitialized());
        initializer.add(new CRecorder("late", events), true);
        initializer.shutdownAll();
        EXPECT_TRUE(initializer.isShutDown());
        initializer.shutdownAll();
        EXPECT_EQ(configError([&] { initializer.initializeAll(); }),
                  "Subsystem cannot be initialized (already initialized or shuted down)");
    }
    EXPECT_EQ(events, (Events{"init a", "init b", "init c", "shutdown c", "shutdown b", "shutdown a",
                              "delete a", "delete b", "delete late"}));
}

TEST(LibraryInitializerTest, RefusesRepeatsAndEarlyShutdown)
{
    Events events;
    CLibraryInitializer initializer;
    EXPECT_EQ(configError([&] { initializer.shutdownAll(); }),
              "Subsystem cannot be shuted down (not initialized)");
    initializer.add(new CRecorder("a", events), true);
    initializer.initializeAll();
    EXPECT_EQ(configError([&] { initializer.initializeAll(); }),
              "Subsystem cannot be initialized (already initialized or shuted down)");
    EXPECT_EQ(events, (Events{"init a"}));
}

TEST(LibraryInitializerTest, AFailingInitStopsTheStartAndReachesTheCaller)
{
    for (CRecorder::Fail fail : {CRecorder::InitStd, CRecorder::InitOther})
    {
        Events events;
        {
            CLibraryInitializer initializer;
            initializer.add(new CRecorder("a", events), true);
            initializer.add(new CRecorder("bad", events, fail), true);
            initializer.add(new CRecorder("c", events), true);
            if (fail == CRecorder::InitStd)
            {
                EXPECT_THROW(initializer.initializeAll(), std::runtime_error);
            }
            else
            {
                EXPECT_THROW(initializer.initializeAll(), int);
            }
            EXPECT_FALSE(initializer.isInitialized());
            EXPECT_EQ(configError([&] { initializer.shutdownAll(); }),
                      "Subsystem cannot be shuted down (not initialized)");
        }
        EXPECT_EQ(events, (Events{"init a", "init bad", "delete a", "delete bad", "delete c"}));
    }
}

TEST(LibraryInitializerTest, AFailingShutdownIsSkipped)
{
    Events events;
    CLibraryInitializer initializer;
    initializer.add(new CRecorder("a", events), true);
    initializer.add(new CRecorder("b", events, CRecorder::ShutdownStd), true);
    initializer.add(new CRecorder("c", events, CRecorder::ShutdownOther), true);
    initializer.initializeAll();
    initializer.shutdownAll();
    EXPECT_EQ(events, (Events{"init a", "init b", "init c", "shutdown c", "shutdown b", "shutdown a",
                              "delete a", "delete b", "delete c"}));
}

std::string lines(const char* level, const std::vector<std::string>& messages)
{
    std::string text;
    for (const std::string& message : messages)
    {
        text += CLogCapture::line(level, "Hol.Config", message);
    }
    return text;
}

TEST(LibraryInitializerTest, TheClientsSubsystemsStartAndStopWithTheseLines)
{
    CLogCapture capture;
    CLibraryInitializer initializer;
    auto* sockets = new CSocketInitializer;
    initializer.add(sockets, true);
    initializer.add(new CSSLInitializer, true);
    initializer.add(new CLegacyInit, true);
    EXPECT_FALSE(sockets->isInitialized());
    initializer.initializeAll();
    EXPECT_TRUE(sockets->isInitialized());
    EXPECT_EQ(capture.text(),
              lines("INFO ", {"Initialization of libraries started", "Initializing: CSocketInitializer",
                              "Initialized: CSocketInitializer", "Initializing: CSSLInitializer",
                              "Initialized: CSSLInitializer", "Initializing: CLegacyInit",
                              "Initialized: CLegacyInit", "All libraries have been initialized"}));

    CLogCapture stop;
    initializer.shutdownAll();
    EXPECT_EQ(stop.text(),
              lines("INFO ", {"Shuting down of libraries started", "Shuting down: CLegacyInit",
                              "Shut down: CLegacyInit", "Shuting down: CSSLInitializer",
                              "Shut down: CSSLInitializer", "Shuting down: CSocketInitializer",
                              "Shut down: CSocketInitializer", "All libraries have been shut down"}));
}

TEST(LibraryInitializerTest, FailuresAreLoggedWithTheExceptionsType)
{
    Events events;
    {
        CLogCapture capture;
        CLibraryInitializer initializer;
        initializer.add(new CRecorder("bad", events, CRecorder::InitStd), true);
        EXPECT_THROW(initializer.initializeAll(), std::runtime_error);
        EXPECT_EQ(capture.text(),
                  lines("INFO ", {"Initialization of libraries started", "Initializing: bad"}) +
                      lines("FATAL", {std::string("Failed initialization of bad Exception ") +
                                      typeid(std::runtime_error).name() + " caught. Message: no init"}));
    }
    {
        CLogCapture capture;
        CLibraryInitializer initializer;
        initializer.add(new CRecorder("odd", events, CRecorder::InitOther), true);
        EXPECT_THROW(initializer.initializeAll(), int);
        EXPECT_NE(
            capture.text().find(lines("FATAL", {"Failed initialization of odd Unknown exception caught."})),
            std::string::npos);
    }
    {
        CLibraryInitializer initializer;
        initializer.add(new CRecorder("a", events, CRecorder::ShutdownOther), true);
        initializer.add(new CRecorder("b", events, CRecorder::ShutdownStd), true);
        initializer.initializeAll();
        CLogCapture capture;
        initializer.shutdownAll();
        EXPECT_EQ(capture.text(),
                  lines("INFO ", {"Shuting down of libraries started", "Shuting down: b"}) +
                      lines("ERROR", {std::string("Failed shut down of b Exception ") +
                                      typeid(std::runtime_error).name() + " caught. Message: no shutdown"}) +
                      lines("INFO ", {"Shuting down: a"}) +
                      lines("ERROR", {"Failed shut down of a Unknown exception caught."}) +
                      lines("INFO ", {"All libraries have been shut down"}));
    }
}

} // namespace
