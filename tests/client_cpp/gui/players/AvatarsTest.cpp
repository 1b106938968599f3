// Avatar files, pictures, initials and flags over a real skin loader and a
// real local avatar store in a temporary folder.

#include "gui/Avatars.h"

#include "PlayerImages.h"

#include "clientcore/LocalFolder.h"
#include "gui/base/FilePaths.h"
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"
#include "scl/base/QtText.h"

#include "hol/base/Exception.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez;
using namespace playertest;

class AvatarsTest : public ::testing::Test
{
protected:
    AvatarsTest() : m_loader(&m_provider, nullptr)
    {
        gui::clearDirExistsCache();
        m_provider.setRootDir(scl::fromQString(m_skin.path()));
        cc::setAvatarsFolder(cc::CLocalFolder(scl::fromQString(m_store.path())));
        gui::setAvatarsFolderSetting(CStringUtf8());
    }
    ~AvatarsTest() override
    {
        cc::setAvatarsFolder(cc::CLocalFolder());
        gui::setAvatarsFolderSetting(CStringUtf8());
        gui::setSkinsIdiom(1);
        gui::clearDirExistsCache();
    }

    void writePng(const QDir& root, const QString& name, const QColor& colour, int width, int height) const
    {
        const QString path = root.filePath(name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path, "PNG"));
    }

    QTemporaryDir m_skin;
    QTemporaryDir m_store;
    gui::CResFSDataProvider m_provider;
    gui::CResLoader m_loader;
};

TEST_F(AvatarsTest, FilePathsOfAnId)
{
    const std::pair<uint32_t, const char*> cases[] = {
        {999, "999/999.png"}, {1000, "0/1000.png"}, {123456, "456/123456.png"}, {5, "5/5.png"}};
    for (const auto& [id, path] : cases)
        EXPECT_EQ(gui::avatarFilePath(id), path) << id;
    EXPECT_FALSE(gui::hasAvatar(0));
    EXPECT_TRUE(gui::hasAvatar(5));
}

TEST_F(AvatarsTest, DownloadPathAddsTheMissingParts)
{
    const std::pair<const char*, const char*> cases[] = {
        {"https://cdn.example/avatars/", "https://cdn.example/avatars/5/5.png"},
        {"https://cdn.example/", "https://cdn.example/avatars/5/5.png"},
        {"https://cdn.example", "https://cdn.example/avatars/5/5.png"},
        {"https://cdn.example/avatars", "https://cdn.example/avatars/5/5.png"},
        {"", "/avatars/5/5.png"}};
    for (const auto& [base, path] : cases)
        EXPECT_EQ(gui::avatarDownloadPath(base, 5), path) << base;
}

TEST_F(AvatarsTest, SkinFolderFollowsSettingAndIdiom)
{
    m_loader.loadText("<res><avatars/><avatars_xphone/><faces/><faces_xpad/></res>");
    EXPECT_EQ(gui::avatarsSkinFolder(m_loader), "avatars");
    gui::setSkinsIdiom(3);
    EXPECT_EQ(gui::avatarsSkinFolder(m_loader), "avatars_xphone");
    gui::setAvatarsFolderSetting("faces");
    EXPECT_EQ(gui::avatarsSkinFolder(m_loader), "faces");
    gui::setSkinsIdiom(2);
    EXPECT_EQ(gui::avatarsSkinFolder(m_loader), "faces_xpad");
    gui::setSkinsIdiom(1);
    EXPECT_EQ(gui::avatarsSkinFolder(m_loader), "faces");
    // A setting the skin does not know falls back to "avatars".
    gui::setAvatarsFolderSetting("missing");
    EXPECT_EQ(gui::avatarsSkinFolder(m_loader), "avatars");
}

