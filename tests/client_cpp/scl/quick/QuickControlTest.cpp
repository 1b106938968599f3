// The Quick control base over a small control kind of the tests: its host,
// the replay of saved state on a new item, tool tips, and the hooks that
// push the control's state to the item.

#include "QuickFixtures.h"

#include "scl/private/Quick/QtQuickControl.h"
#include "scl/private/Quick/QtQuickImageProvider.h"
#include "scl/ui/quick/QuickWindow.h"

#include <gtest/gtest.h>

#include <QPalette>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace Zavez::scl::test
{
namespace
{

class QuickControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* window = new QQuickWindow();
        window->resize(200, 120);
        m_window = std::make_unique<CQuickWindow>(window, true);
        m_savedPalette = QToolTip::palette();
    }
    void TearDown() override { QToolTip::setPalette(m_savedPalette); }

    std::unique_ptr<CQuickWindow> m_window;
    CQuickTestControl m_control;
    QPalette m_savedPalette;
};

TEST_F(QuickControlTest, CreationBindsTheHostsItemAtZeroZ)
{
    ASSERT_TRUE(m_control.create(m_window.get(), CPosition(10, 20, 50, 30)));
    QQuickItem* const item = m_control.host()->item();
    EXPECT_EQ(item, m_control.qObject());
    EXPECT_EQ(0.0, item->z());
    EXPECT_EQ(7, m_control.dlgCtrlId());
    EXPECT_EQ(m_window.get(), m_control.parentWindow(false));
    EXPECT_EQ(QRectF(10, 20, 50, 30), QRectF(item->position(), item->size()));
    EXPECT_EQ(IWindow::windowFromQObject(item), static_cast<IWindow*>(&m_control));
}

TEST_F(QuickControlTest, StateSurvivesCreatingTheControlAgain)
{
    // 0x40: hidden on first creation.
    ASSERT_TRUE(m_control.create(m_window.get(), CPosition(0, 0, 20, 20), 0x40));
    EXPECT_TRUE(m_control.isHidden());
    m_control.setWindowVisible(true);
    m_control.setEnabled(false);
    QPointer<QQuickItem> oldItem(m_control.host()->item());

    ASSERT_TRUE(m_control.create(m_window.get(), CPosition(0, 0, 20, 20), 0x40));
    EXPECT_TRUE(oldItem.isNull());
    EXPECT_FALSE(m_control.isHidden());
    EXPECT_FALSE(m_control.isEnabled());
    EXPECT_EQ(0.0, m_control.qItem()->z());

    m_control.setWindowVisible(false);
    ASSERT_TRUE(m_control.create(m_window.get(), CPosition(0, 0, 20, 20), 0));
    EXPECT_TRUE(m_control.isHidden());
    EXPECT_TRUE(m_control.qItem()->property("hidden").toBool());
}

TEST_F(QuickControlTest, WindowOperationsEndInTheHostsUpdate)
{
    ASSERT_TRUE(m_control.create(m_window.get(), CPosition(0, 0, 20, 20)));
    QtQuickTestHost* const host = m_control.host();
    int updates = host->updates;
    m_control.setEnabled(false);
    EXPECT_EQ(++updates, host->updates);
    m_control.setGeometry(CPosition(1, 2, 30, 40));
    EXPECT_EQ(++updates, host->updates);
    m_control.invalidate();
    EXPECT_EQ(++updates, host->updates);
    m_control.refresh();
    EXPECT_EQ(++updates, host->updates);
    m_control.updateQuickControl();
    EXPECT_EQ(++updates, host->updates);

    // An unchanged image is neither stored nor fetched again.
    m_control.setImage(filledImage(30, 40, 0xFF0000FF));
    const int fetches = host->provider()->fetchCount();
    for (int i = 0; i < 5; ++i)
        m_control.updateControl();
    EXPECT_EQ(fetches, host->provider()->fetchCount());
}

TEST_F(QuickControlTest, ToolTipsCarryTheToolTipTextColour)
{
    ASSERT_TRUE(m_control.create(m_window.get(), CPosition(0, 0, 20, 20)));
    const auto toolTipWith = [this](const QColor& colour)
    {
        QPalette palette = QToolTip::palette();
        palette.setColor(QPalette::ToolTipText, colour);
        QToolTip::setPalette(palette);
        m_control.setToolTip("Fold & wait");
        return m_control.qItem()->property("toolTip").toString();
    };
    EXPECT_EQ(QStringLiteral("<font color=\"rgba( 0, 0, 0, 1 )\">Fold & wait</font>"),
              toolTipWith(QColor(0, 0, 0)));
    const QString half = toolTipWith(QColor(10, 20, 30, 128));
    EXPECT_TRUE(half.startsWith(QStringLiteral("<font color=\"rgba( 10, 20, 30, 0.50")))
        << half.toStdString();
    const double alpha = half.section(QLatin1Char(','), 3, 3).section(QLatin1Char(' '), 1, 1).toDouble();
    EXPECT_NEAR(0.502, alpha, 0.0005);

    m_control.setToolTip("");
    EXPECT_EQ(QString(), m_control.qItem()->property("toolTip").toString());
    // The item has no descendant named "toolTip".
    EXPECT_EQ(hol::base::CStringUtf8(), m_control.toolTip());
}

