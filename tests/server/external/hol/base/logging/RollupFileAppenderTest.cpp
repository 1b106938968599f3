#include "LoggingTestSupport.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/RollupFileAppender.h"
#include "hol/base/xml/XmlWriter.h"

#include <gtest/gtest.h>

#include <string>

using namespace logtest;
using hol::base::logging::CRollupFileAppender;

namespace
{

class RollupFileAppenderTest : public ::testing::Test
{
protected:
    std::unique_ptr<CRollupFileAppender> configured(const std::string& attributes)
    {
        auto appender = std::make_unique<CRollupFileAppender>("roll", logging::DEBUG, CStringUtf8());
        CXmlText document("<appender name='roll' type='rollup-file' " + attributes + "/>");
        appender->configure(document.root());
        return appender;
    }

    static void write(logging::IAppender& appender, const std::string& line)
    {
        appender.write(line.c_str(), line.size());
    }

    void touch(const std::string& name)
    {
        std::ofstream file(folder.file(name));
        file << "old";
    }

    CTempFolder folder;
    CClockScope clockScope{at("2024-03-05 17:04:09")};
};

TEST_F(RollupFileAppenderTest, PeriodTextsAreReadOrRefused)
{
    struct Case
    {
        const char* text;
        int64_t periodMs;
        const char* nextRoll;
    };
    const Case accepted[] = {
        {"1d", 86400000, "2024-03-06 00:00:00"}, {" 2h\t", 7200000, "2024-03-05 18:00:00"},
        {"6h", 21600000, "2024-03-05 18:00:00"}, {"90m", 5400000, "2024-03-05 18:00:00"},
        {"1m", 60000, "2024-03-05 17:05:00"},    {"2147483647d", 2147483647LL * 86400000, nullptr},
    };
    for (const Case& c : accepted)
    {
        SCOPED_TRACE(c.text);
        CRollupFileAppender appender("roll", logging::DEBUG, CStringUtf8());
        appender.setEvery(c.text);
        appender.setCleanupPeriod(c.text);
        EXPECT_EQ(c.periodMs, appender.periodMs());
        EXPECT_EQ(c.periodMs, appender.cleanupPeriodMs());
        if (c.nextRoll != nullptr)
        {
            EXPECT_EQ(at(c.nextRoll), appender.nextRollSeconds());
        }
    }
    const char* const refused[] = {"0m", "0d", "59s", "1w", "", "  ", "5", "1\xC3\xA9", "4294967295d"};
    for (const char* text : refused)
    {
        SCOPED_TRACE(text);
        CRollupFileAppender appender("roll", logging::DEBUG, CStringUtf8());
        try
        {
            appender.setEvery(text);
            ADD_FAILURE() << "accepted";
        }
        catch (const logging::ELoggingException& e)
        {
            EXPECT_EQ(std::string("CRollupFileAppender: '") + text + "' is invalid every param", e.what());
        }
        try
        {
            appender.setCleanupPeriod(text);
            ADD_FAILURE() << "accepted";
        }
        catch (const logging::ELoggingException& e)
        {
            EXPECT_EQ(std::string("CRollupFileAppender: '") + text + "' is invalid logsCleanupPeriod param",
                      e.what());
        }
    }
    for (const char* text : {"xd", "d", "-1d", "1.5h"})
    {
        SCOPED_TRACE(text);
        CRollupFileAppender appender("roll", logging::DEBUG, CStringUtf8());
        EXPECT_THROW(appender.setEvery(text), hol::base::EConversionException);
    }
}

TEST_F(RollupFileAppenderTest, BoundaryItselfRollsToTheNextPeriod)
{
    clockScope.clock().set(at("2024-03-05 18:00:00"));
    CRollupFileAppender appender("roll", logging::DEBUG, CStringUtf8());
    appender.setEvery("6h");
    EXPECT_EQ(at("2024-03-06 00:00:00"), appender.nextRollSeconds());
}

TEST_F(RollupFileAppenderTest, StartsANewFileAtEachBoundary)
{
    auto appender = configured("every='1d' file-name='" + folder.file("log%1.txt") + "'");
    write(*appender, "configured\n");
    clockScope.clock().set(at("2024-03-05 23:59:59"));
    write(*appender, "same day\n");
    clockScope.clock().set(at("2024-03-06 00:00:00"));
    write(*appender, "next day\n");
    EXPECT_EQ((std::vector<std::string>{"log2024-03-05_17-04-09.txt", "log2024-03-06_00-00-00.txt"}),
              folderEntries(folder.path()));
    EXPECT_EQ("configured\nsame day\n", readFile(folder.file("log2024-03-05_17-04-09.txt")));
    EXPECT_EQ("next day\n", readFile(folder.file("log2024-03-06_00-00-00.txt")));
    EXPECT_EQ(at("2024-03-07 00:00:00"), appender->nextRollSeconds());
}

TEST_F(RollupFileAppenderTest, AfterALongPauseRollsOnceToThePeriodOfNow)
{
    auto appender = configured("every='90m' file-name='" + folder.file("log%1.txt") + "'");
    clockScope.clock().set(at("2024-03-09 13:00:00"));
    write(*appender, "back\n");
    EXPECT_EQ((std::vector<std::string>{"log2024-03-05_17-04-09.txt", "log2024-03-09_12-00-00.txt"}),
              folderEntries(folder.path()));
    EXPECT_EQ("back\n", readFile(folder.file("log2024-03-09_12-00-00.txt")));
    EXPECT_EQ(at("2024-03-09 13:30:00"), appender->nextRollSeconds());
}

TEST_F(RollupFileAppenderTest, CleanupRemovesOnlyOldFilesThatFitTheTemplate)
{
    const std::vector<std::string> kept = {
        "log2024-03-08_00-00-00.txt",     // one day old
        "log2024-13-01_00-00-00.txt",     // no such month
        "log2024-02-30_00-00-00.txt",     // no such day
        "log2024-03-0_00-00-00.txt",      // 18-character stamp
        "log2024-03-01_00-00-00.txt.bak", // extra characters
        "log2024-03-01 00:00:00.txt",     // plain date-time text
        "other.txt",
    };
    for (const std::string& name : kept)
    {
        touch(name);
    }
    touch("log2024-03-01_00-00-00.txt");
    touch("log2024-03-07_13-00-00.txt"); // exactly two days old at the roll
    auto appender =
        configured("every='1d' logs-cleanup-period='2d' file-name='" + folder.file("log%1.txt") + "'");
    clockScope.clock().set(at("2024-03-09 13:00:00"));
    write(*appender, "rolled\n");
    std::vector<std::string> expected = kept;
    // The file rolled away from (2024-03-05) is old enough to go too.
    expected.push_back("log2024-03-09_00-00-00.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, folderEntries(folder.path()));
}

TEST_F(RollupFileAppenderTest, FileNameWithoutStampIsRefused)
{
    for (const std::string& name : {folder.file("rolled%1"), folder.file("log.txt")})
    {
        SCOPED_TRACE(name);
        try
        {
            configured("every='1d' file-name='" + name + "'");
            ADD_FAILURE() << "accepted";
        }
        catch (const logging::ELoggingException& e)
        {
            EXPECT_STREQ("Rollup file name must contains template part '%1' for timestamp.", e.what());
        }
    }
}

TEST_F(RollupFileAppenderTest, FailedRollKeepsWritingToThePreviousFileAndRetries)
{
    auto appender = configured("every='1d' file-name='" + folder.file("log%1.txt") + "'");
    // A folder where the next file should be makes the open fail.
    std::filesystem::create_directory(folder.file("log2024-03-06_00-00-00.txt"));
    clockScope.clock().set(at("2024-03-06 00:00:01"));
    ::testing::internal::CaptureStderr();
    write(*appender, "during failure\n");
    EXPECT_EQ("during failure\n\n", ::testing::internal::GetCapturedStderr());
    EXPECT_EQ("during failure\n", readFile(folder.file("log2024-03-05_17-04-09.txt")));
    EXPECT_EQ(at("2024-03-06 00:00:00"), appender->nextRollSeconds());
    std::filesystem::remove(folder.file("log2024-03-06_00-00-00.txt"));
    write(*appender, "recovered\n");
    EXPECT_EQ("recovered\n", readFile(folder.file("log2024-03-06_00-00-00.txt")));
}

TEST_F(RollupFileAppenderTest, StampedNamesMatchTheirTemplate)
{
    struct Case
    {
        const char* name;
        const char* templateName;
        const char* stamp;
    };
    const Case cases[] = {
        {"log2024-03-05_00-00-00.txt", "log%1.txt", "2024-03-05 00:00:00"},
        {"2024-02-29_23-59-59", "%1", "2024-02-29 23:59:59"},
        {"a2024-03-05_00-00-00b2024-03-06_00-00-00", "a%1b%1", "2024-03-05 00:00:00"},
        {"log2023-02-29_00-00-00.txt", "log%1.txt", nullptr},
        {"log1900-01-01_00-00-00.txt", "log%1.txt", nullptr},
        {"log2024-03-05_24-00-00.txt", "log%1.txt", nullptr},
        {"log2024-03-05-00-00-00.txt", "log%1.txt", nullptr},
        {"log2024-03-05_00-00-00.tx", "log%1.txt", nullptr},
        {"log2024-03-05_00-00", "log%1", nullptr},
        {"log.txt", "log.txt", nullptr},
        {"", "%1", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        int64_t stamp = -1;
        const bool matched = CRollupFileAppender::matchStampedName(c.name, c.templateName, stamp);
        EXPECT_EQ(c.stamp != nullptr, matched);
        if (c.stamp != nullptr)
        {
            EXPECT_EQ(at(c.stamp), stamp);
        }
    }
}

TEST_F(RollupFileAppenderTest, SaveWritesThePeriodTexts)
{
    auto appender =
        configured("every=' 6h ' logs-cleanup-period='7d' file-name='" + folder.file("log%1.txt") + "'");
    hol::base::xml::CXmlWriter writer;
    writer.writeStartElement("appender");
    appender->save(writer);
    writer.writeEndElement();
    EXPECT_EQ("<appender file-name=\"" + folder.file("log%1.txt") +
                  "\" every=\"6h\" logs-cleanup-period=\"7d\"/>",
              writer.text().c_str());
    appender->setDefaults();
    EXPECT_FALSE(appender->isOpen());
    EXPECT_FALSE(appender->cleanupEnabled());
    EXPECT_EQ(86400000, appender->periodMs());
}

} // namespace
