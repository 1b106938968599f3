#include "GuiTestSupport.h"

#include "gui/base/FilePaths.h"
#include "gui/base/NLSTagProvider.h"
#include "gui/base/ResDataProvider.h"
#include "scl/base/Image.h"
#include "scl/base/QtText.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using hol::base::CStringUtf8;
using Zavez::gui::CNLSDictionary;
using Zavez::gui::CResFSDataProviderWithNLS;
namespace gui = Zavez::gui;

// A skin folder of the test's own, with the process-wide tag of its choice.
class ResDataProviderTest : public ::testing::Test
{
protected:
    ResDataProviderTest()
    {
        m_provider.setRootDir(Zavez::scl::fromQString(m_dir.path()));
        gui::clearDirExistsCache();
    }

    void writeImage(const QString& name, int width, int height) const
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(QColor(Qt::red));
        ASSERT_TRUE(image.save(m_dir.filePath(name), "PNG"));
    }
    void writeBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    CStringUtf8 path(const char* name) const { return Zavez::scl::fromQString(m_dir.filePath(name)); }

    guitest::CGlobalStrings m_global;
    QTemporaryDir m_dir;
    CResFSDataProviderWithNLS m_provider;
};

TEST_F(ResDataProviderTest, TheLanguageVariantComesFirstWithTheTagOfTheMoment)
{
    writeImage("btn.png", 10, 20);
    writeImage("btn.ru.png", 30, 40);
    writeImage("only.png", 5, 6);
    writeBytes("help.txt", "plain");
    writeBytes("help.ru.txt", "russian");

    struct SCase
    {
        const char* tag;
        const char* name;
        int width;
        int height;
    };
    const SCase cases[] = {
        {"ru", "btn.png", 30, 40}, {"", "btn.png", 10, 20},  {"de", "btn.png", 10, 20},
        {"ru", "only.png", 5, 6},  {"ru", "none.png", 0, 0}, {"", "none.png", 0, 0},
    };
    for (const SCase& c : cases)
    {
        CNLSDictionary::instance().setPrefix(c.tag);
        Zavez::scl::CImage image;
        EXPECT_EQ(m_provider.loadImage(c.name, image), c.width > 0) << c.tag << "|" << c.name;
        EXPECT_EQ(image.width(), c.width) << c.tag << "|" << c.name;
        EXPECT_EQ(image.height(), c.height) << c.tag << "|" << c.name;
        Zavez::scl::CSize size(-1, -1);
        EXPECT_EQ(m_provider.getImageSize(c.name, size), c.width > 0) << c.tag << "|" << c.name;
        EXPECT_EQ(size.width, c.width) << c.tag << "|" << c.name;
        EXPECT_EQ(size.height, c.height) << c.tag << "|" << c.name;
    }

    QByteArray data;
    CNLSDictionary::instance().setPrefix("ru");
    EXPECT_EQ(m_provider.getFileSize("help.txt"), 7);
    ASSERT_TRUE(m_provider.readFile("help.txt", data));
    EXPECT_EQ(data, "russian");
    CNLSDictionary::instance().setPrefix("");
    EXPECT_EQ(m_provider.getFileSize("help.txt"), 5);
    ASSERT_TRUE(m_provider.readFile("help.txt", data));
    EXPECT_EQ(data, "plain");
    EXPECT_FALSE(m_provider.readFile("missing.txt", data));
    EXPECT_EQ(m_provider.getFileSize("missing.txt"), -1);
}

TEST_F(ResDataProviderTest, EmptyFilesCountAsMissingAndEmptyVariantsAsAbsent)
{
    writeBytes("empty.txt", "");
    writeBytes("text.txt", "plain");
    writeBytes("text.ru.txt", "");
    writeBytes("btn.ru.png", "");
    writeImage("btn.png", 8, 9);
    CNLSDictionary::instance().setPrefix("ru");

    EXPECT_EQ(m_provider.getFileSize("empty.txt"), -1);
    EXPECT_EQ(m_provider.getFileSize("text.txt"), 5);
    QByteArray data("old");
    ASSERT_TRUE(m_provider.readFile("text.txt", data));
    EXPECT_EQ(data, "plain");
    Zavez::scl::CImage image;
    ASSERT_TRUE(m_provider.loadImage("btn.png", image));
    EXPECT_EQ(image.width(), 8);
    Zavez::scl::CSize size;
    ASSERT_TRUE(m_provider.getImageSize("btn.png", size));
    EXPECT_EQ(size.height, 9);
}

