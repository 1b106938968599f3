// Binding a form's worth of widgets to library windows: 300 child widgets
// of a shown form each get the "HOL..." name, the address and control-id
// properties and the colour style sheet, through CWidgetControl's create
// path, side by side with setting the same name, properties and style sheet
// on 300 plain QWidgets. The widgets are made and deleted outside the timed
// part on both sides. Then a style pass over 300 bound controls whose font
// colour changed, against a second pass with nothing changed (the
// controls shown, as a state change finds them).
// Limits: binding within 1.3x of plain widgets (ratio >= 0.77); the pass
// with nothing changed at most 0.1x of the changing one (ratio >= 10).
#include "scl/base/Font.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/WidgetControl.h"
#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QVariant>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{

using Zavez::scl::CFont;
using Zavez::scl::CWidgetControl;

constexpr int kWidgets = 300;

// A shown form, so that style sheets repolish real, visible widgets.
QWidget& form()
{
    static QWidget* widget = []
    {
        auto* w = new QWidget;
        w->resize(800, 600);
        w->show();
        return w;
    }();
    return *widget;
}

std::vector<QWidget*> makeWidgets()
{
    std::vector<QWidget*> widgets;
    widgets.reserve(kWidgets);
    for (int i = 0; i < kWidgets; ++i)
    {
        auto* widget = new QWidget(&form());
        widget->setGeometry((i % 20) * 40, (i / 20) * 30, 38, 28);
        widgets.push_back(widget);
    }
    return widgets;
}

void BM_Bind_PlainQWidget(benchmark::State& state)
{
    int marker = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::vector<QWidget*> widgets = makeWidgets();
        state.ResumeTiming();
        for (int i = 0; i < kWidgets; ++i)
        {
            QWidget* widget = widgets[static_cast<size_t>(i)];
            const QString name =
                QStringLiteral("HOL") + QString::number(reinterpret_cast<quintptr>(widget), 16).toUpper();
            widget->setObjectName(name);
            widget->setProperty("sclDlgCtrlID", i);
            widget->setProperty("sclObjAddress", QVariant::fromValue(static_cast<void*>(&marker)));
            widget->setStyleSheet(QStringLiteral("*#%1 { color: rgba( 255, 0, 0, 1 ); }").arg(name));
        }
        state.PauseTiming();
        for (QWidget* widget : widgets)
            delete widget;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Bind_PlainQWidget)->Unit(benchmark::kMillisecond);

void BM_Bind_CWidgetControl(benchmark::State& state)
{
    CFont red;
    red.setColor(0xff0000ff);
    for (auto _ : state)
    {
        state.PauseTiming();
        std::vector<QWidget*> widgets = makeWidgets();
        std::vector<std::unique_ptr<CWidgetControl>> controls;
        controls.reserve(kWidgets);
        for (int i = 0; i < kWidgets; ++i)
        {
            controls.push_back(std::make_unique<CWidgetControl>());
            controls.back()->CControlText::setFont(red);
        }
        state.ResumeTiming();
        for (int i = 0; i < kWidgets; ++i)
            controls[static_cast<size_t>(i)]->postCreateWindow(widgets[static_cast<size_t>(i)], i);
        state.PauseTiming();
        controls.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Bind_CWidgetControl)->Unit(benchmark::kMillisecond);

struct CBoundForm
{
    std::vector<std::unique_ptr<CWidgetControl>> controls;

    CBoundForm()
    {
        std::vector<QWidget*> widgets = makeWidgets();
        for (int i = 0; i < kWidgets; ++i)
        {
            controls.push_back(std::make_unique<CWidgetControl>());
            controls.back()->postCreateWindow(widgets[static_cast<size_t>(i)], i);
            widgets[static_cast<size_t>(i)]->show();
        }
        // Shown and polished: a new style sheet repolishes a visible widget.
        QCoreApplication::processEvents();
    }
};

// Over 300 shown controls. Each pass changes every control's stored colour
// first (untimed), so the pass puts a new style sheet on every widget.
void BM_UpdateStyle_Changed(benchmark::State& state)
{
    CBoundForm bound;
    uint32_t color = 0xff000000;
    for (auto _ : state)
    {
        state.PauseTiming();
        color ^= 0x00ff00ff;
        for (auto& control : bound.controls)
            control->font().setColor(color);
        state.ResumeTiming();
        for (auto& control : bound.controls)
            control->updateStyle();
    }
}
BENCHMARK(BM_UpdateStyle_Changed)->Unit(benchmark::kMillisecond);

void BM_UpdateStyle_Unchanged(benchmark::State& state)
{
    CBoundForm bound;
    for (auto _ : state)
        for (auto& control : bound.controls)
            control->updateStyle();
}
BENCHMARK(BM_UpdateStyle_Unchanged)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char name[] = "scl_windows_bench";
    static char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    const int result = bench::runComparison(
        argc, argv, [] { form(); },
        [](const bench::CRatioReporter& r)
        {
            r.printRatio("binding 300 widgets (limit >= 0.77)", "BM_Bind_CWidgetControl",
                         "BM_Bind_PlainQWidget");
            r.printRatio("style pass with nothing changed against a changing one (limit >= 10)",
                         "BM_UpdateStyle_Unchanged", "BM_UpdateStyle_Changed");
        });
    delete &form();
    return result;
}
