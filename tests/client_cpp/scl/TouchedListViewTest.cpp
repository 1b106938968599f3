// The touched list view: its layouts, and the Widgets control over a real
// graphics view offscreen (and over a recording stand-in for the hosted
// Quick list, whose widget the Quick back-end supplies), fed by a recording
// owner.

#include "ControlsFixture.h"

#include "scl/ui/TouchedListView.h"
#include "scl/ui/widgets/QtTouchedListView.h"
#include "scl/ui/widgets/WidgetTouchedListView.h"

#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QPointer>
#include <QSignalSpy>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using hol::base::CStringUtf8;
using namespace Zavez::scl;
using scltest::CParentFixture;

namespace
{

class COwner : public ITouchedListViewEvents
{
public:
    int listViewCellsCount(ITouchedListView*) override
    {
        ++calls["count"];
        return cells;
    }
    int listViewColumnsCount(ITouchedListView*) override
    {
        ++calls["columns"];
        return columns;
    }
    CStringUtf8 listViewCellDescName(ITouchedListView*, int row, int) override
    {
        ++calls["name"];
        return row % 2 == 1 ? oddName : CStringUtf8();
    }
    void listViewCellData(ITouchedListView*, int row, int col, bool, CTouchedListViewCellData& data) override
    {
        ++calls["data"];
        askedRows.insert(row);
        if (row == 0 && col == 0 && firstCellColor != 0)
            data.color = firstCellColor;
    }
    void listViewCellSelected(ITouchedListView*, int row, int col) override
    {
        selections.emplace_back(row, col);
    }
    void listViewCellClicked(ITouchedListView*, int row, int col, const CPoint&) override
    {
        clicks.emplace_back(row, col);
    }
    void listViewBeginUpdate(ITouchedListView*) override { ++calls["begin"]; }
    void listViewEndUpdate(ITouchedListView*) override { ++calls["end"]; }

    int cells = 0;
    int columns = 1;
    CStringUtf8 oddName;
    uint32_t firstCellColor = 0;
    std::map<std::string, int> calls;
    std::set<int> askedRows;
    std::vector<std::pair<int, int>> selections;
    std::vector<std::pair<int, int>> clicks;
};

// The hosted Quick list as far as the Widgets list forwards to it.
class CRecordingHost : public QWidget, public IQuickListHost
{
public:
    CRecordingHost(QWidget* parent, bool loaded) : QWidget(parent), m_loaded(loaded) {}

    QWidget* hostWidget() override { return this; }
    QObject* listObject() override { return m_loaded ? &list : nullptr; }
    int selectedIndex() const override { return selected; }
    void setSelectedIndex(int index) override { log.push_back("select " + std::to_string(index)); }
    void clearSelection() override { log.push_back("clear"); }
    void clearSelectionAnimated(int post) override { log.push_back("animated " + std::to_string(post)); }
    void clearSelectionDelayed() override { log.push_back("delayed"); }
    void scrollToTop() override { log.push_back("top"); }
    void refreshItems(int row) override { log.push_back("refresh " + std::to_string(row)); }
    void updateBackgroundImage() override { log.push_back("background"); }
    void clearBackgroundImage() override { log.push_back("no background"); }
    void repaint() override { log.push_back("repaint"); }

    QObject list;
    int selected = 7;
    std::vector<std::string> log;

private:
    bool m_loaded;
};

IQuickListHost* makeLoadedHost(CWidgetTouchedListView*, QWidget* parent)
{
    return new CRecordingHost(parent, true);
}

IQuickListHost* makeBrokenHost(CWidgetTouchedListView*, QWidget* parent)
{
    return new CRecordingHost(parent, false);
}

class CTouchedListTest : public CParentFixture
{
protected:
    void TearDown() override
    {
        setQuickListHostMaker(nullptr);
        CParentFixture::TearDown();
    }

    // A list of 20-pixel rows made under the shown parent.
    void createList(CWidgetTouchedListView& list, const CPosition& pos = CPosition(10, 10, 200, 100))
    {
        list.cellDesc(CStringUtf8()).size = CSize(200, 20);
        list.create(m_parent.get(), pos, textFont(), 0, 31);
    }

