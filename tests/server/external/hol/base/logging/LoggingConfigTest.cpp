#include "LoggingTestSupport.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"
#include "hol/base/xml/XmlWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using namespace logtest;
using hol::base::logging::CLogger;

namespace
{

class LoggingConfigTest : public ::testing::Test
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

    CMemoryAppender* memory(const char* name)
    {
        return dynamic_cast<CMemoryAppender*>(manager.findAppender(name));
    }

    CTempFolder folder;
    CClockScope clockScope{at("2024-03-05 17:04:09")};
    logging::CLoggingManager manager;
};

// Runs the call and returns the message of the exception it throws, checked
// against the expected class.
template <typename E> std::string messageOf(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const E& e)
    {
        return e.what();
    }
    catch (const std::exception& e)
    {
        return std::string("wrong exception: ") + e.what();
    }
    return "no exception";
}

TEST_F(LoggingConfigTest, ConfigurationErrorsNameWhatIsWrong)
{
    using hol::base::logging::ELoggingException;
    using hol::base::xml::EAttributeNotFound;
    const std::string missingFolder = folder.file("missing/log.txt");
    struct Case
    {
        const char* name;
        std::string xml;
        std::function<std::string(const std::function<void()>&)> check;
        std::string message;
    };
    const Case cases[] = {
        {"duplicate appender",
         "<logging appenders='a' level='info'><appender name='a' type='memory'/>"
         "<appender name='a' type='memory'/></logging>",
         messageOf<ELoggingException>, "Appender with name:a already exists."},
        {"unknown type", "<logging appenders='a' level='info'><appender name='a' type='syslog'/></logging>",
         messageOf<ELoggingException>, "Unknown appender type: 'syslog'"},
        {"appender level",
         "<logging appenders='a' level='info'><appender name='a' type='memory' level='verbose'/>"
         "</logging>",
         messageOf<ELoggingException>, "Unknown logging level name: 'verbose'"},
        {"level names are case-sensitive",
         "<logging appenders='a' level='INFO'><appender name='a' type='memory'/>"
         "</logging>",
         messageOf<ELoggingException>, "Unknown logging level name: 'INFO'"},
        {"duplicate prefix",
         "<logging appenders='a' level='info'><appender name='a' type='memory'/>"
         "<logger prefix='CDM' appenders='a' level='info'/>"
         "<logger prefix='CDM' appenders='a' level='warn'/></logging>",
         messageOf<ELoggingException>, "Logger entry with name: 'CDM' already exists."},
        {"empty prefix",
         "<logging appenders='a' level='info'><appender name='a' type='memory'/>"
         "<logger prefix='' appenders='a' level='info'/></logging>",
         messageOf<ELoggingException>, "Logger entry with name: '' already exists."},
        {"logger level",
         "<logging appenders='a' level='info'><appender name='a' type='memory'/>"
         "<logger prefix='X' appenders='a' level='loud'/></logging>",
         messageOf<ELoggingException>, "Unknown logging level name: 'loud'"},
        {"missing appenders", "<logging level='info'/>", messageOf<EAttributeNotFound>,
         "CXmlElem: Attribute appenders not found in /logging"},
        {"missing level", "<logging appenders=''/>", messageOf<EAttributeNotFound>,
         "CXmlElem: Attribute level not found in /logging"},
        {"missing name", "<logging appenders='a' level='info'><appender type='memory'/></logging>",
         messageOf<EAttributeNotFound>, "CXmlElem: Attribute name not found in /logging/appender"},
        {"missing type", "<logging appenders='a' level='info'><appender name='a'/></logging>",
         messageOf<EAttributeNotFound>, "CXmlElem: Attribute type not found in /logging/appender"},
        {"missing prefix",
         "<logging appenders='a' level='info'><logger appenders='a' level='info'/></logging>",
         messageOf<EAttributeNotFound>, "CXmlElem: Attribute prefix not found in /logging/logger"},
        {"missing file name",
         "<logging appenders='a' level='info'><appender name='a' type='file'/></logging>",
         messageOf<EAttributeNotFound>, "CXmlElem: Attribute file-name not found in /logging/appender"},
        {"missing every",
         "<logging appenders='a' level='info'><appender name='a' type='rollup-file' "
         "file-name='log%1.txt'/></logging>",
         messageOf<EAttributeNotFound>, "CXmlElem: Attribute every not found in /logging/appender"},
        {"unknown route",
         "<logging appenders='a, b' level='info'><appender name='a' type='memory'/></logging>",
         messageOf<ELoggingException>, "Cannot find appender 'b' for logger 'Config.Channel'"},
        {"rollup without stamp",
         "<logging appenders='a' level='info'><appender name='a' type='rollup-file' "
         "every='1d' file-name='" +
             folder.file("rolled%1") + "'/></logging>",
         messageOf<ELoggingException>, "Rollup file name must contains template part '%1' for timestamp."},
        {"rollup every",
         "<logging appenders='a' level='info'><appender name='a' type='rollup-file' "
         "every=' 1w' file-name='log%1.txt'/></logging>",
         messageOf<ELoggingException>, "CRollupFileAppender: ' 1w' is invalid every param"},
        {"rollup cleanup",
         "<logging appenders='a' level='info'><appender name='a' type='rollup-file' "
         "every='1d' logs-cleanup-period='59s' file-name='log%1.txt'/></logging>",
         messageOf<ELoggingException>, "CRollupFileAppender: '59s' is invalid logsCleanupPeriod param"},
        {"file cannot be opened",
         "<logging appenders='a' level='info'><appender name='a' type='file' "
         "file-name='" +
             missingFolder + "'/></logging>",
         messageOf<hol::base::EOSError>, "Open file '" + missingFolder + "': [errorCode=2] "},
    };
    CLogger channel("Config.Channel", manager);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string message = c.check([&] { configure(c.xml); });
        EXPECT_EQ(c.message, message.substr(0, c.message.size()));
        // Whatever failed, the channel is not left on a half-built route.
        EXPECT_EQ(std::vector<logging::IAppender*>{&manager.initBuffer()}, manager.route(&channel));
    }
}

