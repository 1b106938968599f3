#include "scl/base/ControlText.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace Zavez::scl
{
namespace
{

using hol::base::CStringUtf8;

// A control whose state picks the active font.
class CTextControl : public CControlText
{
public:
    bool alt = false;
    bool hover = false;
    CStringUtf8 text;

    using CControlText::getText;
    bool isAltFontActive() const override { return alt; }
    bool isHoverFontActive() const override { return hover; }
    void getText(CStringUtf8& out) const override { out = text; }
    void setText(const CStringUtf8& in) override { text = in; }
};

CFont dejaVu(double points)
{
    CFont font;
    font.setFace("DejaVu Sans");
    font.setPointSize(points);
    return font;
}

int qtWidth(const CFont& font, const QString& line)
{
    const QFontMetrics metrics(font.qfont());
    return metrics.boundingRect(QRect(0, 0, 2147483647, 2147483647), Qt::AlignLeft | Qt::TextExpandTabs, line)
        .width();
}

TEST(ControlTextTest, MeasureTextWidensByAQuarterAndCountsLines)
{
    CTextControl control;
    control.setFont(dejaVu(12));
    const CFont& font = control.font();
    const int lineHeight = QFontMetrics(font.qfont()).boundingRect("W").height();
    const int hello = qtWidth(font, "Hello");
    const int world = qtWidth(font, "wide world");
    struct
    {
        const char* text;
        int wrap;
        int width;
        int lines;
    } cases[] = {
        {"Hello", 0, roundToInt(hello * 1.25), 1},
        {"Hello\n", 0, roundToInt(hello * 1.25), 1},
        {"Hello\nwide world", 0, roundToInt(world * 1.25), 2},
        {"Hello\n\nwide world\n", 0, roundToInt(world * 1.25), 3},
        {"Hello", 20, 20, 1},
        {"\n", 0, 0, 0},
        {"", 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        int lines = -1;
        const CSize size = control.measureText(c.text, c.wrap, lines);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(lines, c.lines);
        EXPECT_NEAR(size.height, c.lines * lineHeight, c.lines);
        EXPECT_EQ(control.textExtent(c.text, c.wrap), size);
    }

    // One long line is capped by the wrap width, never wrapped...
    int lines = 0;
    const CStringUtf8 longText("a long line of words that is far wider than one hundred pixels");
    const CSize single = control.measureText(longText, 100, lines);
    EXPECT_EQ(single.width, 100);
    EXPECT_EQ(lines, 1);
    // ...while a text with line feeds wraps inside the width.
    const CSize wrapped = control.measureText(longText + CStringUtf8("\nend"), 100, lines);
    EXPECT_LE(wrapped.width, 100);
    EXPECT_GT(lines, 3);
    EXPECT_GT(wrapped.height, single.height * 3);
}

TEST(ControlTextTest, TheActiveFontFollowsTheControlsState)
{
    CTextControl control;
    control.setFont(dejaVu(10));
    control.setAltFont(dejaVu(20));
    control.setHoverFont(dejaVu(30));
    int lines = 0;
    const int normal = control.measureText("Fold", 0, lines).width;
    control.hover = true;
    const int hover = control.measureText("Fold", 0, lines).width;
    control.alt = true;
    const int alt = control.measureText("Fold", 0, lines).width;
    EXPECT_LT(normal, alt);
    EXPECT_LT(alt, hover);
    EXPECT_EQ(&control.activeFont(), &control.altFont());
    const CFont small = dejaVu(10);
    EXPECT_EQ(control.measureText("Fold", 0, lines, &small).width, normal);

    EXPECT_EQ(control.displayText("Fold"), CStringUtf8("Fold"));
    control.setCapitalize(true);
    EXPECT_EQ(control.displayText("Fold \xC3\xA9t\xC3\xA9"), CStringUtf8("FOLD \xC3\x89T\xC3\x89"));

    control.setDesignTextOffsets(1, 2, 3, 4);
    control.setTextOffsets(2, 4, 6, 8);
    EXPECT_EQ(control.textOffsetTopLeft(), CPoint(2, 4));
    EXPECT_EQ(control.textOffsetBottomRight(), CPoint(6, 8));
    EXPECT_EQ(control.designTextOffsets().right, 3);
    control.setText("Call");
    EXPECT_EQ(control.getText(), CStringUtf8("Call"));
}

TEST(ControlTextTest, LooksLikeMarkup)
{
    const std::pair<const char*, bool> cases[] = {
        {"a < b", false},        {"<b>bold</b>", true}, {"line<br/>break", true}, {"line<br / >break", true},
        {"<p>paragraph", false}, {"", false},           {"a </ b", true},         {"no tags />", false},
    };
    for (const auto& [text, markup] : cases)
    {
        EXPECT_EQ(looksLikeMarkup(CStringUtf8(text)), markup) << text;
        EXPECT_EQ(looksLikeMarkup(QString::fromUtf8(text)), markup) << text;
    }
}

TEST(ControlTextTest, ElidedTextShortensOnTheRight)
{
    const CFont font = dejaVu(12);
    const CStringUtf8 text("Tournament of champions");
    EXPECT_EQ(elidedText(text, font, 10000), text);
    const CStringUtf8 shortened = elidedText(text, font, 80);
    EXPECT_TRUE(shortened.endsWith(CStringUtf8("\xE2\x80\xA6"))) << shortened.c_str();
    EXPECT_TRUE(shortened.startsWith(CStringUtf8("Tou")));
    EXPECT_TRUE(elidedText(CStringUtf8(), font, 0).isEmpty());
}

} // namespace
} // namespace Zavez::scl
