// The Quick window over real QQuickWindows and items, offscreen on the
// software scene graph.

#include "QuickFixtures.h"

#include "scl/base/Image.h"
#include "scl/ui/quick/QuickWindow.h"
#include "scl/ui/widgets/WidgetWindow.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMargins>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace Zavez::scl
{
namespace
{

using test::CQuickTestControl;
using test::filledImage;

class QuickWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* window = new QQuickWindow();
        window->resize(240, 160);
        window->setColor(Qt::white);
        m_top = std::make_unique<CQuickWindow>(window, true);
    }

    // A plain item under the given parent item, bound to a window of its own.
    std::unique_ptr<CQuickWindow> makeItem(QQuickItem* parent, int x = 0, int y = 0, int w = 10, int h = 10)
    {
        auto* item = new QQuickItem(parent);
        item->setPosition(QPointF(x, y));
        item->setSize(QSizeF(w, h));
        return std::make_unique<CQuickWindow>(item, true);
    }

    QQuickWindow* window() const { return m_top->qWindow(); }

    void showAndExpose()
    {
        window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    }

    std::unique_ptr<CQuickWindow> m_top;
};

TEST_F(QuickWindowTest, KindFollowsTheBoundObject)
{
    auto item = makeItem(m_top->contentItem());
    EXPECT_TRUE(m_top->isTopLevel());
    EXPECT_FALSE(item->isTopLevel());
    EXPECT_EQ(WindowingSubsystem::wsQuick, m_top->windowingSubsystem());
    EXPECT_EQ(WindowingSubsystem::wsQuick, item->windowingSubsystem());
    // Only a window has a title.
    m_top->setCapitalize(true);
    m_top->setText("Lobby");
    EXPECT_EQ("LOBBY", m_top->getText());
    hol::base::CStringUtf8 text("kept");
    item->getText(text);
    EXPECT_EQ("kept", text);
}

TEST_F(QuickWindowTest, ExplicitHidesAreRecordedOnItems)
{
    auto parent = makeItem(m_top->contentItem());
    auto child = makeItem(parent->qItem());

    parent->setWindowVisible(false);
    parent->setWindowVisible(false);
    EXPECT_TRUE(parent->isHidden());
    EXPECT_TRUE(parent->qItem()->property("hidden").toBool());
    // Invisible only through its parent: not hidden.
    EXPECT_FALSE(child->isVisible());
    EXPECT_FALSE(child->isHidden());

    parent->setWindowVisible(true);
    EXPECT_FALSE(parent->isHidden());
    EXPECT_TRUE(parent->qItem()->isVisible());
    EXPECT_FALSE(parent->qItem()->property("hidden").isValid());

    // The record is the item's: it survives re-parenting.
    child->setWindowVisible(false);
    child->setParent(m_top.get());
    EXPECT_EQ(m_top->contentItem(), child->qItem()->parentItem());
    EXPECT_TRUE(child->isHidden());
}

TEST_F(QuickWindowTest, ParentWindowsAndAncestors)
{
    auto outer = makeItem(m_top->contentItem());
    auto inner = makeItem(outer->qItem());
    auto* foreign = new QQuickItem(m_top->contentItem());
    auto orphan = makeItem(foreign);

    EXPECT_EQ(m_top.get(), outer->parentWindow(false));
    EXPECT_EQ(outer.get(), inner->parentWindow(false));
    EXPECT_EQ(nullptr, orphan->parentWindow(false));
    EXPECT_EQ(nullptr, m_top->parentWindow(true));

    EXPECT_TRUE(m_top->isAncestorOf(inner.get()));
    EXPECT_TRUE(outer->isAncestorOf(inner.get()));
    EXPECT_FALSE(inner->isAncestorOf(outer.get()));
    EXPECT_FALSE(outer->isAncestorOf(m_top.get()));
}

