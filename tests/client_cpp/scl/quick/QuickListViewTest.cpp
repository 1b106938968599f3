// The Quick touch list on real Quick windows offscreen (software scene
// graph): its rows, selection, timer, reloads, bounds and pull-to-refresh,
// the cells' pictures and texts, and the same list hosted in a Widgets form.

#include "QuickFixtures.h"
#include "QuickListFixtures.h"

#include "scl/private/Quick/QtQuickImageProvider.h"
#include "scl/private/Quick/QtQuickListView.h"
#include "scl/ui/quick/QuickTouchedListView.h"
#include "scl/ui/quick/QuickWindow.h"
#include "scl/ui/widgets/WidgetTouchedListView.h"
#include "scl/ui/widgets/WidgetWindow.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zavez::scl::test
{
namespace
{

constexpr int kListWidth = 300;
constexpr int kListHeight = 200;
constexpr int kRowHeight = 40;

QQuickItem* namedChild(QQuickItem* parent, const char* name)
{
    return parent != nullptr ? parent->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
}

// Items of that name in the visual tree (delegates have no QObject parent).
void collectNamed(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
{
    for (QQuickItem* const child : item->childItems())
    {
        if (child->objectName() == name)
            found.append(child);
        collectNamed(child, name, found);
    }
}

// The cell at (row, sub-cell) among the list's delegates.
QQuickItem* findCell(QQuickItem* list, int row, int subCell)
{
    QList<QQuickItem*> cells;
    collectNamed(list, QStringLiteral("cell"), cells);
    for (QQuickItem* const cell : qAsConst(cells))
    {
        QQuickItem* const rowItem =
            cell->parentItem() != nullptr ? cell->parentItem()->parentItem() : nullptr;
        if (rowItem == nullptr || rowItem->property("modelIndex").toInt() != row)
            continue;
        if (cell->property("subCell").toInt() == subCell)
            return cell;
    }
    return nullptr;
}

bool sameColour(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

class QuickListTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        CQmlMessages::clear();
        auto* window = new QQuickWindow();
        window->resize(kListWidth, kListHeight);
        window->setColor(Qt::white);
        m_window = std::make_unique<CQuickWindow>(window, true);
        m_list = std::make_unique<CQuickTouchedListView>(&m_source, false);
        setTestCellLayout(*m_list, kListWidth, kListHeight / 5);
    }

    void TearDown() override
    {
        m_list.reset();
        m_window.reset();
        EXPECT_TRUE(CQmlMessages::warnings().isEmpty()) << CQmlMessages::warnings().join('\n').toStdString();
    }

    // The list over the whole window, shown, with its rows loaded.
    void showList(int cells, int columns = 1)
    {
        m_source.cells = cells;
        m_source.columns = columns;
        m_list->create(m_window.get(), CPosition(0, 0, kListWidth, kListHeight), CFont(), 0, 5);
        ASSERT_TRUE(m_list->isWindow());
        quickWindow()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(quickWindow()));
        reload();
        settle();
    }

    // The owner's "my data changed".
    void reload() { static_cast<ITouchedListView&>(*m_list).refresh(); }

    void settle(int ms = 30)
    {
        QTest::qWait(ms);
        if (QQuickItem* const list = listItem())
            QMetaObject::invokeMethod(list, "forceLayout");
    }

    QQuickWindow* quickWindow() const { return static_cast<QQuickWindow*>(m_window->qObject()); }
    QtQuickListView& host() const { return *m_list->listHost(); }
    QQuickItem* listItem() const { return m_list->listHost() != nullptr ? host().listViewItem() : nullptr; }
    qreal listReal(const char* name) const { return listItem()->property(name).toReal(); }

    // The offscreen platform gives no window grab: the scene's root item
    // is grabbed instead, in device pixels.
    QColor pixel(int x, int y) const
    {
        CQuickWindow content(quickWindow()->contentItem(), false);
        CImage shot;
        if (!content.renderToImage(shot, CPoint(0, 0)))
            return QColor();
        const double ratio = shot.pixmap().devicePixelRatio();
        return shot.pixmap().toImage().pixelColor(int(x * ratio), int(y * ratio));
    }

    CListSource m_source;
    std::unique_ptr<CQuickWindow> m_window;
    std::unique_ptr<CQuickTouchedListView> m_list;
};

// ---- rows, selection and the timer

TEST_F(QuickListTest, RowsAreCellsInRowsOfColumnsAndTheSelectionMovesTheCurrentRow)
{
    m_source.cells = 5;
    m_source.columns = 2;
    m_list->create(m_window.get(), CPosition(0, 0, kListWidth, kListHeight), CFont(), 0, 5);
    ASSERT_TRUE(m_list->isWindow());
    // Nothing before the first reload.
    EXPECT_EQ(0, host().listModel()->rowCount());
    reload();
    EXPECT_EQ(3, host().listModel()->rowCount());
    EXPECT_EQ(2, host().listModel()->columnCount());

    struct SCase
    {
        int row;
        int rowSubCells;
        int dataItems;
    };
    // The default layout has six sub-cells; past the last cell there are none.
    for (const SCase& c : {SCase{0, 2, 6}, SCase{1, 2, 6}, SCase{2, 1, 6}})
    {
        EXPECT_EQ(c.rowSubCells, host().rowSubCellsCount(c.row)) << c.row;
        EXPECT_EQ(1, host().colSubCellsCount(c.row)) << c.row;
        EXPECT_EQ(c.dataItems, host().cellDataItemsCount(c.row, 0)) << c.row;
    }
    EXPECT_EQ(0, host().cellDataItemsCount(2, 1));
    EXPECT_EQ(0, host().cellDataItemsCount(-1, 0));
    EXPECT_EQ(3, QtQuickListView::cellIndex(1, 1, 2));

    m_list->setSelectedIndex(3);
    EXPECT_EQ(3, m_list->selectedIndex());
    EXPECT_EQ(1, listItem()->property("currentIndex").toInt());
    // The same index again writes nothing and reports nothing.
    listItem()->setProperty("currentIndex", 0);
    m_list->setSelectedIndex(3);
    EXPECT_EQ(0, listItem()->property("currentIndex").toInt());
    EXPECT_TRUE(m_source.selections.empty());
}

TEST_F(QuickListTest, EveryWayOfClearingReportsTheEmptySelectionOnce)
{
    ASSERT_NO_FATAL_FAILURE(showList(8));
    struct SCase
    {
        const char* name;
        std::function<void(QuickListTest&)> clear;
        int waitMs;
    };
    const std::vector<SCase> cases = {
        {"clearSelection", [](QuickListTest& t) { t.m_list->clearSelection(); }, 0},
        {"scroll start", [](QuickListTest& t) { t.host().onScrollingStarted(); }, 0},
        {"scroll end", [](QuickListTest& t) { t.host().onScrollingEnded(); }, 0},
        {"delayed", [](QuickListTest& t) { t.m_list->clearSelectionDelayed(); }, 700},
        {"animated", [](QuickListTest& t) { t.m_list->clearSelectionAnimated(-1); }, 500},
        {"negative index", [](QuickListTest& t) { t.m_list->setSelectedIndex(-3); }, 0},
    };
    for (const SCase& c : cases)
    {
        m_list->setSelectedIndex(2);
        settle();
        m_source.selections.clear();
        c.clear(*this);
        if (c.waitMs > 0)
            (void)QTest::qWaitFor([this] { return m_list->selectedIndex() < 0; }, c.waitMs);
        settle(c.waitMs > 0 ? 50 : 0);
        EXPECT_EQ(-1, m_list->selectedIndex()) << c.name;
        EXPECT_EQ((std::vector<std::pair<int, int>>{{-1, -1}}), m_source.selections) << c.name;
        // Clearing again reports nothing.
        m_list->clearSelection();
        EXPECT_EQ(1u, m_source.selections.size()) << c.name;
    }
}

TEST_F(QuickListTest, AClickSelectsOnceAndReportsTheClickTwentyMillisecondsLater)
{
    ASSERT_NO_FATAL_FAILURE(showList(8));
    const QPoint secondRow(50, kRowHeight + kRowHeight / 2);
    QTest::mouseClick(quickWindow(), Qt::LeftButton, Qt::NoModifier, secondRow);
    EXPECT_EQ(1, m_list->selectedIndex());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 0}}), m_source.selections);
    EXPECT_TRUE(m_source.clicks.empty());
    EXPECT_EQ(QtQuickListView::kClickReport, host().timer().property("sclType").toInt());
    EXPECT_EQ(20, host().timer().interval());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_source.clicks.empty(); }, 500));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 0}}), m_source.clicks);

    // The selected cell again: no selection event, one more click.
    QTest::qWait(300);
    QTest::mouseClick(quickWindow(), Qt::LeftButton, Qt::NoModifier, secondRow);
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_source.clicks.size() == 2; }, 500));
    EXPECT_EQ(1u, m_source.selections.size());
    EXPECT_EQ(1, m_list->selectedIndex());
}

