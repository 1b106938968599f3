// The Quick touch list against a bare Qt Quick list, in one run, on the
// software scene graph offscreen, both in windows of 60 visible rows:
// - reload of 10,000 cells to the first frame: our list (row delegates with
//   a skin background and a text, filled by the host) from an empty reload,
//   beside a QQuickView whose ListView of 10,000 rows has a plain Text
//   delegate, its model set from 0. Limit: within 2x (ratio >= 0.5).
// - the provider fetches of refreshVisibleCells over an unchanged list
//   (limit 0).
// - frame times while scrolling 60 visible rows, p50 and p95 per side
//   (indicative: the software scene graph, a shared machine).
#include "quick/QuickListFixtures.h"
#include "scl/private/Quick/QtQuickImageProvider.h"
#include "scl/private/Quick/QtQuickListView.h"
#include "scl/ui/quick/QuickTouchedListView.h"
#include "scl/ui/quick/QuickWindow.h"
#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{

using Zavez::scl::CFont;
using Zavez::scl::CPosition;
using Zavez::scl::CQuickTouchedListView;
using Zavez::scl::CQuickWindow;
using Zavez::scl::ITouchedListView;
using Zavez::scl::test::CListSource;

constexpr int kCells = 10000;
constexpr int kRowHeight = 16;
constexpr int kVisibleRows = 60;
constexpr int kWidth = 400;
constexpr int kHeight = kRowHeight * kVisibleRows;

// Runs the event loop until the window has shown its next frame (bounded).
void waitForFrame(QQuickWindow* window)
{
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
}

struct COurList
{
    CListSource source;
    std::unique_ptr<CQuickWindow> window;
    std::unique_ptr<CQuickTouchedListView> list;

    COurList()
    {
        auto* quick = new QQuickWindow();
        quick->resize(kWidth, kHeight);
        window = std::make_unique<CQuickWindow>(quick, true);
        list = std::make_unique<CQuickTouchedListView>(&source, false);
        Zavez::scl::test::setTestCellLayout(*list, kWidth, kRowHeight);
        source.texts["leftText"] = "Table 12 - No Limit Hold'em";
        list->create(window.get(), CPosition(0, 0, kWidth, kHeight), CFont(), 0, 1);
        quick->show();
        waitForFrame(quick);
    }
    QQuickWindow* quick() const { return static_cast<QQuickWindow*>(window->qObject()); }
    void reload(int cells)
    {
        source.cells = cells;
        static_cast<ITouchedListView&>(*list).refresh();
    }
    QQuickItem* listItem() const { return list->listHost()->listViewItem(); }
};

struct CBareList
{
    std::unique_ptr<QQuickView> view;
    QQuickItem* list = nullptr;

    CBareList()
    {
        view = std::make_unique<QQuickView>();
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(kWidth, kHeight);
        QQmlComponent component(view->engine());
        component.setData("import QtQuick 2.12\n"
                          "ListView { width: 400; height: 960; clip: true; model: 0\n"
                          "  delegate: Text { width: 400; height: 16; text: \"Table \" + index } }",
                          QUrl());
        list = qobject_cast<QQuickItem*>(component.create());
        list->setParentItem(view->contentItem());
        view->show();
        waitForFrame(view.get());
    }
    ~CBareList() { delete list; }
    void reload(int cells) { list->setProperty("model", cells); }
};

COurList* g_ours = nullptr;
CBareList* g_bare = nullptr;

void BM_Reload_Ours(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        g_ours->reload(0);
        waitForFrame(g_ours->quick());
        state.ResumeTiming();
        g_ours->reload(kCells);
        waitForFrame(g_ours->quick());
    }
}

void BM_Reload_Bare(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        g_bare->reload(0);
        waitForFrame(g_bare->view.get());
        state.ResumeTiming();
        g_bare->reload(kCells);
        waitForFrame(g_bare->view.get());
    }
}

void BM_RefreshUnchanged(benchmark::State& state)
{
    g_ours->reload(kCells);
    waitForFrame(g_ours->quick());
    Zavez::scl::QtQuickListView* const host = g_ours->list->listHost();
    const int before = host->provider()->fetchCount();
    for (auto _ : state)
        host->refreshVisibleCells();
    waitForFrame(g_ours->quick());
    state.counters["fetches"] = host->provider()->fetchCount() - before;
}

// Scrolls a few rows per frame down and back; p50 and p95 of the frames.
template <typename TSetY> void scrollFrames(benchmark::State& state, QQuickWindow* window, TSetY setY)
{
    std::vector<double> frames;
    qreal y = 0;
    qreal step = kRowHeight * 2.5;
    for (auto _ : state)
    {
        y += step;
        if (y > kRowHeight * 2000 || y < 0)
        {
            step = -step;
            y += 2 * step;
        }
        QElapsedTimer timer;
        timer.start();
        setY(y);
        waitForFrame(window);
        frames.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty())
    {
        state.counters["p50_ms"] = frames[frames.size() / 2];
        state.counters["p95_ms"] = frames[std::min(frames.size() - 1, frames.size() * 95 / 100)];
    }
}

void BM_Scroll_Ours(benchmark::State& state)
{
    g_ours->reload(kCells);
    waitForFrame(g_ours->quick());
    QQuickItem* const list = g_ours->listItem();
    scrollFrames(state, g_ours->quick(), [list](qreal y) { list->setProperty("contentY", y); });
}

void BM_Scroll_Bare(benchmark::State& state)
{
    g_bare->reload(kCells);
    waitForFrame(g_bare->view.get());
    QQuickItem* const list = g_bare->list;
    scrollFrames(state, g_bare->view.get(), [list](qreal y) { list->setProperty("contentY", y); });
}

BENCHMARK(BM_Reload_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reload_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Scroll_Ours)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_Scroll_Bare)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    static int qtArgc = 1;
    static char name[] = "quick_list_bench";
    static char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    auto ours = std::make_unique<COurList>();
    auto bare = std::make_unique<CBareList>();
    g_ours = ours.get();
    g_bare = bare.get();
    const int result = bench::runComparison(
        argc, argv,
        [] {
            std::printf("10,000 cells, %d visible rows of %d px, software scene graph\n", kVisibleRows,
                        kRowHeight);
        },
        [](const bench::CRatioReporter& r)
        {
            r.printRatio("reload to the first frame (limit >= 0.5)", "BM_Reload_Ours", "BM_Reload_Bare");
            if (const auto* refresh = r.find("BM_RefreshUnchanged"))
                std::printf("provider fetches of refreshVisibleCells, unchanged list: %.0f (limit 0)\n",
                            refresh->counters.at("fetches"));
            const auto* ourScroll = r.find("BM_Scroll_Ours");
            const auto* bareScroll = r.find("BM_Scroll_Bare");
            if (ourScroll != nullptr && bareScroll != nullptr)
                std::printf(
                    "scroll frames p50/p95 ms: ours %.2f/%.2f, bare ListView %.2f/%.2f (indicative)\n",
                    ourScroll->counters.at("p50_ms"), ourScroll->counters.at("p95_ms"),
                    bareScroll->counters.at("p50_ms"), bareScroll->counters.at("p95_ms"));
        });
    g_ours = nullptr;
    g_bare = nullptr;
    bare.reset();
    ours.reset();
    Zavez::scl::QtQuickControl::releaseEngine();
    return result;
}