TEST_F(QuickControlTest, DestroyingTwiceDeletesTheHostOnce)
{
    ASSERT_TRUE(m_control.create(m_window.get(), CPosition(0, 0, 20, 20)));
    QPointer<QQuickItem> item(m_control.host()->item());
    const QString providerId = m_control.host()->provider()->providerId();
    QPointer<QtQuickControl> host(m_control.host());

    m_control.destroyWindow();
    EXPECT_TRUE(host.isNull());
    EXPECT_TRUE(item.isNull());
    EXPECT_EQ(nullptr, m_control.quickHost());
    EXPECT_FALSE(m_control.isWindow());
    EXPECT_EQ(nullptr, QtQuickControl::engine()->imageProvider(providerId));
    m_control.destroyWindow();
    m_control.destroyControl();
    // Nothing to push to without an item.
    m_control.updateQuickControl();

    // And it can be created again.
    ASSERT_TRUE(m_control.create(m_window.get(), CPosition(0, 0, 20, 20)));
    EXPECT_TRUE(m_control.isWindow());
}

TEST_F(QuickControlTest, AControlWhoseItemFailsStaysWithoutAQtObject)
{
    CQuickTestControl broken(CQuickTestControl::Host::missing);
    CQmlMessages::clear();
    EXPECT_FALSE(broken.create(m_window.get(), CPosition(0, 0, 20, 20)));
    EXPECT_FALSE(broken.isWindow());
    EXPECT_EQ(nullptr, broken.quickHost());
}

TEST_F(QuickControlTest, ImagesAreScaledToAPlacedControl)
{
    const CImage wide = filledImage(40, 20, 0xFF0000FF);
    ASSERT_TRUE(m_control.create(m_window.get(), CPosition(0, 0, 20, 10)));
    const CImage scaled = m_control.host()->scaledImage(wide);
    EXPECT_EQ(20, scaled.width());
    EXPECT_EQ(10, scaled.height());

    // A control the skin never placed keeps the image's own size.
    CQuickTestControl unplaced;
    QtQuickTestHost host(&unplaced);
    EXPECT_EQ(40, host.scaledImage(wide).width());
}

// The walking skeleton as a user sees it: a control of the module on a
// Quick window, with its skin image and caption. Set ZAVEZ_SCREENSHOT_DIR to
// keep the picture.
TEST_F(QuickControlTest, AControlShowsItsImageAndCaption)
{
    QImage skin(120, 40, QImage::Format_ARGB32_Premultiplied);
    skin.fill(QColor(0, 110, 60));
    CImage image;
    image.setPixmap(QPixmap::fromImage(skin));
    m_control.setImage(image);
    CFont font;
    font.setFace("Liberation Sans");
    font.setPointSize(12);
    font.setColor(0xFFFFFFFF);
    m_control.setFont(font);
    m_control.setText("Sit && play");
    ASSERT_TRUE(m_control.create(m_window.get(), CPosition(40, 40, 120, 40)));
    m_window->setWindowVisible(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window->qWindow()));

    CImage shot;
    CQuickWindow scene(m_window->contentItem(), false);
    ASSERT_TRUE(scene.renderToImage(shot, CPoint(0, 0)));
    if (!qEnvironmentVariableIsEmpty("ZAVEZ_SCREENSHOT_DIR"))
        shot.pixmap().save(qEnvironmentVariable("ZAVEZ_SCREENSHOT_DIR") + "/quick-control.png");
    const QImage pixels = shot.pixmap().toImage();
    const double ratio = shot.pixmap().devicePixelRatio();
    const auto at = [&](int x, int y) { return pixels.pixelColor(int(x * ratio), int(y * ratio)); };
    // Around the control: the scene's own transparent background.
    EXPECT_EQ(0, at(10, 10).alpha());
    EXPECT_EQ(QColor(0, 110, 60), at(42, 42));
    EXPECT_EQ(QStringLiteral("Sit & play"), m_control.host()->captionItem()->property("text").toString());
    // The caption draws white pixels inside the control.
    int white = 0;
    for (int y = 40; y < 80; ++y)
        for (int x = 40; x < 160; ++x)
            white += at(x, y).lightness() > 200 ? 1 : 0;
    EXPECT_GT(white, 20);
}

} // namespace
} // namespace Zavez::scl::test
