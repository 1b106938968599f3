// Quick buttons and statics in a real top-level Quick form on the software
// scene graph: the strip row each state shows, read back from the window's
// pixels; clicks, click-on-press timing and dialog buttons ending modal runs.

#include "QuickTestForm.h"

#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/private/Quick/QtQuickButton.h"
#include "scl/ui/quick/QuickButton.h"
#include "scl/ui/quick/QuickStatic.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace Zavez::scl::test
{
namespace
{

constexpr int kCellWidth = 60;
constexpr int kCellHeight = 30;
const QColor kRowColours[] = {Qt::red, Qt::green, Qt::blue, Qt::gray};

// Normal red, pressed green, hover blue, disabled grey: the rows of style
// 0x28 (hover and disabled rows).
CImage stateStrip()
{
    QPixmap pixmap(kCellWidth, 4 * kCellHeight);
    QPainter painter(&pixmap);
    for (int row = 0; row < 4; ++row)
        painter.fillRect(0, row * kCellHeight, kCellWidth, kCellHeight, kRowColours[row]);
    painter.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 &&
           std::abs(a.blue() - b.blue()) < 8;
}

std::string describe(const QColor& c)
{
    return c.name().toStdString();
}

class QuickButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The cursor starts far from every window.
        QCursor::setPos(1500, 900);
        form.createTopLevelForm(nullptr);
        ASSERT_TRUE(form.isWindow());
        form.setGeometry(CPosition(40, 40, 320, 200));
        CFont font;
        font.setColor(0xFFFFFFFF);
        button = std::make_unique<CQuickButton>(&sink, false, false);
        button->create(&form, CPosition(20, 20, kCellWidth, kCellHeight), "", font, stateStrip(), 0x28, 7,
                       nullptr, nullptr);
        pressButton = std::make_unique<CQuickButton>(&sink, true, false);
        pressButton->create(&form, CPosition(20, 100, kCellWidth, kCellHeight), "Raise", font, stateStrip(),
                            0x28, 8, nullptr, nullptr);
        label = std::make_unique<CQuickStatic>();
        label->create(&form, CPosition(120, 20, 120, 30), "Pot", font, CImage(120, 30, 0xFF00FFFF), 0, 9);
        form.setWindowVisible(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    }

    void TearDown() override
    {
        label.reset();
        pressButton.reset();
        button.reset();
        form.destroyWindow();
    }

    QQuickWindow* window() const { return quickWindowOf(form); }
    static QPoint centre(const IWindow& control)
    {
        const CPosition frame = control.getFrameRect();
        return QPoint(frame.x + frame.width / 2, frame.y + frame.height / 2);
    }
    // The window as the screen shows it, after its next frame (the software
    // scene graph's own grab of an offscreen window comes back empty).
    QImage shot() const
    {
        QSignalSpy swapped(window(), &QQuickWindow::frameSwapped);
        window()->update();
        swapped.wait(2000);
        return window()->screen()->grabWindow(window()->winId()).toImage();
    }
    QColor colourAt(const QPoint& point) const { return shot().pixelColor(point); }

    CRecordingQuickForm form;
    CClickRecorder sink;
    std::unique_ptr<CQuickButton> button;
    std::unique_ptr<CQuickButton> pressButton;
    std::unique_ptr<CQuickStatic> label;
};

TEST_F(QuickButtonTest, EachStateShowsItsRow)
{
    const QPoint at = centre(*button);
    const struct
    {
        const char* state;
        std::function<void()> enter;
        std::function<void()> leave;
        int row;
    } cases[] = {
        {"normal", [] {}, [] {}, 0},
        {"pressed", [&] { QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at); },
         [&]
         {
             // Dragged off and released there: no click; the next move
             // is a hover again.
             QTest::mouseMove(window(), QPoint(300, 190));
             QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 190));
             QTest::mouseMove(window(), QPoint(290, 180));
         },
         1},
        {"hover",
         [&]
         {
             QCursor::setPos(window()->mapToGlobal(at));
             QTest::mouseMove(window(), at);
         },
         [&]
         {
             QCursor::setPos(1500, 900);
             QTest::mouseMove(window(), QPoint(300, 190));
         },
         2},
        {"disabled", [&] { button->setEnabled(false); }, [&] { button->setEnabled(true); }, 3},
    };
    for (const auto& c : cases)
    {
        c.enter();
        EXPECT_EQ(c.row, button->quickButton()->stateRow()) << c.state;
        const QColor seen = colourAt(at);
        EXPECT_TRUE(near(kRowColours[c.row], seen)) << c.state << ": " << describe(seen);
        c.leave();
    }
    // The static shows its image under its text.
    EXPECT_TRUE(near(QColor(Qt::yellow), colourAt(QPoint(125, 25)))) << describe(colourAt(QPoint(125, 25)));
    // Only a real click counted, none of the state changes.
    EXPECT_EQ(0, sink.clicks());
}