TEST_F(QuickListTest, APressLightsUpAfterTwoHundredMillisecondsUnlessScrollingStarts)
{
    ASSERT_NO_FATAL_FAILURE(showList(8));
    QQuickItem* const cell = findCell(listItem(), 2, 0);
    ASSERT_NE(nullptr, cell);

    host().onCellPressed(cell, 5, 5, 2, 0);
    QTest::qWait(60);
    host().onScrollingStarted();
    QTest::qWait(350);
    EXPECT_EQ(-1, m_list->selectedIndex());
    EXPECT_FALSE(host().timer().isActive());

    host().onCellPressed(cell, 5, 5, 2, 0);
    EXPECT_EQ(-1, m_list->selectedIndex());
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_list->selectedIndex() == 2; }, 600));
    // Negative places are not cells.
    host().onCellPressed(cell, 5, 5, -1, 0);
    host().onCellClicked(cell, 5, 5, 0, -1);
    EXPECT_FALSE(host().timer().isActive());
}

TEST_F(QuickListTest, AHeaderClickIsReportedFromTheTimer)
{
    m_source.header = true;
    setTestHeaderLayout(*m_list, kListWidth, 30);
    ASSERT_NO_FATAL_FAILURE(showList(8));
    QTest::mouseClick(quickWindow(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 15));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_source.headerClicks.empty(); }, 500));
    EXPECT_EQ(std::vector<int>{0}, m_source.headerClicks);
    EXPECT_TRUE(m_source.clicks.empty());
}

