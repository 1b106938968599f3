// The local folder of downloaded files over a real temporary folder.

#include "clientcore/LocalFolder.h"

#include "logic/TextUtils.h"
#include "scl/base/QtText.h"

#include "hol/base/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez;

TEST(LocalFolderTest, FolderGetsItsSlashAndMustExist)
{
    QTemporaryDir root;
    const CStringUtf8 path = scl::fromQString(root.path());
    EXPECT_EQ(cc::CLocalFolder(path).path(), path + "/");
    EXPECT_EQ(cc::CLocalFolder(path + "/").path(), path + "/");
    EXPECT_EQ(cc::CLocalFolder(CStringUtf8()).path(), "");
    try
    {
        cc::CLocalFolder(path + "/none");
        FAIL();
    }
    catch (const hol::base::EOSError& error)
    {
        EXPECT_EQ(CStringUtf8(error.what()), "Directory doesn't exist - '" + path + "/none'");
    }
}

// A name with a folder part keeps it (made when missing, also when the file
// must exist); a plain name lands in the hashed sub-folder of its CRC-32.
TEST(LocalFolderTest, PathsInsideTheFolder)
{
    QTemporaryDir root;
    const cc::CLocalFolder folder(scl::fromQString(root.path()));
    const QDir dir(root.path());

    EXPECT_EQ(cc::makeLocalFilePath(folder, "7/1007.png", false), folder.path() + "7/1007.png");
    EXPECT_TRUE(QFileInfo(dir.filePath("7")).isDir());
    EXPECT_EQ(cc::makeLocalFilePath(folder, "8/8.png", true), "");
    EXPECT_TRUE(QFileInfo(dir.filePath("8")).isDir());
    QFile file(dir.filePath("8/8.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(cc::makeLocalFilePath(folder, "8/8.png", true), folder.path() + "8/8.png");

    for (const char* name : {"photo.png", "a", "./b.png"})
    {
        const CStringUtf8 plain(name);
        char sub[8];
        std::snprintf(sub, sizeof(sub), "%03u", crc32(plain.c_str(), plain.byteSize()) >> 26);
        const CStringUtf8 path = cc::makeLocalFilePath(folder, plain, false);
        EXPECT_EQ(path, folder.path() + sub + "/" + plain) << name;
        EXPECT_TRUE(QFileInfo(dir.filePath(sub)).isDir()) << name;
    }
    for (const uint32_t hash : {0u, 0x03ffffffu, 0x04000000u, 0xffffffffu})
    {
        const CStringUtf8 path = cc::hashedSubfolderPath(folder, hash);
        const int sub = static_cast<int>(hash >> 26);
        char expected[8];
        std::snprintf(expected, sizeof(expected), "%03d/", sub);
        EXPECT_EQ(path, folder.path() + expected);
    }
}

// Names from outside never reach beyond the folder.
TEST(LocalFolderTest, NamesThatLeaveTheFolderAreRefused)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir("store"));
    const cc::CLocalFolder folder(scl::fromQString(root.path() + "/store"));
    for (const char* name : {"../x.png", "7/../../x.png", "/etc/passwd", "..", "a/..", "\\x\\..\\y"})
    {
        try
        {
            cc::makeLocalFilePath(folder, name, false);
            ADD_FAILURE() << name;
        }
        catch (const hol::base::EOSError& error)
        {
            EXPECT_EQ(CStringUtf8(error.what()), CStringUtf8("Invalid file name - '") + name + "'");
        }
    }
    EXPECT_FALSE(QFileInfo(root.filePath("x.png")).exists());
}

TEST(LocalFolderTest, AvatarsFolderOfTheDataFolder)
{
    QTemporaryDir root;
    EXPECT_EQ(cc::avatarsFolder().path(), "");
    cc::initAvatarsFolder(scl::fromQString(root.path()));
    EXPECT_EQ(cc::avatarsFolder().path(), scl::fromQString(root.path()) + "/avatars/");
    EXPECT_TRUE(QFileInfo(root.filePath("avatars")).isDir());

    // A file where the folder should be.
    QTemporaryDir other;
    QFile blocker(other.filePath("avatars"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try
    {
        cc::initAvatarsFolder(scl::fromQString(other.path()) + "/");
        FAIL();
    }
    catch (const hol::base::EOSError& error)
    {
        EXPECT_EQ(CStringUtf8(error.what()), "Cannot create " + scl::fromQString(other.path()) + "/avatars");
    }
    cc::setAvatarsFolder(cc::CLocalFolder());
}

} // namespace
