#include "TempFolder.h"

#include "hol/base/Exception.h"
#include "hol/base/system/File.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

using hol::base::CStringUtf8;
using hol::base::system::CFile;

namespace
{

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> readAllLines(const std::string& path)
{
    CFile file(path.c_str(), CFile::ReadOnly);
    std::vector<CStringUtf8> lines{CStringUtf8("stale")};
    const size_t count = file.readLines(lines);
    std::vector<std::string> result;
    for (const CStringUtf8& line : lines)
    {
        result.emplace_back(line.c_str(), line.byteSize());
    }
    EXPECT_EQ(count, result.size());
    return result;
}

using Lines = std::vector<std::string>;

TEST(FileTest, ReadLinesEdgeCases)
{
    const std::string ab16383(16383, 'a');
    const std::string ab16382(16382, 'a');
    const struct
    {
        const char* what;
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"empty file", "", {}},
        {"one line with its line feed", "a\n", {"a"}},
        {"an empty line in the middle", "a\n\nb", {"a", "", "b"}},
        {"carriage returns are dropped", "ab\r\ncd\r\n", {"ab", "cd"}},
        {"NUL ends a line", std::string("x\0y", 3), {"x", "y"}},
        {"only line feeds", "\n\n", {"", ""}},
        {"a stray continuation byte is dropped",
         "\x80"
         "a\n",
         {"a"}},
        {"a broken sequence loses its lead byte", "a\xC3(b\n", {"a(b"}},
        {"0xFE and 0xFF start nothing",
         "\xFE"
         "a\xFF\n",
         {"a"}},
        {"an unfinished sequence at the end", "a\n\xE2\x82", {"a"}},
        {"overlong forms, surrogates and values beyond U+10FFFF are dropped",
         "a\xC0\xAE"
         "b\xED\xA0\x80"
         "c\xF4\x90\x80\x80"
         "d\xF8\x88\x80\x80\x80"
         "e\n",
         {"abcde"}},
        {"an unfinished sequence before the last line feed", "a\n\xE2\n", {"a", ""}},
        {"multi-byte text",
         "\xC3\xB1"
         "and\xC3\xBA\n\xE2\x82\xAC",
         {"\xC3\xB1"
          "and\xC3\xBA",
          "\xE2\x82\xAC"}},
        {"two bytes across the chunk edge",
         ab16383 + "\xC3\xB1"
                   "\nz",
         {ab16383 + "\xC3\xB1", "z"}},
        {"three bytes across the chunk edge",
         ab16382 + "\xE2\x82\xAC"
                   "\n",
         {ab16382 + "\xE2\x82\xAC"}},
        {"four bytes across the chunk edge", ab16382 + "\xF0\x9F\x98\x80", {ab16382 + "\xF0\x9F\x98\x80"}},
        {"a stray byte at the chunk edge",
         ab16383 + "\x80"
                   "b",
         {ab16383 + "b"}},
    };
    CTempFolder folder;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string path = folder.file("lines.txt");
        writeBytes(path, c.bytes);
        EXPECT_EQ(readAllLines(path), c.lines);
    }
}

TEST(FileTest, ReadLinesOfManyLinesKeepsThemAll)
{
    CTempFolder folder;
    std::string bytes;
    for (int i = 0; i < 5000; ++i)
    {
        bytes += "line " + std::to_string(i) + "\r\n";
    }
    writeBytes(folder.file("many.txt"), bytes);
    const Lines lines = readAllLines(folder.file("many.txt"));
    ASSERT_EQ(lines.size(), 5000u);
    EXPECT_EQ(lines.front(), "line 0");
    EXPECT_EQ(lines.back(), "line 4999");
}