    COwner m_owner;
};

TEST(CTouchedListLayouts, CreatingLookupNamesTheDefaultOnceThenAppendsFreshLayouts)
{
    COwner owner;
    CWidgetTouchedListView list(&owner, false);
    EXPECT_EQ(list.cellDescNames(), std::vector<CStringUtf8>{CStringUtf8()});
    EXPECT_TRUE(list.hasCellDesc(CStringUtf8()));
    EXPECT_EQ(list.cellDesc(CStringUtf8()).subCells.size(), 6u);
    EXPECT_EQ(list.headerCellDesc(CStringUtf8()).subCells.size(), 4u);

    CTouchedListCellDesc& game = list.cellDesc("game");
    game.size = CSize(120, 44);
    game.subCells.pop_back();
    EXPECT_EQ(list.cellDescNames(), std::vector<CStringUtf8>{"game"});
    EXPECT_EQ(&list.cellDesc(CStringUtf8()), &list.m_cellDesc.front());

    const CTouchedListCellDesc& tour = list.cellDesc("tour");
    EXPECT_EQ(list.cellDescNames(), (std::vector<CStringUtf8>{"game", "tour"}));
    EXPECT_EQ(tour.size, CSize(0, 0));
    EXPECT_EQ(tour.subCells.size(), 6u);
    EXPECT_EQ(tour.subCells[5].name, CStringUtf8("rightSubText"));
    EXPECT_EQ(tour.controlCenter, CPoint(-666, -666));

    const ITouchedListView& constant = list;
    EXPECT_EQ(&constant.cellDesc("missing"), &list.m_cellDesc.front());
    EXPECT_EQ(list.m_cellDesc.size(), 2u);
    EXPECT_FALSE(list.hasCellDesc("missing"));

    list.headerCellDesc("head");
    list.headerCellDesc("other");
    EXPECT_EQ(list.headerCellDescNames(), (std::vector<CStringUtf8>{"head", "other"}));
    EXPECT_EQ(list.headerCellDesc("other").subCells.size(), 4u);
}

TEST(CTouchedListLayouts, SubCellsAreReplacedByNameAndNamelessOnesIgnored)
{
    CTouchedListCellDesc desc("row");
    CTouchedListSubCellDesc text("leftText");
    text.text = "Hold'em";
    desc.setSubCellDesc(text);
    desc.setSubCellDesc(CTouchedListSubCellDesc());
    CTouchedListSubCellDesc badge("badge");
    desc.setSubCellDesc(badge);
    ASSERT_EQ(desc.subCells.size(), 7u);
    EXPECT_EQ(desc.findSubCellDesc("leftText")->text, CStringUtf8("Hold'em"));
    EXPECT_EQ(desc.subCells[6].name, CStringUtf8("badge"));
    EXPECT_EQ(desc.findSubCellDesc("nothing"), nullptr);

    CTouchedListViewCellData data;
    EXPECT_TRUE(data.image.isNull());
    EXPECT_EQ(data.control, nullptr);
    ASSERT_NE(data.findSubCell("rightText"), nullptr);
    EXPECT_EQ(CTouchedListViewHeaderCellData().subCells.front().name, CStringUtf8("text"));
}

TEST(CTouchedListLayouts, RescalingScalesSizesPositionsAndFontsFromTheLoadedValues)
{
    const CResizeParams scale(2, 2, 2, 2);
    CTouchedListCellDesc desc("row");
    desc.size = CSize(100, 40);
    desc.resizeParams = scale;
    desc.controlCenter = CPoint(40, 20);
    CTouchedListSubCellDesc& text = *desc.findSubCellDesc("leftText");
    text.pos = CPosition(8, 4, 40, 16);
    text.resizeParams = scale;
    text.font.setPointSize(8);
    text.font.setDesignPointSize(8);
    text.font.setResize(scale);
    desc.saveDesignGeometry();

    CResizer resizer(CSize(800, 600), CSize(1000, 750));
    desc.rescale(resizer, false);
    EXPECT_EQ(desc.size, CSize(125, 50));
    EXPECT_EQ(desc.controlCenter, CPoint(50, 25));
    EXPECT_EQ(CPosition(text.pos.x, text.pos.y, text.pos.width, text.pos.height), CPosition(10, 5, 50, 20));
    EXPECT_DOUBLE_EQ(text.font.pointSize(), 10.0);

    // Again from the loaded values, not from the scaled ones.
    desc.rescale(resizer, false);
    EXPECT_EQ(desc.size, CSize(125, 50));

    // The alternative rule of this layout keeps its size; a centre that was
    // never given stays unset.
    CTouchedListCellDesc plain("plain");
    plain.size = CSize(100, 40);
    plain.resizeParams = scale;
    plain.saveDesignGeometry();
    plain.rescale(resizer, true);
    EXPECT_EQ(plain.size, CSize(100, 40));
    EXPECT_EQ(plain.controlCenter, CPoint(-666, -666));

    CTouchedListHeaderCellDesc header("head");
    header.size = CSize(80, 24);
    header.resizeParams = scale;
    header.saveDesignGeometry();
    header.rescale(resizer, false);
    EXPECT_EQ(header.size, CSize(100, 30));
}

TEST(CTouchedListLayouts, FactoryMakesTheWidgetsListForKindZeroOnly)
{
    COwner owner;
    std::unique_ptr<ITouchedListView> widgets(
        ITouchedListView::createInstance(WindowingSubsystem::wsWidgets, &owner, false));
    EXPECT_NE(dynamic_cast<CWidgetTouchedListView*>(widgets.get()), nullptr);
    EXPECT_EQ(ITouchedListView::createInstance(static_cast<WindowingSubsystem>(2), &owner, false), nullptr);
}

TEST_F(CTouchedListTest, CreatingWithoutAnOwnerStops)
{
    CWidgetTouchedListView list(nullptr, false);
    EXPECT_DEATH(createList(list), "create: Assertion \"m_eventProcessor != nullptr\"");
}

TEST_F(CTouchedListTest, WithoutAQtObjectRefreshAndSettersOnlyStore)
{
    CWidgetTouchedListView list(&m_owner, false);
    static_cast<ITouchedListView&>(list).refresh();
    list.refresh();
    list.refreshFromRow(3);
    list.setBackgroundCell(1, 0);
    list.unloadImages();
    list.reloadImages();
    EXPECT_EQ(list.m_bkgndCol, 1);
    list.scrollToTop();
    list.setSystemScrollBars(true);
    list.setHorizontal(true);
    EXPECT_TRUE(list.m_systemScrollBars);
    EXPECT_TRUE(list.m_horizontal);
    EXPECT_TRUE(m_owner.calls.empty());
}

TEST_F(CTouchedListTest, OnlyVisibleCellsAreAskedForTheirContent)
{
    m_owner.cells = 1000;
    CWidgetTouchedListView list(&m_owner, false);
    createList(list);
    m_owner.calls.clear();
    m_owner.askedRows.clear();
    list.graphicsView()->grab();
    EXPECT_EQ(m_owner.calls.count("count"), 0u);
    ASSERT_FALSE(m_owner.askedRows.empty());
    // 100 pixels of 20-pixel rows.
    EXPECT_LE(*m_owner.askedRows.rbegin(), 5);
    EXPECT_LE(m_owner.askedRows.size(), 6u);
}

TEST_F(CTouchedListTest, LinesFollowColumnsAndLayoutHeights)
{
    struct SCase
    {
        int cells;
        int columns;
        size_t lines;
    };
    const SCase cases[] = {{5, 2, 3}, {5, 0, 5}, {5, -3, 5}, {0, 4, 0}, {4, 4, 1}};
    for (const SCase& c : cases)
    {
        COwner owner;
        owner.cells = c.cells;
        owner.columns = c.columns;
        CWidgetTouchedListView list(&owner, false);
        createList(list);
        SCOPED_TRACE(std::to_string(c.cells) + " cells in " + std::to_string(c.columns));
        QtTouchedListView* view = list.graphicsView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->lines().size(), c.lines);
        // An empty list has one column whatever the owner says.
        EXPECT_EQ(view->columnCount(), c.cells < 1 ? 1 : std::max(1, c.columns));
        EXPECT_EQ(owner.calls["begin"], owner.calls["end"]);
    }