TEST_F(LoggingConfigTest, FailingSecondAppenderKeepsTheFirstWithTheStartUpLines)
{
    CLogger channel("Early", manager);
    channel.log(logging::INFO, "before configuration");
    EXPECT_THROW(configure("<logging appenders='a' level='info'><appender name='a' type='memory'/>"
                           "<appender name='b' type='nothing'/></logging>"),
                 logging::ELoggingException);
    ASSERT_NE(nullptr, memory("a"));
    EXPECT_EQ(std::vector<std::string>{expectedLine("INFO ", "2024-03-05 17:04:09", "Early",
                                                    "before configuration")},
              memory("a")->writes());
    EXPECT_EQ(std::vector<logging::IAppender*>{&manager.initBuffer()}, manager.route(&channel));
    channel.log(logging::INFO, "still buffered");
    EXPECT_FALSE(manager.initBuffer().isEmpty());
}

TEST(LoggingNamesTest, AppenderListsAreSplitAtCommasAndTrimmed)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {", main ,, other", {"main", "other"}},
        {"main", {"main"}},
        {"", {}},
        {" \t,\r\n, ", {}},
        {"a,b,a", {"a", "b", "a"}},
        {"first second", {"first second"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::vector<std::string> names;
        for (const CStringUtf8& name : logging::CLoggingManager::splitAppenderNames(c.text))
        {
            names.push_back(name.c_str());
        }
        EXPECT_EQ(c.names, names);
    }
}

TEST(LoggingNamesTest, LevelNamesMapToTheirValues)
{
    const char* const names[] = {"debug", "info", "warn", "error", "fatal", "none"};
    for (logging::LogLevel level = logging::DEBUG; level <= logging::NONE; ++level)
    {
        EXPECT_EQ(level, logging::CLoggingManager::levelFromName(names[level]));
        EXPECT_STREQ(names[level], logging::CLoggingManager::levelName(level));
    }
    EXPECT_THROW(logging::CLoggingManager::levelFromName("Debug"), logging::ELoggingException);
    EXPECT_THROW(logging::CLoggingManager::levelFromName(""), logging::ELoggingException);
}

