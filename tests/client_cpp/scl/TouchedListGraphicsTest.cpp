// The graphics view of the Widgets touched list as a user meets it: real
// views offscreen over an owner that records what it is asked, skin layouts
// with generated pictures, and mouse, wheel and long-press input through
// the real scroller.

#include "ControlsFixture.h"

#include "scl/ui/TouchedListView.h"
#include "scl/ui/widgets/QtTouchedListView.h"
#include "scl/ui/widgets/WidgetTouchedListView.h"

#include <QGestureEvent>
#include <QGraphicsProxyWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

using hol::base::CStringUtf8;
using namespace Zavez::scl;
using scltest::CParentFixture;

namespace
{

class CGraphicsListOwner : public ITouchedListViewEvents
{
public:
    int listViewCellsCount(ITouchedListView*) override { return cells; }
    int listViewColumnsCount(ITouchedListView*) override { return columns; }
    CStringUtf8 listViewCellDescName(ITouchedListView*, int row, int col) override
    {
        return cellName ? cellName(row, col) : CStringUtf8();
    }
    void listViewCellData(ITouchedListView*, int row, int col, bool selected,
                          CTouchedListViewCellData& data) override
    {
        ++dataCalls;
        if (cellData)
            cellData(row, col, selected, data);
    }
    void listViewCellSelected(ITouchedListView*, int row, int col) override
    {
        selections.emplace_back(row, col);
    }
    void listViewCellClicked(ITouchedListView*, int row, int col, const CPoint& pos) override
    {
        clicks.push_back({row, col, pos.x, pos.y});
    }
    bool listViewCellTapAndHold(ITouchedListView*, int row, int col, const CPoint&) override
    {
        holds.emplace_back(row, col);
        return holdAnswer;
    }
    bool listViewHasHeader(ITouchedListView*) override { return header; }