TEST_F(QuickWindowTest, StackingChangesOnlyWhatItMay)
{
    auto first = makeItem(m_top->contentItem());
    auto second = makeItem(m_top->contentItem());
    auto third = makeItem(m_top->contentItem());
    auto otherTop = std::make_unique<CQuickWindow>(new QQuickWindow(), true);
    auto widget = std::make_unique<CWidgetWindow>(new QWidget(), true);
    const auto order = [this]() { return m_top->contentItem()->childItems(); };
    const QList<QQuickItem*> initial{first->qItem(), second->qItem(), third->qItem()};

    struct CCase
    {
        const char* name;
        std::function<void()> act;
    };
    const CCase unchanged[] = {
        {"item under a window", [&] { second->stackUnder(otherTop.get()); }},
        {"window under an item", [&] { m_top->stackUnder(second.get()); }},
        {"item under a widget", [&] { second->stackUnder(widget.get()); }},
        {"item under nothing", [&] { second->stackUnder(nullptr); }},
        {"lower the bottom item", [&] { first->lower(); }},
        {"raise the top item", [&] { third->raise(); }},
    };
    for (const CCase& c : unchanged)
    {
        c.act();
        EXPECT_EQ(initial, order()) << c.name;
    }

    third->stackUnder(first.get());
    EXPECT_EQ((QList<QQuickItem*>{third->qItem(), first->qItem(), second->qItem()}), order());
    third->raise();
    EXPECT_EQ(initial, order());
    third->lower();
    EXPECT_EQ((QList<QQuickItem*>{third->qItem(), first->qItem(), second->qItem()}), order());
    // z values are left alone.
    EXPECT_EQ(0.0, third->qItem()->z());
}

TEST_F(QuickWindowTest, ClientSizeIsTheFrameLessItsMargins)
{
    EXPECT_EQ(CSize(100, 100), CQuickWindow::clientSize(QRect(0, 0, 102, 129), QMargins(1, 28, 1, 1)));
    EXPECT_EQ(CSize(102, 129), CQuickWindow::clientSize(QRect(5, 5, 102, 129), QMargins()));
}

TEST_F(QuickWindowTest, GeometryOfWindowsAndItems)
{
    // Offscreen windows have no frame: the frame size is the client size.
    m_top->setGeometry(CPosition(30, 40, 200, 120));
    EXPECT_EQ(QSize(200, 120), window()->size());
    EXPECT_EQ(QPoint(30, 40), window()->position());
    EXPECT_EQ(CPosition(0, 0, 200, 120), m_top->getClientRect());

    auto item = makeItem(m_top->contentItem());
    // Centred anchors: the position is the item's centre (half of 21 is 11).
    item->setGeometry(CPosition(50, 40, 21, 11, 1, 1));
    EXPECT_EQ(QPointF(39, 34), item->qItem()->position());
    EXPECT_EQ(QSizeF(21, 11), item->qItem()->size());
    item->qItem()->setX(12.75);
    EXPECT_EQ(CPosition(12, 34, 21, 11), item->getFrameRect());
    EXPECT_EQ(CPosition(0, 0, 21, 11), item->getClientRect());
    EXPECT_EQ(CSize(0, 0), item->getMinimumSize());
}

TEST_F(QuickWindowTest, EnablingAWindowEnablesItsContent)
{
    auto item = makeItem(m_top->contentItem());
    m_top->setEnabled(false);
    EXPECT_FALSE(m_top->isEnabled());
    EXPECT_FALSE(item->isEnabled());
    m_top->setEnabled(true);
    EXPECT_TRUE(item->isEnabled());
    item->setTabStop(true);
    EXPECT_TRUE(item->isTabStop());
    EXPECT_FALSE(m_top->isTabStop());
    // Meaningless on items: nothing happens.
    item->setWindowModality(Qt::WindowModal, true);
    EXPECT_FALSE(item->isModal());
    m_top->setWindowModality(Qt::WindowModal, true);
    EXPECT_EQ(Qt::ApplicationModal, window()->modality());
}

TEST_F(QuickWindowTest, StyleGoesToTheContentItem)
{
    CFont font;
    font.setColor(0x80FF0000); // blue, half transparent
    m_top->setFont(font);
    EXPECT_EQ(QColor(0, 0, 255, 128), m_top->contentItem()->property("color").value<QColor>());
    auto item = makeItem(m_top->contentItem());
    item->setFont(font);
    EXPECT_EQ(QColor(0, 0, 255, 128), item->qItem()->property("color").value<QColor>());
    EXPECT_TRUE(item->qItem()->property("font").isValid());
}

