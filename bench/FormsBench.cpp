// Opening a lobby-like window: the skeleton form (a generated 800 x 600
// background, a title, statics and a button strip) with 200 more controls,
// created and shown through the control library, against a QMainWindow with
// the same number of plain QLabels and QPushButtons over a background label.
// Limit: within 2x of the plain window (ratio >= 0.5).
#include "SkeletonForm.h"
#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include <memory>

namespace
{

constexpr int kExtraControls = 200;

void BM_OpenWindow_Form(benchmark::State& state)
{
    for (auto _ : state)
    {
        auto form = std::make_unique<Zavez::scl::test::CSkeletonForm>(kExtraControls);
        form->build();
        form->setWindowVisible(true);
        QApplication::processEvents();
        form.reset();
    }
    QApplication::processEvents();
}
BENCHMARK(BM_OpenWindow_Form)->Unit(benchmark::kMillisecond);

void BM_OpenWindow_QMainWindow(benchmark::State& state)
{
    const QPixmap background = Zavez::scl::test::makeSkeletonBackground().pixmap();
    for (auto _ : state)
    {
        auto window = std::make_unique<QMainWindow>();
        auto* central = new QLabel(window.get());
        central->setPixmap(background);
        window->setCentralWidget(central);
        window->resize(background.size());
        auto* title = new QLabel("Solvanta Zavez lobby", window.get());
        title->setGeometry(20, 20, 360, 36);
        for (int i = 0; i < 3; ++i)
            (new QLabel("Hold'em 1/2  6 seats", window.get()))->setGeometry(40, 90 + i * 40, 320, 28);
        for (int i = 0; i < 4; ++i)
            (new QPushButton("Cash games", window.get()))->setGeometry(20 + i * 190, 540, 180, 40);
        for (int i = 0; i < kExtraControls; ++i)
        {
            QWidget* control = i % 2 ? static_cast<QWidget*>(new QPushButton("button", window.get()))
                                     : static_cast<QWidget*>(new QLabel("label", window.get()));
            control->setGeometry(420 + (i % 10) * 36, 70 + (i / 10) * 22, 34, 20);
        }
        window->show();
        QApplication::processEvents();
        window.reset();
    }
    QApplication::processEvents();
}
BENCHMARK(BM_OpenWindow_QMainWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char name[] = "scl_forms_bench";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    return bench::runComparison(
        argc, argv, [] {},
        [](const bench::CRatioReporter& r)
        {
            r.printRatio("window with 200 controls, form against QMainWindow (limit >= 0.5)",
                         "BM_OpenWindow_Form", "BM_OpenWindow_QMainWindow");
        });
}