// ---- reloads and bounds

TEST_F(QuickListTest, AReloadKeepsThePositionClampsItToTheEndAndAnOrientationChangeResets)
{
    ASSERT_NO_FATAL_FAILURE(showList(50));
    listItem()->setProperty("contentY", 600.0);
    settle();
    const int begins = m_source.begins;
    reload();
    settle();
    EXPECT_EQ(begins + 1, m_source.begins);
    EXPECT_EQ(m_source.begins, m_source.ends);
    EXPECT_EQ(600.0, listReal("contentY"));

    // Ten rows left: the last page starts at 400 - 200.
    m_source.cells = 10;
    reload();
    settle();
    EXPECT_EQ(200.0, listReal("contentY"));
    EXPECT_EQ(10, m_source.cells);
    EXPECT_EQ(10, host().listModel()->rowCount());

    m_list->setHorizontal(true);
    settle();
    EXPECT_EQ(1, listItem()->property("orientation").toInt());
    EXPECT_EQ(0.0, listReal("contentY"));
    EXPECT_EQ(0.0, listReal("contentX"));
}

TEST_F(QuickListTest, BoundsFollowTheBounceModeAndPullToRefresh)
{
    struct SCase
    {
        int bounce;
        int cells;
        bool pull;
        int behavior;
        int movement;
    };
    // Flickable: 0 StopAtBounds, 3 DragAndOvershootBounds; movement 1 follows.
    const SCase cases[] = {
        {0, 2, false, 0, 1}, {0, 50, false, 3, 1}, {1, 50, false, 0, 1},
        {1, 50, true, 3, 0}, {2, 2, false, 3, 1},  {0, 2, true, 3, 0},
    };
    ASSERT_NO_FATAL_FAILURE(showList(2));
    for (const SCase& c : cases)
    {
        m_list->setOrientation(c.bounce);
        m_source.cells = c.cells;
        m_list->setUsePullToRefresh(c.pull);
        reload();
        EXPECT_EQ(c.behavior, listItem()->property("boundsBehavior").toInt()) << c.bounce << " " << c.cells;
        EXPECT_EQ(c.movement, listItem()->property("boundsMovement").toInt()) << c.bounce << " " << c.cells;
        EXPECT_EQ(c.pull, listItem()->property("usePullToRefresh").toBool());
    }
}

// Drags from the top of the list downwards by the given distance.
void dragDown(QQuickWindow* window, int distance)
{
    const QPoint from(150, 10);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i)
        QTest::mouseMove(window, from + QPoint(0, distance * i / kSteps), 16);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, distance), 16);
}

