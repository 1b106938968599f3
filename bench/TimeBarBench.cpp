// One seat's rounded turn timer: CRoundedTimeBar::draw of a 200 x 200 bar
// over its background with the seconds text, the time left moving on every
// draw so the cut sector changes, side by side with QPainter drawing the
// same background and bar image unclipped onto a fresh transparent pixmap.
// Limits: within 5x of the plain painting (ratio >= 0.2) and at most 1 ms
// per draw (ten seats at 30 frames a second use a third of a frame).
#include "support/BenchSupport.h"

#include "gui/TimeBar.h"
#include "gui/base/SkinsManager.h"
#include "scl/ui/GraphicsText.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

#include <cstdio>
#include <memory>

namespace
{

using namespace Zavez;

constexpr int kSide = 200;
constexpr int32_t kTotal = 30000;

QPixmap filled(int width, int height, const QColor& colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

scl::CImage imageOf(const QPixmap& pixmap)
{
    scl::CImage image;
    image.setPixmap(pixmap);
    return image;
}

struct SBar
{
    SBar() : bar(360, -90, 0)
    {
        QPixmap strip(kSide, kSide * 2);
        strip.fill(Qt::transparent);
        {
            QPainter painter(&strip);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(QColor(0, 170, 60));
            painter.drawEllipse(0, 0, kSide, kSide);
            painter.setBrush(QColor(220, 40, 20));
            painter.drawEllipse(0, kSide, kSide, kSide);
        }
        barPixmap = strip.copy(0, 0, kSide, kSide);
        backgroundPixmap = filled(kSide, kSide, QColor(40, 40, 40, 160));
        bar.m_barImages.loadImage(imageOf(strip), 1, 2);
        bar.m_background = imageOf(backgroundPixmap);
        bar.m_timeTotalMs = kTotal;
        bar.m_warningDivisor = 6;
        bar.m_showText = true;
        bar.m_textPosition = scl::CPosition(kSide / 2, kSide / 2, 80, 24, 1, 1);
        bar.m_textPosition.widthGiven = bar.m_textPosition.heightGiven = true;
        bar.m_textFont.setPointSize(14);
    }
    gui::CRoundedTimeBar bar;
    QPixmap barPixmap;
    QPixmap backgroundPixmap;
};

// Made after the application object and gone before it.
std::unique_ptr<SBar>& seatHolder()
{
    static std::unique_ptr<SBar> s_seat;
    return s_seat;
}

SBar& seat()
{
    if (!seatHolder())
        seatHolder() = std::make_unique<SBar>();
    return *seatHolder();
}

void BM_TimeBar_Rounded(benchmark::State& state)
{
    gui::CSkinsManagerBase skins("", "res.xml");
    SBar& data = seat();
    scl::CImageWithPoint image;
    scl::CGraphicsText text;
    scl::CImageWithPoint textBackground;
    int32_t remaining = kTotal;
    for (auto _ : state)
    {
        remaining = remaining <= 20 ? kTotal : remaining - 20;
        data.bar.m_timeLeftMs = remaining;
        data.bar.draw(skins, image, text, textBackground);
        benchmark::DoNotOptimize(image);
        benchmark::DoNotOptimize(text);
    }
    if (image.isNull() || text.getText().isEmpty())
        state.SkipWithError("nothing drawn");
}
BENCHMARK(BM_TimeBar_Rounded)->Unit(benchmark::kMicrosecond);

void BM_TimeBar_QPainter(benchmark::State& state)
{
    SBar& data = seat();
    for (auto _ : state)
    {
        QPixmap canvas(kSide, kSide);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            painter.drawPixmap(0, 0, data.backgroundPixmap);
            painter.drawPixmap(0, 0, data.barPixmap);
        }
        benchmark::DoNotOptimize(canvas);
    }
}
BENCHMARK(BM_TimeBar_QPainter)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char name[] = "time_bar_bench";
    static char* qtArgv[] = {name, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    const int result = bench::runComparison(
        argc, argv, [] { seat(); },
        [](const bench::CRatioReporter& r)
        {
            r.printRatio("rounded 200x200 bar with text, unclipped QPainter (limit >= 0.2)",
                         "BM_TimeBar_Rounded", "BM_TimeBar_QPainter");
            if (const bench::CRatioReporter::STimes* ours = r.find("BM_TimeBar_Rounded"))
                std::printf("rounded bar: %.1f us per draw on the wall (limit 1000)\n",
                            ours->wallSeconds * 1e6);
        });
    seatHolder().reset();
    return result;
}
