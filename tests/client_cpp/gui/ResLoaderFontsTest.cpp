// The skin loader's fonts, colour texts and gradients over real res.xml
// texts: inheritance from enclosing fonts, size variants on a scaled loader,
// quality names, colours and gradient stops.
#include "gui/base/FontVariant.h"
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"
#include "scl/base/Font.h"
#include "scl/base/Gradient.h"

#include "hol/base/Exception.h"

#include "scl/base/QtText.h"

#include <QDir>
#include <QGradient>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using hol::base::CStringUtf8;
using Zavez::gui::CResLoader;
using Zavez::scl::CFont;
using Zavez::scl::CSize;

class ResLoaderFontsTest : public ::testing::Test
{
protected:
    ResLoaderFontsTest() : m_loader(&m_provider, nullptr) {}

    CFont fontAt(const char* path, const char* child = "font", bool expectFound = true)
    {
        CFont font;
        EXPECT_EQ(expectFound, m_loader.loadFont(path, font, child)) << path;
        return font;
    }

    Zavez::gui::CResFSDataProvider m_provider;
    CResLoader m_loader;
};

TEST_F(ResLoaderFontsTest, ButtonFontInheritsFromEnclosingFonts)
{
    m_loader.loadText(R"(<res>
        <dlg><font-alt face="Alt Face" size="9"/>
          <panel><font size="14" color="#102030"/>
            <btn><font bold="true"/></btn>
            <plain/>
          </panel>
        </dlg>
        <other><font face="Only Font"/><btn/></other>
      </res>)");
    const CFont button = fontAt("/dlg/panel/btn");
    EXPECT_TRUE(button.bold());
    EXPECT_DOUBLE_EQ(14.0, button.pointSize());
    EXPECT_DOUBLE_EQ(14.0, button.designPointSize());
    EXPECT_EQ(CStringUtf8("Arial"), button.face());
    EXPECT_EQ(0xff302010u, button.color());

    // No font of its own: the nearest enclosing element's font serves.
    EXPECT_DOUBLE_EQ(14.0, fontAt("/dlg/panel/plain").pointSize());

    // "font-alt" falls back to an enclosing "font-alt", never to "font".
    const CFont alt = fontAt("/dlg/panel/btn", "font-alt");
    EXPECT_EQ(CStringUtf8("Alt Face"), alt.face());
    EXPECT_DOUBLE_EQ(9.0, alt.pointSize());
    const CFont none = fontAt("/other/btn", "font-alt", false);
    EXPECT_EQ(CStringUtf8("Arial"), none.face());
    EXPECT_DOUBLE_EQ(10.0, none.pointSize());
}

TEST_F(ResLoaderFontsTest, QualityNamesMatchByTheirBeginning)
{
    const struct
    {
        const char* quality;
        int expected;
    } cases[] = {
        {"cleartype", 5}, {"NONANTIALIASEDX", 3}, {"antialiased", 4}, {"Draft", 1},
        {"proof", 2},     {"default", 0},         {"smooth", 5},      {"", 5},
    };
    for (const auto& c : cases)
    {
        m_loader.loadText(CStringUtf8("<res><a><font quality=\"") + c.quality + "\"/></a></res>");
        EXPECT_EQ(c.expected, fontAt("/a").quality()) << c.quality;
    }
}

TEST_F(ResLoaderFontsTest, ShadowAndStyleAttributes)
{
    m_loader.loadText(R"(<res><a><font italic="true" underline="yes" shadow-blur-radius="3"
        shadow-color="#80FF0000" shadow-offset-x="-2" shadow-offset-y="4"/></a>
        <bad><font shadow-blur-radius="x3"/></bad></res>)");
    const CFont font = fontAt("/a");
    EXPECT_TRUE(font.italic());
    EXPECT_FALSE(font.underline());
    EXPECT_EQ(3, font.shadowBlurRadius());
    EXPECT_EQ(0x800000ffu, font.shadowColor());
    EXPECT_EQ(-2, font.shadowOffset().x);
    EXPECT_EQ(4, font.shadowOffset().y);
    // Bad numbers are not swallowed.
    CFont bad;
    EXPECT_THROW(m_loader.loadFont("/bad", bad), hol::base::EConversionException);
}

