// The skin loader over real res.xml texts and skin files in a temporary
// folder: lookup with language variants, positions, resize rules, scaling,
// attributes and text lists.
#include "gui/base/ResLoader.h"
#include "GuiTestSupport.h"
#include "gui/base/FilePaths.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/NLSTagProvider.h"
#include "gui/base/ResDataProvider.h"
#include "hol/base/Exception.h"
#include "scl/base/QtText.h"
#include "scl/ui/Form.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using Zavez::gui::CResLoader;
using Zavez::scl::CPosition;
using Zavez::scl::CResizeParams;
using Zavez::scl::CSize;

// A tag provider whose tag the test sets.
class CFixedTag final : public Zavez::gui::INLSTagProvider
{
public:
    CStringUtf8 tag;
    CStringUtf8 taggedName(const CStringUtf8& name) const override
    {
        if (tag.isEmpty())
            return name;
        CStringUtf8 tagged = name;
        tagged.appendAscii('.');
        tagged += tag;
        return tagged;
    }
};

class ResLoaderTest : public ::testing::Test
{
protected:
    ResLoaderTest() : m_loader(&m_provider, &m_tag)
    {
        Zavez::gui::clearDirExistsCache();
        m_provider.setRootDir(Zavez::scl::fromQString(m_root.path()));
    }

