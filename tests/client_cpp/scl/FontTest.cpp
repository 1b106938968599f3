#include "scl/base/Font.h"
#include "scl/base/QtText.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <functional>

namespace Zavez::scl
{
namespace
{

using hol::base::CStringUtf8;

TEST(FontTest, PixelSizesArePointsTimesFourThirdsTruncated)
{
    const std::pair<double, int> cases[] = {{12.0, 16}, {10.5, 14}, {11.0, 14}, {7.4, 9}, {0.5, 0}};
    for (const auto& [points, pixels] : cases)
    {
        EXPECT_EQ(pointsToPixels(points), pixels) << points;
        CFont font;
        font.setPointSize(points);
        if (pixels > 0)
        {
            EXPECT_EQ(font.qfont().pixelSize(), pixels) << points;
        }
    }
    EXPECT_DOUBLE_EQ(pixelsToPoints(16), 12.0);
}

TEST(FontTest, FacesResolveToInstalledFamilies)
{
    // The faces skins name are not installed here: these families are
    // (fonts-dejavu-core, fonts-liberation2).
    const QStringList families = QFontDatabase().families();
    ASSERT_TRUE(families.contains("DejaVu Sans"));
    ASSERT_TRUE(families.contains("Liberation Sans"));
    struct
    {
        const char* face;
        bool bold;
        const char* family;
        int weight;
    } cases[] = {
        {"DejaVu Sans", false, "DejaVu Sans", QFont::Normal},
        {"DejaVu Sans", true, "DejaVu Sans", QFont::Bold},
        // Joined words split, then tried as written: the family keeps its own.
        {"DejaVu Sans Bold", false, "DejaVu Sans", 75},
        {"LiberationSans", false, "Liberation Sans", QFont::Normal},
        {"LiberationSerif Italic", false, "Liberation Serif", QFont::Normal},
        {"Liberation Serif-It", false, "Liberation Serif", QFont::Normal},
        {"Liberation Mono Regular", true, "Liberation Mono", QFont::Bold},
        {"Liberation Sans ExtraBold", false, "Liberation Sans", 75},
        {"Liberation Sans Extra Light", true, "Liberation Sans", 25},
        {"Liberation Serif Demi Bold", false, "Liberation Serif", 63},
        {"LiberationSans Black", false, "Liberation Sans", 87},
        {"Liberation Sans Medium", true, "Liberation Sans", 50},
        {"Liberation Mono Book", false, "Liberation Mono", QFont::Normal},
        {"DejaVu Sans Thin", false, "DejaVu Sans", 25},
        // Nothing installed: the cleaned name stays and Qt substitutes.
        {"LiberationSans-Black", false, "Liberation Sans-", 87},
        {"RobotoCondensed-LightItalic", false, "Roboto Condensed-", 25},
        {"Helvetica Neue Bold", false, "Helvetica Neue", 75},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.face);
        CFont font;
        font.setFace(c.face);
        font.setBold(c.bold);
        EXPECT_EQ(font.family(), CStringUtf8(c.family));
        EXPECT_EQ(font.qfont().weight(), c.weight);
        EXPECT_EQ(font.qfont().family(), QString(c.family));
        EXPECT_FALSE(font.qfont().italic()); // style words never make it italic
        // A copy rebuilds the same font.
        const CFont copy = font;
        EXPECT_FALSE(copy.hasQFont());
        EXPECT_EQ(copy.qfont(), font.qfont());
    }
    CFont italic;
    italic.setFace("DejaVu Sans");
    italic.setItalic(true);
    EXPECT_TRUE(italic.qfont().italic());
    EXPECT_EQ(QFontInfo(italic.qfont()).family(), QString("DejaVu Sans"));
}

TEST(FontTest, ShapingChangesDropTheQFontAndColoursDoNot)
{
    CFont font("DejaVu Sans", false, false, false, 5, 12.0, 0xff00ff00, CResizeParams(),
               CResizeParams(0, 0, 0, 2));
    EXPECT_EQ(font.designPointSize(), 12.0);
    EXPECT_EQ(font.qfont().styleStrategy(), QFont::PreferAntialias);
    font.setColor(0xff0000ff);
    font.setShadowColor(0x80000000);
    font.setShadowOffset(CPoint(1, 1));
    EXPECT_TRUE(font.hasQFont());
    font.setBold(false); // unchanged: kept
    EXPECT_TRUE(font.hasQFont());

    const std::function<void(CFont&)> changes[] = {
        [](CFont& f) { f.setBold(true); },      [](CFont& f) { f.setItalic(true); },
        [](CFont& f) { f.setUnderline(true); }, [](CFont& f) { f.setQuality(3); },
        [](CFont& f) { f.setPointSize(14); },   [](CFont& f) { f.setFace("Liberation Sans"); },
        [](CFont& f) { f.setStyle("Bold"); },
    };
    for (const auto& change : changes)
    {
        CFont copy = font;
        copy.qfont();
        change(copy);
        EXPECT_FALSE(copy.hasQFont());
    }
    CFont quality = font;
    for (int q : {0, 1, 2, 3, 4, 5})
    {
        quality.setQuality(q);
        EXPECT_EQ(quality.qfont().styleStrategy(), q == 3 ? QFont::NoAntialias : QFont::PreferAntialias) << q;
    }
    CFont underlined = font;
    underlined.setUnderline(true);
    EXPECT_TRUE(underlined.qfont().underline());
    EXPECT_EQ(font.pointSize(), 12.0);
    font.setPointSize(20);
    EXPECT_EQ(font.designPointSize(), 12.0);
}

TEST(FontTest, StylesBuildTheFaceFromTheBaseFace)
{
    CFont font;
    font.setFace("Liberation Sans");
    const std::pair<const char*, const char*> cases[] = {
        {"Bold", "Liberation Sans Bold"}, {"Normal", "Liberation Sans"}, {"Italic", "Liberation Sans Italic"},
        {"REGULAR", "Liberation Sans"},   {"", "Liberation Sans"},
    };
    for (const auto& [style, face] : cases)
    {
        font.setStyle(style);
        EXPECT_EQ(font.face(), CStringUtf8(face)) << style;
        EXPECT_EQ(font.baseFace(), CStringUtf8("Liberation Sans"));
    }
    CResizeParams rule(0, 0, 0, 2);
    font.setResize(rule);
    EXPECT_EQ(font.resizeAlt().heightMode, 2);
    font.setResizeAlt(CResizeParams());
    EXPECT_EQ(font.resize().heightMode, 2);
    EXPECT_EQ(font.resizeAlt().heightMode, 0);
}

TEST(FontTest, FromQFontDescribesAnExistingFont)
{
    QFont byPoints("Liberation Serif");
    byPoints.setPointSize(12);
    byPoints.setBold(true);
    byPoints.setItalic(true);
    CFont font;
    font.setColor(0xff00ff00);
    font.fromQFont(byPoints);
    EXPECT_DOUBLE_EQ(font.pointSize(), 11.0); // one point less, as it always was
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(font.face(), CStringUtf8("Liberation Serif"));
    EXPECT_EQ(font.color(), 0xff000000u);
    EXPECT_TRUE(font.hasQFont());
    EXPECT_EQ(font.qfont(), byPoints);

    QFont byPixels("DejaVu Sans");
    byPixels.setPixelSize(16);
    byPixels.setUnderline(true);
    font.fromQFont(byPixels);
    EXPECT_DOUBLE_EQ(font.pointSize(), 12.0);
    EXPECT_DOUBLE_EQ(font.designPointSize(), 12.0);
    EXPECT_FALSE(font.bold());
    EXPECT_TRUE(font.underline());
}

} // namespace
} // namespace Zavez::scl
