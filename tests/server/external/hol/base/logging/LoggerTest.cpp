#include "LoggingTestSupport.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/BufferAppender.h"
#include "hol/base/logging/Logger.h"

#include <gtest/gtest.h>

#include <string>

using namespace logtest;
using hol::base::logging::CLogger;

namespace
{

// A channel of the process-wide manager, built during static initialisation.
CLogger s_staticChannel("Test.Static");

class LoggerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager.registerAppenderFactory("memory", std::make_unique<CMemoryAppenderFactory>());
    }

    void configure(const std::string& xml)
    {
        CXmlText document(xml);
        manager.configure(document.root());
    }

    CMemoryAppender& memory(const char* name)
    {
        auto* appender = dynamic_cast<CMemoryAppender*>(manager.findAppender(name));
        if (appender == nullptr)
        {
            throw std::runtime_error(std::string("no memory appender ") + name);
        }
        return *appender;
    }

    CClockScope clockScope{at("2024-03-05 17:04:09")};
    // Declared before the channels of each test, so it outlives them.
    logging::CLoggingManager manager;
};

const char* const s_oneMemoryAppender = "<logging appenders='mem' level='debug'>"
                                        "<appender name='mem' type='memory'/></logging>";

TEST_F(LoggerTest, LineHasTheFixedLayout)
{
    struct Case
    {
        uint32_t level;
        const char* levelText;
        const char* time;
        const char* message;
    };
    const Case cases[] = {
        {logging::INFO, "INFO ", "2024-03-05 17:04:09", "Configuring started"},
        {logging::DEBUG, "DEBUG", "1970-01-01 00:00:00", "zero"},
        {logging::WARN, "WARN ", "2024-02-29 23:59:59", "leap day"},
        {logging::ERROR, "ERROR", "2000-12-31 00:00:01", "caf\xC3\xA9 100%"},
        {logging::FATAL, "FATAL", "9999-12-31 23:59:59", "last second"},
    };
    CLogger channel("Hol.Config", manager);
    configure(s_oneMemoryAppender);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        clockScope.clock().set(at(c.time));
        channel.log(c.level, c.message);
        ASSERT_FALSE(memory("mem").writes().empty());
        EXPECT_EQ(expectedLine(c.levelText, c.time, "Hol.Config", c.message), memory("mem").writes().back());
    }
}

TEST_F(LoggerTest, ThreadDigitsAreTheLastFourDecimalDigitsOfTheHandle)
{
    CLogger channel("T", manager);
    configure(s_oneMemoryAppender);
    channel.log(logging::INFO, "x");
    const std::string line = memory("mem").writes().at(0);
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04lu", static_cast<unsigned long>(::pthread_self()) % 10000);
    EXPECT_EQ(std::string("-INFO :<*") + digits + "> ", line.substr(0, 15));
}

TEST_F(LoggerTest, EmptyOrNullMessageEndsAfterTheChannelName)
{
    CLogger channel("Empty", manager);
    configure(s_oneMemoryAppender);
    channel.log(logging::INFO, "");
    channel.log(logging::INFO, static_cast<const char*>(nullptr));
    for (const std::string& line : memory("mem").writes())
    {
        EXPECT_EQ("[Empty] \n\n", line.substr(line.size() - 10));
    }
}