    void load(const char* xml) { m_loader.loadText(xml); }
    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = m_root.filePath(name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    CPosition positionAt(const char* path)
    {
        CPosition position;
        EXPECT_TRUE(m_loader.loadPosition(path, position));
        return position;
    }

    guitest::CGlobalStrings m_globalStrings;
    QTemporaryDir m_root;
    Zavez::gui::CResFSDataProvider m_provider;
    CFixedTag m_tag;
    CResLoader m_loader;
};

TEST_F(ResLoaderTest, LookupTriesOneTaggedStepAtATime)
{
    load("<res>"
         "<dlg><btn.de id='tagged-leaf'/><btn id='plain-leaf'/><only id='plain-only'/></dlg>"
         "<dlg.de><btn id='tagged-dialog'/></dlg.de>"
         "<box><item.de kind='a' id='selected-tagged'/><item kind='a' id='selected-plain'/></box>"
         "</res>");
    struct Row
    {
        const char* tag;
        const char* path;
        const char* expected;
    };
    // The dialog's variant comes before the leaf's; a selector stays on the
    // tagged name.
    const Row rows[] = {
        {"de", "/dlg/btn", "tagged-dialog"},
        {"", "/dlg/btn", "plain-leaf"},
        {"fr", "/dlg/btn", "plain-leaf"},
        {"de", "/dlg/only", "plain-only"},
        {"de", "/box/item[kind=a]", "selected-tagged"},
        {"", "/box/item[kind=a]", "selected-plain"},
        {"de", "//dlg//btn", "tagged-dialog"},
    };
    for (const Row& row : rows)
    {
        m_tag.tag = row.tag;
        EXPECT_EQ(m_loader.getNode(row.path).attribute("id").value(), row.expected)
            << row.tag << " " << row.path;
        EXPECT_TRUE(m_loader.hasNode(row.path));
    }

    // Without the dialog's variant the leaf's variant wins.
    load("<res><dlg><btn.de id='tagged-leaf'/><btn id='plain-leaf'/></dlg></res>");
    m_tag.tag = "de";
    EXPECT_EQ(m_loader.getNode("/dlg/btn").attribute("id").value(), "tagged-leaf");
    EXPECT_EQ(m_loader.attributeValue("/dlg/btn", "id"), "tagged-leaf");
    EXPECT_EQ(m_loader.attributeValue("/dlg/btn", "none"), "");
}

TEST_F(ResLoaderTest, MissingEmptyAndMalformedPaths)
{
    load("<res><dlg><btn/></dlg><dlg.de/></res>");
    for (const char* tag : {"", "de"})
    {
        m_tag.tag = tag;
        // The empty path: no node to ask for, but the root to fetch.
        EXPECT_FALSE(m_loader.hasNode(""));
        EXPECT_EQ(m_loader.getNode("").name(), "res");
        EXPECT_FALSE(m_loader.hasNode("/dlg/none"));
        try
        {
            m_loader.getNode("/dlg/none");
            FAIL() << "no exception";
        }
        catch (const hol::base::xml::EElementNotFound& e)
        {
            EXPECT_STREQ(e.what(), "CXmlElem: Child node /dlg/none not found in /res");
        }
        // A path without "/" is an error even where its tagged form exists.
        EXPECT_THROW(m_loader.getNode("dlg"), hol::base::xml::EXmlPathError);
        EXPECT_THROW(m_loader.hasNode("dlg"), hol::base::xml::EXmlPathError);
        EXPECT_THROW(m_loader.getNode("/dlg/btn[x"), hol::base::xml::EXmlPathError);
    }
    EXPECT_THROW(m_loader.isNodeVisible("/none"), hol::base::xml::EElementNotFound);
    EXPECT_THROW(Zavez::gui::xmlNodeText(hol::base::xml::CXmlElem()), hol::base::xml::EXmlNullNode);
}

TEST_F(ResLoaderTest, FlagsAndTexts)
{
    load(
        "<res><a visible='false' tabStop='false'>caption</a><b visible='FALSE' tabStop='no'><c/>x</b></res>");
    EXPECT_FALSE(m_loader.isNodeVisible("/a"));
    EXPECT_FALSE(m_loader.isNodeTabStop("/a"));
    EXPECT_TRUE(m_loader.isNodeVisible("/b"));
    EXPECT_TRUE(m_loader.isNodeTabStop("/b"));
    EXPECT_EQ(Zavez::gui::xmlNodeText(m_loader.getNode("/a")), "caption");
    EXPECT_EQ(Zavez::gui::xmlNodeText(m_loader.getNode("/b")), ""); // first child is an element
}

TEST_F(ResLoaderTest, PositionsAddTheEnclosingCorners)
{
    load("<res>"
         "<panel><pos x='100' y='50' align='right'/><ctl><pos x='10' y='5'/></ctl></panel>"
         "<wide><pos x='100' y='50' w='40' align='right' valign='bottom' h='10'/><ctl><pos x='10' "
         "y='5'/></ctl></wide>"
         "<outer><pos x='1000' y='1000'/>"
         "  <mid><pos x='200' y='20' abs='true'/>"
         "    <inner><pos x='30' y='3'/><ctl><pos x='4' y='4'/></ctl><own><pos x='4' y='4' "
         "abs='true'/></own></inner>"
         "  </mid>"
         "</outer>"
         "<top><pos x='7' y='7' w='50' h='30' align='center' valign='middle'/></top>"
         "</res>");
    // No "w": the enclosing position counts 100 wide, so its right anchor
    // puts its corner at 0.
    EXPECT_EQ(positionAt("/panel/ctl").x, 10);
    EXPECT_EQ(positionAt("/panel/ctl").y, 55);
    const CPosition wide = positionAt("/wide/ctl");
    EXPECT_EQ(wide.x, 70);
    EXPECT_EQ(wide.y, 45);
    EXPECT_FALSE(wide.widthGiven);
    EXPECT_EQ(wide.width, 100);
    EXPECT_EQ(wide.height, 20);
    // An enclosing abs position is added and ends the walk; the control's own
    // abs adds nothing.
    EXPECT_EQ(positionAt("/outer/mid/inner/ctl").x, 234);
    EXPECT_EQ(positionAt("/outer/mid/inner/own").x, 4);
    // A position directly under the root has nothing above it.
    const CPosition top = positionAt("/top");
    EXPECT_EQ(top, CPosition(7, 7, 50, 30, 1, 1));
    EXPECT_TRUE(top.widthGiven && top.heightGiven);

    CPosition anchored = top;
    Zavez::gui::cornerToAnchorPoint(anchored);
    EXPECT_EQ(anchored.x, 32);
    EXPECT_EQ(anchored.y, 22);

    CPosition none(1, 2, 3, 4);
    EXPECT_FALSE(m_loader.loadPosition("/panel", none, "place"));
    EXPECT_EQ(none, Zavez::gui::defaultPosition());
    EXPECT_FALSE(m_loader.loadPositionNode(hol::base::xml::CXmlElem(), none, "pos"));
}

TEST_F(ResLoaderTest, RulesAreInheritedAndRead)
{
    load("<res><dlg><resize x='K' y='D' w='K' h='Q' save-proportions='true' apply-to-scaled='TRUE'"
         " scaling-template='big'>"
         "<scaling from='3' factor='1'/><scaling from='1.5' factor='0.5'/><scaling from='3' "
         "factor='2'/></resize>"
         "<panel><btn/></panel><resize-alt w='D'/></dlg><plain/></res>");
    CResizeParams rule;
    ASSERT_TRUE(m_loader.loadResizeParams("/dlg/panel/btn", rule, "resize"));
    EXPECT_EQ(rule.xMode, 2);
    EXPECT_EQ(rule.yMode, 1);
    EXPECT_EQ(rule.widthMode, 2);
    EXPECT_EQ(rule.heightMode, 0);
    EXPECT_TRUE(rule.saveProportions);
    EXPECT_FALSE(rule.applyToScaled); // only the exact "true"
    EXPECT_EQ(rule.scalingTemplate, "big");
    EXPECT_TRUE(rule.roundResults);
    EXPECT_EQ(rule.scaleFactors, (std::vector<std::pair<float, float>>{{1.5f, 0.5f}, {3.0f, 2.0f}}));

    CResizeParams alt;
    ASSERT_TRUE(m_loader.loadResizeParams("/dlg/panel/btn", alt, "resize-alt"));
    EXPECT_EQ(alt.widthMode, 1);
    EXPECT_EQ(alt.xMode, 0);
    // The rule element itself.
    ASSERT_TRUE(Zavez::gui::parseResizeParams(m_loader.getNode("/dlg/resize"), alt, "resize"));
    EXPECT_EQ(alt.xMode, 2);

    CResizeParams untouched(1, 1, 1, 1);
    EXPECT_FALSE(m_loader.loadResizeParams("/plain", untouched, "resize"));
    EXPECT_EQ(untouched.xMode, 1);

    load("<res><dlg><resize w='K'><scaling from='2'/></resize><btn/></dlg></res>");
    EXPECT_THROW(m_loader.loadResizeParams("/dlg/btn", rule, "resize"), hol::base::xml::EAttributeNotFound);
    load("<res><dlg><resize w='K'><scaling from='two' factor='1'/></resize><btn/></dlg></res>");
    EXPECT_THROW(m_loader.loadResizeParams("/dlg/btn", rule, "resize"), hol::base::EConversionException);
}

TEST_F(ResLoaderTest, PositionsScaleByTheirRule)
{
    load("<res><dlg><resize x='K' w='K'/><btn><pos x='10' y='10' w='30' h='20'/></btn>"
         "</dlg>"
         "<free><btn><pos x='10' y='10' w='30' h='20'/></btn></free>"
         "<table><resize w='K'><scaling from='1.5' factor='0.5'/><scaling from='3' factor='1'/>"
         "</resize><btn><pos w='100'/></btn></table></res>");
    EXPECT_FALSE(m_loader.isScaled());
    EXPECT_EQ(positionAt("/dlg/btn"), CPosition(10, 10, 30, 20));

    m_loader.setSizes(CSize(800, 600), CSize(1600, 1200));
    EXPECT_TRUE(m_loader.isScaled());
    EXPECT_EQ(positionAt("/dlg/btn"), CPosition(20, 10, 60, 20));
    // No rule anywhere up the tree: nothing scales.
    EXPECT_EQ(positionAt("/free/btn"), CPosition(10, 10, 30, 20));
    // The table's factor for ratio 2 is that of 1.5; at 3 its own.
    EXPECT_EQ(positionAt("/table/btn").width, 100);
    m_loader.setSizes(CSize(800, 600), CSize(2400, 1800));
    EXPECT_EQ(positionAt("/table/btn").width, 300);
    // The design width landing one pixel short of the target is snapped to
    // it; another width is not.
    load("<res><dlg><resize w='K'><scaling from='1' factor='0.999'/></resize>"
         "<full><pos w='800'/></full><part><pos w='600'/></part></dlg></res>");
    m_loader.setSizes(CSize(800, 600), CSize(1000, 600));
    EXPECT_EQ(positionAt("/dlg/full").width, 1000);
    EXPECT_EQ(positionAt("/dlg/part").width, 749); // 749.25

    // Equal sizes, or a side not above 0, scale nothing.
    for (const auto& sizes :
         {std::pair<CSize, CSize>{{800, 600}, {800, 600}}, {{0, 600}, {1600, 1200}}, {{800, 600}, {1600, 0}}})
    {
        m_loader.setSizes(sizes.first, sizes.second);
        EXPECT_FALSE(m_loader.isScaled());
    }
}

TEST_F(ResLoaderTest, SafeAreaMarginsScaleAndShift)
{
    load("<res><dlg><resize x='K' w='K'/><btn><pos x='0' w='800'/></btn></dlg></res>");
    m_loader.setSizes(CSize(800, 600), CSize(800, 600));
    m_loader.setSafeAreaMargins(44, 10, 56, 0);
    EXPECT_TRUE(m_loader.isScaled());
    Zavez::scl::CResizer resizer = m_loader.getScaling();
    EXPECT_EQ(resizer.referenceSize, CSize(800, 600));
    EXPECT_EQ(resizer.currentSize, CSize(700, 590));
    EXPECT_EQ(resizer.params.widthMode, 0); // a default rule
    EXPECT_EQ(positionAt("/dlg/btn").width, 700);

    // Without usable sizes both sides are the screen's available area.
    m_loader.setSizes(CSize(), CSize());
    const CSize screen = Zavez::scl::IForm::availableScreenSize(nullptr);
    resizer = m_loader.getScaling();
    EXPECT_EQ(resizer.referenceSize, screen);
    EXPECT_EQ(resizer.currentSize, CSize(screen.width - 100, screen.height - 10));

    CPosition position(5, 5, 10, 10);
    EXPECT_TRUE(m_loader.addSafeAreaOffset(nullptr, position));
    EXPECT_EQ(position.x, 49);
    EXPECT_EQ(position.y, 15);
    m_loader.resetSafeArea();
    EXPECT_FALSE(m_loader.isScaled());
    EXPECT_FALSE(m_loader.addSafeAreaOffset(nullptr, position));
    EXPECT_EQ(position.x, 49);
}

TEST_F(ResLoaderTest, TextOffsets)
{
    load("<res><a><offset l='5'/></a><b><offset l='10' t='4' r='2' b='6'/><resize w='K' "
         "h='K'/></b><c/></res>");
    Zavez::scl::CTextOffsets offsets{9, 9, 9, 9};
    m_loader.loadTextOffset(m_loader.getNode("/a"), offsets);
    EXPECT_EQ(offsets, (Zavez::scl::CTextOffsets{5, 0, 0, 0}));
    m_loader.setSizes(CSize(100, 100), CSize(200, 50));
    m_loader.loadTextOffsetAt("/b", offsets);
    EXPECT_EQ(offsets, (Zavez::scl::CTextOffsets{20, 2, 4, 3}));
    m_loader.loadTextOffsetAt("/c", offsets);
    EXPECT_EQ(offsets, Zavez::scl::CTextOffsets());
    offsets = {1, 1, 1, 1};
    m_loader.loadTextOffsetAt("/missing", offsets);
    EXPECT_EQ(offsets, Zavez::scl::CTextOffsets());
}

TEST_F(ResLoaderTest, AttributeReaders)
{
    load("<res><a flag='TRUE' no='yes' off='False' n='12px' bad='px' neg=' -7x' big='99999999999'>"
         "<font capitalize='true'/><pic capitalize='TRUE'/></a></res>");
    bool flag = false;
    EXPECT_TRUE(m_loader.getBoolAttribute("/a", "flag", flag));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(m_loader.getBoolAttribute("/a", "no", flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(m_loader.getBoolAttribute("/a", "off", flag));
    EXPECT_FALSE(flag);
    EXPECT_FALSE(m_loader.getBoolAttribute("/a", "missing", flag));
    EXPECT_FALSE(m_loader.getBoolAttribute("/missing", "flag", flag));

    const std::map<const char*, int> ints{{"n", 12}, {"bad", 0}, {"neg", -7}, {"big", 2147483647}};
    for (const auto& [name, expected] : ints)
    {
        int value = -1;
        EXPECT_TRUE(m_loader.getIntAttribute("/a", name, value)) << name;
        EXPECT_EQ(value, expected) << name;
    }
    int untouched = 3;
    EXPECT_FALSE(m_loader.getIntAttribute("/b", "n", untouched));
    EXPECT_EQ(untouched, 3);

    std::map<CStringUtf8, int> all{{"stale", 1}};
    EXPECT_TRUE(m_loader.loadIntAttributes("/a", all));
    EXPECT_EQ(all.size(), 7u);
    EXPECT_EQ(all["n"], 12);
    EXPECT_EQ(all.count("stale"), 0u);
    EXPECT_THROW(m_loader.loadIntAttributes("/b", all), hol::base::xml::EElementNotFound);

    EXPECT_TRUE(m_loader.isChildCapitalized("/a", "font"));
    EXPECT_FALSE(m_loader.isChildCapitalized("/a", "pic"));
    EXPECT_FALSE(m_loader.isChildCapitalized("/a", "none"));
}

TEST_F(ResLoaderTest, InheritedAttributesAndSourceFolders)
{
    load("<res><font face='Root'/><rpath src='skinimg/' src-override='hd/'/>"
         "<form><font face='Form' size='12'/><gradient from='1'/>"
         "  <panel><rpath src='p/'/><ctl><font bold='true'/><gradient/></ctl>"
         "    <abs><rpath src='/abs/'/><btn/></abs></panel>"
         "</form></res>");
    const hol::base::xml::CXmlElem font = m_loader.getNode("/form/panel/ctl/font");
    EXPECT_EQ(Zavez::gui::findInheritedAttribute(font, "face").value(), "Form");
    EXPECT_EQ(Zavez::gui::findInheritedAttribute(font, "bold").value(), "true");
    EXPECT_TRUE(Zavez::gui::findInheritedAttribute(font, "italic").isNull());
    const hol::base::xml::CXmlElem gradient = m_loader.getNode("/form/panel/ctl/gradient");
    EXPECT_EQ(Zavez::gui::findInheritedAttribute(gradient, "from").value(), "1");
    EXPECT_EQ(Zavez::gui::findInheritedAttribute(gradient, "size").value(), "12"); // from the form's font
    EXPECT_THROW(Zavez::gui::findInheritedAttribute(hol::base::xml::CXmlElem(), "x"),
                 hol::base::xml::EXmlNullNode);

    EXPECT_EQ(m_loader.elementSourcePath("/form/panel/ctl"), "skinimg/p/");
    EXPECT_EQ(Zavez::gui::imageSourcePath(m_loader.getNode("/form/panel/ctl"), true), "hd/p/");
    EXPECT_EQ(m_loader.elementSourcePath("/form/panel/abs/btn"), "/abs/");
    EXPECT_EQ(m_loader.getImageFullPath(m_loader.getNode("/form/panel/ctl"), false),
              Zavez::gui::joinPath(m_provider.getRootDir(), "skinimg/p/"));
}

TEST_F(ResLoaderTest, TextListsSplitLinesAndSkipBadOnes)
{
    writeFile("lists/plain.txt", QByteArray("a\r\n\r\nb\r\r\n", 9));
    writeFile("lists/marked.txt", QByteArray("\xEF\xBB\xBF"
                                             "first\nsecond\n\xFF\xFE\nlast"));
    writeFile("lists/mark-only.txt", QByteArray("\xEF\xBB\xBF\nx\n"));
    writeFile("root.txt", "r1\nr2");
    writeFile("abs/in-abs.txt", "z");
    load("<res><rpath src='lists/'/>"
         "<plain text='plain.txt' main='head'/><marked text='marked.txt'/><only text='mark-only.txt'/>"
         "<rooted text='/root.txt'/><missing text='none.txt'/><nameless/>"
         "<abs><rpath src='/abs/'/><list text='in-abs.txt'/></abs></res>");
    using Lines = std::vector<CStringUtf8>;
    CStringUtf8 main = "stale";
    EXPECT_EQ(m_loader.loadTextList("/plain", main), (Lines{"a", "b"}));
    EXPECT_EQ(main, "head");
    EXPECT_EQ(m_loader.loadTextList("/marked", main), (Lines{"first", "second", "last"}));
    EXPECT_EQ(main, "");
    EXPECT_EQ(m_loader.loadTextList("/only", main), (Lines{"x"}));
    EXPECT_EQ(m_loader.loadTextList("/rooted", main), (Lines{"r1", "r2"}));
    EXPECT_EQ(m_loader.loadTextList("/abs/list", main), (Lines{"z"}));
    EXPECT_THROW(m_loader.loadTextList("/nameless", main), hol::base::xml::EAttributeNotFound);
    EXPECT_THROW(m_loader.loadTextList("/none", main), hol::base::xml::EElementNotFound);

    guitest::fill(Zavez::gui::CNLSDictionary::instance(),
                  {"res-loader.error.resource-file-not-found:=Skin file missing: "});
    try
    {
        m_loader.loadTextList("/missing", main);
        FAIL() << "no exception";
    }
    catch (const hol::base::EOSError& e)
    {
        EXPECT_STREQ(e.what(), "Skin file missing: lists/none.txt");
    }
    QByteArray buffer("old");
    EXPECT_THROW(m_loader.loadResToBuffer(buffer, "x.bin"), hol::base::EOSError);
    EXPECT_EQ(m_loader.loadResToBuffer(buffer, "root.txt"), 5);
    EXPECT_EQ(buffer, QByteArray("r1\nr2"));
}

TEST_F(ResLoaderTest, DocumentFilesReplaceTheDocumentOnlyWhenTheyParse)
{
    writeFile("good.xml", "<res><a/></res>");
    writeFile("broken.xml", "<res><a></res>");
    writeFile("empty.xml", "");
    writeFile("latin1.xml", "<res t='\xE9'/>");
    const auto path = [&](const char* name) { return Zavez::scl::fromQString(m_root.filePath(name)); };
    m_loader.loadFile(path("good.xml"));
    EXPECT_TRUE(m_loader.hasNode("/a"));
    const struct
    {
        const char* name;
        const char* message;
    } failures[] = {
        {"broken.xml", "Error reading end tag. at row 1 col 9"},
        {"empty.xml", "Error document empty. at row 0 col 0"},
        {"latin1.xml", "Error document is not valid UTF-8 at row 0 col 0"},
        {"missing.xml", "Failed to open file at row 0 col 0"},
    };
    for (const auto& failure : failures)
    {
        try
        {
            m_loader.loadFile(path(failure.name));
            ADD_FAILURE() << failure.name;
        }
        catch (const hol::base::xml::EXmlException& e)
        {
            EXPECT_STREQ(e.what(), failure.message) << failure.name;
        }
        EXPECT_TRUE(m_loader.hasNode("/a")) << failure.name;
    }
}

} // namespace