TEST_F(ResLoaderFontsTest, ScaledLoaderChoosesTheLastFittingVariant)
{
    m_loader.loadText(R"(<res><dlg><font face="Base">
        <font w="800" h="600" size="12"/>
        <font w="1600" h="1200" size="18"/>
        <font size="30"/>
      </font></dlg>
      <k><font size="10"><resize h="K"/></font></k>
      <kp><font size="10"><resize h="K" save-proportions="true"/></font></kp></res>)");
    const struct
    {
        CSize target;
        double expected;
    } cases[] = {{{1700, 1300}, 18.0}, {{1000, 700}, 12.0}, {{700, 500}, 12.0}};
    for (const auto& c : cases)
    {
        m_loader.setSizes({800, 600}, c.target);
        const CFont font = fontAt("/dlg");
        EXPECT_DOUBLE_EQ(c.expected, font.pointSize()) << c.target.width;
        // Variants inherit the rest from their font element.
        EXPECT_EQ(CStringUtf8("Base"), font.face());
    }

    // Unscaled: the first variant as it is.
    m_loader.setSizes({800, 600}, {800, 600});
    EXPECT_DOUBLE_EQ(12.0, fontAt("/dlg").pointSize());

    // A "K" height rule scales the point size by the height ratio; with
    // save-proportions by the smaller ratio.
    m_loader.setSizes({800, 600}, {1000, 900});
    EXPECT_DOUBLE_EQ(15.0, fontAt("/k").pointSize());
    EXPECT_DOUBLE_EQ(15.0, fontAt("/k").designPointSize());
    EXPECT_EQ(2, fontAt("/k").resize().heightMode);
    EXPECT_DOUBLE_EQ(12.5, fontAt("/kp").pointSize());

    // Reset sizes: unscaled again, the sizes as written.
    m_loader.resetSizes();
    EXPECT_FALSE(m_loader.isScaled());
    EXPECT_DOUBLE_EQ(10.0, fontAt("/k").pointSize());
    EXPECT_DOUBLE_EQ(12.0, fontAt("/dlg").pointSize());
}

TEST_F(ResLoaderFontsTest, VariantListReadsRulesAndSkipsUnsizedChildren)
{
    m_loader.loadText(R"(<res><a><resize-alt w="D"/><font size="9">
        <resize h="K"/>
        <font w="10" h="20" size="11"/>
        <font w="30" size="13"/>
        <font w="40" h="50" size="15"><resize x="D"/></font>
      </font></a></res>)");
    std::vector<Zavez::gui::CFontVariant> variants;
    CResLoader::ParseFontNode(m_loader.getNode("/a/font"), variants);
    ASSERT_EQ(2u, variants.size());
    EXPECT_EQ(10, variants[0].minWidth);
    EXPECT_EQ(20, variants[0].minHeight);
    EXPECT_DOUBLE_EQ(11.0, variants[0].font.pointSize());
    EXPECT_EQ(2, variants[0].resize.heightMode);
    EXPECT_EQ(1, variants[0].resizeAlt.widthMode);
    EXPECT_EQ(1, variants[1].resize.xMode);
    EXPECT_EQ(0, variants[1].resize.heightMode);
}