TEST_F(LoggerTest, LongMessagesAreCutAtTheLimitOnACharacterBoundary)
{
    const size_t limit = 1000000;
    struct Case
    {
        const char* name;
        std::string message;
        size_t kept;
    };
    const std::string ascii(limit + 1, 'a');
    // A two-byte character whose second byte would be the first one cut.
    const std::string twoByte = std::string(limit - 1, 'a') + "\xC3\xA9" + "tail";
    // A three-byte character that starts two bytes before the limit.
    const std::string threeByte = std::string(limit - 2, 'a') + "\xE2\x82\xAC" + "tail";
    const std::string exact = std::string(limit - 2, 'a') + "\xC3\xA9";
    // Not UTF-8 around the limit: cut at the limit itself.
    const std::string stray = std::string(limit - 10, 'a') + std::string(20, '\x80');
    const Case cases[] = {
        {"ascii", ascii, limit},
        {"two-byte", twoByte, limit - 1},
        {"three-byte", threeByte, limit - 2},
        {"exact", exact, limit},
        {"stray continuation bytes", stray, limit},
    };
    CLogger channel("Long", manager);
    configure(s_oneMemoryAppender);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        channel.log(logging::INFO, c.message.c_str());
        EXPECT_EQ(expectedLine("INFO ", "2024-03-05 17:04:09", "Long", c.message.substr(0, c.kept)),
                  memory("mem").writes().back());
    }
}

TEST_F(LoggerTest, LevelAboveNoneThrowsAndNoneWritesNothing)
{
    CLogger channel("Levels", manager);
    configure(s_oneMemoryAppender);
    try
    {
        channel.log(6, "never");
        FAIL() << "no exception";
    }
    catch (const hol::base::logging::ELoggingException& e)
    {
        EXPECT_STREQ("Wrong level value: 6", e.what());
    }
    channel.log(logging::NONE, "never");
    EXPECT_TRUE(memory("mem").writes().empty());
}

TEST_F(LoggerTest, DisabledSiteDoesNotBuildItsMessage)
{
    CLogger channel("Quiet", manager);
    configure("<logging appenders='mem' level='warn'><appender name='mem' type='memory'/></logging>");
    int built = 0;
    auto message = [&built](const char* text)
    {
        ++built;
        return CStringUtf8(text);
    };
    HOL_LOG_DEBUG(channel, message("debug"));
    HOL_LOG_INFO(channel, message("info"));
    EXPECT_EQ(0, built);
    HOL_LOG_WARN(channel, message("warn"));
    HOL_LOG_ERROR(channel, message("error"));
    HOL_LOG_FATAL(channel, "fatal");
    EXPECT_EQ(2, built);
    EXPECT_EQ(3u, memory("mem").writes().size());
}

TEST_F(LoggerTest, RoutingTakesTheLongestMatchingPrefix)
{
    CLogger tables("CDM.Tables", manager);
    CLogger connection("CDM.Connection", manager);
    CLogger client("Client.Table", manager);
    CLogger system("System", manager);
    CLogger plainText("CCX", manager);
    configure("<logging appenders='root' level='info'>"
              "<appender name='root' type='memory'/><appender name='cdm' type='memory'/>"
              "<appender name='tables' type='memory'/><appender name='cc' type='memory'/>"
              "<logger prefix='CDM' appenders='cdm' level='warn'/>"
              "<logger prefix='CDM.Tables' appenders='tables, root' level='debug'/>"
              "<logger prefix='CC' appenders='cc' level='error'/>"
              "</logging>");
    struct Case
    {
        CLogger* channel;
        std::vector<const char*> appenders;
        logging::LogLevel level;
    };
    const Case cases[] = {
        {&tables, {"tables", "root"}, logging::DEBUG},
        {&connection, {"cdm"}, logging::WARN},
        {&client, {"root"}, logging::INFO},
        {&system, {"root"}, logging::INFO},
        {&plainText, {"cc"}, logging::ERROR},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.channel->name().c_str());
        EXPECT_EQ(c.level, c.channel->level());
        std::vector<logging::IAppender*> expected;
        for (const char* name : c.appenders)
        {
            expected.push_back(manager.findAppender(name));
        }
        EXPECT_EQ(expected, manager.route(c.channel));
    }
    tables.log(logging::DEBUG, "to two appenders");
    EXPECT_EQ(1u, memory("tables").writes().size());
    EXPECT_EQ(1u, memory("root").writes().size());
}

