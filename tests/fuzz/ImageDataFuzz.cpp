// Input: the bytes of an image as an avatar download or a skin archive hands
// them over: raster data of any format Qt reads, or an SVG document when it
// begins with "<?xml". A loaded image is also painted, cut, scaled and
// encoded again, so the pixels that came from the bytes are walked too.
#include "scl/base/Image.h"

#include "FuzzQtApplication.h"

#include <QGuiApplication>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return zavez::fuzz::startQtApplication<QGuiApplication>(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Zavez::scl;
    CImage image;
    if (!image.loadFromData(reinterpret_cast<const char*>(data), size))
    {
        if (!image.isNull())
            std::abort();
        return 0;
    }
    // Bounded work per input: pictures are drawn and cut at small sizes.
    if (image.width() > 0 && image.height() > 0 && image.width() <= 4096 && image.height() <= 4096)
    {
        CImage part;
        image.copyPart(CPosition(1, 1, image.width() / 2 + 1, image.height() / 2 + 1), part);
        CImage small;
        image.scaled(17, 9, small);
        QImage surface(32, 32, QImage::Format_ARGB32_Premultiplied);
        surface.fill(Qt::transparent);
        QPainter painter(&surface);
        image.draw(painter, CPosition(0, 0, 32, 32));
        painter.end();
        image.recolored(0xff0000ff, 0xff00ff00, false);
        image.saveToBuffer(nullptr, true);
    }
    return 0;
}
