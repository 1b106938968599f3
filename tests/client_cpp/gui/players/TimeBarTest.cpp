// The turn-timer bars drawn into real images and probed pixel by pixel.

#include "gui/TimeBar.h"

#include "../GuiTestSupport.h"
#include "PlayerImages.h"

#include "gui/base/SkinsManager.h"
#include "scl/ui/GraphicsText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez;
using namespace playertest;

class TimeBarTest : public ::testing::Test
{
protected:
    TimeBarTest() : m_skins("", "res.xml")
    {
        guitest::fill(m_skins.skinStrings(), {"dlg.table.tablegraphics.player.turn-seconds:=%1 s"});
    }

    // A 100 x 10 red bar over a 120 x 20 grey background, 10 s in all.
    static void plainBar(gui::CTimeBar& bar)
    {
        bar.m_barImages.loadImage(solidImage(100, 10, kRed), 1, 1);
        bar.m_background = solidImage(120, 20, kGrey);
        bar.m_barPosition = scl::CPosition(10, 5, 0, 0);
        bar.m_timeTotalMs = 10000;
    }

    // A 100 x 100 bar (red, warning row green) without background, so the
    // drawing's coordinates are the bar's.
    static gui::CRoundedTimeBar roundBar(double range, double start, double step)
    {
        gui::CRoundedTimeBar bar(range, start, step);
        bar.m_barImages.loadImage(gridImage(100, 100, {{kRed}, {kGreen}}), 1, 2);
        bar.m_timeTotalMs = 36000;
        return bar;
    }

    // The colour 30 pixels from the round bar's centre at an angle.
    static QColor atAngle(const scl::CImage& image, double degrees)
    {
        const double radians = degrees * 3.14159265358979 / 180.0;
        return pixelAt(image, 50 + static_cast<int>(std::lround(30 * std::cos(radians))),
                       50 + static_cast<int>(std::lround(30 * std::sin(radians))));
    }

    struct Outputs
    {
        scl::CImageWithPoint bar;
        scl::CGraphicsText text;
        scl::CImageWithPoint textBackground;
    };
    Outputs drawn(gui::CTimeBar& bar)
    {
        Outputs out;
        bar.draw(m_skins, out.bar, out.text, out.textBackground);
        return out;
    }

    guitest::CGlobalStrings m_global;
    gui::CSkinsManagerBase m_skins;
};

// The bar is cut to round(width x remaining / total) from the right; a time
// at or above the total draws it whole, none leaves the background alone.
TEST_F(TimeBarTest, PlainBarShrinksWithTheTimeLeft)
{
    struct Case
    {
        int32_t remaining;
        int lastRedX; // in the drawing, -1 when no red at all
    };
    const Case cases[] = {{10000, 109}, {15000, 109}, {2500, 34}, {2549, 34}, {2551, 35}, {1, -1}, {0, -1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.remaining);
        gui::CTimeBar bar;
        plainBar(bar);
        bar.m_timeLeftMs = c.remaining;
        const Outputs out = drawn(bar);
        ASSERT_EQ(out.bar.size(), scl::CSize(120, 20));
        EXPECT_EQ(static_cast<const scl::CPoint&>(out.bar), scl::CPoint(0, 0));
        if (c.lastRedX >= 0)
        {
            EXPECT_EQ(pixelAt(out.bar, c.lastRedX, 8), kRed);
            EXPECT_EQ(pixelAt(out.bar, c.lastRedX + 1, 8), kGrey);
        }
        else
        {
            EXPECT_EQ(pixelAt(out.bar, 10, 8), kGrey);
        }
        EXPECT_EQ(pixelAt(out.bar, 5, 2), kGrey);
    }
}

// Without a background the drawing starts at the origin or the bar's corner,
// whichever is further up and left, and an anchored bar gets its width from
// the image before its corner is taken.
TEST_F(TimeBarTest, DrawingRectangleCoversBackgroundAndRunningBar)
{
    gui::CTimeBar bar;
    bar.m_barImages.loadImage(solidImage(100, 10, kRed), 1, 1);
    bar.m_barPosition = scl::CPosition(150, -5, 0, 0, 2, 0);
    bar.m_timeTotalMs = 1000;
    bar.m_timeLeftMs = 1000;
    const Outputs out = drawn(bar);
    EXPECT_EQ(bar.m_barPosition.width, 100);
    EXPECT_EQ(bar.drawingRect(), scl::CPosition(0, -5, 150, 10));
    EXPECT_EQ(static_cast<const scl::CPoint&>(out.bar), scl::CPoint(0, -5));
    EXPECT_EQ(pixelAt(out.bar, 50, 5), kRed);
    EXPECT_EQ(pixelAt(out.bar, 49, 5).alpha(), 0);

    // Time up: the bar no longer counts, nothing is left to draw.
    bar.m_timeLeftMs = 0;
    EXPECT_EQ(bar.drawingRect(), scl::CPosition(0, 0, 0, 0));
    EXPECT_TRUE(drawn(bar).bar.isNull());
}