    int cells = 0;
    int columns = 1;
    bool header = false;
    bool holdAnswer = false;
    int dataCalls = 0;
    std::function<CStringUtf8(int, int)> cellName;
    std::function<void(int, int, bool, CTouchedListViewCellData&)> cellData;
    std::vector<std::pair<int, int>> selections;
    std::vector<std::vector<int>> clicks;
    std::vector<std::pair<int, int>> holds;
};

// A grid of cols × rows cells of width × height, each of its own colour.
CImageMatrix imageGrid(int width, int height, const std::vector<std::vector<QColor>>& colorsByRow)
{
    const int rows = static_cast<int>(colorsByRow.size());
    const int cols = static_cast<int>(colorsByRow.front().size());
    QPixmap pixmap(width * cols, height * rows);
    QPainter painter(&pixmap);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            painter.fillRect(c * width, r * height, width, height,
                             colorsByRow[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    painter.end();
    CImage image;
    image.setPixmap(pixmap);
    CImageMatrix grid;
    grid.loadImage(image, static_cast<unsigned>(cols), static_cast<unsigned>(rows));
    return grid;
}

class CTouchedGraphicsTest : public CParentFixture
{
protected:
    // A list of 40-pixel rows, 200 wide, under the shown parent, with its
    // scroller set up as on window activation.
    void makeList(CWidgetTouchedListView& list, const CPosition& pos = CPosition(0, 0, 200, 200),
                  int cellWidth = 200, int cellHeight = 40)
    {
        list.cellDesc(CStringUtf8()).size = CSize(cellWidth, cellHeight);
        list.headerCellDesc(CStringUtf8()).size = CSize(cellWidth, 30);
        list.create(m_parent.get(), pos, textFont(), 0, 5);
        QApplication::processEvents();
        view(list)->listObject()->setupScroller();
    }

    static QtTouchedListView* view(CWidgetTouchedListView& list) { return list.graphicsView(); }

    static QPointF contentPos(CWidgetTouchedListView& list) { return view(list)->contentItem()->pos(); }

    static std::vector<int> cellIndexes(CWidgetTouchedListView& list)
    {
        std::vector<int> indexes;
        for (QtTouchedListViewCell* cell : view(list)->listObject()->sortedCells())
            indexes.push_back(cell->index());
        return indexes;
    }

    // Press, optionally wait and move along y, release, then let the
    // scroller come to rest.
    static void touch(QWidget* viewport, QPoint at, int holdMs, int dragY = 0)
    {
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
        if (dragY != 0)
        {
            // At a finger's pace: the scroller moves the content on its frame timer.
            for (int step = 1; step <= 3; ++step)
            {
                QTest::qWait(40);
                // With the button held, as QTest's own move does not say.
                const QPoint to = at + QPoint(0, dragY * step / 3);
                QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton,
                                 Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(viewport, &move);
            }
        }
        if (dragY != 0)
            QTest::qWait(60);
        if (holdMs > 0)
            QTest::qWait(holdMs);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at + QPoint(0, dragY));
        QTest::qWait(50);
    }

    static void wheel(QWidget* viewport, QPoint at, int delta)
    {
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    }

    CGraphicsListOwner m_owner;
};

// ---------------------------------------------------------------- geometry

TEST_F(CTouchedGraphicsTest, RowsColumnsAndContentFollowTheCountsAndLayouts)
{
    struct SCase
    {
        int cells;
        int columns;
        int wantColumns;
        size_t rows;
    };
    for (const SCase& c : {SCase{0, 3, 1, 0}, SCase{5, 2, 2, 3}, SCase{4, 0, 1, 4}, SCase{-2, 2, 1, 0}})
    {
        SCOPED_TRACE(std::to_string(c.cells) + " cells, " + std::to_string(c.columns) + " columns");
        CGraphicsListOwner owner;
        owner.cells = c.cells;
        owner.columns = c.columns;
        CWidgetTouchedListView list(&owner, false);
        list.cellDesc(CStringUtf8()).size = CSize(100, 40);
        list.create(m_parent.get(), CPosition(0, 0, 200, 200), textFont(), 0, 5);
        QtTouchedListView* v = view(list);
        EXPECT_EQ(v->columnCount(), c.wantColumns);
        EXPECT_EQ(v->lines().size(), c.rows);
        EXPECT_EQ(v->contentHeight(), static_cast<int>(c.rows) * 40);
        EXPECT_EQ(static_cast<int>(v->listObject()->sortedCells().size()), std::max(0, c.cells));
    }

    // The third of three rows of two columns holds one cell, at column 0.
    m_owner.cells = 5;
    m_owner.columns = 2;
    CWidgetTouchedListView list(&m_owner, false);
    makeList(list, CPosition(0, 0, 200, 200), 100);
    QtTouchedListViewCell* last = view(list)->cellItem(4);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->pos(), QPointF(0, 80));
    EXPECT_EQ(view(list)->cellItem(3)->pos(), QPointF(100, 40));
}

TEST_F(CTouchedGraphicsTest, AHeaderMovesTheListDownAndGrowsTheSystemRange)
{
    m_owner.cells = 10;
    m_owner.header = true;
    CWidgetTouchedListView list(&m_owner, false);
    makeList(list);
    QtTouchedListView* v = view(list);
    EXPECT_EQ(v->headerHeight(), 30);
    EXPECT_EQ(v->listObject()->pos(), QPointF(0, 30));
    ASSERT_NE(v->verticalBar(), nullptr);
    EXPECT_EQ(v->verticalBar()->pos(), QPointF(200 - 7, 30));
    EXPECT_EQ(v->verticalBar()->boundingRect(), QRectF(0, 0, 7, 170));
    ASSERT_EQ(v->headerCells().size(), 1u);
    EXPECT_EQ(v->headerCells().front()->pos(), QPointF(0, 0));

    CGraphicsListOwner systemOwner;
    systemOwner.cells = 10;
    CWidgetTouchedListView system(&systemOwner, true);
    makeList(system);
    EXPECT_EQ(view(system)->verticalBar(), nullptr);
    EXPECT_EQ(view(system)->verticalScrollBar()->maximum(), 400 - 200);
    systemOwner.header = true;
    static_cast<ITouchedListView&>(system).refresh();
    QApplication::processEvents();
    EXPECT_EQ(view(system)->verticalScrollBar()->maximum(), 400 - 200 + 30);
    EXPECT_EQ(view(system)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // The platform bar moves the content through the list object.
    view(system)->verticalScrollBar()->setValue(50);
    EXPECT_EQ(contentPos(system).y(), -50);
}

TEST_F(CTouchedGraphicsTest, ColumnsShareTheWidthOrStretchAHorizontalList)
{
    // Horizontal with system bars: the content is as wide as all columns.
    m_owner.cells = 2;
    m_owner.columns = 2;
    CWidgetTouchedListView horizontal(&m_owner, true);
    horizontal.m_horizontal = true;
    makeList(horizontal, CPosition(0, 0, 300, 100), 200);
    EXPECT_EQ(view(horizontal)->contentWidth(), 400);
    EXPECT_EQ(view(horizontal)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(view(horizontal)->cellItem(1)->pos().x(), 200);

    // Three columns of 200 in 500: squeezed to 166, 166 and the rest.
    CGraphicsListOwner owner;
    owner.cells = 3;
    owner.columns = 3;
    CWidgetTouchedListView squeezed(&owner, false);
    makeList(squeezed, CPosition(0, 0, 500, 100), 200);
    std::vector<int> widths;
    for (int i = 0; i < 3; ++i)
        widths.push_back(static_cast<int>(view(squeezed)->cellItem(i)->boundingRect().width()));
    EXPECT_EQ(widths, (std::vector<int>{166, 166, 168}));
}

TEST_F(CTouchedGraphicsTest, AnEmbeddedWindowIsCentredAndKeptAcrossRepaints)
{
    CWidgetWindow button(new QPushButton("On"), true);
    button.setGeometry(CPosition(0, 0, 40, 20));
    m_owner.cells = 2;
    m_owner.cellData = [&button](int row, int, bool, CTouchedListViewCellData& data)
    {
        if (row == 1)
            data.control = &button;
    };
    CWidgetTouchedListView list(&m_owner, false);
    makeList(list);
    QtTouchedListViewCell* cell = view(list)->cellItem(1);
    QPointer<QGraphicsProxyWidget> proxy = cell->embeddedProxy();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->widget(), button.qObject());
    // (−666, −666): the middle of the 200 × 40 cell.
    EXPECT_EQ(proxy->pos(), QPointF(100 - 20, 20 - 10));

    // The same window again keeps its proxy; the original size still
    // centres it after it was resized.
    static_cast<QWidget*>(button.qObject())->setFixedSize(60, 30);
    static_cast<ITouchedListView&>(list).refresh();
    EXPECT_EQ(cell->embeddedProxy(), proxy.data());
    cell->setEmbeddedWindow(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(proxy.isNull());
    EXPECT_EQ(static_cast<QWidget*>(button.qObject())->graphicsProxyWidget(), nullptr);
    cell->setEmbeddedWindow(&button);
    EXPECT_EQ(cell->embeddedProxy()->pos(), QPointF(100 - 20, 20 - 10));

    // A given centre places it there.
    list.cellDesc(CStringUtf8()).controlCenter = CPoint(150, 20);
    cell->setEmbeddedWindow(nullptr);
    cell->setEmbeddedWindow(&button);
    EXPECT_EQ(cell->embeddedProxy()->pos(), QPointF(150 - 20, 20 - 10));
    cell->setEmbeddedWindow(nullptr);
}

// ---------------------------------------------------------------- touch

TEST_F(CTouchedGraphicsTest, WindowActivationSetsTheScrollerUpAndAHiddenListLetsItGo)
{
    m_owner.cells = 10;
    CWidgetTouchedListView list(&m_owner, false);
    list.cellDesc(CStringUtf8()).size = CSize(200, 40);
    list.create(m_parent.get(), CPosition(0, 0, 200, 200), textFont(), 0, 5);
    QtTouchedListObject* object = view(list)->listObject();
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    QApplication::setActiveWindow(m_widget.get());
    QTRY_VERIFY_WITH_TIMEOUT(QScroller::hasScroller(object), 1000);

    // A shown list keeps its scroller: touches still click.
    object->releaseScroller();
    touch(view(list)->viewport(), QPoint(20, 20), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_owner.clicks.size(), size_t(1), 1000);

    // A hidden one lets it go: shown again without activation, a touch is no click.
    view(list)->hide();
    object->releaseScroller();
    view(list)->show();
    touch(view(list)->viewport(), QPoint(20, 20), 0);
    QTest::qWait(50);
    EXPECT_EQ(m_owner.clicks.size(), 1u);
}

TEST_F(CTouchedGraphicsTest, APressAndReleaseSelectsThenReportsWithTheCellPoint)
{
    m_owner.cells = 10;
    CWidgetTouchedListView list(&m_owner, false);
    makeList(list);
    QWidget* viewport = view(list)->viewport();

    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(30, 50));
    EXPECT_FALSE(view(list)->isCellSelected(1));
    QTRY_VERIFY_WITH_TIMEOUT(view(list)->isCellSelected(1), 1000);
    // The highlight clears the old selection, reported as none.
    EXPECT_EQ(m_owner.selections, (std::vector<std::pair<int, int>>{{-1, -1}}));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(30, 50));
    QTRY_COMPARE_WITH_TIMEOUT(m_owner.clicks.size(), size_t(1), 1000);
    EXPECT_EQ(m_owner.selections, (std::vector<std::pair<int, int>>{{-1, -1}, {1, 0}}));
    EXPECT_EQ(m_owner.clicks.front(), (std::vector<int>{1, 0, 30, 10}));
    EXPECT_EQ(list.selectedIndex(), 1);

    // The same cell again: clicked, not selected again.
    touch(viewport, QPoint(30, 50), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_owner.clicks.size(), size_t(2), 1000);
    EXPECT_EQ(m_owner.selections.size(), 2u);
}

TEST_F(CTouchedGraphicsTest, NothingClicksWhileACellMoves)
{
    m_owner.cells = 4;
    CWidgetTouchedListView list(&m_owner, false);
    makeList(list);
    QtTouchedListView* v = view(list);
    v->cellItem(3)->setAnimating(true);
    touch(v->viewport(), QPoint(50, 20), 0);
    QTest::qWait(50);
    EXPECT_TRUE(m_owner.clicks.empty());
    EXPECT_FALSE(v->isCellSelected(0));
    v->cellItem(3)->animationFinished();
    touch(v->viewport(), QPoint(50, 20), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_owner.clicks.size(), size_t(1), 1000);
}

TEST_F(CTouchedGraphicsTest, AReloadThatDeletesTheTouchedCellEndsTheTouchQuietly)
{
    m_owner.cells = 10;
    CWidgetTouchedListView list(&m_owner, false);
    makeList(list);
    QWidget* viewport = view(list)->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(20, 180));
    ASSERT_NE(view(list)->listObject()->touchedCell(), nullptr);
    m_owner.cells = 2;
    static_cast<ITouchedListView&>(list).refresh();
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(20, 180));
    QTest::qWait(250);
    EXPECT_TRUE(m_owner.clicks.empty());
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST_F(CTouchedGraphicsTest, ADragOfTenPixelsCancelsTheClickAndShowsTheBar)
{
    struct SCase
    {
        int drag;
        bool clicks;
    };
    for (const SCase& c : {SCase{9, true}, SCase{10, false}, SCase{-10, false}})
    {
        SCOPED_TRACE("drag " + std::to_string(c.drag));
        CGraphicsListOwner owner;
        owner.cells = 20;
        CWidgetTouchedListView list(&owner, false);
        makeList(list);
        QtTouchedListScrollBar* bar = view(list)->verticalBar();
        touch(view(list)->viewport(), QPoint(50, 100), 0, c.drag);
        // Shown by the drag, fading once the scroller came to rest.
        EXPECT_EQ(bar->barOpacity() > 0, !c.clicks);
        QTRY_COMPARE_WITH_TIMEOUT(owner.clicks.size(), c.clicks ? 1u : 0u, 1000);
        QTest::qWait(100);
        EXPECT_EQ(owner.clicks.size(), c.clicks ? 1u : 0u);
        if (!c.clicks)
        {
            EXPECT_EQ(list.selectedIndex(), -1);
            QTRY_COMPARE_WITH_TIMEOUT(bar->barOpacity(), 0.0, 2000);
        }
    }
}