TEST(ResLoaderColors, ColourTexts)
{
    const struct
    {
        const char* text;
        uint32_t expected;
    } cases[] = {
        {"#80FF0000", 0x800000ffu}, {"  ", 0xff000000u}, {"", 0xff000000u}, {"FF0000", 0u},
        {" #00ff00 ", 0xff00ff00u}, {"#12345", 0u},      {"#GG0000", 0u},   {"#0000FF", 0xffff0000u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Zavez::gui::parseColor(c.text)) << '"' << c.text << '"';
}

TEST(ResLoaderColors, PathSeparators)
{
    EXPECT_TRUE(Zavez::gui::isPathSeparator("/abs/"));
    EXPECT_TRUE(Zavez::gui::isPathSeparator("\\abs"));
    EXPECT_FALSE(Zavez::gui::isPathSeparator("a/"));
    EXPECT_FALSE(Zavez::gui::isPathSeparator(""));
}

TEST_F(ResLoaderFontsTest, Gradients)
{
    m_loader.loadText(R"(<res>
      <hdr><font color="#0000FF"/>
        <gradient><start><pos x="1" y="2"/></start><final_stop><pos x="3" y="40"/></final_stop>
          <stops><stop position="0" color="#FF0000"/><note/><stop position="1"/></stops>
        </gradient>
      </hdr>
      <plain><gradient type="other"/></plain>
      <radial><gradient type="radial"><stops><stop position="0"/></stops></gradient></radial>
      <nopos><gradient><start/></gradient></nopos>
      <nocolor><gradient><stops><stop position="0"/></stops></gradient></nocolor>
      <noposition><gradient><stops><stop color="#FF0000"/></stops></gradient></noposition>
    </res>)");
    std::unique_ptr<Zavez::scl::CGradient> gradient;
    ASSERT_TRUE(Zavez::gui::parseGradient(m_loader.getNode("/hdr/gradient"), gradient));
    ASSERT_NE(nullptr, gradient);
    const auto* linear = dynamic_cast<const Zavez::scl::CLinearGradient*>(gradient.get());
    ASSERT_NE(nullptr, linear);
    EXPECT_EQ(1, linear->start().x);
    EXPECT_EQ(2, linear->start().y);
    EXPECT_EQ(3, linear->end().x);
    EXPECT_EQ(40, linear->end().y);
    // The second stop's colour comes from the enclosing font.
    const QGradientStops stops = gradient->gradient().stops();
    ASSERT_EQ(2, stops.size());
    EXPECT_EQ(QColor(255, 0, 0), stops[0].second);
    EXPECT_EQ(QColor(0, 0, 255), stops[1].second);

    ASSERT_TRUE(Zavez::gui::parseGradient(m_loader.getNode("/plain/gradient"), gradient));
    ASSERT_NE(nullptr, dynamic_cast<const Zavez::scl::CLinearGradient*>(gradient.get()));
    EXPECT_EQ(0, dynamic_cast<const Zavez::scl::CLinearGradient*>(gradient.get())->end().x);
    EXPECT_EQ(1, dynamic_cast<const Zavez::scl::CLinearGradient*>(gradient.get())->end().y);

    // Radial: no object, its stops (even a broken one) are not read.
    EXPECT_TRUE(Zavez::gui::parseGradient(m_loader.getNode("/radial/gradient"), gradient));
    EXPECT_EQ(nullptr, gradient);

    EXPECT_THROW(Zavez::gui::parseGradient(m_loader.getNode("/nopos/gradient"), gradient),
                 hol::base::xml::EElementNotFound);
    EXPECT_THROW(Zavez::gui::parseGradient(m_loader.getNode("/nocolor/gradient"), gradient),
                 hol::base::xml::EXmlNullNode);
    EXPECT_THROW(Zavez::gui::parseGradient(m_loader.getNode("/noposition/gradient"), gradient),
                 hol::base::xml::EAttributeNotFound);
}

TEST(ResLoaderImageSizes, SizeKnownWithoutDecoding)
{
    QTemporaryDir root;
    // The override folder first; without the file there, the plain folder
    // before the overridden name.
    ASSERT_TRUE(QDir(root.path()).mkpath("skinimg/hd"));
    ASSERT_TRUE(QDir(root.path()).mkpath("hd"));
    ASSERT_TRUE(QImage(30, 12, QImage::Format_ARGB32).save(root.filePath("hd/a.png")));
    ASSERT_TRUE(QImage(7, 5, QImage::Format_ARGB32).save(root.filePath("skinimg/hd/b.png")));
    Zavez::gui::CResFSDataProvider provider;
    provider.setRootDir(Zavez::scl::fromQString(root.path()));
    CResLoader loader(&provider, nullptr);
    loader.loadText(R"(<res><dlg><rpath src="skinimg/" src-override="hd/"/>
        <solid w="10" h="4" color="#80FF0000"/>
        <black w="3" h="2"/>
        <flat w="10" h="0" color="#FF0000"/>
        <nosrc/>
        <sized src="a.png" w="5" h="6"/>
        <posed src="a.png"><pos w="40"/></posed>
        <over src="a.png"/>
        <under src="b.png"/>
        <missing src="none.png"/>
      </dlg></res>)");
    const auto node = [&](const char* name) { return loader.getNode(CStringUtf8("/dlg/") + name); };

    CSize size;
    uint32_t color = 0;
    EXPECT_TRUE(loader.loadSolidImageSpec(node("solid"), size, color));
    EXPECT_EQ(CSize(10, 4), size);
    EXPECT_EQ(0x800000ffu, color);
    EXPECT_TRUE(loader.loadSolidImageSpec(node("black"), size, color));
    EXPECT_EQ(0xff000000u, color);
    // Zero height: no image at all.
    EXPECT_FALSE(loader.loadSolidImageSpec(node("flat"), size, color));
    EXPECT_FALSE(loader.imageElementSize(node("flat"), size));
    EXPECT_FALSE(loader.imageElementSize(node("nosrc"), size));

    const struct
    {
        const char* name;
        CSize expected;
    } known[] = {
        {"solid", {10, 4}}, {"sized", {5, 6}}, {"posed", {40, 20}}, {"over", {30, 12}}, {"under", {7, 5}}};
    for (const auto& k : known)
    {
        size = CSize();
        EXPECT_TRUE(loader.imageElementSize(node(k.name), size)) << k.name;
        EXPECT_EQ(k.expected, size) << k.name;
    }
    EXPECT_FALSE(loader.imageElementSize(node("missing"), size));
}

} // namespace