TEST_F(TimeBarTest, SecondsTextTranslatesBelowAMinute)
{
    struct Case
    {
        int32_t remaining;
        const char* text;
    };
    const Case cases[] = {
        {59999, "59 s"}, {999, "0 s"}, {60000, "1:00"}, {125000, "2:05"}, {600000, "10:00"}};
    for (const Case& c : cases)
    {
        gui::CTimeBar bar;
        bar.m_timeLeftMs = c.remaining;
        EXPECT_EQ(bar.secondsText(m_skins), c.text) << c.remaining;
    }
}

// With show text the text carries its position and font and the text
// background its corner; without it both stay empty.
TEST_F(TimeBarTest, TextOutputsOnlyWhenShown)
{
    gui::CTimeBar bar;
    plainBar(bar);
    bar.m_timeLeftMs = 7400;
    bar.m_textBackground = solidImage(30, 12, kBlue);
    bar.m_textBackgroundPosition = scl::CPosition(60, 30, 0, 0, 1, 0);
    bar.m_textPosition = scl::CPosition(60, 31, 30, 12, 1, 0);
    bar.m_textPosition.widthGiven = bar.m_textPosition.heightGiven = true;
    bar.m_textFont.setColor(0xff00ff00);

    Outputs out = drawn(bar);
    EXPECT_EQ(out.text.getText(), "");
    EXPECT_TRUE(out.textBackground.isNull());

    bar.m_showText = true;
    out = drawn(bar);
    EXPECT_EQ(out.text.getText(), "7 s");
    EXPECT_EQ(out.text.position(), bar.m_textPosition);
    EXPECT_EQ(out.text.font().color(), 0xff00ff00u);
    EXPECT_EQ(out.textBackground.size(), scl::CSize(30, 12));
    // Centred on 60 once its width came from the image.
    EXPECT_EQ(static_cast<const scl::CPoint&>(out.textBackground), scl::CPoint(45, 30));
}

TEST_F(TimeBarTest, RoundedRangeOutsideOneFullTurnIsAFullTurn)
{
    const double cases[][2] = {{0, 360}, {-10, 360}, {400, 360}, {360, 360}, {180, 180}, {0.5, 0.5}};
    for (const auto& c : cases)
        EXPECT_EQ(gui::CRoundedTimeBar(c[0], 0, 0).range(), c[1]) << c[0];
}

// Divisor 6 of 30 s: the warning row from 5000 ms left down to 0 ms (a step
// of a whole turn keeps the bar uncut, so the whole cell shows).
TEST_F(TimeBarTest, RoundedWarningRowFromTotalOverDivisor)
{
    gui::CRoundedTimeBar bar = roundBar(360, 0, 360);
    bar.m_timeTotalMs = 30000;
    bar.m_warningDivisor = 6;
    const std::pair<int32_t, QColor> cases[] = {{30000, kRed}, {5001, kRed}, {5000, kGreen}, {1, kGreen}};
    for (const auto& [remaining, colour] : cases)
    {
        bar.m_timeLeftMs = remaining;
        EXPECT_EQ(pixelAt(drawn(bar).bar, 50, 50), colour) << remaining;
    }
    // No divisor, or a skin without the warning row: the bar keeps its colour.
    bar.m_timeLeftMs = 1;
    bar.m_warningDivisor = 0;
    EXPECT_EQ(pixelAt(drawn(bar).bar, 50, 50), kRed);
    bar.m_warningDivisor = 6;
    bar.m_barImages.loadImage(solidImage(100, 100, kRed), 1, 1);
    EXPECT_EQ(pixelAt(drawn(bar).bar, 50, 50), kRed);
}

// The elapsed sector, clockwise from the start angle, is cut away.
TEST_F(TimeBarTest, RoundedBarLosesTheElapsedSector)
{
    gui::CRoundedTimeBar bar = roundBar(360, 0, 0);
    bar.m_timeLeftMs = 36000 - 9000; // 90 degrees gone
    const Outputs out = drawn(bar);
    ASSERT_EQ(out.bar.size(), scl::CSize(100, 100));
    for (const double gone : {10.0, 45.0, 80.0})
        EXPECT_EQ(atAngle(out.bar, gone).alpha(), 0) << gone;
    for (const double kept : {100.0, 180.0, 270.0, 350.0})
        EXPECT_EQ(atAngle(out.bar, kept), kRed) << kept;

    // Most of the turn gone: only the last sector before the start is left.
    bar.m_timeLeftMs = 36000 - 33000; // 330 degrees gone
    const Outputs late = drawn(bar);
    for (const double gone : {10.0, 100.0, 200.0, 320.0})
        EXPECT_EQ(atAngle(late.bar, gone).alpha(), 0) << gone;
    EXPECT_EQ(atAngle(late.bar, 345.0), kRed);
    saveGrab(out.bar, "zavez_time_bar_90.png");
    saveGrab(late.bar, "zavez_time_bar_330.png");
}

