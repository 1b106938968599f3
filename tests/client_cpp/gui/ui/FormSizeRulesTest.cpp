// The size rules of a form over res.xml texts of the tests' own: the design
// and minimum size a skin states, the candidate sizes, the size templates
// scaled to a screen and the sizes per screen shape.
#include "TestDialog.h"

#include "gui/ui/FormSizeRules.h"

#include "hol/base/Exception.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{

using Zavez::gui::SFormScreen;
using Zavez::scl::CSize;

SFormScreen screenOf(int w, int h)
{
    SFormScreen screen;
    screen.available = CSize(w, h);
    screen.layoutScreen = CSize(w, h);
    return screen;
}

struct SCandidateCase
{
    const char* name;
    CSize screen;
    std::optional<CSize> expected;
};

TEST(FormSizeRules, CandidatesTakeTheFirstThatFitsElseTheLast)
{
    guitest::CTestSkin skin(R"(<res><dlg><original-size w="1280" h="800"/>
        <default-size w="1280" h="800"/><default-size2 w="1024" h="700"/></dlg></res>)");
    // The frame is not counted: 1024 x 700 fits 1100 x 900 exactly as it is.
    const SCandidateCase cases[] = {
        {"second fits", CSize(1100, 900), CSize(1024, 700)},
        {"none fits: the last", CSize(800, 600), CSize(1024, 700)},
        {"first fits: the design size stays", CSize(1920, 1080), std::nullopt},
        {"exact fit without frame", CSize(1024, 700), CSize(1024, 700)},
    };
    for (const SCandidateCase& c : cases)
    {
        CSize minSize(0, 0);
        const auto target = Zavez::gui::computeFormSize(
            skin.loader(), "/dlg", screenOf(c.screen.width, c.screen.height), CSize(1280, 800), minSize);
        EXPECT_EQ(target, c.expected) << c.name;
    }
}

TEST(FormSizeRules, ScreenAreaFactorOfTheFormShrinksTheScreen)
{
    guitest::CTestSkin skin(R"(<res><dlg screen-area-factor="0.5">
        <default-size w="900" h="600"/><default-size2 w="600" h="400"/></dlg></res>)");
    CSize minSize;
    EXPECT_EQ(
        Zavez::gui::computeFormSize(skin.loader(), "/dlg", screenOf(1600, 1000), CSize(900, 600), minSize),
        CSize(600, 400));
}

TEST(FormSizeRules, NoSizeNodesKeepZeroDesignAndMinimum)
{
    guitest::CTestSkin skin("<res><dlg/></res>");
    CSize design;
    CSize minSize(5, 5);
    Zavez::gui::readDesignAndMinSize(skin.loader(), "/dlg", "/dlg/img", nullptr, design, minSize);
    EXPECT_EQ(design, CSize(0, 0));
    EXPECT_EQ(minSize, CSize(0, 0));
    EXPECT_EQ(Zavez::gui::computeFormSize(skin.loader(), "/dlg", screenOf(1024, 768), design, minSize),
              std::nullopt);
}

TEST(FormSizeRules, DesignSizeFromOriginalSizeElsePosAndMinimumFromMinSize)
{
    struct SCase
    {
        const char* xml;
        CSize design;
        CSize minSize;
    } cases[] = {
        {R"(<res><dlg><original-size w="640" h="480"/><pos x="0" y="0" w="10" h="10"/></dlg></res>)",
         CSize(640, 480), CSize(640, 480)},
        {R"(<res><dlg><pos x="3" y="4" w="500" h="300"/><min-size w="250" h="150"/></dlg></res>)",
         CSize(500, 300), CSize(250, 150)},
        // "original-size" without a height gives no size; "pos" is not tried.
        {R"(<res><dlg><original-size w="640"/><pos w="500" h="300"/></dlg></res>)", CSize(0, 0), CSize(0, 0)},
    };
    for (const SCase& c : cases)
    {
        guitest::CTestSkin skin(c.xml);
        CSize design;
        CSize minSize;
        Zavez::gui::readDesignAndMinSize(skin.loader(), "/dlg", "/dlg/img", nullptr, design, minSize);
        EXPECT_EQ(design, c.design) << c.xml;
        EXPECT_EQ(minSize, c.minSize) << c.xml;
    }
}

