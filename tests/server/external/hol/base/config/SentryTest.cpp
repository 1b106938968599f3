#include "hol/base/SentryEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using hol::base::CSentry;
using hol::base::CSentryEvent;
using hol::base::CStringUtf8;

namespace
{
CSentryEvent::SReport report(const char* message)
{
    CSentryEvent::SReport r;
    r.level = CSentryEvent::LevelError;
    r.message = message;
    return r;
}
} // namespace

TEST(SentryTest, NothingIsSentBeforeInitialisation)
{
    CSentry sentry;
    EXPECT_FALSE(sentry.isInitialized());
    sentry.capture(report("early"));
    EXPECT_TRUE(sentry.sentReports().empty());
    EXPECT_EQ(sentry.startCount(), 0);
}

TEST(SentryTest, FirstInitHoldsAndEnvironmentOnlyBeforeIt)
{
    CSentry sentry;
    std::vector<std::string> delivered;
    sentry.setEnvironment("staging");
    sentry.init("https://first.invalid/1",
                [&](const CSentryEvent::SReport& r) { delivered.push_back(r.message.c_str()); });
    sentry.init("https://second.invalid/2");
    sentry.setEnvironment("production");
    EXPECT_TRUE(sentry.isInitialized());
    EXPECT_STREQ(sentry.dsn().c_str(), "https://first.invalid/1");
    EXPECT_STREQ(sentry.environment().c_str(), "staging");
    EXPECT_EQ(sentry.startCount(), 1);

    sentry.capture(report("one"));
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0], "one");
    EXPECT_STREQ(sentry.sentReports()[0].environment.c_str(), "staging");

    // Shutting down stops sending but does not undo the initialisation.
    sentry.shutdown();
    EXPECT_TRUE(sentry.isInitialized());
    sentry.init("https://third.invalid/3");
    sentry.capture(report("after shutdown"));
    EXPECT_EQ(delivered.size(), 1u);
    EXPECT_EQ(sentry.startCount(), 1);
}

TEST(SentryTest, ReportsCarryExtraOnlyWhenSetAndNeverDebugMeta)
{
    CSentry sentry;
    sentry.init("https://example.invalid/1");
    sentry.setTag("zone", "b");
    sentry.setTag("build", "1");
    sentry.setTag("zone", "c");
    CSentryEvent::SReport plain = report("plain");
    CSentryEvent::SReport withExtras = report("with extras");
    withExtras.extra.resize(2);
    withExtras.extra[0].key = "lowPos";
    withExtras.extra[1].key = "hiPos";
    for (const auto& tag : sentry.tags())
        withExtras.tags.emplace_back(tag.first, tag.second);
    sentry.capture(plain);
    sentry.capture(withExtras);

    const auto sent = sentry.sentReports();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_FALSE(sent[0].hasKey("extra"));
    EXPECT_TRUE(sent[1].hasKey("extra"));
    EXPECT_EQ(sent[1].extra.size(), 2u);
    for (const auto& r : sent)
    {
        EXPECT_TRUE(r.hasKey("level"));
        EXPECT_TRUE(r.hasKey("message"));
        EXPECT_FALSE(r.hasKey("debug_meta"));
    }
    // Tags in name order, replaced by name.
    ASSERT_EQ(sent[1].tags.size(), 2u);
    EXPECT_STREQ(sent[1].tags[0].first.c_str(), "build");
    EXPECT_STREQ(sent[1].tags[1].first.c_str(), "zone");
    EXPECT_STREQ(sent[1].tags[1].second.c_str(), "c");
}

TEST(SentryTest, RacingInitStartsOnce)
{
    CSentry sentry;
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&sentry, i] { sentry.init(CStringUtf8::fromInt32(i)); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(sentry.startCount(), 1);
}

TEST(SentryTest, ScopedEventGoesThroughTheProcessWideWrapper)
{
    CSentryEvent::initialize();
    CSentryEvent::clearSentReports();
    {
        CSentryEvent event(CSentryEvent::LevelError);
        event.message().append("CRawDistiler::read: Error creating a message");
        event.addExtra("lowPos", int64_t{255});
        event.addExtra("hiPos", int64_t{1});
    }
    {
        CSentryEvent event(CSentryEvent::LevelError, "no extras");
    }
    CSentryEvent::shutdown();
    {
        CSentryEvent event(CSentryEvent::LevelError, "after shutdown");
    }
    const auto sent = CSentryEvent::sentReports();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].level, 2);
    EXPECT_TRUE(sent[0].hasKey("extra"));
    EXPECT_FALSE(sent[0].hasKey("debug_meta"));
    EXPECT_EQ(sent[0].extra[0].number, 255);
    EXPECT_FALSE(sent[1].hasKey("extra"));
    EXPECT_TRUE(CSentry::instance().isInitialized());
}

TEST(SentryTest, ReportsNameTheUserWhileOneIsSet)
{
    CSentryEvent::initialize();
    CSentryEvent::clearSentReports();
    { CSentryEvent event(CSentryEvent::LevelError, "before login"); }
    CSentry::instance().setUser(1234, "player");
    { CSentryEvent event(CSentryEvent::LevelError, "logged in"); }
    CSentry::instance().clearUser();
    { CSentryEvent event(CSentryEvent::LevelError, "logged out"); }
    CSentryEvent::shutdown();
    const auto sent = CSentryEvent::sentReports();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_FALSE(sent[0].hasUser);
    EXPECT_FALSE(sent[0].hasKey("user"));
    EXPECT_TRUE(sent[1].hasUser);
    EXPECT_TRUE(sent[1].hasKey("user"));
    EXPECT_EQ(sent[1].userId, 1234);
    EXPECT_EQ(sent[1].userName, "player");
    EXPECT_FALSE(sent[2].hasUser);
}
