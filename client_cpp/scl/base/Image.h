#pragma once

// The one image type of the control library: a raster pixmap, an SVG
// rendered on demand through a renderer shared between copies, or an
// animated GIF/WEBP decoded on first use. An image remembers where it came
// from (path, high-DPI factor, part of the file) and the sub-images painted
// over it, so that its pixels can be released and made again, and a resized
// image is always resized from the file rather than from its own pixels.
// GUI thread only: the process-wide caches have no lock.

#include "scl/base/Position.h"

#include "hol/base/StringUtf8.h"

#include <QPixmap>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QPainter;
class QRegion;
class QSvgRenderer;

namespace Zavez::scl
{

// The application's device pixel ratio.
double devicePixelRatio();
// True above a device pixel ratio of 1.9: high-DPI files are read then.
bool isHighDpi();
// The primary screen's logical DPI times 1.5: the reference of design sizes.
int scaledLogicalDpiX();
int scaledLogicalDpiY();

class CImage
{
public:
    using SubImage = std::pair<CPoint, CImage>;

    CImage();
    // A transparent canvas of the logical size at the application's ratio.
    CImage(int width, int height);
    // A canvas of width x height pixels filled with a colour (0xAABBGGRR).
    CImage(int width, int height, uint32_t color);
    CImage(const CImage& other);
    CImage& operator=(const CImage& other);
    virtual ~CImage();

    void clear();
    void setPixmap(const QPixmap& pixmap);

    // Reads a file; a source rectangle with a positive size selects a part.
    bool load(const hol::base::CStringUtf8& path, const CPosition& sourceRect = CPosition());
    bool loadFromData(const char* data, size_t length);

    static CSize imageFileSize(const hol::base::CStringUtf8& path);
    static void clearCaches();
    static void removeCachedFiles(const hol::base::CStringUtf8& prefix);

    bool isNull() const;
    bool isDeferred() const { return m_deferred; }
    bool hasSvgRenderer() const { return static_cast<bool>(m_svgRenderer); }
    bool isUnloaded() const { return m_unloaded; }
    int width() const { return m_size.width; }
    int height() const { return m_size.height; }
    const CSize& size() const { return m_size; }
    CPosition rect() const { return CPosition(0, 0, m_size.width, m_size.height); }
    const CPosition& sourceRect() const { return m_sourceRect; }
    const CSize& loadedSize() const { return m_loadedSize; }
    const hol::base::CStringUtf8& path() const { return m_path; }
    int scale() const { return m_scale; }
    uint8_t dim() const { return m_dim; }
    uint8_t opacity() const { return m_opacity; }
    bool keepRendered() const { return m_keepRendered; }
    const std::vector<SubImage>& subImages() const { return m_subImages; }
    bool isScaled() const;
    double scaleX() const;
    double scaleY() const;
    // The file that load would read for the path now.
    hol::base::CStringUtf8 resolvedPath() const;
    const QPixmap& pixmap();
    const QPixmap& pixmap() const;
    QRegion maskRegion() const;

    void scaled(int width, int height, CImage& out) const;
    void scaledToMatch(const CImage& other, CImage& out) const;
    // The point (-1, -1) clears the output and draws at (0, 0).
    void copyPart(const CPosition& part, CImage& out, const CPoint& at = CPoint(-1, -1)) const;
    void placedOnCanvas(int x, int width, int y, int height, CImage& out) const;
    void composeInto(const CImage& mask, CImage& out) const;
    CImage recolored(uint32_t from, uint32_t to, bool exactOnly) const;

    void drawOn(int x, int y, CImage& target, uint8_t level = 255) const;
    void drawOnAlt(int x, int y, CImage& target, uint8_t opacity = 255) const;
    void setSourceRect(const CPosition& rect);
    void setMaskFrom(const CImage& other);
    void setKeepRendered(bool keep);
    void unload();
    void reload();
    // Encodes the pixels (PNG, else JPEG at quality 75) and returns the byte
    // count; with out set it receives a new[] array the caller deletes.
    int saveToBuffer(char** out, bool png) const;

    void draw(QPainter& painter) const;
    void draw(QPainter& painter, const CPoint& at) const;
    void draw(QPainter& painter, const CPosition& target) const;

private:
    enum class Mode
    {
        darkening,
        opacity
    };

    void renderSvg() const;
    void paintSvg(QPainter& painter, const CPoint& at, const CSize& size) const;
    void paintSubImages(QPainter& painter, const CPoint& origin) const;
    void paintSubImagesIntoPixmap() const;
    void drawPartOn(const CPosition& part, int x, int y, CImage& target, uint8_t value, Mode mode) const;
    CImage drawnWith(uint8_t value, Mode mode) const;
    // reload() for images reached through const paths (drawing, sub-images).
    void restorePixels() const;
    hol::base::CStringUtf8 svgRenderKey() const;

    // Pixels, the unloaded flag and the sub-images are made again on demand,
    // also when the image is reached through a constant reference.
    mutable QPixmap m_pixmap;
    std::shared_ptr<QSvgRenderer> m_svgRenderer;
    bool m_deferred = false;
    hol::base::CStringUtf8 m_path;
    int32_t m_scale = 1;
    CPosition m_sourceRect;
    CSize m_loadedSize;
    CSize m_size;
    mutable std::vector<SubImage> m_subImages;
    uint8_t m_dim = 255;
    uint8_t m_opacity = 255;
    mutable bool m_unloaded = false;
    bool m_keepRendered = true;
};

} // namespace Zavez::scl
