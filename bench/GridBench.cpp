// The lobby's grid with 10,000 virtual rows against a plain QTableView over
// an equivalent model (the same rows in a vector, plain text where the grid
// has markup, a decoration pixmap where it has an icon), both shown at the
// same size with the same row height:
// - a refill (CGrid::sortRows with a sink that does not sort) against the
//   plain model's reset, each followed by the items layout the reset calls
//   for (not the paint); limit 1.5x (ratio >= 0.67);
// - one full-viewport paint of text, markup and icon cells against the plain
//   view's; limit 2.5x (ratio >= 0.4);
// - a refill with custom row heights (every tenth row taller) against the
//   plain reset; limit 5x (ratio >= 0.2).
// After the run it prints the rows the sink was asked for in one paint: only
// visible ones.
#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/ui/widgets/Grid.h"
#include "scl/ui/widgets/QtGridView.h"
#include "scl/ui/widgets/WidgetWindow.h"
#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QTableView>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez::scl;

constexpr int kRows = 10000;
constexpr int kWidth = 600;
constexpr int kHeight = 800;

struct SRow
{
    std::string name;
    std::string stakes;      // markup on every third row
    std::string plainStakes; // what the plain view shows instead
    bool full;
};

const std::vector<SRow>& benchRows()
{
    static const std::vector<SRow> rows = []
    {
        std::vector<SRow> made;
        made.reserve(kRows);
        for (int i = 0; i < kRows; ++i)
        {
            const std::string blinds =
                "$" + std::to_string(i % 50 + 1) + "/$" + std::to_string(2 * (i % 50 + 1));
            const bool markup = i % 3 == 0;
            made.push_back({"Table " + std::to_string(1000 + (i * 7919) % 100000),
                            markup ? "<b>" + blinds + "</b> <i>NL</i>" : blinds + " NL", blinds + " NL",
                            i % 2 == 0});
        }
        return made;
    }();
    return rows;
}

CFont benchFont()
{
    CFont font;
    font.setFace("DejaVu Sans");
    font.setPointSize(10);
    font.setColor(0xff000000u);
    return font;
}

class CBenchSink : public IGridEvents
{
public:
    int gridRowCount(CGrid*) override { return static_cast<int>(benchRows().size()); }
    CStringUtf8 gridRowColData(CGrid*, int row, const CStringUtf8& columnId) override
    {
        asked.insert(row);
        const SRow& r = benchRows()[static_cast<size_t>(row)];
        if (columnId == CStringUtf8("name"))
            return CStringUtf8(r.name.c_str());
        if (columnId == CStringUtf8("stakes"))
            return CStringUtf8(r.stakes.c_str());
        return CStringUtf8();
    }
    std::vector<CGridIcon> gridRowColIcons(CGrid*, int row, const CStringUtf8& columnId) override
    {
        if (columnId == CStringUtf8("seats") && benchRows()[static_cast<size_t>(row)].full)
            return {CGridIcon{"full", nullptr, ""}};
        return {};
    }
    bool gridHasCustomRowHeights(CGrid*) override { return customHeights; }
    int gridRowHeight(CGrid*, int row, int defaultHeight) override
    {
        return row % 10 == 0 ? defaultHeight + 10 : -1;
    }

    std::set<int> asked;
    bool customHeights = false;
};

// The grid shown in a top-level widget.
struct SGridSide
{
    explicit SGridSide(bool customHeights)
    {
        sink.customHeights = customHeights;
        widget.resize(kWidth, kHeight);
        window = std::make_unique<CWidgetWindow>(&widget, false);
        grid.addIcon(CGridIcon{"full", std::make_shared<CImage>(12, 12, 0xff0000c0u), "Table is full"});
        grid.evenRowColor() = 0xfff4f4f4u;
        grid.hasEvenRowColor() = true;
        grid.create(window.get(), CPosition(0, 0, kWidth, kHeight), benchFont(), benchFont(), 0, 1);
        grid.addColumn("Table", "name", 250, 0, 0, 0xff000000u, false);
        grid.addColumn("Stakes", "stakes", 200, 1, 0, 0xff202020u, false);
        grid.addColumn("", "seats", 100, 0, 0, 0xff000000u, false);
        widget.show();
        grid.sortRows();
        QApplication::processEvents();
    }
    ~SGridSide() { grid.destroyWindow(); }

    QWidget widget;
    std::unique_ptr<CWidgetWindow> window;
    CBenchSink sink;
    CGrid grid{&sink};
};

