// The controls' arithmetic and texts that need no control: ampersands, the
// rows of state-image strips, the button text rectangle, three-slice
// fitting, the hyperlink's rich text and the gradient style text.

#include "scl/base/Gradient.h"
#include "scl/base/ImageMatrix.h"
#include "scl/base/ImageWithPoint.h"
#include "scl/ui/Ampersands.h"
#include "scl/ui/ButtonImages.h"
#include "scl/ui/HyperLinkText.h"
#include "utils/ColorText.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

using hol::base::CStringUtf8;
using namespace Zavez::scl;

namespace
{

TEST(Ampersands, EscapeAndStrip)
{
    struct Case
    {
        const char* in;
        const char* escaped;
        const char* stripped;
    };
    const Case cases[] = {
        {"Tom & Jerry", "Tom && Jerry", "Tom  Jerry"},
        {"Tom && Jerry", "Tom && Jerry", "Tom & Jerry"},
        {"&", "&&", ""},
        {"a&&&b", "a&&&b", "a&&b"},
        {"plain", "plain", "plain"},
        {"\xC3\xA9&\xE2\x82\xAC", "\xC3\xA9&&\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC"},
        {"&Open", "&&Open", "Open"},
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(escapeAmpersands(c.in), CStringUtf8(c.escaped)) << c.in;
        EXPECT_EQ(stripFirstAmpersand(c.in), CStringUtf8(c.stripped)) << c.in;
    }
}

TEST(ButtonImages, RowCounts)
{
    EXPECT_EQ(buttonImageRowCount(0), 2);
    EXPECT_EQ(buttonImageRowCount(0x8), 3);
    EXPECT_EQ(buttonImageRowCount(0x28), 4);
    EXPECT_EQ(buttonImageRowCount(0x1028), 5);
    EXPECT_EQ(buttonImageRowCount(0x4000), 1);
    EXPECT_EQ(buttonImageRowCount(0x5028), 1);
    EXPECT_EQ(checkBoxImageRowCount(0), 2);
    EXPECT_EQ(checkBoxImageRowCount(0x28), 4);
    EXPECT_EQ(checkBoxImageRowCount(0x8), 3);
}

TEST(ButtonImages, RowChoice)
{
    struct Case
    {
        int style;
        int state;
        bool timer;
        int row;
        bool translucent;
    };
    const Case cases[] = {
        {0, 1, false, 0, false},      {0, 5, false, 0, false},       {0x8, 5, false, 2, false},
        {0x8, 9, false, 1, false},    {0x1028, 13, false, 4, false}, {0x28, 13, false, 1, false},
        {0x1028, 9, false, 1, false}, {0x8, 13, true, 2, false},     {0, 9, true, 0, false},
        {0x20, 2, false, 2, false},   {0x28, 6, false, 3, false},    {0, 2, false, 0, true},
        {0x8, 2, false, 0, true},     {0x4000, 2, false, 0, false},  {0x4000, 13, false, 0, false},
    };
    for (const Case& c : cases)
    {
        const CImageRow r = buttonImageRow(c.style, c.state, c.timer);
        EXPECT_EQ(r.row, c.row) << std::hex << c.style << " " << c.state;
        EXPECT_EQ(r.opacity < 1.0, c.translucent) << std::hex << c.style << " " << c.state;
    }
    EXPECT_EQ(radioImageRow(0x28, 2).row, 3);
    EXPECT_EQ(radioImageRow(0x20, 2).row, 2);
    EXPECT_LT(radioImageRow(0, 2).opacity, 1.0);
    EXPECT_EQ(radioImageRow(0x8, 5).row, 2);
    EXPECT_EQ(radioImageRow(0x8, 13).row, 1);
    EXPECT_EQ(checkBoxImageRow(9).row, 1);
    EXPECT_EQ(checkBoxImageRow(10).row, 1);
    EXPECT_LT(checkBoxImageRow(10).opacity, 1.0);
}

TEST(ButtonImages, TextRect)
{
    const CPosition wide = buttonTextRect(CPosition(0, 0, 100, 30), CTextOffsets{});
    EXPECT_EQ(wide, CPosition(5, 0, 90, 30));
    const CPosition narrow = buttonTextRect(CPosition(0, 0, 8, 30), CTextOffsets{});
    EXPECT_EQ(narrow, CPosition(0, 0, 8, 30));
    const CPosition offset = buttonTextRect(CPosition(0, 0, 100, 30), CTextOffsets{10, 2, 10, 2});
    EXPECT_EQ(offset, CPosition(10, 2, 80, 26));
}

// A cell whose left cap is red, right cap blue and middle column green, so
// that the stretched cell shows where each part went.
CImageMatrix threePartCell(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(QColor(200, 200, 200));
    QPainter p(&picture);
    p.fillRect(0, 0, width / 2, height, Qt::red);
    p.fillRect(width / 2, 0, 1, height, Qt::green);
    p.fillRect(width / 2 + 1, 0, width - width / 2 - 1, height, Qt::blue);
    p.end();
    CImage image;
    image.setPixmap(QPixmap::fromImage(picture));
    CImageMatrix matrix;
    matrix.loadImage(image, 1, 1);
    return matrix;
}

QColor cellPixel(CImageMatrix& m, int x, int y)
{
    const QImage img = m.imageAt(0, 0).pixmap().toImage();
    const double ratio = m.imageAt(0, 0).pixmap().devicePixelRatio();
    return img.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

TEST(ButtonImages, ThreeSliceFitting)
{
    // A text 60 wide on a 40 x 20 cell: 60 + 25 - 40 = 45 more, caps of 18.
    CImageMatrix grown = threePartCell(40, 20);
    ASSERT_TRUE(fitImagesByDelta(grown, 45));
    EXPECT_EQ(grown.cellWidth(), 85);
    EXPECT_EQ(grown.cellHeight(), 20);
    EXPECT_EQ(cellPixel(grown, 17, 10), QColor(Qt::red));
    EXPECT_EQ(cellPixel(grown, 18, 10), QColor(Qt::green));
    EXPECT_EQ(cellPixel(grown, 66, 10), QColor(Qt::green));
    EXPECT_EQ(cellPixel(grown, 67, 10), QColor(Qt::blue));
    EXPECT_EQ(cellPixel(grown, 84, 10), QColor(Qt::blue));

    // A text 5 wide: 10 less, caps of (30 - 4) / 2 = 13.
    CImageMatrix shrunk = threePartCell(40, 20);
    ASSERT_TRUE(fitImagesByDelta(shrunk, -10));
    EXPECT_EQ(shrunk.cellWidth(), 30);
    EXPECT_EQ(cellPixel(shrunk, 12, 10), QColor(Qt::red));
    EXPECT_EQ(cellPixel(shrunk, 13, 10), QColor(Qt::green));
    EXPECT_EQ(cellPixel(shrunk, 16, 10), QColor(Qt::green));
    EXPECT_EQ(cellPixel(shrunk, 17, 10), QColor(Qt::blue));

    // Too narrow for two caps: stops, the grid keeps its cell size.
    CImageMatrix tiny = threePartCell(6, 20);
    EXPECT_FALSE(fitImagesByDelta(tiny, -2));
    EXPECT_EQ(tiny.cellWidth(), 6);
}

CStringUtf8 linkUrl(const CStringUtf8& rich)
{
    CStringUtf8 text;
    CStringUtf8 url;
    parseLink(rich, text, url);
    return url;
}

CStringUtf8 linkText(const CStringUtf8& rich)
{
    CStringUtf8 text;
    CStringUtf8 url;
    parseLink(rich, text, url);
    return text;
}

TEST(HyperLinkText, BuildsAndParses)
{
    const CStringUtf8 style("color: red;");
    EXPECT_EQ(buildLinkText(style, "Cashier", "https://example.com/pay?a=1&b=2"),
              CStringUtf8("<style type=text/css>a { color: red; }</style>"
                          "<a href=\"https://example.com/pay?a=1&b=2\">Cashier</a>"));

    // Blanks never let the link wrap; a trailing blank stays.
    const CStringUtf8 spaced = buildLinkText(style, "Terms of use ", "https://example.com/t");
    EXPECT_NE(spaced.find("Terms&nbsp;of&nbsp;use&nbsp;</a>"), spaced.end()) << spaced.c_str();
    EXPECT_EQ(linkUrl(spaced), CStringUtf8("https://example.com/t"));

    // Markup in the display text is shown literally.
    const CStringUtf8 hostile = buildLinkText(style, "<b>x</b> & y", "https://example.com/");
    EXPECT_NE(hostile.find("&lt;b&gt;x&lt;/b&gt;&nbsp;&amp;&nbsp;y"), hostile.end()) << hostile.c_str();
    EXPECT_EQ(linkText(hostile), CStringUtf8("<b>x</b>\xC2\xA0&\xC2\xA0y"));

    // No address: the text is the address.
    const CStringUtf8 self = buildLinkText(style, "https://example.com/help", "");
    EXPECT_EQ(linkUrl(self), CStringUtf8("https://example.com/help"));
    EXPECT_EQ(linkText(self), CStringUtf8("https://example.com/help"));

    // An anchor already in the text is kept; only the style block goes first.
    const CStringUtf8 anchored("Read <a href=\"https://example.com/faq\">the FAQ</a> first");
    EXPECT_EQ(buildLinkText(style, anchored, ""),
              CStringUtf8("<style type=text/css>a { color: red; }</style>") + anchored);
    EXPECT_EQ(linkUrl(buildLinkText(style, anchored, "")), CStringUtf8("https://example.com/faq"));
    EXPECT_EQ(linkText(buildLinkText(style, anchored, "")), CStringUtf8("Read the FAQ first"));

    // An address that is not a valid URL gives the text without a link.
    const CStringUtf8 broken = buildLinkText(style, "Lobby", "http://exa mple.com/");
    EXPECT_EQ(broken.find("<a "), broken.end()) << broken.c_str();
    EXPECT_EQ(linkUrl(broken), CStringUtf8(""));
    EXPECT_EQ(linkText(broken), CStringUtf8("Lobby"));
}

TEST(ImageWithPoint, KeepsItsPointWhenGivenAPicture)
{
    CImageWithPoint canvas(3, 4, 20, 10);
    EXPECT_EQ(static_cast<const CPoint&>(canvas), CPoint(3, 4));
    EXPECT_EQ(canvas.size(), CSize(20, 10));
    canvas = CImage(5, 6);
    EXPECT_EQ(static_cast<const CPoint&>(canvas), CPoint(3, 4));
    EXPECT_EQ(canvas.size(), CSize(5, 6));
    canvas.setPoint(CPoint(7, 8));
    const CImageWithPoint copy(canvas);
    EXPECT_EQ(copy.x, 7);
    EXPECT_EQ(copy.y, 8);
    EXPECT_TRUE(CImageWithPoint(CPoint(1, 1)).isNull());
}

TEST(Gradient, StyleSheetText)
{
    CLinearGradient gradient(CPoint(0, 0), CPoint(0, 1));
    EXPECT_TRUE(gradient.isEmpty());
    EXPECT_EQ(gradient.stopsText(), CStringUtf8(""));
    gradient.setColorAt(0xff0000ffu, 0.0);
    gradient.setColorAt(0x80ff0000u, 1.0);
    EXPECT_FALSE(gradient.isEmpty());
    EXPECT_EQ(gradient.styleSheet(), CStringUtf8("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0 ") +
                                         Zavez::utils::cssColor(0xff0000ffu, true) +
                                         CStringUtf8(", stop: 1 ") +
                                         Zavez::utils::cssColor(0x80ff0000u, true) + CStringUtf8(")"));
    CLinearGradient half(CPoint(3, 4), CPoint(10, 20));
    half.setColorAt(0xff00ff00u, 0.5);
    EXPECT_EQ(half.styleSheet(), CStringUtf8("qlineargradient(x1:3, y1:4, x2:10, y2:20, stop: 0.5 ") +
                                     Zavez::utils::cssColor(0xff00ff00u, true) + CStringUtf8(")"));
}

} // namespace