class QuickRenderTest : public QuickWindowTest
{
protected:
    void SetUp() override
    {
        QuickWindowTest::SetUp();
        showAndExpose();
        m_control.setImage(filledImage(40, 30, 0xFF0000FF)); // opaque red
        ASSERT_TRUE(m_control.create(m_top.get(), CPosition(20, 10, 40, 30)));
    }

    CQuickTestControl m_control;
};

TEST_F(QuickRenderTest, GrabIntoANullImageTakesTheItemsSize)
{
    CImage target;
    ASSERT_TRUE(m_control.renderToImage(target, CPoint(0, 0)));
    EXPECT_EQ(40, target.width());
    EXPECT_EQ(30, target.height());
    const QImage pixels = target.pixmap().toImage();
    const QPoint middle(pixels.width() / 2, pixels.height() / 2);
    EXPECT_EQ(QColor(Qt::red), pixels.pixelColor(middle));
}

TEST_F(QuickRenderTest, GrabIntoAnImageDrawsAtThePoint)
{
    CImage target = filledImage(100, 60, 0xFFFFFFFF);
    const double ratio = target.pixmap().devicePixelRatio();
    ASSERT_TRUE(m_control.renderToImage(target, CPoint(50, 20)));
    EXPECT_EQ(100, target.width());
    EXPECT_EQ(60, target.height());
    const QImage pixels = target.pixmap().toImage();
    const auto at = [ratio](int x, int y) { return QPoint(int(x * ratio), int(y * ratio)); };
    EXPECT_EQ(QColor(Qt::white), pixels.pixelColor(at(10, 10)));
    EXPECT_EQ(QColor(Qt::red), pixels.pixelColor(at(70, 35)));
}

TEST_F(QuickRenderTest, GrabOfAWindow)
{
    CImage target;
    const bool grabbed = m_top->renderToImage(target, CPoint(0, 0));
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    {
        // The offscreen platform's backing store gives the software scene
        // graph nothing to grab: a null grab reports false and draws nothing.
        EXPECT_FALSE(grabbed);
        EXPECT_TRUE(target.isNull());
        return;
    }
    ASSERT_TRUE(grabbed);
    EXPECT_EQ(240, target.width());
    EXPECT_EQ(160, target.height());
    const QImage pixels = target.pixmap().toImage();
    const double ratio = target.pixmap().devicePixelRatio();
    EXPECT_EQ(QColor(Qt::white), pixels.pixelColor(QPoint(int(5 * ratio), int(5 * ratio))));
    EXPECT_EQ(QColor(Qt::red), pixels.pixelColor(QPoint(int(40 * ratio), int(25 * ratio))));
}

TEST_F(QuickRenderTest, GrabOfAWindowsContent)
{
    // A window's scene as one item: what a screenshot of the form shows.
    CQuickWindow content(m_top->contentItem(), false);
    CImage target;
    ASSERT_TRUE(content.renderToImage(target, CPoint(0, 0)));
    EXPECT_EQ(240, target.width());
    EXPECT_EQ(160, target.height());
    const QImage pixels = target.pixmap().toImage();
    const double ratio = target.pixmap().devicePixelRatio();
    EXPECT_EQ(QColor(Qt::red), pixels.pixelColor(QPoint(int(40 * ratio), int(25 * ratio))));
}

TEST_F(QuickRenderTest, GrabEndsWhenTheItemDies)
{
    CImage target = filledImage(10, 10, 0xFFFFFFFF);
    QPointer<QObject> item(m_control.qObject());
    QTimer::singleShot(0, item.data(), [&item]() { delete item.data(); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(m_control.renderToImage(target, CPoint(0, 0)));
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(item.isNull());
    EXPECT_FALSE(m_control.isWindow());
    EXPECT_EQ(10, target.width());
}

TEST_F(QuickWindowTest, GrabOfAnItemOutsideAShownWindowFails)
{
    auto item = makeItem(m_top->contentItem());
    CImage target;
    test::CQmlMessages::clear();
    EXPECT_FALSE(item->renderToImage(target, CPoint(0, 0)));
    EXPECT_TRUE(target.isNull());
}

} // namespace
} // namespace Zavez::scl