    // An odd line's unknown layout name appends a 0 × 0 layout: a flat line.
    m_owner.cells = 3;
    m_owner.oddName = "wide";
    CWidgetTouchedListView list(&m_owner, false);
    list.cellDesc("first");
    createList(list);
    const auto& lines = list.graphicsView()->lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].height, 0);
    EXPECT_EQ(lines[2].top, 20);
    EXPECT_TRUE(list.hasCellDesc("wide"));
}

TEST_F(CTouchedListTest, SelectionIsSilentClearsReportAndThePostIndexIsUsedOnce)
{
    m_owner.cells = 6;
    CWidgetTouchedListView list(&m_owner, false);
    createList(list);
    QtTouchedListView* view = list.graphicsView();

    list.setSelectedIndex(2);
    EXPECT_EQ(list.selectedIndex(), 2);
    EXPECT_TRUE(view->isCellSelected(2));
    EXPECT_TRUE(m_owner.selections.empty());

    list.clearSelection();
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_FALSE(view->isCellSelected(2));
    EXPECT_EQ(m_owner.selections, (std::vector<std::pair<int, int>>{{-1, -1}}));

    m_owner.selections.clear();
    list.setSelectedIndex(1);
    list.clearSelectionAnimated(3);
    EXPECT_TRUE(view->isCellSelected(1));
    QTRY_VERIFY_WITH_TIMEOUT(view->isCellSelected(3), 2000);
    EXPECT_FALSE(view->isCellSelected(1));
    EXPECT_EQ(list.selectedIndex(), 3);
    EXPECT_TRUE(m_owner.selections.empty());
    EXPECT_DOUBLE_EQ(view->cellItem(1)->selectionOpacity(), 1.0);

    // Later clears clear: the post index is forgotten once used.
    list.clearSelection();
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_FALSE(view->isCellSelected(3));
    EXPECT_EQ(m_owner.selections, (std::vector<std::pair<int, int>>{{-1, -1}}));

    // With nothing selected the animated clear selects at once.
    list.clearSelectionAnimatedTo(4);
    EXPECT_EQ(list.selectedIndex(), 4);
}