TEST_F(ResDataProviderTest, BrokenImagesAreRefusedNotCrashedOn)
{
    writeBytes("broken.png", "\x89PNG\r\n\x1a\n not really");
    Zavez::scl::CImage image;
    EXPECT_FALSE(m_provider.loadImage("broken.png", image));
    Zavez::scl::CSize size;
    EXPECT_FALSE(m_provider.getImageSize("broken.png", size));
}

TEST_F(ResDataProviderTest, PathsJoinWithOneSeparatorAndNothingElseChanges)
{
    struct SCase
    {
        const char* folder;
        const char* name;
        const char* joined;
    };
    const SCase cases[] = {
        {"", "a", "a"},
        {"a", "b", "a/b"},
        {"a/", "b", "a/b"},
        {"a", "/b", "a/b"},
        {"a/", "/b", "a//b"},
        {"a", "", "a/"},
        {"x/../y", "./z", "x/../y/./z"},
        {"", "", ""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(gui::joinPath(c.folder, c.name), c.joined) << c.folder << "|" << c.name;
    EXPECT_EQ(m_provider.getFullPath("img/ok.png"), path("img/ok.png"));
}

TEST_F(ResDataProviderTest, TheTagProviderTagsElementNames)
{
    gui::CNLSTagProvider tags;
    EXPECT_EQ(tags.taggedName("button"), "button");
    CNLSDictionary::instance().setPrefix("ru");
    EXPECT_EQ(tags.taggedName("button"), "button.ru");
}

// Restores the cache's state whatever a test leaves behind.
class CCacheSwitch
{
public:
    ~CCacheSwitch()
    {
        while (m_enabled-- > 0)
            gui::enableDirExistsCache(false);
    }
    void enable()
    {
        gui::enableDirExistsCache(true);
        ++m_enabled;
    }
    void disable()
    {
        gui::enableDirExistsCache(false);
        --m_enabled;
    }

private:
    int m_enabled = 0;
};

TEST_F(ResDataProviderTest, TheCacheKeepsAnswersUntilClearedOrSwitched)
{
    const CStringUtf8 file = path("late.png");
    const CStringUtf8 folder = path("late");
    CCacheSwitch cache;
    // Inactive: every test asks the file system.
    EXPECT_FALSE(gui::cachedFileExists(file));
    writeBytes("late.png", "x");
    EXPECT_TRUE(gui::cachedFileExists(file));
    QFile::remove(m_dir.filePath("late.png"));

    cache.enable();
    EXPECT_FALSE(gui::cachedFileExists(file));
    EXPECT_FALSE(gui::cachedDirExists(folder));
    writeBytes("late.png", "x");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("late"));
    EXPECT_FALSE(gui::cachedFileExists(file)) << "a negative answer is kept";
    EXPECT_FALSE(gui::cachedDirExists(folder));
    gui::clearDirExistsCache();
    EXPECT_TRUE(gui::cachedFileExists(file));
    EXPECT_TRUE(gui::cachedDirExists(folder));
    // The file test is true for a folder; the folder test false for a file.
    EXPECT_TRUE(gui::cachedFileExists(folder));
    EXPECT_FALSE(gui::cachedDirExists(file));

    // Enable, enable, disable: still active, the maps untouched.
    QFile::remove(m_dir.filePath("late.png"));
    cache.enable();
    cache.disable();
    EXPECT_TRUE(gui::cachedFileExists(file)) << "the kept answer";
    // The last disable switches the cache off and empties it.
    cache.disable();
    EXPECT_FALSE(gui::cachedFileExists(file));
    cache.enable();
    EXPECT_FALSE(gui::cachedFileExists(file)) << "emptied on the switch: asked again";
}

TEST_F(ResDataProviderTest, TheProviderSeesFilesThroughTheCache)
{
    CCacheSwitch cache;
    cache.enable();
    CNLSDictionary::instance().setPrefix("ru");
    writeImage("btn.png", 10, 20);
    Zavez::scl::CImage image;
    ASSERT_TRUE(m_provider.loadImage("btn.png", image));
    // The variant added later stays unseen until the cache is cleared.
    writeImage("btn.ru.png", 30, 40);
    ASSERT_TRUE(m_provider.loadImage("btn.png", image));
    EXPECT_EQ(image.width(), 10);
    gui::clearDirExistsCache();
    ASSERT_TRUE(m_provider.loadImage("btn.png", image));
    EXPECT_EQ(image.width(), 30);
}

} // namespace
