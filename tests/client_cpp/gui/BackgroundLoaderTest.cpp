// Form backgrounds and their themes through the real client and table skins
// managers over skin folders in a temporary tree (skins/kind/name beside the
// theme folders), and statics sized and loaded from their images.
#include "LoaderFixture.h"

#include "gui/base/SkinsManager.h"
#include "hol/base/Exception.h"
#include "scl/ui/Static.h"
#include "scl/ui/widgets/WidgetForm.h"

#include <QFile>
#include <QPainter>

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez::gui;
using Zavez::scl::CPosition;
using Zavez::scl::CSize;
using Zavez::scl::WIN;

using guitest::kBlue;
using guitest::kGreen;
using guitest::kRed;

QImage solid(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

class BackgroundLoaderTest : public guitest::CLoaderFixture
{
protected:
    void SetUp() override
    {
        guitest::CLoaderFixture::SetUp();
        setSkinsDesktopIdiom(true);
        // The skin image: red on the left half, clear on the right.
        QImage skin = solid(100, 80, Qt::transparent);
        QPainter(&skin).fillRect(0, 0, 50, 80, kRed);
        writeImage("skins/client/base/skin.png", skin);
        writeText(
            "skins/client/base/res.xml",
            "<res>"
            "<dlg w='K'><img src='skin.png'/><bg-theme><img src='theme.png'/></bg-theme><resize w='K'/></dlg>"
            "<themeonly><bg-theme><img src='theme.png'/></bg-theme></themeonly>"
            "<fixed manual-resize='true'><img src='skin.png'/><resize x='K'/></fixed>"
            "<nomanual manual-resize='false'><img src='skin.png'/><resize h='D'/></nomanual>"
            "</res>");
        writeText("skins/client_background/blue/res.xml", "<res/>");
        writeText("skins/client_background/gone/res.xml", "<res/>");
        writeImage("client_backgrounds/blue/theme.png", solid(100, 80, kBlue));
        writeImage("client_backgrounds/base/theme.png", solid(100, 80, kGreen));
        CClientSkinsManager::Instance().SetSkinPath(skinFolder("client/base"));
        CClientBackgroundSkinsManager::Instance().SetSkinPath(skinFolder("client_background/blue") + "/");
    }
    void TearDown() override
    {
        setSkinsDesktopIdiom(true);
        // Leaves the background manager unloaded for whoever comes next.
        CClientBackgroundSkinsManager::Instance().SetSkinPath(skinFolder("none"));
        guitest::CLoaderFixture::TearDown();
    }

    void writeText(const QString& name, const QByteArray& text) const
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(pathOf(name)).path()));
        QFile out(pathOf(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    CStringUtf8 skinFolder(const char* kindAndName) const
    {
        return Zavez::scl::fromQString(pathOf(QStringLiteral("skins/") + QLatin1String(kindAndName)));
    }
    static CResLoader& clientLoader() { return CClientSkinsManager::Instance().resLoader(); }
    static std::pair<CStringUtf8, CStringUtf8> theme(const CResLoader& loader)
    {
        CStringUtf8 name;
        CStringUtf8 folder;
        EXPECT_TRUE(loader.resolveBackgroundTheme(name, folder));
        return {folder, name};
    }
};

TEST_F(BackgroundLoaderTest, ThemeFolderBesideTheSkinsOnDesktopAndPhone)
{
    EXPECT_EQ(theme(clientLoader()),
              std::make_pair(CStringUtf8("../../../client_backgrounds/"), CStringUtf8("blue")));

    setSkinsDesktopIdiom(false);
    QDir().mkpath(pathOf("client_backgrounds_mobile/blue"));
    clearDirExistsCache();
    EXPECT_EQ(theme(clientLoader()),
              std::make_pair(CStringUtf8("../../../client_backgrounds_mobile/"), CStringUtf8("blue")));

    // A theme without its folder there falls back to "base".
    QDir(pathOf("client_backgrounds_mobile/blue")).removeRecursively();
    clearDirExistsCache();
    EXPECT_EQ(theme(clientLoader()),
              std::make_pair(CStringUtf8("../../../client_backgrounds_mobile/"), CStringUtf8("base")));

    // The skin's own theme folder wins, without the phone suffix.
    QDir().mkpath(pathOf("skins/client/base/client_backgrounds/blue"));
    clearDirExistsCache();
    EXPECT_EQ(theme(clientLoader()), std::make_pair(CStringUtf8("client_backgrounds/"), CStringUtf8("blue")));

    // No background skin loaded, or a loader of no manager: no theme.
    CStringUtf8 name;
    CStringUtf8 folder;
    EXPECT_FALSE(m_loader.resolveBackgroundTheme(name, folder));
    CClientBackgroundSkinsManager::Instance().SetSkinPath(skinFolder("none"));
    EXPECT_FALSE(clientLoader().resolveBackgroundTheme(name, folder));
}

TEST_F(BackgroundLoaderTest, TableSkinTakesTheThemeOfItsTablesBackgroundManager)
{
    writeText("skins/table/base/res.xml", "<res/>");
    writeText("skins/table_background/green/res.xml", "<res/>");
    QDir().mkpath(pathOf("table_backgrounds/green"));
    CClientTableSkinsManager::Instance().AddSkinsManager(0);
    CTableSkinsManager* table = CClientTableSkinsManager::Instance().GetSkinsManager(0);
    table->SetSkinPath(skinFolder("table/base"));
    CStringUtf8 name;
    CStringUtf8 folder;
    // No table background manager at all: no theme.
    EXPECT_FALSE(table->resLoader().resolveBackgroundTheme(name, folder));
    CClientTableBackgroundSkinsManager::Instance().AddSkinsManager(0);
    CClientTableBackgroundSkinsManager::Instance().GetSkinsManager(0)->SetSkinPath(
        skinFolder("table_background/green"));
    EXPECT_EQ(theme(table->resLoader()),
              std::make_pair(CStringUtf8("../../../table_backgrounds/"), CStringUtf8("green")));
}

TEST_F(BackgroundLoaderTest, ThemeLiesUnderTheSkinImage)
{
    Zavez::scl::CWidgetForm form;
    form.createTopLevelForm(nullptr);
    WIN(form.backgroundStatic())->setGeometry(CPosition(7, 9, 100, 80));
    clientLoader().loadFormBackground("/dlg", &form, "img");
    const QImage shown = form.backgroundImage().pixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(100, 80));
    EXPECT_EQ(shown.pixelColor(10, 40), kRed);
    EXPECT_EQ(shown.pixelColor(90, 40), kBlue);
    EXPECT_EQ(form.imageSize(), CSize(100, 80));
    EXPECT_EQ(Zavez::scl::CTRL(form.backgroundStatic())->position().topLeft(), Zavez::scl::CPoint(0, 0));
    EXPECT_EQ(Zavez::scl::CTRL(form.backgroundStatic())->resizeParams().widthMode, 2);
    const QWidget* widget = qobject_cast<QWidget*>(WIN(form).qObject());
    ASSERT_NE(widget, nullptr);
    const QImage grabbed = const_cast<QWidget*>(widget)->grab().toImage();
    grabbed.save(QStringLiteral("/tmp/i65/form-background.png"));
    EXPECT_EQ(guitest::grabbedColor(const_cast<QWidget*>(widget), 10, 40), kRed);
    EXPECT_EQ(guitest::grabbedColor(const_cast<QWidget*>(widget), 90, 40), kBlue);

    Zavez::scl::CWidgetForm themeOnly;
    themeOnly.createTopLevelForm(nullptr);
    clientLoader().loadFormBackground("/themeonly", &themeOnly, "img");
    const QImage alone = themeOnly.backgroundImage().pixmap().toImage();
    ASSERT_EQ(alone.size(), QSize(100, 80));
    EXPECT_EQ(alone.pixelColor(10, 40), kBlue);

    // The theme's folder gone: the base theme.
    CClientBackgroundSkinsManager::Instance().SetSkinPath(skinFolder("client_background/gone"));
    clearDirExistsCache();
    clientLoader().loadFormBackground("/themeonly", &themeOnly, "img");
    EXPECT_EQ(themeOnly.backgroundImage().pixmap().toImage().pixelColor(10, 40), kGreen);

    EXPECT_THROW(clientLoader().loadFormBackground("/missing", &themeOnly, "img"),
                 hol::base::xml::EElementNotFound);
}