TEST_F(QuickListTest, APullBeyondAQuarterOfTheHeightAsksForOneRefresh)
{
    m_list->setOrientation(1);
    m_list->setUsePullToRefresh(true);
    ASSERT_NO_FATAL_FAILURE(showList(20));
    EXPECT_EQ(kListHeight / 4, listItem()->property("pullToRefreshBoundOffset").toInt());

    // Below the bound: the indicator slides back, no refresh.
    dragDown(quickWindow(), 60);
    QTest::qWait(400);
    EXPECT_EQ(0, m_source.refreshes);
    EXPECT_EQ(0.0, listReal("contentY"));

    // Beyond it: the list reports the pull without moving its rows.
    qreal deepest = 0;
    const QPoint from(150, 10);
    QTest::mousePress(quickWindow(), Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 12; ++i)
    {
        QTest::mouseMove(quickWindow(), from + QPoint(0, 180 * i / 12), 16);
        deepest = std::min(deepest, listReal("verticalOvershoot"));
        EXPECT_EQ(0.0, listReal("contentY"));
    }
    EXPECT_LT(deepest, -kListHeight / 4.0);
    EXPECT_TRUE(listItem()->property("shouldRefreshOnDragFinish").toBool());
    QQuickItem* const indicator = listItem()->property("pullToRefreshIndicator").value<QQuickItem*>();
    ASSERT_NE(nullptr, indicator);
    EXPECT_EQ(kListHeight / 4.0, indicator->y());
    if (qEnvironmentVariableIsSet("ZAVEZ_GRAB_DIR"))
    {
        CQuickWindow content(quickWindow()->contentItem(), false);
        CImage shot;
        if (content.renderToImage(shot, CPoint(0, 0)))
            shot.pixmap().save(qEnvironmentVariable("ZAVEZ_GRAB_DIR") +
                               QStringLiteral("/quick-list-pull.png"));
    }
    QTest::mouseRelease(quickWindow(), Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 180), 16);
    EXPECT_EQ(1, m_source.refreshes);
    QTest::qWait(200);
    EXPECT_EQ(1, m_source.refreshes);
    EXPECT_EQ(-1, m_list->selectedIndex());
}

TEST_F(QuickListTest, AHorizontalListWithAHeaderScrollsToTheTopBeforeTheHeader)
{
    m_source.header = true;
    setTestHeaderLayout(*m_list, 60, kListHeight);
    m_list->setHorizontal(true);
    m_list->cellDesc(hol::base::CStringUtf8()).size = CSize(80, kListHeight);
    ASSERT_NO_FATAL_FAILURE(showList(20));
    QQuickItem* const header = listItem()->property("headerItem").value<QQuickItem*>();
    ASSERT_NE(nullptr, header);
    EXPECT_EQ(60.0, header->width());
    listItem()->setProperty("contentX", 500.0);
    m_list->scrollToTop();
    EXPECT_EQ(-60.0, listReal("contentX"));
    EXPECT_EQ(0.0, listReal("contentY"));
}

// ---- cells

TEST_F(QuickListTest, RowBackgroundsAlternateAndTheSelectedRowShowsItsSelectedImage)
{
    ASSERT_NO_FATAL_FAILURE(showList(5));
    struct SCase
    {
        int row;
        QColor colour;
    };
    for (const SCase& c : {SCase{0, kEvenRow}, SCase{1, kOddRow}, SCase{2, kEvenRow}, SCase{3, kOddRow}})
    {
        EXPECT_TRUE(sameColour(c.colour, pixel(kListWidth - 20, c.row * kRowHeight + kRowHeight / 2)))
            << c.row << " "
            << pixel(kListWidth - 20, c.row * kRowHeight + kRowHeight / 2).name().toStdString();
        QQuickItem* const cell = findCell(listItem(), c.row, 0);
        ASSERT_NE(nullptr, cell);
        EXPECT_FALSE(namedChild(cell, "bg-fill")->isVisible());
        EXPECT_FALSE(namedChild(cell, "bg-sel")->isVisible());
        EXPECT_EQ(kListWidth, cell->width());
        EXPECT_EQ(kRowHeight, cell->height());
    }
    m_list->setSelectedIndex(1);
    settle();
    EXPECT_TRUE(namedChild(findCell(listItem(), 1, 0), "bg-sel")->isVisible());
    EXPECT_TRUE(sameColour(kOddSelected, pixel(kListWidth - 20, kRowHeight + kRowHeight / 2)));
    EXPECT_TRUE(sameColour(kEvenRow, pixel(kListWidth - 20, kRowHeight / 2)));

    // One background column: every row shows the first.
    CTouchedListCellDesc& desc = m_list->cellDesc(hol::base::CStringUtf8());
    desc.bkgndImages.loadImage(colourGrid(1, 2, 20, 10, {kEvenRow, kEvenSelected}), 1, 2);
    m_list->clearSelection();
    settle();
    EXPECT_TRUE(sameColour(kEvenRow, pixel(kListWidth - 20, kRowHeight + kRowHeight / 2)));
}