TEST_F(CTouchedGraphicsTest, ALongPressTheFormTakesIsNoClick)
{
    m_owner.cells = 10;
    m_owner.holdAnswer = true;
    CWidgetTouchedListView list(&m_owner, false);
    makeList(list);
    QtTouchedListView* v = view(list);
    QWidget* viewport = v->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(40, 90));
    QTRY_VERIFY_WITH_TIMEOUT(v->isCellSelected(2), 1000);

    // The long press as the gesture framework hands it to the list object.
    QTapAndHoldGesture hold;
    hold.setPosition(viewport->mapToGlobal(QPoint(40, 90)));
    QGestureEvent event(QList<QGesture*>{&hold});
    EXPECT_TRUE(v->listObject()->event(&event));
    EXPECT_EQ(m_owner.holds, (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_EQ(v->listObject()->touchedCell(), nullptr);

    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(40, 90));
    QTest::qWait(100);
    EXPECT_TRUE(m_owner.clicks.empty());
    EXPECT_TRUE(v->isCellSelected(2));

    // Answered false, the touch goes on and becomes a click.
    m_owner.holdAnswer = false;
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(40, 130));
    QTest::qWait(20);
    hold.setPosition(viewport->mapToGlobal(QPoint(40, 130)));
    QGestureEvent again(QList<QGesture*>{&hold});
    v->listObject()->event(&again);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(40, 130));
    QTRY_COMPARE_WITH_TIMEOUT(m_owner.clicks.size(), size_t(1), 1000);
    EXPECT_EQ(m_owner.clicks.front()[0], 3);
}