TEST_F(LoggerTest, MissingAppenderLeavesLaterChannelsOnTheStartUpBuffer)
{
    CLogger first("A.First", manager);
    CLogger second("B.Second", manager);
    try
    {
        configure("<logging appenders='mem' level='info'><appender name='mem' type='memory'/>"
                  "<logger prefix='B' appenders='mem, ghost' level='info'/></logging>");
        FAIL() << "no exception";
    }
    catch (const hol::base::logging::ELoggingException& e)
    {
        EXPECT_STREQ("Cannot find appender 'ghost' for logger 'B.Second'", e.what());
    }
    EXPECT_EQ(std::vector<logging::IAppender*>{manager.findAppender("mem")}, manager.route(&first));
    EXPECT_EQ(std::vector<logging::IAppender*>{&manager.initBuffer()}, manager.route(&second));
}

TEST_F(LoggerTest, StartUpLinesReachOnlyTheFirstAppenderBeforeAnyLaterLine)
{
    CLogger channel("Start", manager);
    channel.log(logging::INFO, "early one");
    channel.log(logging::WARN, "early two");
    const std::string collected = expectedLine("INFO ", "2024-03-05 17:04:09", "Start", "early one") +
                                  expectedLine("WARN ", "2024-03-05 17:04:09", "Start", "early two");
    EXPECT_EQ(collected, manager.initBuffer().text().c_str());

    configure("<logging appenders='first, second' level='info'>"
              "<appender name='first' type='memory' level='fatal'/>"
              "<appender name='second' type='memory'/></logging>");
    EXPECT_TRUE(manager.initBuffer().isEmpty());
    // Handed over in one piece although the appender's level is above the lines'.
    EXPECT_EQ(std::vector<std::string>{collected}, memory("first").writes());
    EXPECT_TRUE(memory("second").writes().empty());

    channel.log(logging::INFO, "late");
    EXPECT_EQ(1u, memory("first").writes().size());
    EXPECT_EQ(std::vector<std::string>{expectedLine("INFO ", "2024-03-05 17:04:09", "Start", "late")},
              memory("second").writes());
}

TEST_F(LoggerTest, ChannelCreatedAfterConfigureWaitsInTheBufferUntilTheNextConfigure)
{
    const char* const xml =
        "<logging appenders='mem' level='info'><appender name='mem' type='memory'/></logging>";
    configure(xml);
    CLogger late("Late", manager);
    EXPECT_EQ(logging::INFO, late.level());
    late.log(logging::INFO, "waiting");
    EXPECT_TRUE(memory("mem").writes().empty());
    EXPECT_FALSE(manager.initBuffer().isEmpty());
    configure(xml);
    EXPECT_EQ(std::vector<std::string>{expectedLine("INFO ", "2024-03-05 17:04:09", "Late", "waiting")},
              memory("mem").writes());
}

TEST_F(LoggerTest, AppenderLevelFiltersLinesTheChannelLetsThrough)
{
    CLogger channel("Filter", manager);
    configure("<logging appenders='warnOnly, all' level='info'>"
              "<appender name='warnOnly' type='memory' level='warn'/>"
              "<appender name='all' type='memory'/><appender name='mute' type='memory' level='none'/>"
              "<logger prefix='Filter' appenders='warnOnly, all, mute' level='info'/></logging>");
    channel.log(logging::INFO, "info");
    channel.log(logging::FATAL, "fatal");
    EXPECT_EQ(1u, memory("warnOnly").writes().size());
    EXPECT_EQ(2u, memory("all").writes().size());
    EXPECT_TRUE(memory("mute").writes().empty());
}

class CThrowingAppender : public CMemoryAppender
{
public:
    using CMemoryAppender::CMemoryAppender;
    void write(const char*, size_t) override { throw hol::base::EException("disk on fire"); }
};

class CThrowingFactory : public logging::IAppenderFactory
{
public:
    std::unique_ptr<logging::IAppender> create(const CStringUtf8& name, logging::LogLevel level,
                                               const CStringUtf8& baseDirectory) override
    {
        return std::make_unique<CThrowingAppender>(name, level, baseDirectory);
    }
};

