// Forms re-placing their controls from the skin's reference layout: the
// normal layout centred at the reference proportions, the alternative one
// filling the form; fonts, text offsets, button icons and grid metrics
// following; vertical shifts for menu bars.

#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/ui/widgets/Grid.h"
#include "scl/ui/widgets/QtTouchedListView.h"
#include "scl/ui/widgets/WidgetButton.h"
#include "scl/ui/widgets/WidgetForm.h"
#include "scl/ui/widgets/WidgetRichEdit.h"
#include "scl/ui/widgets/WidgetStatic.h"
#include "scl/ui/widgets/WidgetTouchedListView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWidget>

namespace Zavez::scl
{
namespace
{

using hol::base::CStringUtf8;

// A top-level form laid out for 800 by 600, in either layout.
class CLayoutForm : public CWidgetForm
{
public:
    explicit CLayoutForm(bool altLayout) : m_altLayout(altLayout)
    {
        createTopLevelForm(nullptr);
        setReferenceLayoutSize(CSize(800, 600));
        setClientSize(800, 600);
    }
    bool isAltLayout() const override { return m_altLayout; }

private:
    bool m_altLayout;
};

CPosition placed(int x, int y, int width, int height)
{
    CPosition position(x, y, width, height);
    position.widthGiven = true;
    position.heightGiven = true;
    return position;
}

// A font of 10 points by design that scales with the height (or not).
CFont designFont(double pointSize, bool scales)
{
    const CResizeParams rule(0, 0, 0, scales ? 2 : 0);
    CFont font("Arial", false, false, false, 5, pointSize, 0xff000000u, rule, rule);
    font.setDesignPointSize(10);
    return font;
}

TEST(FormResize, NormalLayoutIsCentredAlternativeLayoutFills)
{
    for (bool alt : {false, true})
    {
        SCOPED_TRACE(alt);
        CLayoutForm form(alt);
        CWidgetStatic label;
        label.setResizeParams(CResizeParams(2, 2, 2, 2));
        label.create(&form, placed(40, 20, 80, 50), "Stakes", CFont(), 0, 1);
        form.resizeControls(CSize(800, 600), CSize(1000, 600));
        EXPECT_EQ(label.position(), alt ? placed(50, 20, 100, 50) : placed(140, 20, 80, 50));
        EXPECT_EQ(label.getFrameRect(), label.position());
        EXPECT_EQ(label.referencePosition(), placed(40, 20, 80, 50));
    }
}

TEST(FormResize, ResizingTheWindowReplacesTheControls)
{
    CLayoutForm form(true);
    CWidgetStatic label;
    label.setResizeParams(CResizeParams(2, 2, 2, 2));
    label.create(&form, placed(40, 20, 80, 50), "Stakes", CFont(), 0, 1);
    form.setWindowVisible(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qobject_cast<QWidget*>(form.qObject())));
    form.setClientSize(1000, 900);
    EXPECT_EQ(label.position(), placed(50, 30, 100, 75));
    EXPECT_TRUE(form.isResized());
    EXPECT_EQ(form.safeAreaMargins(), CSafeAreaMargins());
}

TEST(FormResize, RichEditTakesTheScaledFontSizeAndItsImagesAgain)
{
    class CNoEvents : public IRichEditEvents
    {
    } events;
    CLayoutForm form(true);
    CWidgetRichEdit chat(&events);
    chat.setResizeParams(CResizeParams(0, 0, 2, 2));
    chat.create(&form, placed(10, 10, 200, 100), "", designFont(14, true), 0, 1);
    QPixmap star(8, 8);
    star.fill(Qt::yellow);
    CImage image;
    image.setPixmap(star);
    chat.addImage("star", image);
    chat.appendText("first line star");
    auto* browser = qobject_cast<QTextBrowser*>(chat.qObject());
    browser->document()->clear();
    chat.appendText("chat line");
    form.resizeControls(CSize(800, 600), CSize(1000, 900));
    ASSERT_EQ(chat.font().pointSize(), 15.0);
    EXPECT_TRUE(browser->document()
                    ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("zavez-image:star")))
                    .isValid());
    for (auto it = browser->document()->begin().begin(); !it.atEnd(); ++it)
        EXPECT_EQ(it.fragment().charFormat().fontPointSize(), 15.0);
}

TEST(FormResize, NothingForEmptyOrEqualSizes)
{
    CLayoutForm form(true);
    CWidgetStatic label;
    label.setResizeParams(CResizeParams(2, 2, 2, 2));
    label.create(&form, placed(40, 20, 80, 50), "Stakes", CFont(), 0, 1);
    form.resizeControls(CSize(0, 0), CSize(1000, 600));
    form.resizeControls(CSize(1000, 600), CSize(1000, 600));
    form.setReferenceLayoutSize(CSize(0, 600));
    form.resizeControls(CSize(800, 600), CSize(1000, 600));
    EXPECT_EQ(label.position(), placed(40, 20, 80, 50));
}