// A downloaded file is shown; without one the skin's default avatar and
// false; the id's sub-folder is made in the store either way.
TEST_F(AvatarsTest, LoadsTheStoredFileElseTheDefault)
{
    writePng(QDir(m_skin.path()), "default.png", kGrey, 30, 30);
    m_loader.loadText("<res><avatars><default_avatar src='default.png'/></avatars></res>");
    const QDir store(m_store.path());
    writePng(store, "7/1007.png", kBlue, 64, 48);

    scl::CImage image = solidImage(5, 5, kRed);
    EXPECT_TRUE(gui::loadAvatarImage(1007, image, m_loader));
    EXPECT_EQ(image.size(), scl::CSize(64, 48));
    EXPECT_EQ(pixelAt(image, 10, 10), kBlue);

    EXPECT_FALSE(gui::loadAvatarImage(2008, image, m_loader));
    EXPECT_EQ(image.size(), scl::CSize(30, 30));
    EXPECT_EQ(pixelAt(image, 10, 10), kGrey);
    EXPECT_TRUE(QFileInfo(store.filePath("8")).isDir());

    // A file that is no picture counts as missing.
    QFile broken(store.filePath("9/9.png"));
    ASSERT_TRUE(QDir().mkpath(store.filePath("9")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a png");
    broken.close();
    EXPECT_FALSE(gui::loadAvatarImage(9, image, m_loader));
    EXPECT_EQ(image.size(), scl::CSize(30, 30));

    // Before the store is set up only the default is shown.
    cc::setAvatarsFolder(cc::CLocalFolder());
    EXPECT_FALSE(gui::loadAvatarImage(1007, image, m_loader));
    EXPECT_EQ(image.size(), scl::CSize(30, 30));
}

TEST_F(AvatarsTest, NickInitialIsTheFirstLetterOrDigit)
{
    const std::pair<const char*, const char*> cases[] = {
        {"bob", "B"},
        {"..xy", "X"},
        {"_9lives", "9"},
        {"", "?"},
        {"!!!", "!"},
        {"\xd0\xb6\xd0\xbe\xd1\x80\xd0\xb0", "\xd0\x96"}, // жора: Ж
        {"#\xc3\xa9t\xc3\xa9", "\xc3\x89"},               // #été: É
        {" \xf0\x9d\x90\x80x", "\xf0\x9d\x90\x80"}};      // a letter outside the basic plane stays whole
    for (const auto& [nick, initial] : cases)
        EXPECT_EQ(gui::nickInitial(nick), initial) << nick;
}

TEST_F(AvatarsTest, NickTextOnlyWhenTheSkinAsksForIt)
{
    m_loader.loadText(
        "<res><avatars><font face='DejaVu Sans' size='28' color='#ffffff' bold='true'/></avatars>"
        "</res>");
    scl::CImage avatar = solidImage(40, 40, kBlue);
    gui::drawNickText(avatar, "Walter", "", m_loader);
    const QImage before = avatar.pixmap().toImage();
    EXPECT_EQ(before, solidImage(40, 40, kBlue).pixmap().toImage());

    m_loader.loadText("<res><avatars use-nick-abbreviation='true'>"
                      "<font face='DejaVu Sans' size='28' color='#ffffff' bold='true'/></avatars></res>");
    gui::drawNickText(avatar, "Walter", "", m_loader);
    const QImage after = avatar.pixmap().toImage();
    int light = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            light += after.pixelColor(x, y).red() > 128 ? 1 : 0;
    EXPECT_GT(light, 20);
    // Centred: the corners keep the avatar.
    EXPECT_EQ(pixelAt(avatar, 1, 1), kBlue);
    EXPECT_EQ(pixelAt(avatar, 38, 38), kBlue);
    saveGrab(avatar, "zavez_avatar_initial.png");

    scl::CImage null;
    gui::drawNickText(null, "Walter", "", m_loader);
    EXPECT_TRUE(null.isNull());
}

TEST_F(AvatarsTest, MissingAvatarsElementIsASkinError)
{
    m_loader.loadText("<res/>");
    scl::CImage avatar = solidImage(40, 40, kBlue);
    EXPECT_THROW(gui::drawNickText(avatar, "Walter", "", m_loader), hol::base::xml::EElementNotFound);
    EXPECT_THROW(gui::drawCountryFlag(avatar, solidImage(20, 10, kRed), "", m_loader),
                 hol::base::xml::EElementNotFound);
}

TEST_F(AvatarsTest, FitsToTheDialogsAvatarSize)
{
    m_loader.loadText("<res><dlg><avatars><avatar-min-size w='80' h='60'/></avatars></dlg>"
                      "<own><avatars><avatar-min-size w='80' h='60'/><own-avatar-min-size w='60' h='60'/>"
                      "</avatars></own><none/></res>");
    struct Case
    {
        scl::CSize image;
        bool own;
        const char* dialog;
        scl::CSize result;
    };
    const Case cases[] = {
        {{120, 90}, false, "/dlg", {80, 60}},
        {{120, 90}, true, "/dlg", {80, 60}}, // no own size: the other
        {{120, 90}, true, "/own", {60, 60}},
        {{100, 100}, false, "/dlg", {80, 60}},
        {{100, 100}, false, "/none", {100, 100}},
        {{100, 100}, false, "/absent", {100, 100}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dialog);
        scl::CImage image = solidImage(c.image.width, c.image.height, kGreen);
        gui::fitAvatarImage(image, c.own, c.dialog, m_loader);
        EXPECT_EQ(image.size(), c.result);
        EXPECT_EQ(pixelAt(image, c.result.width / 2, c.result.height / 2), kGreen);
    }

    // Another shape: a 60 x 60 square at (10, 0) of a transparent 80 x 60.
    scl::CImage square = solidImage(100, 100, kGreen);
    gui::fitAvatarImage(square, false, "/dlg", m_loader);
    EXPECT_EQ(pixelAt(square, 9, 30).alpha(), 0);
    EXPECT_EQ(pixelAt(square, 10, 0), kGreen);
    EXPECT_EQ(pixelAt(square, 69, 59), kGreen);
    EXPECT_EQ(pixelAt(square, 70, 30).alpha(), 0);
}

// By default the flag's bottom-right corner sits at the middle of the
// avatar's bottom edge, half the avatar wide, in the flag's proportions.
TEST_F(AvatarsTest, CountryFlagPlacement)
{
    m_loader.loadText("<res><avatars/><seat><flag><pos x='40' y='0' h='8'/></flag></seat></res>");
    scl::CImage avatar = solidImage(40, 40, kBlue);
    gui::drawCountryFlag(avatar, solidImage(20, 10, kRed), "", m_loader);
    EXPECT_EQ(pixelAt(avatar, 0, 30), kRed);
    EXPECT_EQ(pixelAt(avatar, 19, 39), kRed);
    EXPECT_EQ(pixelAt(avatar, 20, 35), kBlue);
    EXPECT_EQ(pixelAt(avatar, 5, 29), kBlue);
    saveGrab(avatar, "zavez_avatar_flag.png");

    // The override's position: 8 high gives 16 wide.
    scl::CImage other = solidImage(60, 40, kBlue);
    gui::drawCountryFlag(other, solidImage(20, 10, kRed), "/seat", m_loader);
    EXPECT_EQ(pixelAt(other, 40, 0), kRed);
    EXPECT_EQ(pixelAt(other, 55, 7), kRed);
    EXPECT_EQ(pixelAt(other, 56, 4), kBlue);
    EXPECT_EQ(pixelAt(other, 45, 8), kBlue);

    // Nothing without a flag.
    scl::CImage plain = solidImage(40, 40, kBlue);
    gui::drawCountryFlag(plain, scl::CImage(), "", m_loader);
    EXPECT_EQ(plain.pixmap().toImage(), solidImage(40, 40, kBlue).pixmap().toImage());
}

} // namespace