TEST_F(CTouchedGraphicsTest, AnEmbeddedButtonTakesItsPressAndAHeaderTouchesNothing)
{
    CWidgetWindow button(new QPushButton("On"), true);
    button.setGeometry(CPosition(0, 0, 40, 20));
    QSignalSpy pressed(static_cast<QPushButton*>(button.qObject()), &QPushButton::pressed);
    m_owner.cells = 4;
    m_owner.header = true;
    m_owner.cellData = [&button](int row, int, bool, CTouchedListViewCellData& data)
    {
        if (row == 0)
            data.control = &button;
    };
    CWidgetTouchedListView list(&m_owner, false);
    makeList(list);
    QtTouchedListView* v = view(list);
    // Header 30, the button centred in row 0: (80, 40) to (120, 60).
    touch(v->viewport(), QPoint(100, 50), 0);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(v->listObject()->touchedCell(), nullptr);
    EXPECT_TRUE(m_owner.clicks.empty());

    touch(v->viewport(), QPoint(100, 10), 250);
    EXPECT_TRUE(m_owner.clicks.empty());
    EXPECT_TRUE(m_owner.selections.empty());
    EXPECT_EQ(list.selectedIndex(), -1);
}

// ---------------------------------------------------------------- wheel

TEST_F(CTouchedGraphicsTest, TheWheelStepsAQuarterAndStaysWithinTheContent)
{
    m_owner.cells = 20;
    CWidgetTouchedListView list(&m_owner, false);
    makeList(list);
    QWidget* viewport = view(list)->viewport();
    wheel(viewport, QPoint(50, 50), -3);
    EXPECT_EQ(contentPos(list).y(), -3);
    wheel(viewport, QPoint(50, 50), -120);
    EXPECT_EQ(contentPos(list).y(), -33);
    EXPECT_EQ(view(list)->verticalBar()->barOpacity(), 1.0);
    wheel(viewport, QPoint(50, 50), 120);
    wheel(viewport, QPoint(50, 50), 120);
    EXPECT_EQ(contentPos(list).y(), 0);
    for (int i = 0; i < 40; ++i)
        wheel(viewport, QPoint(50, 50), -120);
    EXPECT_EQ(contentPos(list).y(), 200 - 800);

    // A short list does not move.
    CGraphicsListOwner shortOwner;
    shortOwner.cells = 2;
    CWidgetTouchedListView shortList(&shortOwner, false);
    makeList(shortList);
    wheel(view(shortList)->viewport(), QPoint(50, 50), -120);
    EXPECT_EQ(contentPos(shortList), QPointF(0, 0));

    // Below a header the last row comes fully into view.
    CGraphicsListOwner headed;
    headed.cells = 10;
    headed.header = true;
    CWidgetTouchedListView headedList(&headed, false);
    makeList(headedList);
    for (int i = 0; i < 20; ++i)
        wheel(view(headedList)->viewport(), QPoint(50, 100), -120);
    EXPECT_EQ(contentPos(headedList).y(), 170 - 400);
}