struct ScaleCase
{
    const char* name;
    CResizeParams rule;
    bool fontScales;
    CPosition current;
    CPosition expected;
    double pointSize;
    CTextOffsets offsets;
};

TEST(FormResize, FontsAndOffsetsFollowOnlyAMovedControl)
{
    const CTextOffsets design{4, 2, 4, 2};
    const CTextOffsets stale{1, 1, 1, 1};
    const std::vector<ScaleCase> cases = {
        {"scaled both ways", CResizeParams(0, 0, 2, 2), true, placed(10, 10, 100, 20),
         placed(10, 10, 125, 30), 15.0, CTextOffsets{5, 3, 5, 3}},
        {"only follows the width", CResizeParams(0, 0, 1, 0), false, placed(10, 10, 100, 20),
         placed(10, 10, 300, 20), 14.0, stale},
        {"already in place", CResizeParams(0, 0, 2, 2), true, placed(10, 10, 125, 30),
         placed(10, 10, 125, 30), 14.0, stale},
    };
    for (const ScaleCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CLayoutForm form(true);
        CWidgetStatic label;
        label.setResizeParams(c.rule);
        label.create(&form, placed(10, 10, 100, 20), "Blinds", designFont(14, c.fontScales), 0, 1);
        label.setAltFont(designFont(14, c.fontScales));
        label.setDesignTextOffsets(design);
        label.setTextOffsets(stale);
        label.setGeometry(c.current);
        form.resizeControls(CSize(800, 600), CSize(1000, 900));
        EXPECT_EQ(label.position(), c.expected);
        EXPECT_EQ(label.font().pointSize(), c.pointSize);
        EXPECT_EQ(label.altFont().pointSize(), c.pointSize);
        EXPECT_EQ(label.textOffsets(), c.offsets);
    }
}

class CNoGridRows : public IGridEvents
{
public:
    int gridRowCount(CGrid*) override { return 0; }
    CStringUtf8 gridRowColData(CGrid*, int, const CStringUtf8&) override { return CStringUtf8(); }
};

TEST(FormResize, GridTakesColumnsFromItsNormalRuleAndRowsFromTheActiveOne)
{
    struct GridCase
    {
        bool alt;
        int rowHeight;
        int headerHeight;
        double headerPoints;
    };
    // 800 by 600 to 1000 by 900: the normal layout scales by 1.25 both ways
    // (1000 by 750, centred), the alternative one by 1.25 and 1.5.
    for (const GridCase& c : {GridCase{false, 20, 30, 12.5}, GridCase{true, 30, 36, 15.0}})
    {
        SCOPED_TRACE(c.alt);
        CLayoutForm form(c.alt);
        CNoGridRows rows;
        CGrid grid(&rows);
        grid.setResizeParams(CResizeParams(0, 0, 2, 0));
        grid.setAltResizeParams(CResizeParams(0, 0, 0, 2));
        grid.create(&form, placed(0, 0, 400, 300), designFont(10, false), designFont(10, true), 0, 3);
        grid.addColumn("Table", "name", 100, 0, 0, 0xff000000u, false);
        grid.addColumn("Seats", "seats", 60, 2, 0, 0xff000000u, false);
        // The last column stretches to the grid's width.
        grid.addColumn("Players", "players", 40, 2, 0, 0xff000000u, false);
        grid.setFixedRowHeight(20);
        grid.setHeaderHeight(24);
        form.resizeControls(CSize(800, 600), CSize(1000, 900));
        EXPECT_EQ(grid.getColumnWidth(0), 125);
        EXPECT_EQ(grid.getColumnWidth(1), 75);
        EXPECT_EQ(grid.getRowHeight(), c.rowHeight);
        EXPECT_EQ(grid.getHeaderHeight(), c.headerHeight);
        EXPECT_EQ(grid.headerFont().pointSize(), c.headerPoints);
    }
}

class CNoButtonClicks : public IButtonEvents
{
public:
    void buttonClicked(IButton*) override {}
};

TEST(FormResize, ButtonIconFollowsItsOwnRule)
{
    for (bool iconScales : {true, false})
    {
        SCOPED_TRACE(iconScales);
        CLayoutForm form(true);
        CNoButtonClicks clicks;
        CWidgetButton button(&clicks, false, false);
        button.setResizeParams(CResizeParams(2, 2, 2, 2));
        button.m_iconImages.loadImage(CImage(16, 16, 0xff00ff00u), 1, 1);
        button.m_iconSize = CSize(16, 16);
        button.m_iconReferencePosition = placed(4, 6, 16, 16);
        button.m_iconPosition = button.m_iconReferencePosition;
        button.m_iconAltResizeRule = iconScales ? CResizeParams(2, 2, 2, 2) : CResizeParams(1, 1, 1, 1);
        button.create(&form, placed(100, 100, 80, 30), "Fold", CFont(), 0, 7, nullptr, nullptr);
        form.resizeControls(CSize(800, 600), CSize(1200, 900));
        EXPECT_EQ(button.position(), placed(150, 150, 120, 45));
        EXPECT_EQ(button.m_iconImages.cellWidth(), iconScales ? 24 : 16);
        EXPECT_EQ(button.m_iconImages.imageAt(0, 0).height(), iconScales ? 24 : 16);
        EXPECT_EQ(button.m_iconPosition, iconScales ? placed(6, 9, 24, 24) : placed(4, 6, 16, 16));
    }
}

