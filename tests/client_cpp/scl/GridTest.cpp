// The grid over real Qt widgets offscreen, fed by a sink that records what
// it is asked: the refill sequence, the kept selection, sorting by header
// clicks, the header sheets and a few thousand virtual rows.

#include "ControlsFixture.h"

#include "scl/base/Gradient.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/Grid.h"
#include "scl/ui/widgets/QtGridView.h"

#include <QDir>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using hol::base::CStringUtf8;
using namespace Zavez::scl;
using scltest::CParentFixture;

namespace
{

class CRecordingSink : public IGridEvents
{
public:
    int gridRowCount(CGrid*) override { return static_cast<int>(rows.size()); }
    CStringUtf8 gridRowColData(CGrid*, int row, const CStringUtf8& columnId) override
    {
        asked.insert(row);
        if (columnId == CStringUtf8("name"))
            return CStringUtf8(rows[static_cast<size_t>(row)].c_str());
        if (columnId == CStringUtf8("stakes"))
            return row % 3 == 0 ? CStringUtf8("<b>$1</b>/<i>$2</i>") : CStringUtf8("$5/$10");
        return CStringUtf8(std::to_string(row).c_str());
    }
    bool gridIsSortable(CGrid*) override { return sortable; }
    void gridSortRows(CGrid*, const CStringUtf8& columnId, bool ascending) override
    {
        log.push_back(std::string("sort ") + columnId.c_str() + (ascending ? " asc" : " desc"));
        std::sort(rows.begin(), rows.end());
        if (!ascending)
            std::reverse(rows.begin(), rows.end());
    }
    void gridSelChanged(CGrid*, int newRow, int oldRow) override
    {
        log.push_back("sel " + std::to_string(newRow) + " " + std::to_string(oldRow));
    }
    void gridBeginUpdate(CGrid*) override { log.push_back("begin"); }
    void gridEndUpdate(CGrid*) override { log.push_back("end"); }
    std::vector<CGridIcon> gridRowColIcons(CGrid*, int row, const CStringUtf8& columnId) override
    {
        if (columnId == CStringUtf8("seats") && row % 2 == 0)
            return {CGridIcon{"full", nullptr, ""}};
        return {};
    }
    bool gridHasCustomRowHeights(CGrid*) override { return customHeights; }
    int gridRowHeight(CGrid*, int row, int defaultHeight) override
    {
        return row % 10 == 0 ? defaultHeight + 10 : -1;
    }

    std::vector<std::string> rows;
    std::vector<std::string> log;
    std::set<int> asked;
    bool sortable = true;
    bool customHeights = false;
};

class CGridTest : public CParentFixture
{
protected:
    void makeGrid(int rowCount, bool columns = true)
    {
        for (int i = 0; i < rowCount; ++i)
            m_sink.rows.push_back("Table " + std::to_string(1000 + (i * 7919) % 100000));
        m_grid.create(m_parent.get(), CPosition(0, 0, 400, 300), textFont(), textFont(), 0, 3);
        ASSERT_TRUE(m_grid.isWindow());
        if (columns)
        {
            m_grid.addColumn("Table", "name", 150, 0, 0, 0xff000000u, false);
            m_grid.addColumn("Stakes", "stakes", 120, 1, 0, 0xff202020u, true);
            m_grid.addColumn("", "seats", 80, 2, 0, 0xff000000u, false);
        }
    }

    QtCustomTableView* view() { return m_grid.view(); }
    QHeaderView* header() { return view()->horizontalHeader(); }

    void clickSection(int section, int dx)
    {
        const int x = header()->sectionViewportPosition(section) + dx;
        QTest::mouseClick(header()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(x, header()->height() / 2));
    }