TEST(FormSizeRules, MinSizeWithoutHeightThrowsAndTheLoaderKeepsItsScaling)
{
    guitest::CTestSkin skin(R"(<res><dlg><original-size w="640" h="480"/><min-size w="300"/></dlg></res>)");
    skin.loader().setSizes(CSize(640, 480), CSize(1280, 960));
    CSize design;
    CSize minSize;
    try
    {
        Zavez::gui::readDesignAndMinSize(skin.loader(), "/dlg", "/dlg/img", nullptr, design, minSize);
        FAIL() << "no error";
    }
    catch (const hol::base::EException& e)
    {
        EXPECT_EQ(std::string(e.what()).rfind("CStringUtf8 conversion to int32: '", 0), 0u) << e.what();
    }
    // The design size is read unscaled, then the loader's sizes come back.
    EXPECT_EQ(design, CSize(640, 480));
    EXPECT_EQ(skin.loader().designSize(), CSize(640, 480));
    EXPECT_EQ(skin.loader().targetSize(), CSize(1280, 960));
}

TEST(FormSizeRules, MissingFormElementThrows)
{
    guitest::CTestSkin skin("<res/>");
    CSize design;
    CSize minSize;
    EXPECT_THROW(
        Zavez::gui::readDesignAndMinSize(skin.loader(), "/dlg", "/dlg/img", nullptr, design, minSize),
        hol::base::xml::EElementNotFound);
    EXPECT_THROW(Zavez::gui::computeFormSize(skin.loader(), "/dlg", screenOf(800, 600), design, minSize),
                 hol::base::xml::EElementNotFound);
}

// A template container with the one template the cases pick.
std::string templateSkin(const char* formAttributes, const char* templateText)
{
    return std::string("<res><dlg") + formAttributes + "><default-size-template id=\"t\"/></dlg>" +
           "<default-size>" + templateText + "</default-size></res>";
}

TEST(FormSizeRules, TemplateScaledToTheScreen)
{
    struct SCase
    {
        const char* name;
        std::string xml;
        int aspectTemplate;
        SFormScreen screen;
        CSize design;
        CSize minIn;
        std::optional<CSize> target;
        CSize minOut;
    };
    SFormScreen unknownFrame = screenOf(1012, 722);
    SFormScreen area1366 = screenOf(1366, 768);
    const SCase cases[] = {
        // Ratio 1.6 ("16x10"), unknown frame 8 x 22: the area is 1004 x 700
        // before the ratio, 1004 x 628 after it (627.5 rounds up).
        {"ratio 1.6 with the default frame",
         templateSkin("", R"(<template id="t"><original-size w="502" h="314"/></template>)"), 7, unknownFrame,
         CSize(502, 314), CSize(0, 0), CSize(1004, 628), CSize(0, 0)},
        // A factor of 0.75 keeps the integer part: 1366 gives 1024, not 1025.
        {"area factor keeps the integer part",
         templateSkin(
             R"( borderless="true")",
             R"(<template id="t" screen-area-factor="0.75"><original-size w="1366" h="768"/></template>)"),
         0, area1366, CSize(1366, 768), CSize(0, 0), CSize(1024, 576), CSize(0, 0)},
        // Without save-proportions a wide area stretches the minimum height.
        {"unequal factors stretch the minimum",
         templateSkin(R"( borderless="true")",
                      R"(<template id="t"><original-size w="500" h="500"/></template>)"),
         0, screenOf(1000, 500), CSize(500, 500), CSize(100, 100), CSize(1000, 500), CSize(100, 50)},
        {"save-proportions takes the smaller factor",
         templateSkin(
             R"( borderless="true")",
             R"(<template id="t" save-proportions="true"><original-size w="500" h="500"/></template>)"),
         0, screenOf(1000, 500), CSize(500, 500), CSize(100, 100), std::nullopt, CSize(100, 100)},
        // A target below the minimum becomes the minimum without "min-size".
        {"minimum follows a smaller target",
         templateSkin(R"( borderless="true")",
                      R"(<template id="t"><original-size w="1000" h="1000"/></template>)"),
         0, screenOf(500, 500), CSize(1000, 1000), CSize(800, 800), CSize(500, 500), CSize(500, 500)},
    };
    for (const SCase& c : cases)
    {
        guitest::CTestSkin skin(c.xml.c_str());
        skin.loader().setAspectTemplate(c.aspectTemplate);
        CSize minSize = c.minIn;
        EXPECT_EQ(Zavez::gui::computeFormSize(skin.loader(), "/dlg", c.screen, c.design, minSize), c.target)
            << c.name;
        EXPECT_EQ(minSize, c.minOut) << c.name;
    }
}

