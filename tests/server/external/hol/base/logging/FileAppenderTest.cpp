#include "LoggingTestSupport.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/FileAppender.h"
#include "hol/base/xml/XmlWriter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

using namespace logtest;

namespace
{

std::unique_ptr<logging::CFileAppender> makeFileAppender(const std::string& baseDirectory = std::string())
{
    return std::make_unique<logging::CFileAppender>("file", logging::DEBUG, text(baseDirectory));
}

void configure(logging::IAppender& appender, const std::string& attributes)
{
    CXmlText document("<appender name='file' type='file' " + attributes + "/>");
    appender.configure(document.root());
}

void appendLine(logging::IAppender& appender, const std::string& line)
{
    appender.write(line.c_str(), line.size());
}

TEST(FileAppenderTest, CreatesTheFileReadableByTheOwnerOnly)
{
    CTempFolder folder;
    const mode_t previous = ::umask(0);
    auto appender = makeFileAppender();
    configure(*appender, "file-name='" + folder.file("log.txt") + "'");
    ::umask(previous);
    struct stat info;
    ASSERT_EQ(0, ::stat(folder.file("log.txt").c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777);
}

TEST(FileAppenderTest, EveryLineIsInTheFileAsSoonAsItIsWritten)
{
    CTempFolder folder;
    auto appender = makeFileAppender();
    configure(*appender, "file-name='" + folder.file("log.txt") + "'");
    appendLine(*appender, "first\n\n");
    EXPECT_EQ("first\n\n", readFile(folder.file("log.txt")));
    appendLine(*appender, "second\n\n");
    EXPECT_EQ("first\n\nsecond\n\n", readFile(folder.file("log.txt")));
}

TEST(FileAppenderTest, TruncateEmptiesTheFileOnlyWhenExactlyTrue)
{
    struct Case
    {
        const char* truncate;
        const char* expected;
    };
    const Case cases[] = {
        {"truncate='true'", "new"},
        {"truncate='TRUE'", "oldnew"},
        {"truncate='1'", "oldnew"},
        {"", "oldnew"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.truncate);
        CTempFolder folder;
        {
            std::ofstream old(folder.file("log.txt"));
            old << "old";
        }
        auto appender = makeFileAppender();
        configure(*appender, std::string(c.truncate) + " file-name='" + folder.file("log.txt") + "'");
        appendLine(*appender, "new");
        EXPECT_EQ(c.expected, readFile(folder.file("log.txt")));
    }
}

TEST(FileAppenderTest, FailingOpenKeepsThePreviousFile)
{
    CTempFolder folder;
    auto appender = makeFileAppender();
    configure(*appender, "file-name='" + folder.file("log.txt") + "'");
    const std::string missing = folder.file("no/such/log.txt");
    try
    {
        configure(*appender, "file-name='" + missing + "'");
        FAIL() << "no exception";
    }
    catch (const hol::base::EOSError& e)
    {
        EXPECT_EQ(0u, std::string(e.what()).find("Open file '" + missing + "': [errorCode=2] "));
    }
    EXPECT_TRUE(appender->isOpen());
    appendLine(*appender, "kept");
    EXPECT_EQ("kept", readFile(folder.file("log.txt")));
}

TEST(FileAppenderTest, SetDefaultsClosesTheFileAndDropsLaterLines)
{
    CTempFolder folder;
    auto appender = makeFileAppender();
    configure(*appender, "file-name='" + folder.file("log.txt") + "'");
    appender->setDefaults();
    EXPECT_FALSE(appender->isOpen());
    EXPECT_NO_THROW(appendLine(*appender, "dropped"));
    EXPECT_EQ("", readFile(folder.file("log.txt")));
}

TEST(FileAppenderTest, WriteFailureGoesToStandardErrorNotToTheCaller)
{
    auto appender = makeFileAppender();
    configure(*appender, "file-name='/dev/full'");
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(appendLine(*appender, "lost line"));
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(0u, errors.find("Write to file: [errorCode=28] "));
    EXPECT_NE(std::string::npos, errors.find("\nlost line\n"));
}

TEST(FileAppenderTest, RelativeNamesJoinTheBaseDirectoryUnlessAbsoluteOrHoldingAColon)
{
    CTempFolder base;
    CTempFolder working;
    char previous[4096];
    ASSERT_NE(nullptr, ::getcwd(previous, sizeof previous));
    ASSERT_EQ(0, ::chdir(working.path().c_str()));
    struct Case
    {
        std::string base;
        std::string fileName;
        std::string expectedPath;
    };
    const Case cases[] = {
        {base.path(), "joined.log", base.file("joined.log")},
        {base.path(), "c:colon.log", working.file("c:colon.log")},
        {base.path(), base.file("absolute.log"), base.file("absolute.log")},
        {"", "plain.log", working.file("plain.log")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fileName);
        auto appender = makeFileAppender(c.base);
        configure(*appender, "file-name='" + c.fileName + "'");
        appendLine(*appender, "here");
        EXPECT_EQ("here", readFile(c.expectedPath));
    }
    ASSERT_EQ(0, ::chdir(previous));
}

TEST(FileAppenderTest, SaveWritesTheFileOptions)
{
    CTempFolder folder;
    struct Case
    {
        std::string attributes;
        std::string saved;
    };
    const Case cases[] = {
        {"file-name='" + folder.file("log.txt") + "'", "file-name=\"" + folder.file("log.txt") + "\""},
        {"owner='o' group='g' truncate='true' file-name='" + folder.file("a.log") + "'",
         "file-name=\"" + folder.file("a.log") + "\" owner=\"o\" group=\"g\" truncate=\"true\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.attributes);
        auto appender = makeFileAppender();
        configure(*appender, c.attributes);
        hol::base::xml::CXmlWriter writer;
        writer.writeStartElement("appender");
        appender->save(writer);
        writer.writeEndElement();
        EXPECT_EQ("<appender " + c.saved + "/>", writer.text().c_str());
    }
}

} // namespace