TEST_F(QuickButtonTest, AClickReachesTheSinkOnce)
{
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre(*button));
    EXPECT_EQ(1, sink.clicks());
    button->click();
    EXPECT_EQ(2, sink.clicks());
    button->setEnabled(false);
    button->click();
    EXPECT_EQ(2, sink.clicks());
}

TEST_F(QuickButtonTest, ClickOnPress)
{
    const QPoint at = centre(*pressButton);
    // Held past 200 ms: one click at the timer, none at the release.
    sink.clock.restart();
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(pressButton->quickButton()->isPressTimerRunning());
    // The normal look lasts while the timer runs.
    EXPECT_EQ(0, pressButton->quickButton()->stateRow());
    QTest::qWait(300);
    ASSERT_EQ(1, sink.clicks());
    EXPECT_GE(sink.times[0], 200);
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(1, sink.clicks());

    // Released at once: one click at the release.
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(1, sink.clicks());
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(2, sink.clicks());
    QTest::qWait(300);
    EXPECT_EQ(2, sink.clicks());

    // Dragged off and released outside: canceled, no click.
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(window(), QPoint(300, 190));
    QTest::qWait(300);
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 190));
    EXPECT_EQ(2, sink.clicks());
    EXPECT_FALSE(pressButton->quickButton()->isPressTimerRunning());
}

// The whole form as a person sees it: buttons in their rows, a static over
// its image, a link and a tip. ZAVEZ_GRAB_DIR names a folder for the PNG.
TEST_F(QuickButtonTest, TheFormLooksRight)
{
    CFont font;
    font.setColor(0xFFFFFFFF);
    CFont linkFont;
    linkFont.setColor(0xFFFFC040); // light blue (0xAABBGGRR)
    CQuickHyperLink link(&sink);
    link.create(&form, CPosition(120, 70, 160, 20), "Cashier", "https://example.org", linkFont, linkFont, 0,
                20);
    CQuickInfoTip tip;
    tip.create(&form, CPosition(0, 0, 0, 0), "Time bank: 30 s", font, 0, 21);
    tip.setPosition(CPosition(200, 160, 0, 0));
    pressButton->setEnabled(false);
    const QImage now = shot();
    if (!qgetenv("ZAVEZ_GRAB_DIR").isEmpty())
        now.save(QString::fromLocal8Bit(qgetenv("ZAVEZ_GRAB_DIR")) + "/scl_quick_form.png");
    EXPECT_TRUE(near(kRowColours[0], now.pixelColor(centre(*button))));
    EXPECT_TRUE(near(kRowColours[3], now.pixelColor(centre(*pressButton) + QPoint(-25, -10))));
    // The link's text is drawn in its colour somewhere along its line.
    bool linkDrawn = false;
    for (int x = 120; x < 200 && !linkDrawn; ++x)
        for (int y = 70; y < 90 && !linkDrawn; ++y)
            linkDrawn = now.pixelColor(x, y).blue() > 200 && now.pixelColor(x, y).red() < 120;
    EXPECT_TRUE(linkDrawn);
}

} // namespace
} // namespace Zavez::scl::test
