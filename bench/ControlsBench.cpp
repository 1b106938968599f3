// Texts of statics as forms set them: 1,000 setText calls over 300 skinned
// statics on a shown widget (texts compared, elided and handed to the label,
// geometry kept, repaints coalesced) against QLabel::setText on 300 plain
// labels on a shown widget, each side ending with the paints it caused.
// Limit: within 2.5x of the plain labels (ratio >= 0.4).
#include "scl/base/QtText.h"
#include "scl/ui/widgets/WidgetStatic.h"
#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <memory>
#include <vector>

namespace
{

constexpr int kControls = 300;
constexpr int kCalls = 1000;

// Texts like a lobby's: seats, stakes and counters that change on every call.
std::vector<hol::base::CStringUtf8>& texts()
{
    static std::vector<hol::base::CStringUtf8> all = []
    {
        std::vector<hol::base::CStringUtf8> made;
        for (int i = 0; i < kCalls; ++i)
            made.push_back(hol::base::CStringUtf8("Table %1 \xE2\x80\x93 %2/%3 players, pot %4")
                               .arg(i % 97, i % 9 + 1, 9, i * 37 % 5000));
        return made;
    }();
    return all;
}

Zavez::scl::CFont labelFont()
{
    Zavez::scl::CFont font;
    font.setFace("DejaVu Sans");
    font.setPointSize(9);
    return font;
}

void BM_SetText_QLabel(benchmark::State& state)
{
    QWidget panel;
    panel.resize(1200, 900);
    std::vector<QLabel*> labels;
    for (int i = 0; i < kControls; ++i)
    {
        auto* label = new QLabel(&panel);
        label->setGeometry(i % 6 * 200, i / 6 * 18, 190, 16);
        labels.push_back(label);
    }
    panel.show();
    QCoreApplication::processEvents();
    std::vector<QString> qtexts;
    for (const auto& t : texts())
        qtexts.push_back(Zavez::scl::toQString(t));
    for (auto _ : state)
    {
        for (int i = 0; i < kCalls; ++i)
            labels[static_cast<size_t>(i % kControls)]->setText(qtexts[static_cast<size_t>(i)]);
        QCoreApplication::processEvents();
        // The next round starts from other texts, so every call changes one.
        std::rotate(qtexts.begin(), qtexts.begin() + 1, qtexts.end());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCalls);
}
BENCHMARK(BM_SetText_QLabel)->Unit(benchmark::kMillisecond);

void BM_SetText_CWidgetStatic(benchmark::State& state)
{
    QWidget panel;
    panel.resize(1200, 900);
    Zavez::scl::CWidgetWindow window(&panel, false);
    std::vector<std::unique_ptr<Zavez::scl::CWidgetStatic>> statics;
    for (int i = 0; i < kControls; ++i)
    {
        auto control = std::make_unique<Zavez::scl::CWidgetStatic>();
        Zavez::scl::CPosition place(i % 6 * 200, i / 6 * 18, 190, 16);
        place.widthGiven = place.heightGiven = true;
        control->create(&window, place, "", labelFont(), 0, 1000 + i);
        statics.push_back(std::move(control));
    }
    panel.show();
    QCoreApplication::processEvents();
    std::vector<hol::base::CStringUtf8> own = texts();
    for (auto _ : state)
    {
        for (int i = 0; i < kCalls; ++i)
            statics[static_cast<size_t>(i % kControls)]->setText(own[static_cast<size_t>(i)]);
        QCoreApplication::processEvents();
        std::rotate(own.begin(), own.begin() + 1, own.end());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCalls);
}
BENCHMARK(BM_SetText_CWidgetStatic)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char name[] = "scl_controls_bench";
    static char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    return bench::runComparison(
        argc, argv, [] {},
        [](const bench::CRatioReporter& r)
        {
            r.printRatio("1,000 setText over 300 statics (limit >= 0.4)", "BM_SetText_CWidgetStatic",
                         "BM_SetText_QLabel");
        });
}
