#include "scl/base/Resizer.h"

#include <gtest/gtest.h>

namespace Zavez::scl
{
namespace
{

CResizeParams withFactors(int widthMode, bool round)
{
    CResizeParams rule(2, 2, widthMode, 2);
    rule.roundResults = round;
    rule.addScaleFactor({1.5f, 1.1f});
    rule.addScaleFactor({0.5f, 0.9f});
    return rule;
}

TEST(ResizerTest, FactorTableIsSearchedFromTheEndAboveOneAndFromTheStartBelow)
{
    struct
    {
        int current;
        int expected; // 50 scaled by the ratio and the chosen factor
    } cases[] = {
        {200, 110}, // ratio 2.0: 1.1
        {120, 54},  // ratio 1.2: 0.9, the largest from ratio not above it
        {40, 18},   // ratio 0.4: 0.9
        {70, 39},   // ratio 0.7: 1.1, the first from ratio not below it (38.5)
        {100, 50},  // ratio 1.0: no factor
    };
    const CResizeParams rule = withFactors(2, true);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.current);
        const CResizer resizer(CSize(100, 100), CSize(c.current, c.current), rule);
        EXPECT_EQ(resizer.scaleHeight(50), c.expected);
        CPoint point(50, 50);
        resizer.scalePoint(point);
        EXPECT_EQ(point, CPoint(c.expected, c.expected));
    }
}

TEST(ResizerTest, FollowingTheDifference)
{
    CResizeParams plain(1, 1, 1, 1);
    const CResizer grow(CSize(100, 80), CSize(130, 60), plain);
    CPoint point(10, 10);
    grow.scalePoint(point);
    EXPECT_EQ(point, CPoint(40, -10));
    CSize size(20, 30);
    grow.scaleSize(size);
    EXPECT_EQ(size, CSize(50, 10));
    EXPECT_EQ(grow.scaleHeight(15), 1); // a positive length never below 1

    // A coordinate of 0: the last factor when growing, the first when
    // shrinking, none without a difference.
    const CResizeParams rule = withFactors(1, true);
    CResizeParams modeOne = rule;
    modeOne.xMode = 1;
    modeOne.yMode = 1;
    struct
    {
        int current;
        int expected;
    } cases[] = {{200, 110}, {0, -90}, {100, 0}};
    for (const auto& c : cases)
    {
        const CResizer resizer(CSize(100, 100), CSize(c.current, c.current), modeOne);
        CPoint origin(0, 0);
        resizer.scalePoint(origin);
        EXPECT_EQ(origin.x, c.expected) << c.current;
    }
}

TEST(ResizerTest, LengthsSnapToTheCurrentSizeAndStayPositive)
{
    CResizeParams rule(0, 0, 2, 2);
    CResizeParams bent = rule;
    bent.addScaleFactor({1.5f, 1.005f});
    // The reference width comes out one pixel wide of the current width (201)
    // and snaps to it; other lengths keep what the factor gives.
    const CResizer twice(CSize(100, 100), CSize(200, 200), bent);
    EXPECT_EQ(twice.scaleWidth(100), 200);
    EXPECT_EQ(twice.scaleHeight(100), 200);
    EXPECT_EQ(twice.scaleWidth(60), 120);
    bent.addScaleFactor({1.5f, 1.02f});
    EXPECT_EQ(CResizer(CSize(100, 100), CSize(200, 200), bent).scaleWidth(100), 204);
    const CResizer shrink(CSize(100, 100), CSize(30, 30), rule);
    EXPECT_EQ(shrink.scaleWidth(1), 1);
    EXPECT_EQ(shrink.scaleWidth(0), 0);
    EXPECT_EQ(shrink.scaleWidth(-10), -3);

    // Every mode 0: nothing moves at any size; equal sizes change nothing.
    const CResizer still(CSize(100, 100), CSize(250, 40));
    CPoint p(7, 9);
    still.scalePoint(p);
    EXPECT_EQ(p, CPoint(7, 9));
    EXPECT_EQ(still.scaleWidth(33), 33);
    EXPECT_DOUBLE_EQ(still.scaleFontSize(12.0), 12.0);
    const CResizer same(CSize(100, 100), CSize(100, 100), withFactors(2, false));
    EXPECT_EQ(same.scaleWidth(37), 37);
}

TEST(ResizerTest, ProportionsAndFontSizes)
{
    CResizeParams rule(2, 2, 2, 2);
    rule.saveProportions = true;
    const CResizer resizer(CSize(100, 100), CSize(200, 150), rule);
    EXPECT_EQ(resizer.scaleWidth(40), 60); // the smaller ratio
    CPoint p(40, 40);
    resizer.scalePoint(p);
    EXPECT_EQ(p, CPoint(80, 60)); // positions keep their own ratio...
    rule.scalePositionOnProportionalResizing = true;
    const CResizer both(CSize(100, 100), CSize(200, 150), rule);
    CPoint q(40, 40);
    both.scalePoint(q);
    EXPECT_EQ(q, CPoint(60, 60)); // ...unless asked to follow the smaller one
    EXPECT_DOUBLE_EQ(both.scaleFontSize(10.0), 15.0);

    CResizeParams heightOnly(0, 0, 0, 2);
    const CResizer tiny(CSize(100, 100), CSize(100, 0), heightOnly);
    EXPECT_DOUBLE_EQ(tiny.scaleFontSize(9.0), 1.0);
    const CResizer widthOnly(CSize(100, 100), CSize(300, 300), CResizeParams(0, 0, 2, 0));
    EXPECT_DOUBLE_EQ(widthOnly.scaleFontSize(9.0), 9.0);
}

TEST(ResizerTest, AddingAFactorForAKnownRatioReplacesIt)
{
    CResizeParams rule;
    rule.addScaleFactor({1.5f, 1.1f});
    rule.addScaleFactor({0.7f, 0.8f});
    rule.addScaleFactor({1.5f, 1.2f});
    ASSERT_EQ(rule.scaleFactors.size(), 2u);
    EXPECT_FLOAT_EQ(rule.scaleFactors[0].first, 0.7f);
    EXPECT_FLOAT_EQ(rule.scaleFactors[1].second, 1.2f);
}

TEST(ResizerTest, RoundToIntRoundsHalvesAwayFromZero)
{
    const std::pair<double, int> cases[] = {{0.5, 1},   {-0.5, -1},         {2.4999, 2},
                                            {-2.5, -3}, {1e12, 2147483647}, {-1e12, -2147483647 - 1}};
    for (const auto& c : cases)
        EXPECT_EQ(roundToInt(c.first), c.second) << c.first;
}

TEST(ResizerTest, ANonPositiveReferenceLeavesValuesAlone)
{
    const CResizer resizer(CSize(0, 0), CSize(300, 200), CResizeParams(2, 2, 2, 2));
    EXPECT_EQ(resizer.scaleWidth(40), 40);
    CPoint p(3, 4);
    resizer.scalePoint(p);
    EXPECT_EQ(p, CPoint(3, 4));
}

} // namespace
} // namespace Zavez::scl