TEST_F(CTouchedListTest, DelayedClearLandsAfterHalfASecond)
{
    m_owner.cells = 4;
    CWidgetTouchedListView list(&m_owner, false);
    createList(list);
    list.setSelectedIndex(1);
    QElapsedTimer clock;
    clock.start();
    list.clearSelectionDelayed();
    // The index goes at once; the cell's highlight half a second later.
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_TRUE(list.graphicsView()->isCellSelected(1));
    QTRY_VERIFY_WITH_TIMEOUT(!list.graphicsView()->isCellSelected(1), 3000);
    EXPECT_GE(clock.elapsed(), 450);
    EXPECT_EQ(m_owner.selections, (std::vector<std::pair<int, int>>{{-1, -1}}));
}

TEST_F(CTouchedListTest, ClickSelectsAndReportsOnTheGraphicsView)
{
    m_owner.cells = 4;
    m_owner.columns = 2;
    CWidgetTouchedListView list(&m_owner, false);
    createList(list);
    // Window activation sets the scroller up.
    list.graphicsView()->listObject()->setupScroller();
    QWidget* viewport = list.graphicsView()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(150, 25));
    QTRY_COMPARE_WITH_TIMEOUT(m_owner.clicks.size(), 1u, 1000);
    EXPECT_EQ(m_owner.selections, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(m_owner.clicks, (std::vector<std::pair<int, int>>{{1, 1}}));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(150, 25));
    QTRY_COMPARE_WITH_TIMEOUT(m_owner.clicks.size(), 2u, 1000);
    EXPECT_EQ(m_owner.selections.size(), 1u);
}

TEST_F(CTouchedListTest, SettersRebuildOnlyOnAChange)
{
    m_owner.cells = 3;
    CWidgetTouchedListView list(&m_owner, false);
    createList(list);
    const int rebuilds = m_owner.calls["begin"];
    list.setSystemScrollBars(false);
    list.setHorizontal(false);
    list.setUsePullToRefresh(true);
    list.setOrientation(1);
    EXPECT_EQ(m_owner.calls["begin"], rebuilds);
    EXPECT_TRUE(list.m_usePullToRefresh);
    EXPECT_EQ(list.m_orientation, 1);
    list.setSystemScrollBars(true);
    EXPECT_EQ(m_owner.calls["begin"], rebuilds + 1);
    list.setHorizontal(true);
    EXPECT_EQ(m_owner.calls["begin"], rebuilds + 2);
    // The owner's "my data changed"; the window's own refresh only repaints.
    static_cast<ITouchedListView&>(list).refresh();
    EXPECT_EQ(m_owner.calls["begin"], rebuilds + 3);
    list.refresh();
    EXPECT_EQ(m_owner.calls["begin"], rebuilds + 3);
}

