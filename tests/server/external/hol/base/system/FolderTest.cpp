#include "TempFolder.h"

#include "hol/base/system/Folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <unistd.h>

using hol::base::CStringUtf8;
using namespace hol::base::system;

namespace
{

std::string folderText(const CStringUtf8& s)
{
    return std::string(s.c_str());
}

TEST(FolderTest, MakeDirectoriesCreatesEveryMissingFolder)
{
    CTempFolder folder;
    const std::string deep = folder.file("a/b/c");
    EXPECT_TRUE(makeDirectories(deep.c_str()));
    EXPECT_TRUE(isDirectory(folder.file("a").c_str()));
    EXPECT_TRUE(isDirectory(folder.file("a/b").c_str()));
    EXPECT_TRUE(isDirectory(deep.c_str()));
    EXPECT_TRUE(makeDirectories(deep.c_str()));
    EXPECT_TRUE(makeDirectories((folder.file("a/d") + "/").c_str()));
    EXPECT_TRUE(isSubDirectory((folder.path() + "/a/").c_str(), "d"));
    EXPECT_TRUE(makeDirectories(""));

    std::ofstream(folder.file("a/file")) << "x";
    EXPECT_FALSE(makeDirectories(folder.file("a/file/c").c_str()));
    // A file in the way of the last folder is no folder either.
    EXPECT_FALSE(makeDirectories(folder.file("a/file").c_str()));
}

TEST(FolderTest, DirectoryQueries)
{
    CTempFolder folder;
    std::ofstream(folder.file("plain.txt")) << "x";
    EXPECT_TRUE(isDirectory(""));
    EXPECT_TRUE(isDirectory(folder.path().c_str()));
    EXPECT_FALSE(isDirectory(folder.file("plain.txt").c_str()));
    EXPECT_FALSE(isDirectory(folder.file("missing").c_str()));
    EXPECT_FALSE(isSubDirectory(folder.path().c_str(), "/plain.txt"));
    EXPECT_FALSE(isSubDirectory("", ""));
    EXPECT_EQ(folderText(rootDirectory()), "/");

    removeFile(folder.path().c_str(), "plain.txt");
    EXPECT_FALSE(std::ifstream(folder.file("plain.txt")).good());
    removeFile(folder.path().c_str(), "plain.txt");
}

TEST(FolderTest, SplitPath)
{
    const struct
    {
        const char* path;
        const char* folder;
        const char* fileName; // after starting from "keep"
    } cases[] = {
        {"logs/log.txt", "logs", "log.txt"},
        {"logs/old", "logs/old", "keep"},
        {"log.txt", "", "log.txt"},
        {"~", "~", "keep"},
        {"./logs", "./logs", "keep"},
        {".hidden", ".hidden", "keep"},
        {"/var/log/app.log", "/var/log", "app.log"},
        {"C:\\logs\\app.log", "C:\\logs", "app.log"},
        {"a.b/c", "a.b/c", "keep"},
        {"", "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        CStringUtf8 fileName("keep");
        EXPECT_EQ(folderText(splitPath(c.path, fileName)), c.folder);
        EXPECT_EQ(folderText(fileName), c.fileName);
    }
}

TEST(FolderTest, TempDirectoryFollowsTmpdir)
{
    const char* saved = std::getenv("TMPDIR");
    const std::string previous = saved != nullptr ? saved : "";

    ::unsetenv("TMPDIR");
    EXPECT_EQ(folderText(tempDirectory()), "/var/tmp");
    EXPECT_EQ(folderText(tempFilePath("x.txt")), "/var/tmp/x.txt");
    ::setenv("TMPDIR", "", 1);
    EXPECT_EQ(folderText(tempDirectory()), "/var/tmp");
    ::setenv("TMPDIR", "/tmp/own/", 1);
    EXPECT_EQ(folderText(tempDirectory()), "/tmp/own/");
    EXPECT_EQ(folderText(tempFilePath("x.txt")), "/tmp/own//x.txt");

    if (saved != nullptr)
    {
        ::setenv("TMPDIR", previous.c_str(), 1);
    }
    else
    {
        ::unsetenv("TMPDIR");
    }
}

TEST(FolderTest, AbsolutePathPrefixesOnlyDotPaths)
{
    char cwd[1024];
    ASSERT_NE(::getcwd(cwd, sizeof(cwd)), nullptr);
    EXPECT_EQ(folderText(absolutePath("./data")), std::string(cwd) + "/./data");
    EXPECT_EQ(folderText(absolutePath("../up")), std::string(cwd) + "/../up");
    EXPECT_EQ(folderText(absolutePath("/abs")), "/abs");
    EXPECT_EQ(folderText(absolutePath("rel")), "rel");
    EXPECT_EQ(folderText(absolutePath("")), "");
}

TEST(FolderTest, DirIteratorVisitsEveryEntry)
{
    CTempFolder folder;
    std::ofstream(folder.file("one")) << "1";
    std::ofstream(folder.file("tw\xC3\xB3")) << "2";
    makeDirectories(folder.file("sub").c_str());

    std::set<std::string> names;
    CDirIterator it(folder.path().c_str());
    CDirIterator copy;
    EXPECT_TRUE(copy.atEnd());
    copy = it;
    for (; !it.atEnd(); it.next())
    {
        names.insert(folderText(it.name()));
    }
    EXPECT_EQ(names, (std::set<std::string>{".", "..", "one", "tw\xC3\xB3", "sub"}));
    // The copy shares the stream, which the original has run to its end.
    copy.next();
    EXPECT_TRUE(copy.atEnd());

    EXPECT_TRUE(CDirIterator(folder.file("missing").c_str()).atEnd());
    EXPECT_FALSE(CDirIterator(CStringUtf8()).atEnd());
}

} // namespace
