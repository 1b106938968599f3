// The Widgets touch list's graphics view against a QListView over a
// QStandardItemModel holding the same rows, in one run: a reload of an
// unchanged list of 100, 1,000 and 10,000 cells (with the owner's calls per
// reload) against a model reset, and one full-viewport paint of each.
// Limit: an unchanged 1,000-cell reload within 2x the model reset (ratio
// >= 0.5), creating no items.
#include "scl/ui/widgets/QtTouchedListView.h"
#include "scl/ui/widgets/WidgetTouchedListView.h"
#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <QStandardItemModel>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez::scl;

constexpr int kWidth = 320;
constexpr int kHeight = 480;
constexpr int kRowHeight = 40;

QString rowText(int row)
{
    return QStringLiteral("Table %1 \xE2\x80\x93 %2/9 players").arg(row + 1).arg(row % 9 + 1);
}

class CBenchOwner : public ITouchedListViewEvents
{
public:
    explicit CBenchOwner(int cells) : m_cells(cells)
    {
        for (int i = 0; i < cells; ++i)
            m_texts.push_back(CStringUtf8(rowText(i).toUtf8().constData()));
    }

    int listViewCellsCount(ITouchedListView*) override
    {
        ++countCalls;
        return m_cells;
    }
    CStringUtf8 listViewCellDescName(ITouchedListView*, int, int) override
    {
        ++nameCalls;
        return CStringUtf8();
    }
    void listViewCellData(ITouchedListView*, int row, int, bool, CTouchedListViewCellData& data) override
    {
        ++dataCalls;
        if (CTouchedListViewSubCellData* text = data.findSubCell("leftText"))
            text->text = m_texts[static_cast<size_t>(row)];
    }

    int64_t countCalls = 0;
    int64_t nameCalls = 0;
    int64_t dataCalls = 0;

private:
    int m_cells;
    std::vector<CStringUtf8> m_texts;
};

CFont benchFont()
{
    CFont font;
    font.setFace("DejaVu Sans");
    font.setPointSize(10);
    font.setColor(0xff202020u);
    return font;
}

// A shown list of cells rows of 40 pixels with a left text.
struct STouchList
{
    explicit STouchList(int cells) : owner(cells), window(&panel, false), list(&owner, false)
    {
        panel.resize(kWidth, kHeight);
        CTouchedListCellDesc& desc = list.cellDesc(CStringUtf8());
        desc.size = CSize(kWidth, kRowHeight);
        desc.bkgndColor = 0xfffafafau;
        CTouchedListSubCellDesc& text = *desc.findSubCellDesc("leftText");
        text.pos = CPosition(12, kRowHeight / 2, kWidth - 24, kRowHeight, 0, 1);
        text.pos.widthGiven = text.pos.heightGiven = true;
        text.font = benchFont();
        CPosition place(0, 0, kWidth, kHeight);
        place.widthGiven = place.heightGiven = true;
        list.create(&window, place, benchFont(), 0, 1);
        panel.show();
        QCoreApplication::processEvents();
    }

    QtTouchedListView& view() { return *list.graphicsView(); }

    CBenchOwner owner;
    QWidget panel;
    CWidgetWindow window;
    CWidgetTouchedListView list;
};

class CResettableModel : public QStandardItemModel
{
public:
    void reset()
    {
        beginResetModel();
        endResetModel();
    }
};

struct SListView
{
    explicit SListView(int rows)
    {
        for (int i = 0; i < rows; ++i)
        {
            auto* item = new QStandardItem(rowText(i));
            item->setSizeHint(QSize(kWidth, kRowHeight));
            model.appendRow(item);
        }
        view.setModel(&model);
        view.setUniformItemSizes(true);
        view.resize(kWidth, kHeight);
        view.show();
        QCoreApplication::processEvents();
    }

    CResettableModel model;
    QListView view;
};

void BM_Reload_TouchList(benchmark::State& state)
{
    const int cells = static_cast<int>(state.range(0));
    STouchList touch(cells);
    const std::vector<QtTouchedListViewCell*> before = touch.view().listObject()->sortedCells();
    touch.owner.countCalls = touch.owner.nameCalls = touch.owner.dataCalls = 0;
    for (auto _ : state)
    {
        static_cast<ITouchedListView&>(touch.list).refresh();
        QCoreApplication::processEvents();
    }
    const double reloads = static_cast<double>(state.iterations());
    state.counters["data_calls"] = static_cast<double>(touch.owner.dataCalls) / reloads;
    state.counters["name_calls"] = static_cast<double>(touch.owner.nameCalls) / reloads;
    // An unchanged list keeps every item.
    state.counters["items_created"] = touch.view().listObject()->sortedCells() == before ? 0 : 1;
    state.SetItemsProcessed(state.iterations() * cells);
}
BENCHMARK(BM_Reload_TouchList)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Reload_QListView(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    SListView list(rows);
    for (auto _ : state)
    {
        list.model.reset();
        list.view.doItemsLayout();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_Reload_QListView)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Paint_TouchList(benchmark::State& state)
{
    STouchList touch(1000);
    touch.owner.dataCalls = 0;
    for (auto _ : state)
        touch.view().viewport()->repaint();
    state.counters["data_calls"] =
        static_cast<double>(touch.owner.dataCalls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Paint_TouchList)->Unit(benchmark::kMicrosecond);

void BM_Paint_QListView(benchmark::State& state)
{
    SListView list(1000);
    for (auto _ : state)
        list.view.viewport()->repaint();
}
BENCHMARK(BM_Paint_QListView)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char name[] = "touch_list_bench";
    static char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    return bench::runComparison(
        argc, argv, [] {},
        [](const bench::CRatioReporter& r)
        {
            r.printRatio("reload of 100 cells against a model reset", "BM_Reload_TouchList/100",
                         "BM_Reload_QListView/100");
            r.printRatio("unchanged 1,000-cell reload against a model reset (limit >= 0.5)",
                         "BM_Reload_TouchList/1000", "BM_Reload_QListView/1000");
            r.printRatio("reload of 10,000 cells against a model reset", "BM_Reload_TouchList/10000",
                         "BM_Reload_QListView/10000");
            r.printRatio("one full-viewport paint", "BM_Paint_TouchList", "BM_Paint_QListView");
        });
}