TEST_F(CTouchedListTest, TheViewSwitchReCreatesInPlaceAndForwardsToTheHostedList)
{
    setQuickListHostMaker(&makeLoadedHost);
    m_owner.cells = 3;
    CWidgetTouchedListView list(&m_owner, false);
    createList(list, CPosition(12, 14, 180, 90));
    QObject* graphics = list.qObject();
    list.setUseQuickView(false);
    EXPECT_EQ(list.qObject(), graphics);

    list.setWindowVisible(false);
    list.setUseQuickView(true);
    ASSERT_TRUE(list.isWindow());
    auto* host = dynamic_cast<CRecordingHost*>(list.quickHost());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(list.graphicsView(), nullptr);
    EXPECT_EQ(host->geometry(), QRect(12, 14, 180, 90));
    EXPECT_EQ(list.dlgCtrlId(), 31);
    // The style word shows it again: an explicit hide is not kept.
    EXPECT_FALSE(list.isHidden());

    EXPECT_EQ(list.selectedIndex(), 7);
    host->log.clear();
    list.setSelectedIndex(2);
    list.clearSelection();
    list.clearSelectionAnimated(1);
    list.clearSelectionAnimatedTo(-1);
    list.clearSelectionDelayed();
    list.scrollToTop();
    list.refreshFromRow(4);
    list.reloadBackgroundImage();
    list.unloadBackgroundImage();
    list.updateBackground();
    list.setUsePullToRefresh(true);
    EXPECT_TRUE(host->list.property("usePullToRefresh").toBool());
    EXPECT_EQ(host->log, (std::vector<std::string>{"select 2", "clear", "animated 1", "animated -1",
                                                   "delayed", "top", "refresh 4", "background",
                                                   "no background", "background", "refresh -1"}));

    list.setUseQuickView(false);
    ASSERT_NE(list.graphicsView(), nullptr);
    EXPECT_EQ(list.graphicsView()->geometry(), QRect(12, 14, 180, 90));
}

TEST_F(CTouchedListTest, AQuickViewThatDoesNotComeUpLeavesNoQtObject)
{
    m_owner.cells = 3;
    CWidgetTouchedListView list(&m_owner, false);
    list.setUseQuickView(true);
    createList(list);
    EXPECT_FALSE(list.isWindow());

    setQuickListHostMaker(&makeBrokenHost);
    createList(list);
    EXPECT_FALSE(list.isWindow());
    EXPECT_TRUE(m_widget->findChildren<CRecordingHost*>().isEmpty());
    list.scrollToTop();
    list.refresh();
    list.invalidate();
}

TEST_F(CTouchedListTest, TheBackgroundPictureFollowsTheChosenCellAndTheImages)
{
    QImage strip(20, 10, QImage::Format_ARGB32);
    strip.fill(Qt::red);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            strip.setPixelColor(x, y, Qt::blue);
    CImage image;
    image.setPixmap(QPixmap::fromImage(strip));
    CWidgetTouchedListView list(&m_owner, false);
    list.m_images.loadImage(image, 2, 1);
    list.create(m_parent.get(), CPosition(0, 0, 0, 0), textFont(), 0, 3);
    // The natural size is the background cell's.
    EXPECT_EQ(list.graphicsView()->size(), QSize(10, 10));
    QGraphicsPixmapItem* background = list.graphicsView()->backgroundItem();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));

    list.setBackgroundCell(1, 0);
    EXPECT_EQ(list.graphicsView()->backgroundItem()->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
    list.unloadImages();
    EXPECT_EQ(list.graphicsView()->backgroundItem(), nullptr);
    list.reloadImages();
    ASSERT_NE(list.graphicsView()->backgroundItem(), nullptr);

    // A cell the images do not have shows nothing and sizes by the position.
    list.setBackgroundCell(4, 2);
    EXPECT_TRUE(list.graphicsView()->backgroundItem()->pixmap().isNull());
    EXPECT_EQ(list.backgroundCell(), nullptr);
}

TEST_F(CTouchedListTest, CellsShowTheirColoursAndTheSelection)
{
    m_owner.cells = 4;
    m_owner.firstCellColor = 0xff0000ffu; // red
    CWidgetTouchedListView list(&m_owner, false);
    CTouchedListCellDesc& desc = list.cellDesc(CStringUtf8());
    desc.bkgndColor = 0xff00ff00u;    // green
    desc.selBkgndColor = 0xffff0000u; // blue
    desc.findSubCellDesc("leftText")->text = "Table";
    createList(list);
    list.setSelectedIndex(2);
    QtTouchedListView* view = list.graphicsView();
    EXPECT_EQ(scltest::grabbedColor(view, 190, 10), QColor(Qt::red));
    EXPECT_EQ(scltest::grabbedColor(view, 190, 30), QColor(Qt::green));
    EXPECT_EQ(scltest::grabbedColor(view, 190, 50), QColor(Qt::blue));
    if (const QByteArray dir = qgetenv("ZAVEZ_GRAB_DIR"); !dir.isEmpty())
        view->grab().save(QString::fromLocal8Bit(dir) + "/zavez_touched_list.png");
}

} // namespace