class CPlainModel : public QAbstractTableModel
{
public:
    CPlainModel() : m_icon(12, 12) { m_icon.fill(QColor(0, 0, 0xc0)); }
    int rowCount(const QModelIndex& = QModelIndex()) const override
    {
        return static_cast<int>(benchRows().size());
    }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 3; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const SRow& r = benchRows()[static_cast<size_t>(index.row())];
        if (role == Qt::DisplayRole)
        {
            if (index.column() == 0)
                return QString::fromStdString(r.name);
            if (index.column() == 1)
                return QString::fromStdString(r.plainStakes);
            return QVariant();
        }
        if (role == Qt::DecorationRole && index.column() == 2 && r.full)
            return m_icon;
        return QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return QStringList{"Table", "Stakes", ""}.value(section);
        return QVariant();
    }
    void reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    QPixmap m_icon;
};

// The plain view configured as the grid's: same size, row height, columns.
struct SPlainSide
{
    explicit SPlainSide(int rowHeight)
    {
        view.setModel(&model);
        view.resize(kWidth, kHeight);
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->setDefaultSectionSize(rowHeight);
        view.verticalHeader()->hide();
        view.setShowGrid(false);
        view.setWordWrap(false);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setSelectionMode(QAbstractItemView::SingleSelection);
        view.horizontalHeader()->resizeSection(0, 250);
        view.horizontalHeader()->resizeSection(1, 200);
        view.horizontalHeader()->resizeSection(2, 100);
        view.show();
        QApplication::processEvents();
    }

    CPlainModel model;
    QTableView view;
};

int gridRowHeight()
{
    static const int height = []
    {
        SGridSide side(false);
        return side.grid.getRowHeight();
    }();
    return height;
}

void BM_Refill_Grid(benchmark::State& state)
{
    SGridSide side(false);
    for (auto _ : state)
    {
        side.grid.sortRows();
        side.grid.view()->doItemsLayout();
    }
    QApplication::processEvents();
}
BENCHMARK(BM_Refill_Grid)->Unit(benchmark::kMicrosecond);

void BM_Refill_GridCustomHeights(benchmark::State& state)
{
    SGridSide side(true);
    for (auto _ : state)
    {
        side.grid.sortRows();
        side.grid.view()->doItemsLayout();
    }
    QApplication::processEvents();
}
BENCHMARK(BM_Refill_GridCustomHeights)->Unit(benchmark::kMicrosecond);

void BM_Refill_QTableView(benchmark::State& state)
{
    SPlainSide side(gridRowHeight());
    for (auto _ : state)
    {
        side.model.reset();
        side.view.doItemsLayout();
    }
    QApplication::processEvents();
}
BENCHMARK(BM_Refill_QTableView)->Unit(benchmark::kMicrosecond);

void BM_Paint_Grid(benchmark::State& state)
{
    SGridSide side(false);
    QWidget* viewport = side.grid.view()->viewport();
    for (auto _ : state)
        viewport->repaint();
}
BENCHMARK(BM_Paint_Grid)->Unit(benchmark::kMicrosecond);

void BM_Paint_QTableView(benchmark::State& state)
{
    SPlainSide side(gridRowHeight());
    QWidget* viewport = side.view.viewport();
    for (auto _ : state)
        viewport->repaint();
}
BENCHMARK(BM_Paint_QTableView)->Unit(benchmark::kMicrosecond);

// The rows one full paint asked the sink for, and how many fit the viewport.
void printAskedRows()
{
    SGridSide side(false);
    side.sink.asked.clear();
    side.grid.view()->viewport()->repaint();
    const int visible = side.grid.view()->viewport()->height() / side.grid.getRowHeight() + 1;
    const int last = side.sink.asked.empty() ? -1 : *side.sink.asked.rbegin();
    std::printf("one paint asked the sink for %zu rows (0..%d) of %d; %d fit the viewport%s\n",
                side.sink.asked.size(), last, kRows, visible,
                static_cast<int>(side.sink.asked.size()) <= visible ? "" : "  ** more than visible **");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char name[] = "grid_bench";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    return bench::runComparison(
        argc, argv, [] { gridRowHeight(); },
        [](const bench::CRatioReporter& r)
        {
            r.printRatio("10,000 rows: refill against a plain reset (limit >= 0.67)", "BM_Refill_Grid",
                         "BM_Refill_QTableView");
            r.printRatio("one full-viewport paint (limit >= 0.4)", "BM_Paint_Grid", "BM_Paint_QTableView");
            r.printRatio("refill with custom heights against a plain reset (limit >= 0.2)",
                         "BM_Refill_GridCustomHeights", "BM_Refill_QTableView");
            printAskedRows();
        });
}