// ---------------------------------------------------------------- selection

TEST_F(CTouchedGraphicsTest, AnAnimatedClearFadesEverySelectedCellAndSelectsThePostIndexOnce)
{
    m_owner.cells = 6;
    CWidgetTouchedListView list(&m_owner, false);
    list.cellDesc(CStringUtf8()).bkgndImages = imageGrid(200, 40, {{Qt::green}, {Qt::red}});
    makeList(list);
    QtTouchedListView* v = view(list);
    list.setSelectedIndex(1);
    v->cellItem(4)->setSelected(true);
    EXPECT_EQ(scltest::grabbedColor(v, 100, 60), QColor(Qt::red));

    list.clearSelectionAnimated(3);
    EXPECT_EQ(list.selectedIndex(), -1);
    QTest::qWait(150);
    EXPECT_LT(v->cellItem(1)->selectionOpacity(), 1.0);
    EXPECT_LT(v->cellItem(4)->selectionOpacity(), 1.0);
    QTRY_VERIFY_WITH_TIMEOUT(v->isCellSelected(3), 2000);
    EXPECT_FALSE(v->isCellSelected(1));
    EXPECT_FALSE(v->isCellSelected(4));
    EXPECT_EQ(list.selectedIndex(), 3);
    EXPECT_TRUE(m_owner.selections.empty());

    list.clearSelection();
    EXPECT_FALSE(v->isCellSelected(3));
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(m_owner.selections, (std::vector<std::pair<int, int>>{{-1, -1}}));

    // A faded cell selected again shows its overlay in full.
    list.setSelectedIndex(1);
    EXPECT_EQ(scltest::grabbedColor(v, 100, 60), QColor(Qt::red));
    EXPECT_EQ(scltest::grabbedColor(v, 100, 20), QColor(Qt::green));
}