TEST_F(BackgroundLoaderTest, ManualResizeFollowsTheRuleAndTheAttribute)
{
    const struct
    {
        const char* path;
        bool manual;
    } cases[] = {{"/dlg", true}, {"/nomanual", false}, {"/fixed", false}, {"/themeonly", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        Zavez::scl::CWidgetForm form;
        form.createTopLevelForm(nullptr);
        form.setManualResize(!c.manual);
        clientLoader().loadFormBackground(c.path, &form, "img");
        EXPECT_EQ(form.isManualResize(), c.manual);
    }
}

class StaticLoaderTest : public guitest::CLoaderFixture
{
};

TEST_F(StaticLoaderTest, SizeComesFromTheImageOnAScaledLoader)
{
    writeImage("a.png", solid(40, 20, kRed));
    load(
        "<res><dlg><pos x='0' y='0' w='200' h='100'/><resize x='K' y='K' w='K' h='K' apply-to-scaled='true'/>"
        "<st><pos x='5' y='5'/><img src='a.png' w='40' h='20'/></st>"
        "<given><pos x='5' y='5' w='30' h='10'/><img src='a.png' w='40' h='20'/></given>"
        "<bad><pos x='5' y='5'/><img src='a.png' w='40' h='20'><offsets><offset "
        "l='zz'/></offsets></img></bad>"
        "</dlg></res>");
    m_loader.setSizes(CSize(200, 100), CSize(400, 200));
    std::unique_ptr<Zavez::scl::IStatic> control(
        Zavez::scl::IStatic::createInstance(Zavez::scl::WindowingSubsystem::wsWidgets, nullptr));
    m_loader.loadStaticControl(m_parent.get(), 1, "/dlg/st", 0, "", control.get());
    EXPECT_EQ(Zavez::scl::CTRL(*control).position().size(), CSize(80, 40));
    ASSERT_FALSE(control->m_images.isEmpty());
    EXPECT_EQ(control->m_images.cellWidth(), 80);
    EXPECT_EQ(control->m_images.cellHeight(), 40);
    EXPECT_EQ(m_loader.designSize(), CSize(200, 100));
    EXPECT_EQ(m_loader.targetSize(), CSize(400, 200));

    std::unique_ptr<Zavez::scl::IStatic> given(
        Zavez::scl::IStatic::createInstance(Zavez::scl::WindowingSubsystem::wsWidgets, nullptr));
    m_loader.loadStaticControl(m_parent.get(), 2, "/dlg/given", 0, "", given.get());
    // The pos gives the size (scaled); the image is brought to it.
    EXPECT_EQ(Zavez::scl::CTRL(*given).position().size(), CSize(60, 20));
    EXPECT_EQ(given->m_images.cellWidth(), 60);

    m_loader.setSafeAreaMargins(1, 2, 3, 4);
    std::unique_ptr<Zavez::scl::IStatic> bad(
        Zavez::scl::IStatic::createInstance(Zavez::scl::WindowingSubsystem::wsWidgets, nullptr));
    EXPECT_THROW(m_loader.loadStaticControl(m_parent.get(), 3, "/dlg/bad", 0, "", bad.get()),
                 hol::base::EConversionException);
    EXPECT_EQ(m_loader.designSize(), CSize(200, 100));
    EXPECT_EQ(m_loader.targetSize(), CSize(400, 200));
    EXPECT_EQ(m_loader.safeAreaMargins(), (Zavez::scl::CTextOffsets{1, 2, 3, 4}));
}

} // namespace
