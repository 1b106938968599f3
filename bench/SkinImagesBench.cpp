// 200 skin strips (four states each) with a shape variant and a numbered
// size variant, loaded through the skin loader scaled by 1.5 with the file
// existence cache on: every element's variant chosen by measuring the
// candidates, the chosen file decoded and cut into its state cells. Side by
// side with QImage::load of the same chosen files in the same run. The image
// caches are emptied before every pass, so both sides decode every file.
// Limit: within 2x of the plain loads (ratio >= 0.5); every candidate path
// is measured at most once per pass.
#include "support/BenchSupport.h"

#include "gui/base/FilePaths.h"
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"
#include "scl/base/Image.h"
#include "scl/base/ImageMatrix.h"
#include "scl/base/QtText.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;

constexpr int kStrips = 200;
constexpr int kStates = 4;

// The plain provider, counting the files it measures.
class CCountingProvider final : public Zavez::gui::CResFSDataProvider
{
public:
    bool getImageSize(const CStringUtf8& name, Zavez::scl::CSize& size) const override
    {
        ++probes[name];
        return CResFSDataProvider::getImageSize(name, size);
    }
    mutable std::map<CStringUtf8, int> probes;
};

struct SSkin
{
    QTemporaryDir dir;
    CStringUtf8 resXml;
    std::vector<CStringUtf8> paths;
    std::vector<QString> chosenFiles;
};

SSkin& skin()
{
    static SSkin s_skin;
    return s_skin;
}

void writeStrip(const QString& path, int width, int stateHeight, int seed)
{
    QImage image(width, stateHeight * kStates, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (int state = 0; state < kStates; ++state)
        painter.fillRect(0, state * stateHeight, width, stateHeight,
                         QColor::fromHsv((seed * 37 + state * 60) % 360, 160, 200));
    painter.end();
    image.save(path);
}

// Designed at 60 x 30 per state; the shape variant at 75 x 37 and its first
// numbered variant at 90 x 45, the size wanted at 1.5 times.
void writeSkin()
{
    SSkin& data = skin();
    std::string xml = "<res><strips><rpath src='img/'/>";
    for (int i = 0; i < kStrips; ++i)
    {
        const QString base = data.dir.filePath(QString("img/s%1").arg(i));
        writeStrip(base + ".png", 60, 30, i);
        writeStrip(base + ".4x3.png", 75, 37, i);
        writeStrip(base + ".4x3.1.png", 90, 45, i);
        data.chosenFiles.push_back(base + ".4x3.1.png");
        const std::string name = "b" + std::to_string(i);
        xml += "<" + name + "><imgm cols='1' rows='4'><img src='s" + std::to_string(i) +
               ".png'><resize w='K' h='K'/></img></imgm></" + name + ">";
        data.paths.push_back(CStringUtf8(("/strips/" + name).c_str()));
    }
    xml += "</strips></res>";
    data.resXml = CStringUtf8(xml.c_str());
}

void emptyImageCaches(benchmark::State& state)
{
    state.PauseTiming();
    Zavez::scl::CImage::clearCaches();
    QPixmapCache::clear();
    state.ResumeTiming();
}

void BM_SkinStrips_Loader(benchmark::State& state)
{
    SSkin& data = skin();
    CCountingProvider provider;
    provider.setRootDir(Zavez::scl::fromQString(data.dir.path()));
    Zavez::gui::CResLoader loader(&provider, nullptr);
    loader.loadText(data.resXml);
    loader.setAspectTemplate(9);
    loader.setSizes(Zavez::scl::CSize(800, 600), Zavez::scl::CSize(1200, 900));
    Zavez::gui::enableDirExistsCache(true);
    int mostProbes = 0;
    for (auto _ : state)
    {
        emptyImageCaches(state);
        provider.probes.clear();
        for (const CStringUtf8& path : data.paths)
        {
            Zavez::scl::CImageMatrix matrix;
            if (!loader.loadImageMatrix(path, matrix) || matrix.imageAt(0, 0).width() != 90)
                state.SkipWithError("the variant was not chosen");
            benchmark::DoNotOptimize(matrix);
        }
        for (const auto& [name, count] : provider.probes)
            mostProbes = std::max(mostProbes, count);
    }
    Zavez::gui::enableDirExistsCache(false);
    state.counters["most_probes_per_path"] = mostProbes;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kStrips);
}
BENCHMARK(BM_SkinStrips_Loader)->Unit(benchmark::kMillisecond);

void BM_SkinStrips_QImage(benchmark::State& state)
{
    for (auto _ : state)
    {
        emptyImageCaches(state);
        for (const QString& path : skin().chosenFiles)
        {
            QImage image;
            image.load(path);
            benchmark::DoNotOptimize(image);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kStrips);
}
BENCHMARK(BM_SkinStrips_QImage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char name[] = "skin_images_bench";
    static char* qtArgv[] = {name, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    const int result = bench::runComparison(
        argc, argv,
        []
        {
            writeSkin();
            std::printf("%d strips with two variants each written\n", kStrips);
        },
        [](const bench::CRatioReporter& r)
        {
            r.printRatio("200 strips, variants chosen at 1.5x (limit >= 0.5)", "BM_SkinStrips_Loader",
                         "BM_SkinStrips_QImage");
        });
    Zavez::scl::CImage::clearCaches();
    return result;
}
