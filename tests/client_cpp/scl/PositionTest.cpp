#include "scl/base/Position.h"

#include <gtest/gtest.h>

#include <QRect>

namespace Zavez::scl
{
namespace
{

struct CEdgeCase
{
    int value;
    int extent;
    int anchor;
    int nearEdge;
    int centre;
    int farEdge;
};

// Anchors 0/1/2 with even, odd and negative extents; the vertical axis runs
// the same table.
const CEdgeCase edgeCases[] = {
    {100, 5, 0, 100, 103, 105}, {100, 5, 1, 97, 100, 102},   {100, 5, 2, 95, 98, 100},
    {100, 4, 1, 98, 100, 102},  {200, 50, 2, 150, 175, 200}, {10, -5, 0, 10, 7, 5},
    {10, -5, 1, 13, 10, 8},     {10, -5, 2, 15, 12, 10},     {0, 0, 1, 0, 0, 0},
};

TEST(PositionTest, EdgesAndCentresFollowTheAnchor)
{
    for (const CEdgeCase& c : edgeCases)
    {
        SCOPED_TRACE(testing::Message()
                     << "value " << c.value << " extent " << c.extent << " anchor " << c.anchor);
        const CPosition h(c.value, 7, c.extent, 3, c.anchor, 0);
        EXPECT_EQ(h.left(), c.nearEdge);
        EXPECT_EQ(h.centerX(), c.centre);
        EXPECT_EQ(h.right(), c.farEdge);
        EXPECT_EQ(h.right(), h.left() + c.extent);

        const CPosition v(7, c.value, 3, c.extent, 0, c.anchor);
        EXPECT_EQ(v.top(), c.nearEdge);
        EXPECT_EQ(v.centerY(), c.centre);
        EXPECT_EQ(v.bottom(), c.farEdge);
        EXPECT_EQ(v.bottomCenter(), CPoint(v.centerX(), c.farEdge));

        // Each setter puts its edge on the value and keeps size and anchors.
        for (int target : {-12, 0, 33})
        {
            CPosition p = h;
            p.setLeft(target);
            EXPECT_EQ(p.left(), target);
            p.setCenterX(target);
            EXPECT_EQ(p.centerX(), target);
            p.setRight(target);
            EXPECT_EQ(p.right(), target);
            EXPECT_EQ(p.width, c.extent);
            EXPECT_EQ(p.hAnchor, c.anchor);
            CPosition q = v;
            q.setTop(target);
            EXPECT_EQ(q.top(), target);
            q.setCenterY(target);
            EXPECT_EQ(q.centerY(), target);
            q.setBottom(target);
            EXPECT_EQ(q.bottom(), target);
        }
    }
    EXPECT_EQ(halfExtent(5), 3);
    EXPECT_EQ(halfExtent(-5), -3);
    EXPECT_EQ(halfExtent(4), 2);
}

TEST(PositionTest, ContainsIsExclusiveAtTheFarEdges)
{
    const CPosition p(200, 40, 50, 10, 2, 1);
    EXPECT_TRUE(p.contains(CPoint(150, 35)));
    EXPECT_FALSE(p.contains(CPoint(200, 35)));
    EXPECT_FALSE(p.contains(CPoint(149, 35)));
    EXPECT_TRUE(p.contains(CPoint(199, 44)));
    EXPECT_FALSE(p.contains(CPoint(199, 45)));
    EXPECT_EQ(p.topLeft(), CPoint(150, 35));
    EXPECT_EQ(p.bottomRight(), CPoint(200, 45));
}

TEST(PositionTest, QRectRoundTripUsesTheAnchoredEdges)
{
    const CPosition plain(10, 20, 30, 40);
    const QRect rect = plain.toQRect();
    EXPECT_EQ(rect.topLeft(), QPoint(10, 20));
    EXPECT_EQ(rect.bottomRight(), QPoint(39, 59));
    const CPosition back(rect);
    EXPECT_EQ(back, plain);

    const CPosition centred(100, 100, 5, 3, 1, 1);
    EXPECT_EQ(centred.toQRect(), QRect(97, 98, 5, 3));
    const CPosition anchored(QRect(1, 2, 3, 4), 2, 1);
    EXPECT_EQ(anchored.x, 1);
    EXPECT_EQ(anchored.width, 3);
    EXPECT_EQ(anchored.hAnchor, 2);
    EXPECT_FALSE(anchored.widthGiven);
}

TEST(PositionTest, UnitedAndIntersected)
{
    CPosition given(5, 6, 7, 8, 1, 2);
    given.widthGiven = true;
    // A null operand gives the other one whole, anchors and flags included.
    const CPosition fromNull = CPosition().united(given);
    EXPECT_EQ(fromNull, given);
    EXPECT_TRUE(fromNull.widthGiven);
    EXPECT_TRUE(given.united(CPosition()).widthGiven);

    const CPosition a(0, 0, 10, 10);
    const CPosition b(20, 5, 10, 10, 2, 0); // left 10
    const CPosition u = a.united(b);
    EXPECT_EQ(u, CPosition(0, 0, 20, 15));
    EXPECT_FALSE(u.widthGiven);

    EXPECT_EQ(a.intersected(CPosition(5, 5, 10, 10)), CPosition(5, 5, 5, 5));
    EXPECT_TRUE(a.intersected(CPosition(10, 0, 5, 5)).isNull());
    EXPECT_TRUE(a.intersected(CPosition()).isNull());
    EXPECT_EQ(b.intersected(CPosition(15, 0, 100, 100)), CPosition(15, 5, 5, 10));
}

TEST(PositionTest, ScaledRoundsOrTruncatesAndKeepsAnchors)
{
    struct
    {
        CPosition in;
        double factor;
        bool round;
        CPosition out;
    } cases[] = {
        {CPosition(1, 1, 3, 3, 1, 2), 1.5, true, CPosition(2, 2, 5, 5, 1, 2)},
        {CPosition(1, 1, 3, 3, 1, 2), 1.5, false, CPosition(1, 1, 4, 4, 1, 2)},
        {CPosition(-3, -1, 5, 7), 0.5, true, CPosition(-2, -1, 3, 4)},
        {CPosition(-3, -1, 5, 7), 0.5, false, CPosition(-1, 0, 2, 3)},
    };
    for (const auto& c : cases)
    {
        CPosition in = c.in;
        in.heightGiven = true;
        const CPosition out = in.scaled(c.factor, c.round);
        EXPECT_EQ(out, c.out);
        EXPECT_FALSE(out.heightGiven);
    }
}

TEST(PositionTest, EqualityIgnoresTheGivenFlags)
{
    CPosition a(1, 2, 3, 4, 1, 1);
    CPosition b = a;
    b.widthGiven = true;
    b.heightGiven = true;
    EXPECT_EQ(a, b);
    b.vAnchor = 0;
    EXPECT_NE(a, b);
    EXPECT_TRUE(CPosition().isNull());
    EXPECT_TRUE(CPosition(0, 0, 0, 0, 2, 2).isNull());
}

} // namespace
} // namespace Zavez::scl
