// The skin text painter on real images: what is drawn where, eliding against
// wrapping, rich text, shadows and the painter state it leaves behind.

#include "scl/ui/widgets/SkinTextPainter.h"
#include "scl/base/ControlText.h"
#include "scl/base/Font.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace Zavez::scl;

namespace
{

class CMeasurer : public CControlText
{
public:
    void getText(hol::base::CStringUtf8&) const override {}
    void setText(const hol::base::CStringUtf8&) override {}
};

CFont skinFont(uint32_t color = 0xff000000u)
{
    CFont font;
    font.setFace("DejaVu Sans");
    font.setPointSize(12);
    font.setColor(color);
    return font;
}

QImage paint(const QString& text, const CFont& font, const QRect& box, int hAlign, int vAlign,
             bool shrink = false, QSize size = QSize(200, 60))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CMeasurer measurer;
    drawSkinText(text, font, box, hAlign, vAlign, &measurer, painter, shrink);
    painter.end();
    return image;
}

// The bounding box of every pixel that is not white.
QRect ink(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

bool hasReddish(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                return true;
        }
    return false;
}

TEST(SkinTextPainter, NothingForEmptyTexts)
{
    EXPECT_TRUE(ink(paint("", skinFont(), QRect(0, 0, 200, 60), 0, 0)).isNull());
    EXPECT_TRUE(ink(paint("\n", skinFont(), QRect(0, 0, 200, 60), 0, 0)).isNull());
}

TEST(SkinTextPainter, AlignsInTheBox)
{
    const QRect left = ink(paint("Fold", skinFont(), QRect(10, 0, 180, 60), 0, 0));
    const QRect right = ink(paint("Fold", skinFont(), QRect(10, 0, 180, 60), 2, 2));
    const QRect centre = ink(paint("Fold", skinFont(), QRect(10, 0, 180, 60), 1, 1));
    ASSERT_FALSE(left.isNull());
    EXPECT_LT(left.left(), 15);
    EXPECT_LT(left.top(), 10);
    EXPECT_GT(right.right(), 180);
    EXPECT_GT(right.bottom(), 45);
    EXPECT_NEAR(centre.center().x(), 100, 6);
    EXPECT_NEAR(centre.center().y(), 30, 6);
}

TEST(SkinTextPainter, ElidesOneLineAndWrapsAfterALineFeed)
{
    const QString text("Sit out next big blind please");
    const QRect box(0, 0, 90, 60);
    const QRect elided = ink(paint(text, skinFont(), box, 0, 0));
    ASSERT_FALSE(elided.isNull());
    EXPECT_LE(elided.right(), 90);
    EXPECT_LT(elided.height(), 25);

    // The same text with a trailing line feed wraps instead; at the bottom
    // its last line touches the box's bottom edge.
    const QRect wrapped = ink(paint(text + "\n", skinFont(), box, 0, 2, false, QSize(200, 80)));
    EXPECT_GT(wrapped.height(), 30);
    EXPECT_GE(wrapped.bottom(), 52);

    // A short text whose only line feed is trailing stays on one line.
    const QRect fits = ink(paint("Call\n", skinFont(), box, 0, 0));
    EXPECT_LT(fits.height(), 25);
}

TEST(SkinTextPainter, MarkupIsRichTextAndALoneLessThanIsNot)
{
    // Rich text lays out the element's content only.
    const QRect rich = ink(paint("<b>Raise</b>", skinFont(), QRect(0, 0, 200, 60), 0, 0));
    const QRect plain = ink(paint("<b>Raise", skinFont(), QRect(0, 0, 200, 60), 0, 0));
    ASSERT_FALSE(rich.isNull());
    EXPECT_LT(rich.width(), plain.width());
    // Right alignment on the rich path too.
    const QRect richRight = ink(paint("<i>Raise</i>", skinFont(), QRect(0, 0, 200, 60), 2, 0));
    EXPECT_GT(richRight.left(), 100);
}

TEST(SkinTextPainter, ShadowOnlyWhenTheFontAsksForOne)
{
    CFont plain = skinFont();
    EXPECT_FALSE(hasReddish(paint("Check", plain, QRect(0, 0, 200, 60), 0, 0)));
    CFont shadowed = skinFont();
    shadowed.setShadowColor(0xff0000ffu); // opaque red
    shadowed.setShadowOffset(CPoint(2, 2));
    EXPECT_TRUE(hasReddish(paint("Check", shadowed, QRect(0, 0, 200, 60), 0, 0)));
    EXPECT_TRUE(hasReddish(paint("<b>Check</b>", shadowed, QRect(0, 0, 200, 60), 0, 0)));
}

TEST(SkinTextPainter, ShrinksToASixPixelFontAtLeast)
{
    const QString text("All in for the whole stack");
    const QRect normal = ink(paint(text, skinFont(), QRect(0, 0, 120, 30), 0, 0, false));
    const QRect shrunk = ink(paint(text, skinFont(), QRect(0, 0, 120, 30), 0, 0, true));
    EXPECT_LT(shrunk.height(), normal.height());
}

TEST(SkinTextPainter, PlainPathLeavesTheOpacityReduced)
{
    QImage image(100, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawSkinText("Bet", skinFont(), QRect(0, 0, 100, 30), 0, 0, nullptr, painter, false);
    drawSkinText("Bet", skinFont(), QRect(0, 0, 100, 30), 0, 0, nullptr, painter, false);
    EXPECT_NEAR(painter.opacity(), 0.95 * 0.95, 1e-9);
    drawSkinText("<b>Bet</b>", skinFont(), QRect(0, 0, 100, 30), 0, 0, nullptr, painter, false);
    EXPECT_NEAR(painter.opacity(), 0.95 * 0.95, 1e-9);
}

} // namespace
