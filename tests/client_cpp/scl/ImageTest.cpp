#include "scl/base/Image.h"
#include "scl/base/QtText.h"

#include "ImageFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegion>

#include <memory>

namespace Zavez::scl
{
namespace
{

using hol::base::CStringUtf8;
using scltest::CImageFolder;
using scltest::gifBytes;
using scltest::quarterStrip;
using scltest::solidImage;
using scltest::svgBytes;

CStringUtf8 utf8(const QString& text)
{
    return fromQString(text);
}

// The colour at a logical point of the image's pixels.
QColor probe(const CImage& image, int x, int y)
{
    const QImage pixels = image.pixmap().toImage();
    const qreal ratio = pixels.devicePixelRatio();
    return pixels.pixelColor(int(x * ratio), int(y * ratio));
}

::testing::AssertionResult sameColor(const QColor& actual, const QColor& expected, int tolerance = 2)
{
    const bool close = std::abs(actual.red() - expected.red()) <= tolerance &&
                       std::abs(actual.green() - expected.green()) <= tolerance &&
                       std::abs(actual.blue() - expected.blue()) <= tolerance &&
                       std::abs(actual.alpha() - expected.alpha()) <= tolerance;
    if (close)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << actual.name(QColor::HexArgb).toStdString()
                                         << ", expected " << expected.name(QColor::HexArgb).toStdString();
}

// The CRC-32 of PNG chunks, for a header the test rewrites.
uint32_t crc32Of(const QByteArray& bytes)
{
    uint32_t crc = 0xffffffffu;
    for (char byte : bytes)
    {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

class ImageTest : public ::testing::Test
{
protected:
    void SetUp() override { CImage::clearCaches(); }
    void TearDown() override { CImage::clearCaches(); }

    CImageFolder folder;
};

TEST_F(ImageTest, HighDpiVariantsAreChosenAboveRatioOnePointNine)
{
    folder.write("plain.png", solidImage(10, 6, Qt::red));
    folder.write("dual.png", solidImage(10, 6, Qt::red));
    folder.write("dual@2x.png", solidImage(20, 12, Qt::blue));
    folder.write("third.png", solidImage(10, 6, Qt::red));
    folder.write("third@3x.png", solidImage(30, 18, Qt::green));
    const bool high = isHighDpi();
    struct
    {
        const char* name;
        int scale;     // on a high-DPI screen; 1 otherwise
        QColor colour; // on a high-DPI screen; red otherwise
        const char* read;
    } cases[] = {
        {"plain.png", 1, Qt::red, "plain.png"},
        {"dual.png", 2, Qt::blue, "dual@2x.png"},
        // A ratio of 2 searches factor 2 only: the factor-3 file is not used.
        {"third.png", 1, Qt::red, "third.png"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CImage image;
        const CStringUtf8 path = utf8(folder.path(c.name));
        ASSERT_TRUE(image.load(path));
        EXPECT_EQ(image.path(), path);
        EXPECT_EQ(image.scale(), high ? c.scale : 1);
        EXPECT_EQ(image.size(), CSize(10, 6)); // logical size whatever was read
        EXPECT_EQ(image.sourceRect(), CPosition(0, 0, 10, 6));
        EXPECT_TRUE(sameColor(probe(image, 5, 3), high ? c.colour : QColor(Qt::red)));
        EXPECT_EQ(image.resolvedPath(), high ? utf8(folder.path(c.read)) : path);
        if (high)
        {
            EXPECT_DOUBLE_EQ(image.pixmap().devicePixelRatio(), c.scale);
        }
    }
}

TEST_F(ImageTest, ScalingUpUsesALargerFileOnAStandardScreen)
{
    folder.write("icon.png", solidImage(20, 10, Qt::red));
    folder.write("icon@2x.png", solidImage(40, 20, Qt::blue));
    folder.write("lone.png", solidImage(20, 10, Qt::red));
    // 48 x 24 is 2.4 times the size: the factor-2 file on a standard screen,
    // the factor-2 file anyway on a high-DPI one.
    for (const auto& [name, colour] :
         {std::pair{"icon.png", QColor(Qt::blue)}, {"lone.png", QColor(Qt::red)}})
    {
        CImage image;
        ASSERT_TRUE(image.load(utf8(folder.path(name))));
        CImage big;
        image.scaled(48, 24, big);
        EXPECT_EQ(big.size(), CSize(48, 24));
        EXPECT_EQ(big.sourceRect(), CPosition(0, 0, 20, 10));
        EXPECT_TRUE(sameColor(probe(big, 24, 12), colour)) << name;
        EXPECT_EQ(big.pixmap().width(), int(48 * devicePixelRatio()));
    }
}

TEST_F(ImageTest, ScaledGoesBackToTheFileAndCopiesWhenTheSizeIsKept)
{
    folder.write("strip.png", quarterStrip(120, 40));
    CImage image;
    ASSERT_TRUE(image.load(utf8(folder.path("strip.png"))));

    CImage same;
    image.scaled(120, 40, same);
    EXPECT_EQ(same.pixmap().cacheKey(), image.pixmap().cacheKey());

    CImage tiny;
    image.scaled(8, 4, tiny);
    EXPECT_TRUE(tiny.isScaled());
    EXPECT_DOUBLE_EQ(tiny.scaleX(), 8.0 / 120.0);
    // Enlarged again, the quarters' edges are as sharp as in the file: the
    // pixels come from the file, not from the 8 x 4 copy.
    CImage back;
    tiny.scaled(120, 40, back);
    // (From the copy, each quarter would blend into the next over 15 columns.)
    EXPECT_TRUE(sameColor(probe(back, 26, 20), Qt::red, 0));
    EXPECT_TRUE(sameColor(probe(back, 34, 20), Qt::green, 0));
    EXPECT_TRUE(sameColor(probe(back, 86, 20), Qt::blue, 0));
    EXPECT_TRUE(sameColor(probe(back, 94, 20), Qt::white, 0));

    CImage matched;
    image.scaledToMatch(CImage(60, 60), matched);
    EXPECT_EQ(matched.size(), CSize(60, 20));
}

TEST_F(ImageTest, FilesWhoseNameHidesTheirFormatAndAnimatedGifs)
{
    folder.write("photo.png", solidImage(16, 8, QColor(0, 0, 200)), "JPEG");
    folder.writeBytes("still.gif", gifBytes(6, 4, {Qt::green}));
    folder.writeBytes("moving.gif", gifBytes(6, 4, {Qt::red, Qt::blue}));

    CImage photo;
    ASSERT_TRUE(photo.load(utf8(folder.path("photo.png"))));
    EXPECT_EQ(photo.size(), CSize(16, 8));
    EXPECT_TRUE(sameColor(probe(photo, 8, 4), QColor(0, 0, 200), 8));
    // Pixels without an alpha channel are opaque everywhere.
    EXPECT_EQ(photo.maskRegion().boundingRect(), QRect(0, 0, 16, 8));

    CImage still;
    ASSERT_TRUE(still.load(utf8(folder.path("still.gif"))));
    EXPECT_FALSE(still.isDeferred());
    EXPECT_TRUE(sameColor(probe(still, 3, 2), Qt::green));

    CImage moving;
    ASSERT_TRUE(moving.load(utf8(folder.path("moving.gif"))));
    EXPECT_TRUE(moving.isDeferred());
    EXPECT_FALSE(moving.isNull());
    EXPECT_EQ(moving.loadedSize(), CSize(6, 4));
    EXPECT_EQ(moving.size(), CSize(6, 4));
    CImage copy;
    copy = moving;
    EXPECT_TRUE(copy.isDeferred());
    // The first frame is read when the pixels are first asked for.
    EXPECT_TRUE(sameColor(probe(moving, 3, 2), Qt::red));
    moving.unload();
    EXPECT_FALSE(moving.isNull());
    EXPECT_TRUE(sameColor(probe(moving, 3, 2), Qt::red));
    EXPECT_EQ(CImage::imageFileSize(utf8(folder.path("moving.gif"))), CSize(6, 4));
}

TEST_F(ImageTest, SvgImagesRenderAtTheirSizeAndShareTheirRendering)
{
    const QString file = folder.writeBytes("shape.svg", svgBytes(40, 20, Qt::blue, true));
    CImage shape;
    ASSERT_TRUE(shape.load(utf8(file)));
    EXPECT_TRUE(shape.hasSvgRenderer());
    EXPECT_EQ(shape.size(), CSize(40, 20));
    EXPECT_EQ(shape.pixmap().width(), int(40 * devicePixelRatio()));
    EXPECT_TRUE(sameColor(probe(shape, 5, 10), Qt::red));
    EXPECT_TRUE(sameColor(probe(shape, 35, 10), Qt::blue));

    CImage wide;
    shape.scaled(80, 40, wide);
    EXPECT_EQ(wide.pixmap().width(), int(80 * devicePixelRatio()));
    EXPECT_TRUE(sameColor(probe(wide, 70, 20), Qt::blue));

    // The right half of the file only, by source rectangle.
    CImage right;
    ASSERT_TRUE(right.load(utf8(file), CPosition(20, 0, 20, 20)));
    EXPECT_EQ(right.size(), CSize(20, 20));
    EXPECT_TRUE(sameColor(probe(right, 2, 10), Qt::blue));

    // Renderer and rendering come from the caches until the file's entries
    // are removed.
    folder.writeBytes("shape.svg", svgBytes(40, 20, Qt::green));
    CImage again;
    ASSERT_TRUE(again.load(utf8(file)));
    EXPECT_TRUE(sameColor(probe(again, 35, 10), Qt::blue));
    CImage::removeCachedFiles(utf8(file));
    CImage fresh;
    ASSERT_TRUE(fresh.load(utf8(file)));
    EXPECT_TRUE(sameColor(probe(fresh, 5, 10), Qt::green));

    // Without keeping its rendering an SVG holds no pixels until asked.
    CImage lazy;
    lazy.setKeepRendered(false);
    ASSERT_TRUE(lazy.load(utf8(file)));
    CImage target(40, 20);
    lazy.drawOn(0, 0, target);
    EXPECT_TRUE(sameColor(probe(target, 20, 10), Qt::green));
}

// File sizes come from a PNG header straight from the file when the PNG
// decoder would accept it, and from the image reader otherwise: both ways
// give the reader's answer.
TEST_F(ImageTest, FileSizesAgreeWithTheImageReader)
{
    const QImage picture = solidImage(13, 7, Qt::red);
    QImage indexed = picture.convertToFormat(QImage::Format_Indexed8);
    const QString mono = folder.write("mono.png", picture.convertToFormat(QImage::Format_Mono));
    const QString palette = folder.write("palette.png", indexed);
    const QString grey = folder.write("grey.png", picture.convertToFormat(QImage::Format_Grayscale8));
    const QString rgb = folder.write("rgb.png", picture.convertToFormat(QImage::Format_RGB32));
    const QString rgba = folder.write("rgba.png", picture.convertToFormat(QImage::Format_ARGB32));
    const QString deep = folder.write("deep.png", picture.convertToFormat(QImage::Format_RGBA64));
    const QString jpeg = folder.write("photo.png", picture, "JPG");

    QFile source(rgba);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray png = source.readAll();
    ASSERT_GT(png.size(), 33);
    // The header chunk's CRC no longer matches.
    QByteArray damaged = png;
    damaged[29] = char(damaged[29] ^ 0x5a);
    const QString broken = folder.writeBytes("broken.png", damaged);
    // A colour type the format does not have, with its CRC made right.
    QByteArray odd = png;
    odd[25] = 5;
    const uint32_t crc = crc32Of(odd.mid(12, 17));
    const char crcBytes[4] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
    odd.replace(29, 4, crcBytes, 4);
    const QString unknown = folder.writeBytes("odd.png", odd);
    const QString cut = folder.writeBytes("cut.png", png.left(20));

    for (const QString& file : {mono, palette, grey, rgb, rgba, deep, jpeg, broken, unknown, cut})
    {
        SCOPED_TRACE(file.toStdString());
        QSize expected;
        for (const char* format : {"PNG", "JPG"})
        {
            QImageReader reader(file, format);
            reader.setAutoDetectImageFormat(false);
            if (reader.size().isValid())
            {
                expected = reader.size();
                break;
            }
        }
        const CSize size = CImage::imageFileSize(utf8(file));
        if (expected.isValid())
            EXPECT_EQ(size, CSize(expected.width(), expected.height()));
        else
            EXPECT_FALSE(size.width > 0 && size.height > 0);
    }
    EXPECT_EQ(CImage::imageFileSize(utf8(rgba)), CSize(13, 7));
    EXPECT_EQ(CImage::imageFileSize(utf8(jpeg)), CSize(13, 7));
    EXPECT_EQ(CImage::imageFileSize(utf8(folder.path("absent.png"))), CSize());
}

TEST_F(ImageTest, RemovedCacheEntriesMakeLoadReadTheRewrittenFile)
{
    const QString file = folder.write("avatar.png", solidImage(12, 12, Qt::red));
    CImage first;
    ASSERT_TRUE(first.load(utf8(file)));
    EXPECT_EQ(CImage::imageFileSize(utf8(file)), CSize(12, 12));

    // Rewritten within the same second with the same size.
    folder.write("avatar.png", solidImage(12, 12, Qt::blue));
    CImage cached;
    ASSERT_TRUE(cached.load(utf8(file)));
    EXPECT_TRUE(sameColor(probe(cached, 6, 6), Qt::red));

    CImage::removeCachedFiles(utf8(folder.path("ava")));
    CImage reread;
    ASSERT_TRUE(reread.load(utf8(file)));
    EXPECT_TRUE(sameColor(probe(reread, 6, 6), Qt::blue));

    folder.write("avatar.png", solidImage(30, 20, Qt::blue));
    EXPECT_EQ(CImage::imageFileSize(utf8(file)), CSize(12, 12));
    CImage::clearCaches();
    EXPECT_EQ(CImage::imageFileSize(utf8(file)), CSize(30, 20));
}

TEST_F(ImageTest, ThePixmapCacheIsEmptiedWholeOnlyAbove2048Entries)
{
    const QImage dot = solidImage(1, 1, Qt::red);
    std::vector<QString> files;
    for (int i = 0; i < 2049; ++i)
        files.push_back(folder.write(QString("dot%1.png").arg(i), dot));
    CImage image;
    for (int i = 0; i < 2048; ++i)
        ASSERT_TRUE(image.load(utf8(files[i])));

    folder.write("dot0.png", solidImage(1, 1, Qt::blue));
    // 2048 entries: this load still finds the old pixels...
    ASSERT_TRUE(image.load(utf8(files[0])));
    EXPECT_TRUE(sameColor(probe(image, 0, 0), Qt::red));
    // ...a 2049th entry arrives...
    ASSERT_TRUE(image.load(utf8(files[2048])));
    // ...and the next load starts from an empty cache.
    ASSERT_TRUE(image.load(utf8(files[0])));
    EXPECT_TRUE(sameColor(probe(image, 0, 0), Qt::blue));
}

TEST_F(ImageTest, CopyPartCutsAndRecordsItsSource)
{
    folder.write("strip.png", quarterStrip(120, 40));
    CImage strip;
    ASSERT_TRUE(strip.load(utf8(folder.path("strip.png"))));

    CImage whole;
    strip.copyPart(strip.rect(), whole);
    EXPECT_EQ(whole.pixmap().cacheKey(), strip.pixmap().cacheKey()); // a plain copy

    struct
    {
        CPosition part;
        QColor inside;
    } cases[] = {
        {CPosition(90, 0, 30, 40), Qt::white},
        {CPosition(30, 10, 30, 20), Qt::green},
        {CPosition(75, 20, 30, 20, 1, 1), Qt::blue}, // centred on (75, 20): left 60, top 10
    };
    for (const auto& c : cases)
    {
        CImage part;
        strip.copyPart(c.part, part);
        EXPECT_EQ(part.size(), c.part.size());
        EXPECT_EQ(part.sourceRect(), CPosition(c.part.left(), c.part.top(), c.part.width, c.part.height));
        EXPECT_TRUE(part.subImages().empty());
        EXPECT_TRUE(sameColor(probe(part, 1, 1), c.inside));
        EXPECT_TRUE(sameColor(probe(part, c.part.width - 1, c.part.height - 1), c.inside));
        // Released and read again from the file, the part is the same.
        part.unload();
        EXPECT_TRUE(part.pixmap().isNull());
        part.reload();
        EXPECT_TRUE(sameColor(probe(part, c.part.width - 1, 1), c.inside));
    }
}

TEST_F(ImageTest, DrawOnPaintsAndRecordsTheImage)
{
    CImage red;
    red.setPixmap(QPixmap::fromImage(solidImage(40, 20, Qt::red)));

    CImage ontoNull;
    red.drawOn(5, 5, ontoNull);
    EXPECT_EQ(ontoNull.size(), CSize(40, 20));
    ASSERT_EQ(ontoNull.subImages().size(), 1u);
    EXPECT_EQ(ontoNull.subImages()[0].first, CPoint(5, 5));
    EXPECT_EQ(probe(ontoNull, 2, 2).alpha(), 0);
    EXPECT_TRUE(sameColor(probe(ontoNull, 39, 19), Qt::red));

    CImage canvas(60, 30, 0xffff0000); // opaque blue
    red.drawOn(5, 5, canvas);
    EXPECT_TRUE(sameColor(probe(canvas, 2, 2), Qt::blue));
    EXPECT_TRUE(sameColor(probe(canvas, 44, 24), Qt::red));
    EXPECT_TRUE(sameColor(probe(canvas, 45, 24), Qt::blue));
    EXPECT_EQ(canvas.subImages().size(), 1u);

    // Darkened and translucent drawings.
    CImage dark;
    red.drawOn(0, 0, dark, 127);
    EXPECT_EQ(dark.dim(), 127);
    EXPECT_TRUE(sameColor(probe(dark, 10, 10), QColor(160, 32, 32), 3));
    CImage faint;
    red.drawOnAlt(0, 0, faint, 51);
    EXPECT_EQ(faint.opacity(), 51);
    EXPECT_NEAR(probe(faint, 10, 10).alpha(), 51, 2);
}

TEST_F(ImageTest, ALargerPictureDrawnAtANegativeOffsetIsCropped)
{
    folder.write("big.png", quarterStrip(40, 40));
    CImage big;
    ASSERT_TRUE(big.load(utf8(folder.path("big.png"))));
    CImage small(20, 20);
    big.drawOn(-10, -10, small);
    // The middle of the picture, unsqueezed: column 0 of the target is
    // column 10 of the picture (green), column 15 is column 25 (blue).
    EXPECT_TRUE(sameColor(probe(small, 0, 0), Qt::green));
    EXPECT_TRUE(sameColor(probe(small, 9, 19), Qt::green));
    EXPECT_TRUE(sameColor(probe(small, 15, 5), Qt::blue));
    ASSERT_EQ(small.subImages().size(), 1u);
    const CImage& sub = small.subImages()[0].second;
    EXPECT_EQ(small.subImages()[0].first, CPoint(0, 0));
    // Cut on the left and top only; what passes the right and bottom edges
    // is clipped by the target, as for a positive offset.
    EXPECT_EQ(sub.sourceRect(), CPosition(10, 10, 30, 30));
    EXPECT_EQ(sub.size(), CSize(30, 30));

    CImage cut;
    big.drawOn(-30, 0, cut);
    EXPECT_EQ(cut.size(), CSize(10, 40));
    EXPECT_EQ(cut.sourceRect(), CPosition(30, 0, 10, 40));
    EXPECT_TRUE(sameColor(probe(cut, 5, 5), Qt::white));
    CImage nothing;
    big.drawOn(-40, 0, nothing);
    EXPECT_TRUE(nothing.isNull());
}

TEST_F(ImageTest, UnloadAndReloadRestoreSourceSizeDimAndSubImages)
{
    folder.write("strip.png", quarterStrip(120, 40));
    folder.write("badge.png", solidImage(6, 6, Qt::yellow));
    CImage strip;
    ASSERT_TRUE(strip.load(utf8(folder.path("strip.png"))));
    CImage badge;
    ASSERT_TRUE(badge.load(utf8(folder.path("badge.png"))));

    CImage cell;
    strip.copyPart(CPosition(60, 0, 30, 40), cell);
    CImage composed;
    cell.drawOn(0, 0, composed, 200);
    badge.drawOn(2, 2, composed);
    CImage resized;
    composed.scaled(60, 80, resized);

    const QColor body = probe(composed, 28, 38);
    const QColor mark = probe(composed, 3, 3);
    EXPECT_TRUE(sameColor(body, QColor(14, 14, 214), 3)); // blue darkened by 200
    EXPECT_TRUE(sameColor(mark, Qt::yellow));
    for (CImage* image : {&composed, &resized})
    {
        const CPosition source = image->sourceRect();
        const CSize size = image->size();
        image->unload();
        EXPECT_TRUE(image->isUnloaded());
        EXPECT_TRUE(image->pixmap().isNull());
        EXPECT_TRUE(image->subImages()[0].second.isUnloaded());
        image->reload();
        EXPECT_FALSE(image->isUnloaded());
        EXPECT_EQ(image->sourceRect(), source);
        EXPECT_EQ(image->size(), size);
        EXPECT_EQ(image->dim(), 200);
        ASSERT_EQ(image->subImages().size(), 1u);
        EXPECT_FALSE(image->subImages()[0].second.isUnloaded());
    }
    EXPECT_EQ(resized.sourceRect(), CPosition(60, 0, 30, 40));
    EXPECT_EQ(resized.subImages()[0].first, CPoint(4, 4));
    EXPECT_TRUE(sameColor(probe(composed, 28, 38), body));
    EXPECT_TRUE(sameColor(probe(composed, 3, 3), mark));
    EXPECT_TRUE(sameColor(probe(resized, 56, 76), body));
    EXPECT_TRUE(sameColor(probe(resized, 8, 8), mark));

    // Pixels without a file to read them from are kept.
    CImage memory;
    memory.setPixmap(QPixmap::fromImage(solidImage(4, 4, Qt::red)));
    memory.unload();
    EXPECT_FALSE(memory.isUnloaded());
    EXPECT_FALSE(memory.pixmap().isNull());

    // A file that has gone leaves the image unloaded; drawing it paints nothing.
    const QString gone = folder.write("gone.png", solidImage(4, 4, Qt::red));
    CImage orphan;
    ASSERT_TRUE(orphan.load(utf8(gone)));
    orphan.unload();
    QFile::remove(gone);
    CImage::clearCaches();
    orphan.reload();
    EXPECT_TRUE(orphan.isUnloaded());
    QImage surface(8, 8, QImage::Format_ARGB32);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    orphan.draw(painter);
    painter.end();
    EXPECT_EQ(surface.pixelColor(2, 2).alpha(), 0);
}

TEST_F(ImageTest, RecoloredFollowsBrightnessOrExactMatches)
{
    const QColor pixels[] = {QColor(200, 0, 0, 51), QColor(100, 0, 0), QColor(90, 0, 0), QColor(200, 100, 0),
                             QColor(10, 200, 30)};
    QImage source(5, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 5; ++x)
        source.setPixelColor(x, 0, pixels[x]);
    CImage image;
    image.setPixmap(QPixmap::fromImage(source));
    const uint32_t from = 0xff0000c8; // (200, 0, 0)
    const uint32_t to = 0xffff0000;   // (0, 0, 255)
    struct
    {
        bool exactOnly;
        QColor expected[5];
    } cases[] = {
        {false,
         {QColor(0, 0, 255, 51), QColor(0, 0, 128), QColor(90, 0, 0), QColor(0, 0, 255),
          QColor(10, 200, 30)}},
        {true,
         {QColor(0, 0, 255, 51), QColor(100, 0, 0), QColor(90, 0, 0), QColor(200, 100, 0),
          QColor(10, 200, 30)}},
    };
    for (const auto& c : cases)
    {
        const CImage result = image.recolored(from, to, c.exactOnly);
        const QImage out = result.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        for (int x = 0; x < 5; ++x)
            EXPECT_TRUE(sameColor(out.pixelColor(x, 0), c.expected[x], 0))
                << "pixel " << x << " exact " << c.exactOnly;
    }
    // Nothing matches: a copy of the source.
    const CImage unchanged = image.recolored(0xff00ff00, to, true);
    EXPECT_EQ(unchanged.pixmap().cacheKey(), image.pixmap().cacheKey());
    EXPECT_TRUE(CImage().recolored(from, to, false).isNull());
}

TEST_F(ImageTest, BrokenFilesAndDataLeaveTheImageEmpty)
{
    folder.write("good.png", solidImage(8, 8, Qt::red));
    QFile good(folder.path("good.png"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray png = good.readAll();
    folder.writeBytes("truncated.png", png.left(png.size() / 2));
    folder.writeBytes("broken.svg", "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
    folder.writeBytes("empty.png", QByteArray());
    folder.writeBytes("text.png", "not a picture at all");

    for (const char* name :
         {"missing.png", "truncated.png", "broken.svg", "empty.png", "text.png", "none.svg"})
    {
        SCOPED_TRACE(name);
        CImage image;
        image.setPixmap(QPixmap::fromImage(solidImage(2, 2, Qt::red)));
        EXPECT_FALSE(image.load(utf8(folder.path(name))));
        EXPECT_TRUE(image.isNull());
        EXPECT_TRUE(image.path().isEmpty());
        EXPECT_EQ(image.size(), CSize());
        CImage drawn;
        image.drawOn(0, 0, drawn);
        EXPECT_TRUE(drawn.isNull());
    }
    // Sizes of unreadable files are not remembered.
    EXPECT_EQ(CImage::imageFileSize(utf8(folder.path("missing.png"))), CSize());
    const CSize unread = CImage::imageFileSize(utf8(folder.path("text.png")));
    EXPECT_FALSE(unread.width > 0 && unread.height > 0);
    folder.writeBytes("text.png", png);
    EXPECT_EQ(CImage::imageFileSize(utf8(folder.path("text.png"))), CSize(8, 8));

    // A header that claims 20000 x 20000 pixels is refused before anything
    // that size is allocated.
    QByteArray huge = png.left(33);
    const char side[4] = {0, 0, 0x4e, 0x20};
    huge.replace(16, 4, side, 4);
    huge.replace(20, 4, side, 4);
    const uint32_t crc = crc32Of(huge.mid(12, 17));
    const char crcBytes[4] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
    huge.replace(29, 4, crcBytes, 4);
    huge += png.mid(33);

    struct
    {
        QByteArray data;
        bool loads;
    } cases[] = {
        {huge, false},
        {png, true},
        {png.left(40), false},
        {QByteArray("<?xml version=\"1.0\"?><svg"), false},
        {QByteArray("<?xm"), false},
        {QByteArray(64, '\0'), false},
        {svgBytes(12, 10, Qt::blue), true},
        {gifBytes(4, 4, {Qt::red, Qt::green}), true},
    };
    for (const auto& c : cases)
    {
        CImage image;
        EXPECT_EQ(image.loadFromData(c.data.constData(), size_t(c.data.size())), c.loads);
        EXPECT_EQ(image.isNull(), !c.loads);
    }
    CImage fromFile;
    EXPECT_FALSE(fromFile.load(utf8(folder.writeBytes("huge.png", huge))));
    EXPECT_TRUE(fromFile.isNull());
}

TEST_F(ImageTest, LoadFromDataKindsAndSavingToABuffer)
{
    const QByteArray svg = svgBytes(12, 10, Qt::blue);
    CImage vector;
    ASSERT_TRUE(vector.loadFromData(svg.constData(), size_t(svg.size())));
    EXPECT_TRUE(vector.hasSvgRenderer());
    EXPECT_EQ(vector.size(), CSize(12, 10));
    EXPECT_TRUE(sameColor(probe(vector, 6, 5), Qt::blue));

    const QByteArray gif = gifBytes(4, 4, {Qt::red, Qt::green});
    CImage animated;
    ASSERT_TRUE(animated.loadFromData(gif.constData(), size_t(gif.size())));
    EXPECT_TRUE(animated.isDeferred());
    EXPECT_EQ(animated.size(), CSize());

    CImage red(10, 6, 0xff0000ff);
    const int length = red.saveToBuffer(nullptr, true);
    EXPECT_GT(length, 0);
    char* bytes = nullptr;
    ASSERT_EQ(red.saveToBuffer(&bytes, true), length);
    std::unique_ptr<char[]> owned(bytes);
    CImage back;
    ASSERT_TRUE(back.loadFromData(owned.get(), size_t(length)));
    EXPECT_EQ(back.size(), CSize(10, 6));
    EXPECT_TRUE(sameColor(probe(back, 5, 3), Qt::red));
    EXPECT_GT(red.saveToBuffer(nullptr, false), 0);
    EXPECT_EQ(CImage().saveToBuffer(&bytes, true), 0);
    EXPECT_EQ(bytes, nullptr);
}

TEST_F(ImageTest, CanvasesMasksAndComposition)
{
    CImage canvas(10, 8);
    EXPECT_EQ(canvas.size(), CSize(10, 8));
    EXPECT_EQ(canvas.pixmap().width(), int(10 * devicePixelRatio()));
    EXPECT_EQ(probe(canvas, 5, 5).alpha(), 0);
    EXPECT_TRUE(canvas.maskRegion().isEmpty());

    CImage square(4, 4, 0xff00ff00);
    CImage placed;
    square.placedOnCanvas(2, 10, 3, 8, placed);
    EXPECT_EQ(placed.size(), CSize(10, 8));
    EXPECT_EQ(probe(placed, 1, 1).alpha(), 0);
    EXPECT_TRUE(sameColor(probe(placed, 3, 4), Qt::green));
    EXPECT_EQ(placed.maskRegion().boundingRect(), QRect(2, 3, 4, 4));

    CImage mask(10, 8);
    square.drawOn(6, 0, mask);
    CImage red(10, 8, 0xff0000ff);
    CImage composed;
    red.composeInto(mask, composed);
    EXPECT_EQ(probe(composed, 1, 1).alpha(), 0);
    EXPECT_TRUE(sameColor(probe(composed, 8, 2), Qt::red));

    CImage masked(10, 8, 0xff0000ff);
    masked.setMaskFrom(mask);
    EXPECT_EQ(masked.maskRegion().boundingRect(), QRect(6, 0, 4, 4));
}

} // namespace
} // namespace Zavez::scl