TEST(FormResize, ShiftControlsWorksFromReferencePositions)
{
    CLayoutForm form(false);
    CWidgetStatic label;
    label.create(&form, placed(10, 50, 100, 20), "Chat", CFont(), 0, 1);
    label.setGeometry(placed(30, 80, 100, 20));
    form.shiftControls(-22);
    EXPECT_EQ(label.position(), placed(10, 28, 100, 20));
    EXPECT_EQ(label.referencePosition(), placed(10, 28, 100, 20));
}

TEST(FormResize, MenuBarHeightChangeKeepsControlsBelowIt)
{
    struct MenuCase
    {
        const char* name;
        bool background;
        int newHeight;
        int labelY;
        int clientHeight;
    };
    for (const MenuCase& c : {MenuCase{"grows", true, 22, 72, 300}, MenuCase{"unchanged", true, 0, 50, 250},
                              MenuCase{"no background image", false, 22, 50, 250}})
    {
        SCOPED_TRACE(c.name);
        CLayoutForm form(false);
        if (c.background)
            form.setBackgroundImage(CImage(400, 300, 0xff202020u));
        form.setClientSize(400, 250);
        CWidgetStatic label;
        label.create(&form, placed(10, 50, 100, 20), "Lobby", CFont(), 0, 1);
        form.menuBarSizeChanged(nullptr, CSize(400, 0), CSize(400, c.newHeight));
        EXPECT_EQ(label.position().y, c.labelY);
        EXPECT_EQ(form.getClientRect().height, c.clientHeight);
    }
}

class CTenRows : public ITouchedListViewEvents
{
public:
    int listViewCellsCount(ITouchedListView*) override { return 10; }
    CStringUtf8 listViewCellDescName(ITouchedListView*, int row, int) override
    {
        return row == 0 ? CStringUtf8("title") : CStringUtf8("row");
    }
    void listViewEndUpdate(ITouchedListView*) override { ++rebuilds; }
    int rebuilds = 0;
};

TEST(FormResize, TouchedListLayoutsScaleFromTheirLoadedGeometry)
{
    const CResizeParams scales(2, 2, 2, 2);
    CLayoutForm form(true);
    form.setWindowVisible(true);
    CTenRows owner;
    CWidgetTouchedListView list(&owner, false);
    list.setResizeParams(scales);
    for (const char* name : {"title", "row"})
    {
        CTouchedListCellDesc& desc = list.cellDesc(name);
        desc.size = CSize(200, 20);
        desc.resizeParams = scales;
        desc.resizeParamsAlt = scales;
        CTouchedListSubCellDesc& text = *desc.findSubCellDesc("leftText");
        text.pos = CPosition(8, 4, 40, 12);
        text.resizeParamsAlt = scales;
        text.font = designFont(10, true);
        desc.saveDesignGeometry();
    }
    CTouchedListHeaderCellDesc& header = list.headerCellDesc(CStringUtf8());
    header.size = CSize(200, 24);
    header.resizeParamsAlt = scales;
    header.saveDesignGeometry();
    list.create(&form, placed(40, 40, 200, 100), CFont(), 0, 3);
    form.resizeControls(CSize(800, 600), CSize(1000, 750));
    QApplication::processEvents();

    EXPECT_EQ(list.position(), placed(50, 50, 250, 125));
    for (const char* name : {"title", "row"})
    {
        SCOPED_TRACE(name);
        const CTouchedListCellDesc& desc = list.cellDesc(name);
        EXPECT_EQ(desc.size, CSize(250, 25));
        const CTouchedListSubCellDesc& text = *desc.findSubCellDesc("leftText");
        EXPECT_EQ(CPosition(text.pos.x, text.pos.y, text.pos.width, text.pos.height),
                  CPosition(10, 5, 50, 15));
        EXPECT_DOUBLE_EQ(text.font.pointSize(), 12.5);
    }
    EXPECT_EQ(list.headerCellDesc(CStringUtf8()).size, CSize(250, 30));
    // The view took the new line heights with its new size.
    const auto& lines = list.graphicsView()->lines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[9].top, 225);
}

} // namespace
} // namespace Zavez::scl
