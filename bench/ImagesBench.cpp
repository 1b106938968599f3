// Skin images and fonts as the windows use them: 300 generated skin images
// (button strips, icons, backgrounds) loaded through CImage::load with
// empty caches and with warm ones, side by side with QPixmap::load of the
// same files in the same run; and a font description copied and turned into
// its QFont (as every grid cell does) against copying a ready QFont.
// Limits: cold within 1.2x of QPixmap::load (ratio >= 0.83), warm within
// 0.05x of it (ratio >= 20), font within 3x of a QFont copy (ratio >= 0.33).
#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{

constexpr int kImages = 300;

struct CSkinFiles
{
    QTemporaryDir dir;
    std::vector<QString> paths;
    std::vector<hol::base::CStringUtf8> utf8Paths;
};

CSkinFiles& files()
{
    static CSkinFiles skin;
    return skin;
}

// Sizes of a skin's pictures: small icons, button strips of four states,
// panels and a few backgrounds.
QSize sizeOf(int i)
{
    switch (i % 10)
    {
    case 0:
        return QSize(320, 200);
    case 1:
    case 2:
        return QSize(120, 160);
    case 3:
    case 4:
    case 5:
        return QSize(24, 24);
    default:
        return QSize(48 + i % 40, 32 + i % 24);
    }
}

void writeSkin()
{
    CSkinFiles& skin = files();
    for (int i = 0; i < kImages; ++i)
    {
        const QSize size = sizeOf(i);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(0, 0, 0, size.height());
        gradient.setColorAt(0, QColor::fromHsv((i * 37) % 360, 160, 230));
        gradient.setColorAt(1, QColor::fromHsv((i * 37 + 40) % 360, 200, 120));
        painter.setBrush(gradient);
        painter.setPen(QPen(QColor(20, 20, 20, 180), 1));
        painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 6, 6);
        painter.end();
        const QString path = skin.dir.filePath(QString("skin-%1.png").arg(i));
        image.save(path);
        skin.paths.push_back(path);
        skin.utf8Paths.push_back(Zavez::scl::fromQString(path));
    }
}

void BM_SkinLoad_QPixmap(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        QPixmapCache::clear();
        state.ResumeTiming();
        for (const QString& path : files().paths)
        {
            QPixmap pixmap;
            pixmap.load(path);
            benchmark::DoNotOptimize(pixmap);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kImages);
}
BENCHMARK(BM_SkinLoad_QPixmap)->Unit(benchmark::kMillisecond);

void BM_SkinLoad_CImageCold(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        Zavez::scl::CImage::clearCaches();
        QPixmapCache::clear();
        state.ResumeTiming();
        for (const auto& path : files().utf8Paths)
        {
            Zavez::scl::CImage image;
            image.load(path);
            benchmark::DoNotOptimize(image);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kImages);
}
BENCHMARK(BM_SkinLoad_CImageCold)->Unit(benchmark::kMillisecond);

void BM_SkinLoad_CImageWarm(benchmark::State& state)
{
    Zavez::scl::CImage::clearCaches();
    for (const auto& path : files().utf8Paths)
        Zavez::scl::CImage().load(path);
    for (auto _ : state)
    {
        for (const auto& path : files().utf8Paths)
        {
            Zavez::scl::CImage image;
            image.load(path);
            benchmark::DoNotOptimize(image);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kImages);
}
BENCHMARK(BM_SkinLoad_CImageWarm)->Unit(benchmark::kMillisecond);

void BM_FontCopy_QFont(benchmark::State& state)
{
    QFont ready("DejaVu Sans", 12, QFont::Bold);
    ready.setPixelSize(16);
    ready.setStyleStrategy(QFont::PreferAntialias);
    for (auto _ : state)
    {
        QFont copy(ready);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_FontCopy_QFont);

void BM_FontCopy_CFont(benchmark::State& state)
{
    Zavez::scl::CFont font;
    font.setFace("DejaVu Sans Bold");
    font.setPointSize(12);
    font.qfont();
    for (auto _ : state)
    {
        Zavez::scl::CFont copy(font);
        benchmark::DoNotOptimize(&copy.qfont());
    }
}
BENCHMARK(BM_FontCopy_CFont);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char name[] = "images_bench";
    static char* qtArgv[] = {name, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    const int result = bench::runComparison(
        argc, argv,
        []
        {
            writeSkin();
            std::printf("%d skin images written\n", kImages);
        },
        [](const bench::CRatioReporter& r)
        {
            r.printRatio("skin load, cold caches (limit >= 0.83)", "BM_SkinLoad_CImageCold", "BM_SkinLoad_QPixmap");
            r.printRatio("skin load, warm caches (limit >= 20)", "BM_SkinLoad_CImageWarm", "BM_SkinLoad_QPixmap");
            r.printRatio("font copy and QFont (limit >= 0.33)", "BM_FontCopy_CFont", "BM_FontCopy_QFont");
        });
    Zavez::scl::CImage::clearCaches();
    return result;
}