    CRecordingSink m_sink;
    CGrid m_grid{&m_sink};
};

TEST_F(CGridTest, RefillRunsInOrderAndKeepsTheSelectionClampedToTheLastRow)
{
    makeGrid(10);
    m_sink.sortable = false;
    m_grid.sortRows();
    EXPECT_EQ(m_sink.log, (std::vector<std::string>{"begin", "sel -1 -1", "end"}));
    EXPECT_EQ(view()->model()->rowCount(), 10);
    EXPECT_EQ(m_grid.getColumnWidth(0), 150);

    m_grid.setSelectedRow(7);
    EXPECT_EQ(m_grid.getSelectedRow(), 7);
    m_sink.rows.resize(5);
    m_sink.log.clear();
    m_grid.sortRows();
    EXPECT_EQ(m_sink.log, (std::vector<std::string>{"begin", "sel 4 -1", "end"}));
    EXPECT_EQ(m_grid.getSelectedRow(), 4);

    // Widths the user dragged survive later refills.
    m_grid.setColumnWidth(0, 90);
    m_grid.sortRows();
    EXPECT_EQ(m_grid.getColumnWidth("name"), 90);

    m_sink.rows.clear();
    m_sink.log.clear();
    m_grid.sortRows();
    EXPECT_EQ(m_sink.log, (std::vector<std::string>{"begin", "sel -1 -1", "end"}));
    EXPECT_EQ(m_grid.getSelectedRow(), -1);
}

TEST_F(CGridTest, OnlyTheUsersSelectionIsReportedAndOnlyOnce)
{
    makeGrid(6);
    m_sink.sortable = false;
    m_grid.sortRows();
    m_sink.log.clear();
    m_grid.setSelectedRow(2);
    m_grid.clearSelection();
    m_grid.setSelectedRow(1);
    EXPECT_TRUE(m_sink.log.empty());

    const QRect cell = view()->visualRect(view()->model()->index(3, 0));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(m_sink.log, (std::vector<std::string>{"sel 3 1"}));
    EXPECT_EQ(m_grid.getSelectedRow(), 3);
}

TEST_F(CGridTest, SortingFollowsTheFirstColumnTheSinkAndHeaderClicks)
{
    makeGrid(8);
    EXPECT_EQ(m_grid.sortColumnId(), CStringUtf8("name"));
    m_grid.setSelectedRow(5);
    m_grid.setSorting("name", true);
    ASSERT_GE(m_sink.log.size(), 4u);
    EXPECT_EQ(m_sink.log[0], "sort name asc");
    EXPECT_EQ(m_sink.log[1], "begin");
    EXPECT_EQ(m_sink.log[2], "sel -1 -1"); // setSorting cleared the selection
    EXPECT_TRUE(m_grid.isSortIndicatorShown());
    EXPECT_EQ(header()->sortIndicatorSection(), 0);
    EXPECT_TRUE(std::is_sorted(m_sink.rows.begin(), m_sink.rows.end()));

    // A data change re-sorts with the same column and direction.
    m_sink.log.clear();
    m_grid.sortRows();
    EXPECT_EQ(m_sink.log.front(), "sort name asc");

    // Clicking a titled section sorts it ascending, again descending; a
    // release on the section's edge sorts nothing.
    m_sink.log.clear();
    clickSection(1, 40);
    EXPECT_EQ(m_grid.sortColumnId(), CStringUtf8("stakes"));
    EXPECT_TRUE(m_grid.sortAscending());
    EXPECT_EQ(m_sink.log.front(), "sort stakes asc");
    clickSection(1, 40);
    EXPECT_FALSE(m_grid.sortAscending());
    EXPECT_EQ(header()->sortIndicatorOrder(), Qt::DescendingOrder);
    m_sink.log.clear();
    clickSection(1, header()->sectionSize(1) - 3);
    EXPECT_TRUE(m_sink.log.empty());

    // The untitled column cannot be sorted: the indicator goes back.
    clickSection(2, 30);
    EXPECT_TRUE(m_sink.log.empty());
    EXPECT_EQ(m_grid.sortColumnId(), CStringUtf8("stakes"));
    EXPECT_EQ(header()->sortIndicatorSection(), 1);
    EXPECT_EQ(header()->sortIndicatorOrder(), Qt::DescendingOrder);

    // A sink that cannot sort gets a plain refill and no indicator.
    m_sink.sortable = false;
    m_sink.log.clear();
    m_grid.sortRows();
    EXPECT_EQ(m_sink.log, (std::vector<std::string>{"begin", "sel -1 -1", "end"}));
    EXPECT_FALSE(m_grid.isSortIndicatorShown());
}

TEST_F(CGridTest, HeaderSheetsRowHeightHeaderHeightAndColumnLookups)
{
    CImage background(8, 6, 0xff332211u);
    m_grid.headerBkgndImage() = background;
    makeGrid(3);
    const QString name = header()->objectName();
    EXPECT_TRUE(name.startsWith("HOL"));
    EXPECT_EQ(m_grid.headerSheetText(),
              QString("*#%1::section { border: default;padding-left: 5px;padding-right: 5px; }"
                      "*#%1 { background: #FF112233; }")
                  .arg(name));
    m_grid.setHeaderTextPadding(-1);
    EXPECT_TRUE(m_grid.headerSheetText().isEmpty());
    m_grid.setHeaderTextPadding(5);
    EXPECT_TRUE(m_grid.headerSheetText().startsWith(QString("*#%1::section { border: default;").arg(name)));

    EXPECT_FALSE(m_grid.applyHeaderStyle());
    auto* empty = new CLinearGradient(CPoint(0, 0), CPoint(0, 1));
    m_grid.setHeaderGradient(empty);
    EXPECT_FALSE(m_grid.applyHeaderStyle());
    auto* gradient = new CLinearGradient(CPoint(0, 0), CPoint(0, 1));
    gradient->setColorAt(0xffffffffu, 0);
    gradient->setColorAt(0xff808080u, 1);
    m_grid.setHeaderGradient(gradient);
    ASSERT_TRUE(m_grid.applyHeaderStyle());
    EXPECT_EQ(m_grid.headerSheetText(),
              QString("*#%1::section { background-color: %2;border: none;border-left: 1px solid #b9b9b9;"
                      "padding-left: 5px;padding-right: 5px; }")
                  .arg(name, toQString(gradient->styleSheet())));

    EXPECT_EQ(m_grid.getRowHeight(), 18); // 10 pt: 13 px + 5
    EXPECT_EQ(m_grid.getHeaderHeight(), 24);
    EXPECT_EQ(m_grid.getColumnIndex("seats"), 2);
    EXPECT_EQ(m_grid.getColumnIndex("nope"), -1);
    EXPECT_EQ(m_grid.getColumnAlignment("nope"), 2);
    EXPECT_EQ(m_grid.getColumnDefaultWidth("stakes"), 120);
    EXPECT_THROW(m_grid.getColumnDefaultWidth("nope"), std::out_of_range);
    EXPECT_THROW(m_grid.getColumnDefaultWidth(3), std::out_of_range);
    EXPECT_EQ(m_grid.getColumnIds().size(), 3u);
}

TEST_F(CGridTest, RecreationKeepsTheSelectedRowAndTheHeaderHeight)
{
    makeGrid(9);
    m_sink.sortable = false;
    m_grid.sortRows();
    m_grid.applyHeaderHeight(30);
    m_grid.setSelectedRow(6);
    m_grid.create(m_parent.get(), CPosition(0, 0, 400, 300), textFont(), textFont(), 0, 3);
    EXPECT_TRUE(m_grid.columns().empty());
    m_grid.addColumn("Table", "name", 150, 0, 0, 0xff000000u, false);
    m_sink.log.clear();
    m_grid.sortRows();
    EXPECT_EQ(m_sink.log, (std::vector<std::string>{"begin", "sel 6 -1", "end"}));
    EXPECT_EQ(m_grid.getSelectedRow(), 6);
    EXPECT_EQ(m_grid.getHeaderHeight(), 30);
}

TEST_F(CGridTest, ThousandsOfVirtualRowsAreAskedOnlyWhereVisible)
{
    m_grid.setRowBorderLineColor(0xffd0d0d0u);
    m_grid.setRowSelectionColor(0xff804020u);
    m_grid.setRowSelectionTextColor(0xffffffffu);
    m_grid.evenRowColor() = 0xfff4f4f4u;
    m_grid.hasEvenRowColor() = true;
    CGridIcon full{"full", std::make_shared<CImage>(12, 12, 0xff0000c0u), "Table is full"};
    m_grid.addIcon(full);
    m_grid.setSpaceBetweenIcons(2);
    makeGrid(5000);
    m_sink.sortable = false;
    m_sink.customHeights = true;
    m_grid.sortRows();
    m_grid.setSelectedRow(2);
    EXPECT_EQ(view()->model()->rowCount(), 5000);
    EXPECT_EQ(view()->rowHeight(10), m_grid.getRowHeight() + 10);
    EXPECT_EQ(view()->rowHeight(11), m_grid.getRowHeight());

    m_sink.asked.clear();
    const QPixmap picture = m_widget->grab();
    EXPECT_FALSE(m_sink.asked.empty());
    EXPECT_LT(*m_sink.asked.rbegin(), 40);
    const QString out = QDir::temp().filePath("zavez_grid.png");
    picture.save(out);

    // The icon's tool tip and its place: left-aligned icons, space 2.
    const QModelIndex seat = view()->model()->index(0, 2);
    auto* delegate = qobject_cast<QtCustomLabelForColumnItemDelegate*>(view()->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const QRect cell = view()->visualRect(seat);
    const auto icons = delegate->cellIcons(cell, seat);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].rect.left(), cell.left() + 2);
    EXPECT_EQ(icons[0].rect.width(), 12);
    EXPECT_EQ(icons[0].icon.text, CStringUtf8("Table is full"));

    // Scrolling to the end asks for the last rows only.
    m_sink.asked.clear();
    m_grid.scrollToRow(4999);
    m_widget->grab();
    ASSERT_FALSE(m_sink.asked.empty());
    EXPECT_GT(*m_sink.asked.begin(), 4900);
}

} // namespace
