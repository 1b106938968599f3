// The QML control host against bare Qt Quick, in one run: an item of the
// tests' host type made by the host cold (a fresh engine: the document is
// compiled again) and warm (the class's compiled document reused), beside
// QQmlComponent::create of the same one-line document on a bare engine,
// cold and warm alike. Limit: warm within 1.5x of the bare create (ratio >=
// 0.67). Also counted: the provider fetches of 1,000 updateItem calls with
// an unchanged image (must be 0). And the first frame of a Quick dialog with
// 15 statics and 15 skinned buttons (made, shown and drawn once) beside a
// bare QQuickView of 15 Labels and 15 Buttons of Controls 2 from one
// compiled document. Limit: within 2x (ratio >= 0.5).
#include "quick/QuickFixtures.h"
#include "scl/base/Font.h"
#include "scl/private/Quick/QtQuickControl.h"
#include "scl/private/Quick/QtQuickImageProvider.h"
#include "scl/ui/quick/QuickButton.h"
#include "scl/ui/quick/QuickForm.h"
#include "scl/ui/quick/QuickStatic.h"
#include "scl/ui/quick/QuickWindow.h"
#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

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

// Waits (at most five seconds) for the window's next frame.
void waitForFrame(QQuickWindow* window)
{
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
}

constexpr int kDialogControls = 15;

class CNoClicks : public Zavez::scl::IButtonEvents
{
public:
    void buttonClicked(Zavez::scl::IButton*) override {}
};

Zavez::scl::CImage buttonStrip()
{
    QPixmap pixmap(80, 4 * 24);
    QPainter painter(&pixmap);
    const QColor rows[] = {QColor(0x2e7d32), QColor(0x1b5e20), QColor(0x43a047), QColor(0x9e9e9e)};
    for (int row = 0; row < 4; ++row)
        painter.fillRect(0, row * 24, 80, 24, rows[row]);
    painter.end();
    Zavez::scl::CImage image;
    image.setPixmap(pixmap);
    return image;
}

void BM_FirstFrame_QuickDialog(benchmark::State& state)
{
    using namespace Zavez::scl;
    CNoClicks sink;
    const CImage strip = buttonStrip();
    CFont font;
    font.setColor(0xFFFFFFFF);
    for (auto _ : state)
    {
        CQuickForm dialog;
        std::vector<std::unique_ptr<CQuickStatic>> statics;
        std::vector<std::unique_ptr<CQuickButton>> buttons;
        dialog.createDialog(nullptr);
        dialog.setGeometry(CPosition(20, 20, 420, 400));
        for (int i = 0; i < kDialogControls; ++i)
        {
            statics.push_back(std::make_unique<CQuickStatic>());
            statics.back()->create(&dialog, CPosition(10, 10 + 25 * i, 180, 22),
                                   hol::base::CStringUtf8("Seat %1").arg(i + 1), font, 0, 100 + i);
            buttons.push_back(std::make_unique<CQuickButton>(&sink, false, false));
            buttons.back()->create(&dialog, CPosition(220, 10 + 25 * i, 80, 24), "Call", font, strip, 0x28,
                                   200 + i, nullptr, nullptr);
        }
        dialog.setWindowVisible(true);
        waitForFrame(dialog.qWindow());
        state.PauseTiming();
        statics.clear();
        buttons.clear();
        dialog.destroyWindow();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_FirstFrame_BareView(benchmark::State& state)
{
    QByteArray document(
        "import QtQuick 2.12\nimport QtQuick.Controls 2.12\nItem {\n    width: 420; height: 400\n");
    for (int i = 0; i < kDialogControls; ++i)
        document += QStringLiteral("    Label { x: 10; y: %1; width: 180; height: 22; text: \"Seat %2\" }\n"
                                   "    Button { x: 220; y: %1; width: 80; height: 24; text: \"Call\" }\n")
                        .arg(10 + 25 * i)
                        .arg(i + 1)
                        .toUtf8();
    document += "}\n";
    QQmlComponent component(QtQuickControl::engine());
    component.setData(document, QUrl());
    for (auto _ : state)
    {
        auto view = std::make_unique<QQuickView>(QtQuickControl::engine(), nullptr);
        QObject* root = component.create();
        view->setContent(QUrl(), &component, root);
        view->setGeometry(20, 20, 420, 400);
        view->show();
        waitForFrame(view.get());
        state.PauseTiming();
        view.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_FirstFrame_QuickDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrame_BareView)->Unit(benchmark::kMillisecond);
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
            r.printRatio("first frame, dialog of 30 controls vs bare view (limit >= 0.5)",
                         "BM_FirstFrame_QuickDialog", "BM_FirstFrame_BareView");
            if (const auto* update = r.find("BM_UpdateUnchanged"))
                std::printf("provider fetches over %.0f unchanged updateItem calls: %.0f (limit 0)\n",
                            update->counters.at("updates"), update->counters.at("fetches"));
        });
    g_form = nullptr;
    window.reset();
    return result;
}