TEST(FormSizeRules, TemplateWithMinSizeTakesTheMinimumAsTarget)
{
    guitest::CTestSkin skin(
        R"(<res><dlg borderless="true"><min-size w="800" h="800"/><default-size-template id="t"/></dlg>
        <default-size><template id="t"><original-size w="1000" h="1000"/></template></default-size></res>)");
    skin.loader().setAspectTemplate(0);
    CSize minSize(800, 800);
    EXPECT_EQ(
        Zavez::gui::computeFormSize(skin.loader(), "/dlg", screenOf(500, 500), CSize(1000, 1000), minSize),
        CSize(800, 800));
}

TEST(FormSizeRules, UnknownTemplateIdNamesTheId)
{
    guitest::CTestSkin skin(R"(<res><dlg><default-size-template id="wide"/></dlg>
        <default-size><template id="t"><original-size w="10" h="10"/></template></default-size></res>)");
    CSize minSize;
    try
    {
        Zavez::gui::computeFormSize(skin.loader(), "/dlg", screenOf(800, 600), CSize(10, 10), minSize);
        FAIL() << "no error";
    }
    catch (const hol::base::xml::EElementNotFound& e)
    {
        EXPECT_STREQ(e.what(), "CXmlElem: default-size-template node 'wide' not found!");
    }
}

TEST(FormSizeRules, PhoneTakesTheDesktopPhoneContainerWhenThere)
{
    const char* xml = R"(<res><dlg borderless="true"><default-size-template id="t"/></dlg>
        <default-size-xphone><template id="t"><original-size w="100" h="100"/></template></default-size-xphone>
        <default-size-desktop-xphone><template id="t"><original-size w="200" h="200"/></template>
        </default-size-desktop-xphone></res>)";
    guitest::CTestSkin skin(xml);
    skin.loader().setAspectTemplate(0);
    SFormScreen phone = screenOf(400, 400);
    phone.phone = true;
    CSize minSize;
    EXPECT_EQ(Zavez::gui::computeFormSize(skin.loader(), "/dlg", phone, CSize(100, 100), minSize),
              CSize(200, 200));
}

TEST(FormSizeRules, InitialSizePerScreenShape)
{
    guitest::CTestSkin skin(R"(<res><dlg><initial-size><aspect ratio="16x10">
        <size><default w="1600" h="1000"/></size>
        <size><default w="1200" h="750"/><min w="600" h="375"/></size>
        <size><default w="800" h="500"/></size></aspect></initial-size>
        <default-size w="1" h="1"/></dlg></res>)");
    skin.loader().setAspectTemplate(7);
    struct SCase
    {
        CSize screen;
        CSize target;
        CSize minSize;
    } cases[] = {
        // The unknown frame 8 x 22 counts: 1200 + 8 fits 1208, 750 + 22 fits 772.
        {CSize(1208, 772), CSize(1200, 750), CSize(600, 375)},
        {CSize(1207, 772), CSize(800, 500), CSize(800, 500)},
        {CSize(300, 300), CSize(800, 500), CSize(800, 500)},
    };
    for (const SCase& c : cases)
    {
        CSize minSize(900, 900);
        EXPECT_EQ(Zavez::gui::computeFormSize(skin.loader(), "/dlg",
                                              screenOf(c.screen.width, c.screen.height), CSize(1600, 1000),
                                              minSize),
                  c.target);
        EXPECT_EQ(minSize, c.minSize);
    }
    // Another shape falls through to the candidates.
    skin.loader().setAspectTemplate(9);
    CSize minSize;
    EXPECT_EQ(
        Zavez::gui::computeFormSize(skin.loader(), "/dlg", screenOf(1000, 1000), CSize(1600, 1000), minSize),
        CSize(1, 1));
}