TEST_F(LoggerTest, FailingAppenderNeverReachesTheLoggingSite)
{
    manager.registerAppenderFactory("throwing", std::make_unique<CThrowingFactory>());
    CLogger channel("Fail", manager);
    configure("<logging appenders='bad, mem' level='info'>"
              "<appender name='bad' type='throwing'/><appender name='mem' type='memory'/></logging>");
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(channel.log(logging::INFO, "still written"));
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, errors.find("disk on fire"));
    EXPECT_EQ(1u, memory("mem").writes().size());
}

TEST_F(LoggerTest, InvalidUtf8NeverReachesTheLoggingSite)
{
    CLogger channel("Bytes", manager);
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(channel.log(logging::INFO, "\xC3("));
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(manager.initBuffer().isEmpty());
}

TEST_F(LoggerTest, DuplicateFactoryTypeIsRefused)
{
    try
    {
        manager.registerAppenderFactory("file", std::make_unique<CMemoryAppenderFactory>());
        FAIL() << "no exception";
    }
    catch (const hol::base::logging::ELoggingException& e)
    {
        EXPECT_STREQ("Duplicate appender type name: file", e.what());
    }
}

TEST_F(LoggerTest, ShutdownDropsTheBufferAndDetachesTheChannels)
{
    CLogger channel("Down", manager);
    channel.log(logging::INFO, "never configured");
    manager.shutdown();
    EXPECT_TRUE(manager.initBuffer().isEmpty());
    EXPECT_EQ(nullptr, channel.manager());
    EXPECT_NO_THROW(channel.log(logging::INFO, "after shutdown"));
    EXPECT_TRUE(manager.initBuffer().isEmpty());
}

TEST(LoggerSingletonTest, StaticChannelIsRegisteredWithTheProcessManager)
{
    logging::CLoggingManager& manager = logging::CLoggingManager::instance();
    EXPECT_EQ(&manager, s_staticChannel.manager());
    EXPECT_EQ(&manager, &logging::CLoggingManager::instance());
    EXPECT_EQ(logging::INFO, s_staticChannel.level());
    const size_t before = manager.initBuffer().text().byteSize();
    s_staticChannel.log(logging::INFO, "kept for the configuration");
    EXPECT_GT(manager.initBuffer().text().byteSize(), before);
}

TEST(BufferAppenderTest, KeepsTheLastHalfMegabyteOfWholeCharactersWhenTheLimitIsReached)
{
    struct Case
    {
        const char* name;
        std::string character;
        size_t keptBytes;
    };
    const Case cases[] = {
        {"ascii", "a", logging::CBufferAppender::KeptCharacters},
        {"two-byte", "\xC3\xA9", logging::CBufferAppender::KeptCharacters},
        // 0x80000 is no multiple of 3: the cut moves forward to a whole character.
        {"three-byte", "\xE2\x82\xAC", logging::CBufferAppender::KeptCharacters - 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        logging::CBufferAppender buffer("InitLogger", logging::DEBUG, CStringUtf8());
        std::string chunk;
        for (int i = 0; i < 999; ++i)
        {
            chunk += c.character;
        }
        size_t written = 0;
        while (written + chunk.size() < logging::CBufferAppender::Limit)
        {
            buffer.write(chunk.c_str(), chunk.size());
            written += chunk.size();
        }
        EXPECT_EQ(written, buffer.text().byteSize());
        const std::string last = chunk + "tail\n";
        buffer.write(last.c_str(), last.size());
        const CStringUtf8 kept = buffer.text();
        EXPECT_EQ(c.keptBytes + last.size(), kept.byteSize());
        EXPECT_TRUE(kept.endsWith(CStringUtf8((c.character + last).c_str())));
        // Still bounded after more lines.
        for (int i = 0; i < 10; ++i)
        {
            buffer.write(chunk.c_str(), chunk.size());
        }
        EXPECT_LT(buffer.text().byteSize(), logging::CBufferAppender::Limit);
        buffer.clear();
        EXPECT_TRUE(buffer.isEmpty());
    }
}

} // namespace