TEST_F(QuickListTest, TheOwnersBackgroundHidesTheSelectedImageAndNoImageShowsTheFill)
{
    m_source.ownBackground = colourGrid(1, 1, 10, 10, {QColor(10, 10, 10)});
    ASSERT_NO_FATAL_FAILURE(showList(3));
    m_list->setSelectedIndex(0);
    settle();
    QQuickItem* cell = findCell(listItem(), 0, 0);
    ASSERT_NE(nullptr, cell);
    EXPECT_FALSE(namedChild(cell, "bg-sel")->isVisible());
    EXPECT_TRUE(namedChild(cell, "bg")->isVisible());
    EXPECT_TRUE(sameColour(QColor(10, 10, 10), pixel(kListWidth - 20, kRowHeight / 2)));

    // No image at all: the fill colour of the selected cell shows.
    m_source.ownBackground = CImage();
    m_list->cellDesc(hol::base::CStringUtf8()).bkgndImages.clear();
    m_list->setSelectedIndex(1);
    settle();
    cell = findCell(listItem(), 1, 0);
    EXPECT_TRUE(namedChild(cell, "bg-fill")->isVisible());
    EXPECT_FALSE(namedChild(cell, "bg")->isVisible());
    EXPECT_TRUE(sameColour(QColor(0x40, 0x40, 0x40), pixel(kListWidth - 20, kRowHeight + kRowHeight / 2)));
    EXPECT_TRUE(sameColour(QColor(0x80, 0x80, 0x80), pixel(kListWidth - 20, kRowHeight / 2)));
}

TEST_F(QuickListTest, CellTextsShowAmpersandsLinesAndMarkupAsTheyShould)
{
    struct SCase
    {
        const char* given;
        QString shown;
        const char* format;
        const char* wrap;
    };
    const SCase cases[] = {
        {"Fish && Chips", QStringLiteral("Fish & Chips"), "PlainText", "NoWrap"},
        {"first\nsecond\n", QStringLiteral("first\nsecond"), "PlainText", "Wrap"},
        {"first\n<b>second</b>", QStringLiteral("first<br><b>second</b>"), "RichText", "Wrap"},
    };
    ASSERT_NO_FATAL_FAILURE(showList(1));
    for (const SCase& c : cases)
    {
        m_source.texts["leftText"] = c.given;
        m_list->invalidate();
        QQuickItem* const cell = findCell(listItem(), 0, 0);
        ASSERT_NE(nullptr, cell);
        // "leftText" is the second layout.
        QVariant dataItem;
        QMetaObject::invokeMethod(cell, "cellItemAt", Q_RETURN_ARG(QVariant, dataItem), Q_ARG(QVariant, 1));
        QQuickItem* const text = namedChild(dataItem.value<QQuickItem*>(), "text");
        ASSERT_NE(nullptr, text);
        EXPECT_EQ(c.shown, text->property("text").toString()) << c.given;
        const QMetaObject* meta = text->metaObject();
        const QMetaEnum formats = meta->enumerator(meta->indexOfEnumerator("TextFormat"));
        const QMetaEnum wraps = meta->enumerator(meta->indexOfEnumerator("WrapMode"));
        EXPECT_STREQ(c.format, formats.valueToKey(text->property("textFormat").toInt())) << c.given;
        EXPECT_EQ(wraps.keyToValue(c.wrap), text->property("wrapMode").toInt()) << c.given;
        EXPECT_EQ(QColor(Qt::black), text->property("color").value<QColor>());
    }
}