TEST_F(LoggingConfigTest, DefaultsWriteInfoAndAboveToTheConsole)
{
    CLogger channel("Console", manager);
    manager.setDefaults();
    ASSERT_NE(nullptr, manager.findAppender("main"));
    EXPECT_EQ(logging::INFO, channel.level());
    ::testing::internal::CaptureStdout();
    HOL_LOG_DEBUG(channel, "hidden");
    HOL_LOG_INFO(channel, "shown");
    std::fflush(stdout);
    const std::string out = ::testing::internal::GetCapturedStdout();
    // The line's two line feeds and the console's own.
    EXPECT_EQ(expectedLine("INFO ", "2024-03-05 17:04:09", "Console", "shown") + "\n", out);
}

TEST_F(LoggingConfigTest, SaveWritesTheConfigurationBack)
{
    const std::string logFile = folder.file("log.txt");
    configure("<logging appenders='main' level='info'>"
              "<appender name='main' type='file' file-name='" +
              logFile +
              "' truncate='true' owner='zavez'/>"
              "<appender name='memo' type='memory' level='warn'/>"
              "<appender name='roll' type='rollup-file' level='error' every=' 6h ' logs-cleanup-period='2d' "
              "file-name='" +
              folder.file("log%1.txt") +
              "'/>"
              "<logger prefix='CDM' appenders=' memo ,main' level='debug'/>"
              "<unknown/>"
              "</logging>");
    hol::base::xml::CXmlWriter writer;
    writer.writeStartElement("logging");
    manager.save(writer);
    writer.writeEndElement();
    const std::string expected =
        "<logging prefix=\"\" appenders=\"main\" level=\"info\">\n"
        "  <appender name=\"main\" type=\"file\" file-name=\"" +
        logFile +
        "\" owner=\"zavez\" truncate=\"true\"/>\n"
        "  <appender name=\"memo\" type=\"memory\" level=\"warn\"/>\n"
        "  <appender name=\"roll\" type=\"rollup-file\" level=\"error\" file-name=\"" +
        folder.file("log%1.txt") +
        "\" every=\"6h\" logs-cleanup-period=\"2d\"/>\n"
        "  <logger prefix=\"CDM\" appenders=\"memo, main\" level=\"debug\"/>\n"
        "</logging>";
    EXPECT_EQ(expected, writer.text().c_str());
}

TEST_F(LoggingConfigTest, SaveBeforeAnyConfigurationIsOutOfRange)
{
    hol::base::xml::CXmlWriter writer;
    writer.writeStartElement("logging");
    EXPECT_THROW(manager.save(writer), std::out_of_range);
}

TEST_F(LoggingConfigTest, ClientStartUpConfigurationWritesEveryChannelToTheLogFile)
{
    const std::string logFile = folder.file("log.txt");
    {
        std::ofstream old(logFile);
        old << "previous run\n";
    }
    CLogger config("Hol.Config", manager);
    CLogger cdm("CDM.Connection", manager);
    config.log(logging::INFO, "Configuring started");
    const std::string document = "<config><logging level='info' appenders='main'>"
                                 "<appender name='main' type='file' truncate='true' file-name='" +
                                 logFile +
                                 "'/>"
                                 "</logging></config>";
    CXmlText xml(document);
    manager.configure(xml.root().childByPath("/logging"));
    HOL_LOG_DEBUG(cdm, "not at info");
    HOL_LOG_WARN(cdm, "connection lost");
    EXPECT_EQ(expectedLine("INFO ", "2024-03-05 17:04:09", "Hol.Config", "Configuring started") +
                  expectedLine("WARN ", "2024-03-05 17:04:09", "CDM.Connection", "connection lost"),
              readFile(logFile));
}

} // namespace