// ---------------------------------------------------------------- reload

TEST_F(CTouchedGraphicsTest, APlainReloadReusesItemsInIndexOrderAndClampsTheScroll)
{
    m_owner.cells = 10;
    CWidgetTouchedListView list(&m_owner, false);
    makeList(list);
    QtTouchedListView* v = view(list);
    std::vector<QtTouchedListViewCell*> before = v->listObject()->sortedCells();
    m_owner.cells = 4;
    QPointer<QtTouchedListViewCell> gone = before[7];
    static_cast<ITouchedListView&>(list).refresh();
    EXPECT_TRUE(gone.isNull());
    std::vector<QtTouchedListViewCell*> after = v->listObject()->sortedCells();
    EXPECT_EQ(after, std::vector<QtTouchedListViewCell*>(before.begin(), before.begin() + 4));

    m_owner.cells = 0;
    list.refresh();
    static_cast<ITouchedListView&>(list).refresh();
    m_owner.cells = 3;
    static_cast<ITouchedListView&>(list).refresh();
    EXPECT_EQ(cellIndexes(list), (std::vector<int>{0, 1, 2}));

    // Rows of 100 (the last) after rows of 200: y −500 → 100 − 300.
    CGraphicsListOwner tall;
    tall.cells = 2;
    tall.cellName = [](int row, int) { return row == 0 ? CStringUtf8("tall") : CStringUtf8("short"); };
    CWidgetTouchedListView scrolled(&tall, false);
    scrolled.cellDesc("tall").size = CSize(400, 200);
    scrolled.cellDesc("short").size = CSize(200, 100);
    scrolled.create(m_parent.get(), CPosition(0, 0, 200, 200), textFont(), 0, 5);
    view(scrolled)->contentItem()->setPos(0, -500);
    static_cast<ITouchedListView&>(scrolled).refresh();
    EXPECT_EQ(contentPos(scrolled).y(), -200);

    // x −900 with content 400 wide: −100.
    view(scrolled)->contentItem()->setPos(-900, 0);
    static_cast<ITouchedListView&>(scrolled).refresh();
    EXPECT_EQ(contentPos(scrolled).x(), -100);
    // No cells: back to the start.
    view(scrolled)->contentItem()->setPos(-50, -50);
    tall.cells = 0;
    static_cast<ITouchedListView&>(scrolled).refresh();
    EXPECT_EQ(contentPos(scrolled), QPointF(0, 0));
}

