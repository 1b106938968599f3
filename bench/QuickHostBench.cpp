// The QML control host against bare Qt Quick, in one run: an item of the
// tests' host type made by the host cold (a fresh engine: the document is
// compiled again) and warm (the class's compiled document reused), beside
// QQmlComponent::create of the same one-line document on a bare engine,
// cold and warm alike. Limit: warm within 1.5x of the bare create (ratio >=
// 0.67). Also counted: the provider fetches of 1,000 updateItem calls with
// an unchanged image (must be 0).
#include "quick/QuickFixtures.h"
#include "scl/private/Quick/QtQuickControl.h"
#include "scl/private/Quick/QtQuickImageProvider.h"
#include "scl/ui/quick/QuickWindow.h"
#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

namespace
{

using Zavez::scl::CPosition;
using Zavez::scl::CQuickWindow;
using Zavez::scl::QtQuickControl;
using Zavez::scl::test::CQuickTestControl;
using Zavez::scl::test::QtQuickTestHost;

const QByteArray kDocument("import SCL 1.0\nQtQuickTestHost {}");

// The window every item goes into, as a form's would; it lives while the
// application object does.
CQuickWindow* g_form = nullptr;

CQuickWindow& form()
{
    return *g_form;
}

void BM_Create_HostCold(benchmark::State& state)
{
    CQuickTestControl control;
    std::unique_ptr<QtQuickTestHost> host;
    for (auto _ : state)
    {
        state.PauseTiming();
        // The old host leaves with its item and provider, then the engine
        // and the compiled document go; the type stays registered.
        host.reset();
        QtQuickControl::releaseEngine();
        host = std::make_unique<QtQuickTestHost>(&control);
        state.ResumeTiming();
        benchmark::DoNotOptimize(host->createItem(form().qObject()));
    }
    host.reset();
}

void BM_Create_BareCold(benchmark::State& state)
{
    for (auto _ : state)
    {
        auto engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(engine.get());
        component.setData(kDocument, QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (auto* item = qobject_cast<QQuickItem*>(object.get()))
            item->setParentItem(form().qWindow()->contentItem());
        benchmark::DoNotOptimize(object.get());
        state.PauseTiming();
        object.reset();
        engine.reset();
        state.ResumeTiming();
    }
}

void BM_Create_HostWarm(benchmark::State& state)
{
    CQuickTestControl control;
    QtQuickTestHost host(&control);
    host.createItem(form().qObject());
    for (auto _ : state)
        benchmark::DoNotOptimize(host.createItem(form().qObject()));
}

void BM_Create_BareWarm(benchmark::State& state)
{
    QQmlComponent component(QtQuickControl::engine());
    component.setData(kDocument, QUrl());
    std::unique_ptr<QObject> object;
    for (auto _ : state)
    {
        // As the host does: the old item goes, a new one comes.
        object.reset();
        object.reset(component.create());
        if (auto* item = qobject_cast<QQuickItem*>(object.get()))
            item->setParentItem(form().qWindow()->contentItem());
        benchmark::DoNotOptimize(object.get());
    }
}

void BM_UpdateUnchanged(benchmark::State& state)
{
    CQuickTestControl control;
    control.setImage(Zavez::scl::CImage(64, 32, 0xFF336699));
    control.setText("Call");
    control.create(&form(), CPosition(0, 0, 64, 32));
    const int before = control.host()->provider()->fetchCount();
    int64_t calls = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < 1000; ++i)
            control.updateControl();
        calls += 1000;
    }
    state.counters["fetches"] = control.host()->provider()->fetchCount() - before;
    state.counters["updates"] = static_cast<double>(calls);
}

BENCHMARK(BM_Create_HostCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Create_BareCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Create_HostWarm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Create_BareWarm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateUnchanged)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    static int qtArgc = 1;
    static char name[] = "quick_host_bench";
    static char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    auto window = std::make_unique<CQuickWindow>(new QQuickWindow(), true);
    g_form = window.get();
    const int result = bench::runComparison(
        argc, argv, [] { std::printf("host type QtQuickTestHost, software scene graph\n"); },
        [](const bench::CRatioReporter& r)
        {
            r.printRatio("createItem cold, fresh engine (no limit)", "BM_Create_HostCold",
                         "BM_Create_BareCold");
            r.printRatio("createItem warm (limit >= 0.67)", "BM_Create_HostWarm", "BM_Create_BareWarm");
            if (const auto* update = r.find("BM_UpdateUnchanged"))
                std::printf("provider fetches over %.0f unchanged updateItem calls: %.0f (limit 0)\n",
                            update->counters.at("updates"), update->counters.at("fetches"));
        });
    g_form = nullptr;
    window.reset();
    return result;
}