namespace
{

TEST(ResLoaderAspectTemplates, NamesRatiosAndDetection)
{
    using Zavez::gui::CResLoader;
    EXPECT_EQ(CStringUtf8("13x6"), CResLoader::aspectTemplateNameOf(1));
    EXPECT_DOUBLE_EQ(2436.0 / 1125.0, CResLoader::aspectRatioOf(1));
    EXPECT_EQ(CStringUtf8("3x2"), CResLoader::aspectTemplateNameOf(8));
    EXPECT_EQ(CStringUtf8("4x3"), CResLoader::aspectTemplateNameOf(0));
    EXPECT_DOUBLE_EQ(4.0 / 3.0, CResLoader::aspectRatioOf(12));

    const struct
    {
        CSize size;
        bool phone;
        int expected;
    } shapes[] = {
        {{2048, 1536 - 20}, false, 9}, {{2436 - 264, 1125 - 63}, false, 2},
        {{800 - 900, 600}, false, 9},  {{1920, 1080}, false, 4},
        {{1080, 1920}, false, 4},      {{1775, 1000}, true, 4},
        {{1600, 1000}, false, 7},      {{2000, 1000}, false, 3},
    };
    for (const auto& s : shapes)
        EXPECT_EQ(s.expected, CResLoader::aspectTemplateOfSize(s.size, s.phone))
            << s.size.width << "x" << s.size.height;
}

TEST(ResLoaderAspectTemplates, DetectionFollowsMarginsAndIdiom)
{
    Zavez::gui::CResFSDataProvider provider;
    CResLoader loader(&provider, nullptr);
    // Without margins: the default template, whatever the screen.
    loader.detectAspectTemplate(nullptr);
    EXPECT_EQ(9, loader.aspectTemplate());
    EXPECT_EQ(9, loader.defaultAspectTemplateValue());

    CResLoader phone(&provider, nullptr);
    phone.setPhoneIdiom(true);
    phone.detectAspectTemplate(nullptr);
    EXPECT_EQ(4, phone.aspectTemplate());
    EXPECT_DOUBLE_EQ(1.775, phone.aspectRatio());
    EXPECT_EQ(CStringUtf8("16x9"), phone.aspectTemplateName());

    // Margins wider than the screen: "4x3".
    loader.setSafeAreaMargins(100000, 0, 0, 0);
    loader.setAspectTemplate(3);
    loader.detectAspectTemplate(nullptr);
    EXPECT_EQ(9, loader.aspectTemplate());
    EXPECT_EQ(3, loader.defaultAspectTemplateValue());
    loader.setSafeAreaMargins(0, 0, 0, 0);
    loader.detectAspectTemplate(nullptr);
    EXPECT_EQ(3, loader.aspectTemplate());
}

} // namespace