TEST_F(CTouchedGraphicsTest, AnInsertAfterARowFadesNewCellsInAndSlidesTheRestDown)
{
    m_owner.cells = 5;
    CWidgetTouchedListView list(&m_owner, false);
    makeList(list, CPosition(0, 0, 200, 400));
    QtTouchedListView* v = view(list);
    std::vector<QtTouchedListViewCell*> before = v->listObject()->sortedCells();
    m_owner.cells = 7;
    list.refreshFromRow(2);
    std::vector<QtTouchedListViewCell*> after = v->listObject()->sortedCells();
    ASSERT_EQ(after.size(), 7u);
    EXPECT_EQ(std::vector<QtTouchedListViewCell*>(after.begin(), after.begin() + 3),
              std::vector<QtTouchedListViewCell*>(before.begin(), before.begin() + 3));
    // The old cells 3 and 4 are now 5 and 6 and slide there.
    EXPECT_EQ(after[5], before[3]);
    EXPECT_EQ(after[6], before[4]);
    EXPECT_EQ(after[5]->pos(), QPointF(0, 120));
    EXPECT_LT(after[3]->opacity(), 1.0);
    EXPECT_TRUE(v->listObject()->isAnyCellAnimating());

    QTRY_VERIFY_WITH_TIMEOUT(!v->listObject()->isAnyCellAnimating(), 2000);
    EXPECT_EQ(after[5]->pos(), QPointF(0, 200));
    EXPECT_EQ(after[6]->pos(), QPointF(0, 240));
    EXPECT_EQ(after[3]->pos(), QPointF(0, 120));
    QTRY_COMPARE_WITH_TIMEOUT(after[4]->opacity(), 1.0, 2000);
}

TEST_F(CTouchedGraphicsTest, ARemovalAfterARowFadesTheGapAwayAndKeepsOneItemPerIndex)
{
    m_owner.cells = 6;
    CWidgetTouchedListView list(&m_owner, false);
    makeList(list, CPosition(0, 0, 200, 400));
    QtTouchedListView* v = view(list);
    std::vector<QPointer<QtTouchedListViewCell>> before;
    for (QtTouchedListViewCell* cell : v->listObject()->sortedCells())
        before.emplace_back(cell);
    m_owner.cells = 3;
    list.refreshFromRow(1);
    EXPECT_EQ(cellIndexes(list), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(v->cellItem(2), before[5].data());
    for (int i : {2, 3, 4})
        EXPECT_TRUE(before[static_cast<size_t>(i)]->isKilled());

    // A reload during the fade still keeps one live item per index.
    static_cast<ITouchedListView&>(list).refresh();
    EXPECT_EQ(cellIndexes(list), (std::vector<int>{0, 1, 2}));

    QTRY_VERIFY_WITH_TIMEOUT(before[2].isNull() && before[3].isNull() && before[4].isNull(), 2000);
    EXPECT_EQ(before[5]->pos(), QPointF(0, 80));
    EXPECT_EQ(v->contentItem()->childItems().size(), 3);

    // Fewer cells than the kept rows: a plain reload.
    m_owner.cells = 1;
    list.refreshFromRow(2);
    EXPECT_EQ(cellIndexes(list), (std::vector<int>{0}));
    EXPECT_EQ(v->contentItem()->childItems().size(), 1);
}

// ---------------------------------------------------------------- bars

TEST_F(CTouchedGraphicsTest, TheThumbIsNothingForShortContentAndNeverBelowSevenPixels)
{
    struct SCase
    {
        int cells;
        qreal scrollY;
        qreal wantStart;
        qreal wantLength;
    };
    // View 200 high; rows of 40.
    const SCase cases[] = {
        {3, 0, 0, 0},           // fits: nothing
        {10, 0, 0, 100},        // half the content shows
        {10, -200, 100, 100},   // at the end
        {10, 40, 0, 80},        // pulled down 40: shorter by 20
        {1000, -39900, 193, 2}, // long content at its end: the thumb keeps 7 pixels
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.cells) + " cells at " + std::to_string(c.scrollY));
        CGraphicsListOwner owner;
        owner.cells = c.cells;
        CWidgetTouchedListView list(&owner, false);
        makeList(list);
        view(list)->contentItem()->setY(c.scrollY);
        qreal start = 0;
        qreal length = 0;
        view(list)->verticalBar()->thumb(start, length);
        if (c.wantLength == 0)
        {
            EXPECT_EQ(length, 0);
            continue;
        }
        if (c.wantLength < 7)
        {
            EXPECT_EQ(length, 7);
            EXPECT_EQ(start, 200 - 7);
            continue;
        }
        EXPECT_DOUBLE_EQ(start, c.wantStart);
        EXPECT_DOUBLE_EQ(length, c.wantLength);
    }
}

