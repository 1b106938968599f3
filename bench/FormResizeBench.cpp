// One re-placing of a form's controls after the player resized the window:
// a form laid out for 800 x 600 with 200 controls (40 buttons with icons, a
// grid with six columns, the rest statics), every one scaled both ways, in
// the alternative layout so that every control moves. Each iteration flips
// the form between 1000 x 750 and 1200 x 900 through resizeControls, against
// a plain setGeometry pass over the same widgets with precomputed rectangles.
// Limit: one resizeControls within 16 ms (a frame at 60 Hz).

#include "support/BenchSupport.h"

#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/ui/widgets/Grid.h"
#include "scl/ui/widgets/WidgetButton.h"
#include "scl/ui/widgets/WidgetForm.h"
#include "scl/ui/widgets/WidgetStatic.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRect>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{

using namespace Zavez::scl;
using hol::base::CStringUtf8;

constexpr int kControls = 200;
constexpr int kIconButtons = 40;

class CNoClicks : public IButtonEvents
{
public:
    void buttonClicked(IButton*) override {}
};

class CNoRows : public IGridEvents
{
public:
    int gridRowCount(CGrid*) override { return 0; }
    CStringUtf8 gridRowColData(CGrid*, int, const CStringUtf8&) override { return CStringUtf8(); }
};

class CResizedForm : public CWidgetForm
{
public:
    bool isAltLayout() const override { return true; }
};

CPosition placed(int x, int y, int width, int height)
{
    CPosition position(x, y, width, height);
    position.widthGiven = true;
    position.heightGiven = true;
    return position;
}

// The form and its controls, built once for both benchmarks.
struct SLayout
{
    CNoClicks clicks;
    CNoRows rows;
    CResizedForm form;
    std::vector<std::unique_ptr<CWidgetButton>> buttons;
    std::vector<std::unique_ptr<CWidgetStatic>> statics;
    std::unique_ptr<CGrid> grid;

    SLayout()
    {
        const CResizeParams scaled(2, 2, 2, 2);
        CFont font("Arial", false, false, false, 5, 9, 0xffffffffu, scaled, scaled);
        font.setDesignPointSize(9);
        form.createTopLevelForm(nullptr);
        form.setReferenceLayoutSize(CSize(800, 600));
        form.setClientSize(800, 600);
        const CImage icon(16, 16, 0xff30c030u);
        for (int i = 0; i < kIconButtons; ++i)
        {
            auto button = std::make_unique<CWidgetButton>(&clicks, false, false);
            button->setResizeParams(scaled);
            button->m_iconImages.loadImage(icon, 1, 1);
            button->m_iconSize = CSize(16, 16);
            button->m_iconReferencePosition = placed(4, 4, 16, 16);
            button->m_iconPosition = button->m_iconReferencePosition;
            button->m_iconResizeRule = scaled;
            button->m_iconAltResizeRule = scaled;
            button->create(&form, placed(10 + (i % 10) * 78, 520 + (i / 10) * 18, 74, 16), "Seat", font, 0,
                           100 + i, nullptr, nullptr);
            buttons.push_back(std::move(button));
        }
        grid = std::make_unique<CGrid>(&rows);
        grid->setResizeParams(scaled);
        grid->create(&form, placed(10, 10, 380, 300), font, font, 0, 99);
        for (int c = 0; c < 6; ++c)
            grid->addColumn("Column", CStringUtf8::fromInt32(c), 60, 0, 0, 0xff000000u, false);
        grid->setFixedRowHeight(18);
        grid->setHeaderHeight(20);
        const int staticCount = kControls - kIconButtons - 1;
        for (int i = 0; i < staticCount; ++i)
        {
            auto label = std::make_unique<CWidgetStatic>();
            label->setResizeParams(scaled);
            label->create(&form, placed(400 + (i % 10) * 38, 10 + (i / 10) * 26, 36, 22), "Label", font, 0,
                          200 + i);
            label->setDesignTextOffsets(2, 1, 2, 1);
            statics.push_back(std::move(label));
        }
        // Shown, so that both sides move and resize live widgets.
        form.setWindowVisible(true);
        QApplication::processEvents();
    }

    std::vector<QWidget*> widgets() const
    {
        std::vector<QWidget*> all;
        for (const auto& button : buttons)
            all.push_back(button->qWidget());
        all.push_back(grid->qWidget());
        for (const auto& label : statics)
            all.push_back(label->qWidget());
        return all;
    }
};

SLayout* s_layout = nullptr;

const CSize kSizes[2] = {CSize(1000, 750), CSize(1200, 900)};

void BM_FormResize_ResizeControls(benchmark::State& state)
{
    SLayout& layout = *s_layout;
    int from = 0;
    layout.form.resizeControls(CSize(800, 600), kSizes[from]);
    for (auto _ : state)
    {
        const int to = 1 - from;
        layout.form.resizeControls(kSizes[from], kSizes[to]);
        from = to;
    }
    QApplication::processEvents();
}
BENCHMARK(BM_FormResize_ResizeControls)->Unit(benchmark::kMillisecond);

void BM_FormResize_SetGeometry(benchmark::State& state)
{
    const std::vector<QWidget*> widgets = s_layout->widgets();
    // The rectangles the controls take at both sizes, computed beforehand.
    std::vector<QRect> rects[2];
    for (int s = 0; s < 2; ++s)
        for (QWidget* widget : widgets)
        {
            const QRect r = widget->geometry();
            const double fx = kSizes[s].width / 800.0;
            const double fy = kSizes[s].height / 600.0;
            rects[s].emplace_back(static_cast<int>(r.x() * fx), static_cast<int>(r.y() * fy),
                                  static_cast<int>(r.width() * fx), static_cast<int>(r.height() * fy));
        }
    int to = 0;
    for (auto _ : state)
    {
        for (size_t i = 0; i < widgets.size(); ++i)
            widgets[i]->setGeometry(rects[to][i]);
        to = 1 - to;
    }
    QApplication::processEvents();
}
BENCHMARK(BM_FormResize_SetGeometry)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char name[] = "form_resize_bench";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    SLayout layout;
    s_layout = &layout;
    return bench::runComparison(
        argc, argv, [] {},
        [](const bench::CRatioReporter& r)
        {
            r.printRatio("resizing 200 controls, resizeControls against plain setGeometry",
                         "BM_FormResize_ResizeControls", "BM_FormResize_SetGeometry");
            if (const auto* ours = r.find("BM_FormResize_ResizeControls"))
                std::printf("resizeControls: %.3f ms per pass on the wall (limit 16 ms): %s\n",
                            ours->wallSeconds * 1000.0, ours->wallSeconds <= 0.016 ? "within" : "OVER");
        });
}