TEST_F(QuickListTest, TheSelectedTextColourAppliesOnlyWhenItIsNotTransparent)
{
    m_source.texts["leftText"] = "Table 7";
    ASSERT_NO_FATAL_FAILURE(showList(2));
    const auto selectedTextColour = [this](uint32_t selText)
    {
        m_list->cellDesc(hol::base::CStringUtf8()).selTextColor = selText;
        m_list->setSelectedIndex(-1);
        m_list->setSelectedIndex(0);
        QVariant dataItem;
        QMetaObject::invokeMethod(findCell(listItem(), 0, 0), "cellItemAt", Q_RETURN_ARG(QVariant, dataItem),
                                  Q_ARG(QVariant, 1));
        return namedChild(dataItem.value<QQuickItem*>(), "text")->property("color").value<QColor>();
    };
    EXPECT_EQ(QColor(0, 0, 255), selectedTextColour(0xFFFF0000u));
    EXPECT_EQ(QColor(Qt::black), selectedTextColour(0x00FF0000u));
}

TEST_F(QuickListTest, AHeldHeaderShowsItsPressedImageUntilReleased)
{
    m_source.header = true;
    setTestHeaderLayout(*m_list, kListWidth, 30);
    ASSERT_NO_FATAL_FAILURE(showList(8));
    QList<QQuickItem*> headerCells;
    collectNamed(listItem(), QStringLiteral("headerCell"), headerCells);
    ASSERT_EQ(1, headerCells.size());
    QQuickItem* const headerCell = headerCells.front();
    ASSERT_NE(nullptr, headerCell);
    QQuickItem* const pressedImage = namedChild(headerCell, "bg-sel");
    EXPECT_FALSE(pressedImage->isVisible());
    EXPECT_TRUE(sameColour(kHeaderNormal, pixel(kListWidth - 20, 15)));
    // The header lies over the first row.
    EXPECT_EQ(-30.0, listReal("contentY"));

    QTest::mousePress(quickWindow(), Qt::LeftButton, Qt::NoModifier, QPoint(kListWidth - 20, 15));
    EXPECT_TRUE(pressedImage->isVisible());
    EXPECT_TRUE(sameColour(kHeaderPressed, pixel(kListWidth - 20, 15)));
    QTest::mouseRelease(quickWindow(), Qt::LeftButton, Qt::NoModifier, QPoint(kListWidth - 20, 15));
    EXPECT_FALSE(pressedImage->isVisible());
    EXPECT_TRUE(sameColour(kHeaderNormal, pixel(kListWidth - 20, 15)));
}

TEST_F(QuickListTest, AListWithAHeaderShowsItsTextsWhereTheLayoutsPutThem)
{
    m_source.header = true;
    m_source.texts["leftText"] = "Table 12 && friends";
    setTestHeaderLayout(*m_list, kListWidth, 30);
    m_list->headerCellDesc(hol::base::CStringUtf8()).findSubCellDesc("text")->text = "Tables";
    ASSERT_NO_FATAL_FAILURE(showList(8));
    m_list->setSelectedIndex(1);
    settle(50);

    QQuickItem* const cell = findCell(listItem(), 0, 0);
    ASSERT_NE(nullptr, cell);
    QVariant dataItem;
    QMetaObject::invokeMethod(cell, "cellItemAt", Q_RETURN_ARG(QVariant, dataItem), Q_ARG(QVariant, 1));
    QQuickItem* const data = dataItem.value<QQuickItem*>();
    ASSERT_NE(nullptr, data);
    // The data item takes the layout's rectangle; its text sits at its origin.
    EXPECT_EQ(QRectF(4, 2, 150, kRowHeight - 4), QRectF(data->position(), data->size()));
    EXPECT_EQ(QPointF(0, 0), namedChild(data, "text")->position());
    EXPECT_EQ(QStringLiteral("Table 12 & friends"), namedChild(data, "text")->property("text").toString());

    // Dark text pixels inside the first row's text, none at its right end.
    CQuickWindow content(quickWindow()->contentItem(), false);
    CImage shot;
    ASSERT_TRUE(content.renderToImage(shot, CPoint(0, 0)));
    const QImage pixels = shot.pixmap().toImage();
    if (qEnvironmentVariableIsSet("ZAVEZ_GRAB_DIR"))
        pixels.save(qEnvironmentVariable("ZAVEZ_GRAB_DIR") + QStringLiteral("/quick-list.png"));
    const double ratio = shot.pixmap().devicePixelRatio();
    int dark = 0;
    const int rowTop = 30;
    for (int y = rowTop + 4; y < rowTop + kRowHeight - 4; ++y)
        for (int x = 4; x < 120; ++x)
            if (pixels.pixelColor(int(x * ratio), int(y * ratio)).lightness() < 60)
                ++dark;
    EXPECT_GT(dark, 20);
}