TEST_F(CTouchedGraphicsTest, SkinnedCellsDrawAlternateRowsSubCellsAndTheBar)
{
    m_owner.cells = 12;
    m_owner.header = true;
    m_owner.cellData = [](int row, int, bool, CTouchedListViewCellData& data)
    {
        if (CTouchedListViewSubCellData* text = data.findSubCell("leftText"))
            text->text = CStringUtf8(("Table " + std::to_string(row + 1)).c_str());
        if (CTouchedListViewSubCellData* right = data.findSubCell("rightText"))
            right->text = CStringUtf8(row % 3 == 0 ? "Full" : "6 / 9");
    };
    CWidgetTouchedListView list(&m_owner, false);
    CTouchedListCellDesc& desc = list.cellDesc(CStringUtf8());
    desc.bkgndImages = imageGrid(
        200, 40,
        {{QColor(250, 250, 250), QColor(232, 238, 246)}, {QColor(60, 120, 200), QColor(60, 120, 200)}});
    desc.selTextColor = 0xffffffffu;
    CTouchedListSubCellDesc& left = *desc.findSubCellDesc("leftText");
    // Anchored positions: x and y name the anchor point.
    left.pos = CPosition(12, 20, 120, 40, 0, 1);
    left.pos.widthGiven = true;
    left.pos.heightGiven = true;
    left.font = textFont(0xff202020u, 11);
    CTouchedListSubCellDesc& right = *desc.findSubCellDesc("rightText");
    right.pos = CPosition(186, 20, 68, 40, 2, 1);
    right.pos.widthGiven = true;
    right.pos.heightGiven = true;
    right.font = textFont(0xff707070u, 10);
    CTouchedListHeaderCellDesc& header = list.headerCellDesc(CStringUtf8());
    header.bkgndColor = 0xff503c28u;
    CTouchedListSubCellDesc& title = *header.findSubCellDesc("text");
    title.pos = CPosition(12, 15, 180, 30, 0, 1);
    title.pos.widthGiven = true;
    title.pos.heightGiven = true;
    title.font = textFont(0xffffffffu, 11);
    title.text = "Tables";
    makeList(list);
    QtTouchedListView* v = view(list);
    list.setSelectedIndex(1);
    wheel(v->viewport(), QPoint(50, 100), -12);

    // Header colour, odd rows from the second grid column, the selection
    // overlay on row 1, the bar at the right edge.
    EXPECT_EQ(scltest::grabbedColor(v, 195, 5), QColor(0x28, 0x3c, 0x50));
    EXPECT_EQ(scltest::grabbedColor(v, 190, 30 + 40 + 20), QColor(60, 120, 200));
    EXPECT_EQ(scltest::grabbedColor(v, 110, 30 + 120 + 10 - 3), QColor(232, 238, 246));
    const QColor bar = scltest::grabbedColor(v, 196, 60);
    EXPECT_LT(bar.red(), 250);
    if (const QByteArray dir = qgetenv("ZAVEZ_GRAB_DIR"); !dir.isEmpty())
        v->grab().save(QString::fromLocal8Bit(dir) + "/zavez_touched_list_graphics.png");
}

} // namespace