TEST(FileTest, ReadLineReadsByteByByte)
{
    const struct
    {
        const char* what;
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"carriage return line feed, then the empty line at the end", "ab\r\ncd", {"ab", "cd", ""}},
        {"a stray continuation byte is dropped", "\x80x\n", {"x", ""}},
        {"a broken sequence keeps the byte that broke it", "\xC3(b", {"(b", ""}},
        {"multi-byte characters", "\xE2\x82\xAC\n\xC3\xB1", {"\xE2\x82\xAC", "\xC3\xB1", ""}},
        {"overlong forms, surrogates and values beyond U+10FFFF are dropped",
         "a\xC0\xAE"
         "b\xED\xA0\x80"
         "c\xF4\x90\x80\x80"
         "d\n",
         {"abcd", ""}},
        {"empty file", "", {"", ""}},
    };
    CTempFolder folder;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string path = folder.file("line.txt");
        writeBytes(path, c.bytes);
        CFile file(path.c_str(), CFile::ReadOnly);
        Lines lines;
        for (size_t i = 0; i < c.lines.size(); ++i)
        {
            const CStringUtf8 line = file.readLine();
            lines.emplace_back(line.c_str(), line.byteSize());
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(file.isEof());
    }
}

TEST(FileTest, WriteModesTruncateAppendAndRead)
{
    CTempFolder folder;
    const std::string path = folder.file("out.txt");
    {
        CFile file(path.c_str(), CFile::WriteOnly | CFile::Create | CFile::Truncate);
        file.writeLine("first");
        EXPECT_EQ(file.write("xy", 2), 2u);
    }
    EXPECT_EQ(readBytes(path), "first\nxy");
    {
        CFile file(path.c_str(), CFile::WriteOnly | CFile::Create | CFile::Append);
        file.writeLine("");
        file.writeLine("\xC3\xB1");
    }
    EXPECT_EQ(readBytes(path), "first\nxy\n\xC3\xB1\n");
    {
        CFile file(path.c_str(), CFile::WriteOnly | CFile::Create | CFile::Append | CFile::Text);
        file.writeLine("text");
    }
    EXPECT_EQ(readBytes(path), "first\nxy\n\xC3\xB1\ntext\n");
    {
        // Writing without append starts from an empty file even without the
        // truncate flag.
        CFile file(path.c_str(), CFile::WriteOnly | CFile::Create);
        file.writeLine("new");
    }
    EXPECT_EQ(readBytes(path), "new\n");

    CFile file(path.c_str(), CFile::ReadOnly);
    char buffer[16] = {};
    EXPECT_EQ(file.read(buffer, sizeof(buffer)), 4u);
    EXPECT_EQ(std::string(buffer, 4), "new\n");
    EXPECT_TRUE(file.isEof());
    file.seek(1, SEEK_SET);
    EXPECT_EQ(file.tell(), 1);
    EXPECT_EQ(file.read(buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer, 2), "ew");
    file.seek(0, SEEK_END);
    EXPECT_EQ(file.tell(), 4);
    EXPECT_THROW(file.seek(-10, SEEK_SET), hol::base::EOSError);
}

TEST(FileTest, NewFilesGetTheRequestedPermissions)
{
    CTempFolder folder;
    const mode_t previous = ::umask(022);
    const struct
    {
        int flags;
        mode_t permissions;
    } cases[] = {
        {CFile::WriteOnly | CFile::Create | CFile::Truncate, 0600},
        {CFile::WriteOnly | CFile::Create | CFile::Append, 0600},
        {CFile::WriteOnly | CFile::Create | CFile::Append | CFile::Text, 0640},
    };
    int n = 0;
    for (const auto& c : cases)
    {
        const std::string path = folder.file("perm" + std::to_string(n++));
        {
            CFile file(path.c_str(), c.flags, c.permissions);
            file.writeLine("secret");
        }
        struct stat info;
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, c.permissions) << path;
    }
    ::umask(previous);
}

TEST(FileTest, AFileThatCannotBeOpenedGivesTheOpenError)
{
    CTempFolder folder;
    const std::string path = folder.file("missing.txt");
    try
    {
        CFile file(path.c_str(), CFile::ReadOnly);
        FAIL() << "opened a missing file";
    }
    catch (const hol::base::EOSError& e)
    {
        EXPECT_EQ(std::string(e.what()), "Open file '" + path + "': [errorCode=2] No such file or directory");
    }
    EXPECT_THROW(CFile((folder.path() + "/no/such/folder.txt").c_str(), CFile::WriteOnly | CFile::Create),
                 hol::base::EOSError);
}

} // namespace