TEST_F(QuickListTest, PreparingAnUnchangedListAgainFetchesNoImage)
{
    ASSERT_NO_FATAL_FAILURE(showList(30));
    settle(50);
    const int fetches = host().provider()->fetchCount();
    EXPECT_GT(fetches, 0);
    for (int i = 0; i < 5; ++i)
    {
        host().refreshVisibleCells();
        reload();
    }
    settle(50);
    EXPECT_EQ(fetches, host().provider()->fetchCount());
}

TEST_F(QuickListTest, WithoutAQtObjectTheListDoesNothingAndKeepsThePullFlag)
{
    m_list->setUsePullToRefresh(true);
    m_list->setSelectedIndex(3);
    m_list->clearSelectionDelayed();
    m_list->scrollToTop();
    reload();
    EXPECT_EQ(-1, m_list->selectedIndex());
    ASSERT_NO_FATAL_FAILURE(showList(3));
    EXPECT_TRUE(listItem()->property("usePullToRefresh").toBool());
    QPointer<QQuickItem> item(host().item());
    m_list->destroyWindow();
    EXPECT_TRUE(item.isNull());
    EXPECT_EQ(-1, m_list->selectedIndex());
}

// ---- inside a Widgets form

class QuickListInWidgetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CQmlMessages::clear();
        installQuickListHost();
        m_widget = std::make_unique<QWidget>();
        m_widget->resize(kListWidth + 20, kListHeight + 20);
        m_widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_widget.get()));
        m_parent = std::make_unique<CWidgetWindow>(m_widget.get(), false);
    }
    void TearDown() override
    {
        setQuickListHostMaker(nullptr);
        m_parent.reset();
        m_widget.reset();
        EXPECT_TRUE(CQmlMessages::warnings().isEmpty()) << CQmlMessages::warnings().join('\n').toStdString();
    }

    CListSource m_source;
    std::unique_ptr<QWidget> m_widget;
    std::unique_ptr<CWidgetWindow> m_parent;
};

TEST_F(QuickListInWidgetsTest, AWidgetsFormShowsTheQuickListsRowsAndKeepsItsPosition)
{
    for (int round = 0; round < 2; ++round)
    {
        CWidgetTouchedListView list(&m_source, false);
        setTestCellLayout(list, kListWidth, kRowHeight);
        list.setUseQuickView(true);
        m_source.cells = 30;
        list.create(m_parent.get(), CPosition(10, 10, kListWidth, kListHeight), CFont(), 0, 9);
        ASSERT_TRUE(list.isWindow());
        auto* const widget = dynamic_cast<QtQuickListViewWidget*>(list.quickHost());
        ASSERT_NE(nullptr, widget);
        EXPECT_EQ(QQuickWidget::SizeRootObjectToView, widget->resizeMode());
        EXPECT_EQ(QtQuickControl::engine(), widget->engine());
        static_cast<ITouchedListView&>(list).refresh();
        QTest::qWait(50);

        const QImage shot = widget->grab().toImage();
        if (round == 0 && qEnvironmentVariableIsSet("ZAVEZ_GRAB_DIR"))
            shot.save(qEnvironmentVariable("ZAVEZ_GRAB_DIR") + QStringLiteral("/quick-list-in-widgets.png"));
        EXPECT_TRUE(sameColour(kEvenRow, shot.pixelColor(kListWidth - 20, kRowHeight / 2)));
        EXPECT_TRUE(sameColour(kOddRow, shot.pixelColor(kListWidth - 20, kRowHeight + kRowHeight / 2)));
        EXPECT_TRUE(sameColour(kEvenRow, shot.pixelColor(kListWidth - 20, 2 * kRowHeight + kRowHeight / 2)));

        QQuickItem* const listElement = widget->listView().listViewItem();
        listElement->setProperty("contentY", 200.0);
        static_cast<ITouchedListView&>(list).refresh();
        QTest::qWait(20);
        EXPECT_EQ(200.0, listElement->property("contentY").toReal());
        list.setSelectedIndex(6);
        EXPECT_EQ(6, list.selectedIndex());
    }
}

} // namespace
} // namespace Zavez::scl::test