TEST(FormSizeRules, WindowTypeOfTheFormElement)
{
    guitest::CTestSkin skin(
        R"(<res><a windowType="QuickView"/><b windowType="widgets"/><c windowType="x"/><d/></res>)");
    EXPECT_EQ(Zavez::gui::readWindowType(skin.loader(), "/a", 0), 1);
    EXPECT_EQ(Zavez::gui::readWindowType(skin.loader(), "/b", 1), 0);
    EXPECT_EQ(Zavez::gui::readWindowType(skin.loader(), "/c", 1), 1);
    EXPECT_EQ(Zavez::gui::readWindowType(skin.loader(), "/d", 0), 0);
    EXPECT_EQ(Zavez::gui::readWindowType(skin.loader(), "/missing", 1), 1);
}

} // namespace

namespace
{

using Zavez::scl::CPosition;

// Frames of 800 x 622 around clients of 800 x 600 (dx 0, dy 22), design
// 800 x 600, minimum 400 x 300. Edges: 1 top, 2 bottom, 4 left, 8 right.
TEST(ProportionalResize, LeadingSideSetsTheOtherAndTheOppositeSideStays)
{
    struct SCase
    {
        const char* name;
        int edges;
        CPosition proposed;
        CPosition expected;
    } cases[] = {
        {"right and bottom: width leads", 10, CPosition(100, 100, 1000, 700), CPosition(100, 100, 1000, 772)},
        {"tie: height leads", 10, CPosition(100, 100, 700, 622), CPosition(100, 100, 800, 622)},
        {"right and bottom: height leads", 10, CPosition(100, 100, 500, 922), CPosition(100, 100, 1200, 922)},
        {"top and left: bottom-right stays", 5, CPosition(0, 0, 1000, 700), CPosition(0, -72, 1000, 772)},
        {"top and right: bottom-left stays", 9, CPosition(0, 0, 1000, 700), CPosition(0, -72, 1000, 772)},
        {"left and bottom: top-right stays", 6, CPosition(0, 0, 500, 922), CPosition(-700, 0, 1200, 922)},
        {"left edge: bottom stays", 4, CPosition(0, 0, 1000, 622), CPosition(0, -150, 1000, 772)},
        {"bottom edge: left stays", 2, CPosition(0, 0, 800, 922), CPosition(0, 0, 1200, 922)},
        {"top edge: right stays", 1, CPosition(0, 0, 800, 922), CPosition(-400, 0, 1200, 922)},
        // Top and bottom name no side or corner: the size stays, the
        // minimum still holds and the top moves with it.
        {"top and bottom keep the size", 3, CPosition(0, 0, 900, 700), CPosition(0, 0, 900, 700)},
        {"three edges keep the size", 7, CPosition(0, 0, 300, 200), CPosition(-100, -122, 400, 322)},
        {"below the minimum on the top-left corner", 5, CPosition(0, 0, 300, 200),
         CPosition(-100, -122, 400, 322)},
        {"below the minimum on the bottom-right corner", 10, CPosition(0, 0, 300, 200),
         CPosition(0, 0, 400, 322)},
    };
    for (const SCase& c : cases)
    {
        CPosition proposed = c.proposed;
        Zavez::gui::proportionalResize(CSize(800, 622), CSize(800, 600), CSize(800, 600), CSize(400, 300),
                                       proposed, c.edges);
        EXPECT_EQ(proposed.x, c.expected.x) << c.name;
        EXPECT_EQ(proposed.y, c.expected.y) << c.name;
        EXPECT_EQ(proposed.width, c.expected.width) << c.name;
        EXPECT_EQ(proposed.height, c.expected.height) << c.name;
    }
}

TEST(ProportionalResize, DesignSizeWithASideOfZeroKeepsTheProposal)
{
    CPosition proposed(5, 6, 10, 10);
    Zavez::gui::proportionalResize(CSize(800, 622), CSize(800, 600), CSize(0, 600), CSize(400, 300), proposed,
                                   10);
    EXPECT_EQ(proposed.width, 10);
    EXPECT_EQ(proposed.height, 10);
    EXPECT_EQ(proposed.x, 5);
}

} // namespace