TEST_F(TimeBarTest, RoundedBarStepsInWholeSteps)
{
    gui::CRoundedTimeBar bar = roundBar(360, 0, 30);
    bar.m_timeLeftMs = 36000 - 2900; // 29 degrees: no step yet
    EXPECT_EQ(bar.elapsedAngle(), 0.0);
    EXPECT_EQ(atAngle(drawn(bar).bar, 15.0), kRed);
    bar.m_timeLeftMs = 36000 - 3500; // 35 degrees: one step
    EXPECT_EQ(bar.elapsedAngle(), 30.0);
    const Outputs out = drawn(bar);
    EXPECT_EQ(atAngle(out.bar, 15.0).alpha(), 0);
    EXPECT_EQ(atAngle(out.bar, 40.0), kRed);
    bar.m_timeLeftMs = 36000 - 6100;
    EXPECT_EQ(bar.elapsedAngle(), 60.0);
}

// -90 is straight up as 270 is: the same drawing, the cut starting upwards.
TEST_F(TimeBarTest, RoundedStartAngleIsNormalised)
{
    gui::CRoundedTimeBar up = roundBar(360, -90, 0);
    gui::CRoundedTimeBar same = roundBar(360, 270, 0);
    up.m_timeLeftMs = same.m_timeLeftMs = 36000 - 9000;
    const QImage a = drawn(up).bar.pixmap().toImage();
    const QImage b = drawn(same).bar.pixmap().toImage();
    EXPECT_EQ(a, b);
    const Outputs out = drawn(up);
    EXPECT_EQ(atAngle(out.bar, 280.0).alpha(), 0);
    EXPECT_EQ(atAngle(out.bar, 350.0).alpha(), 0);
    EXPECT_EQ(atAngle(out.bar, 260.0), kRed);
    EXPECT_EQ(atAngle(out.bar, 10.0), kRed);
}

// Time up or beyond the total: the background alone; no images or no total:
// nothing at all.
TEST_F(TimeBarTest, RoundedBarEdges)
{
    gui::CRoundedTimeBar bar = roundBar(360, 0, 0);
    bar.m_background = solidImage(100, 100, kGrey);
    for (const int32_t remaining : {0, 40000})
    {
        bar.m_timeLeftMs = remaining;
        const Outputs out = drawn(bar);
        EXPECT_EQ(pixelAt(out.bar, 50, 50), kGrey) << remaining;
        EXPECT_EQ(atAngle(out.bar, 180.0), kGrey) << remaining;
    }
    bar.m_timeLeftMs = 36000;
    EXPECT_EQ(atAngle(drawn(bar).bar, 180.0), kRed);

    bar.m_timeLeftMs = -1;
    EXPECT_TRUE(drawn(bar).bar.isNull());
    bar.m_timeLeftMs = 10;
    bar.m_timeTotalMs = 0;
    EXPECT_TRUE(drawn(bar).bar.isNull());
    gui::CRoundedTimeBar empty(360, 0, 0);
    empty.m_timeTotalMs = 1000;
    empty.m_timeLeftMs = 500;
    empty.m_showText = true;
    const Outputs none = drawn(empty);
    EXPECT_TRUE(none.bar.isNull());
    EXPECT_EQ(none.text.getText(), "");
}

TEST_F(TimeBarTest, BorderPointOnTheImageEdge)
{
    gui::CRoundedTimeBar bar(360, 0, 0);
    bar.m_barImages.loadImage(solidImage(40, 20, kRed), 1, 1);
    bar.m_timeTotalMs = bar.m_timeLeftMs = 1000;
    struct Case
    {
        double angle;
        scl::CPoint point;
    };
    const Case cases[] = {{0, {40, 10}},   {90, {20, 20}}, {180, {0, 10}}, {270, {20, 0}}, {-90, {20, 0}},
                          {450, {20, 20}}, {45, {30, 20}}, {225, {10, 0}}, {10, {40, 14}}};
    for (const Case& c : cases)
        EXPECT_EQ(bar.borderPoint(c.angle), c.point) << c.angle;
}

} // namespace
