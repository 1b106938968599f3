#include "scl/base/Image.h"

#include "scl/base/PackedColor.h"
#include "scl/base/QtText.h"
#include "scl/base/Resizer.h"

#include "hol/base/Crc32.h"

#include <QBitmap>
#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QSvgRenderer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

// Decoded pictures above this many pixels are refused: a few header bytes
// must not make the client allocate gigabytes (downloaded avatars, data).
constexpr qint64 maxDecodedPixels = qint64(1) << 27;
constexpr size_t pixmapCacheBound = 2048;

struct CCaches
{
    std::unordered_map<CStringUtf8, QPixmap> pixmaps;
    std::unordered_map<CStringUtf8, std::shared_ptr<QSvgRenderer>> renderers;
    std::unordered_map<CStringUtf8, CSize> sizes;
    bool cleanupRegistered = false;

    CCaches()
    {
        pixmaps.max_load_factor(1.0f);
        renderers.max_load_factor(1.0f);
        sizes.max_load_factor(1.0f);
    }
};

CCaches g_caches;

void dropCachesAtExit()
{
    // Pixmaps must not outlive the application object that made them.
    g_caches.sizes.clear();
    g_caches.pixmaps.clear();
    g_caches.renderers.clear();
    g_caches.cleanupRegistered = false;
}

CCaches& caches()
{
    if (!g_caches.cleanupRegistered && QCoreApplication::instance())
    {
        qAddPostRoutine(dropCachesAtExit);
        g_caches.cleanupRegistered = true;
    }
    return g_caches;
}

enum class FileKind
{
    raster,
    svg,
    animated
};

bool isAnimatedFile(const QString& file)
{
    QImageReader reader(file);
    return reader.canRead() && reader.supportsAnimation() && reader.imageCount() >= 2;
}

FileKind kindOf(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toUpper();
    if (suffix == QLatin1String("SVG") || suffix == QLatin1String("SVGZ"))
        return FileKind::svg;
    if ((suffix == QLatin1String("GIF") || suffix == QLatin1String("WEBP")) && isAnimatedFile(file))
        return FileKind::animated;
    return FileKind::raster;
}

uint32_t bigEndian32(const unsigned char* bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
}

// The size in a PNG file's header chunk, read straight from its first 33
// bytes. Measuring through the image reader sets up a whole decoder per
// file, several times this cost, and the skin loader measures every
// variant it considers. Only a header the PNG decoder itself accepts
// answers (signature, chunk CRC, dimensions within its limits, a valid
// depth and colour type); anything else is left to the image reader.
bool readPngHeaderSize(const QString& file, QSize& size)
{
    // Plain system calls: a QFile adds two status calls to the open, and
    // the open, one read and the close are the whole cost here.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    unsigned char header[33];
    const ssize_t got = ::pread(fd, header, sizeof header, 0);
    ::close(fd);
    if (got != ssize_t(sizeof header))
        return false;
    static const unsigned char signature[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (std::memcmp(header, signature, sizeof signature) != 0)
        return false;
    uint32_t crc = hol::base::crc32InitialState;
    hol::base::crc32Update(crc, header + 12, 17);
    if (hol::base::crc32Final(crc) != bigEndian32(header + 29))
        return false;
    // The PNG decoder's default limit on each side.
    constexpr uint32_t decoderSideLimit = 1000000;
    const uint32_t width = bigEndian32(header + 16);
    const uint32_t height = bigEndian32(header + 20);
    if (width == 0 || height == 0 || width > decoderSideLimit || height > decoderSideLimit)
        return false;
    const int depth = header[24];
    const int colorType = header[25];
    bool depthFits = false;
    switch (colorType)
    {
    case 0: // grey
        depthFits = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        break;
    case 3: // palette
        depthFits = depth == 1 || depth == 2 || depth == 4 || depth == 8;
        break;
    case 2: // RGB
    case 4: // grey and alpha
    case 6: // RGBA
        depthFits = depth == 8 || depth == 16;
        break;
    default:
        break;
    }
    if (!depthFits || header[26] != 0 || header[27] != 0 || header[28] > 1)
        return false;
    size = QSize(int(width), int(height));
    return true;
}

// name@kx.ext for k = first down to 2; the first that exists wins.
CStringUtf8 findVariant(const CStringUtf8& name, int first, int& factor)
{
    factor = 1;
    const QString qname = toQString(name);
    const int dot = qname.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? qname : qname.left(dot);
    const QString ext = dot < 0 ? QString() : qname.mid(dot);
    for (int k = first; k >= 2; --k)
    {
        const QString candidate = stem + QLatin1Char('@') + QString::number(k) + QLatin1Char('x') + ext;
        if (QFile::exists(candidate))
        {
            factor = k;
            return fromQString(candidate);
        }
    }
    return name;
}

CStringUtf8 chooseFile(const CStringUtf8& path, int& factor)
{
    factor = 1;
    const double r = devicePixelRatio();
    if (r > 1.9)
        return findVariant(path, roundToInt(r), factor);
    return path;
}

bool sizeAcceptable(const QSize& size)
{
    return !size.isValid() || qint64(size.width()) * size.height() <= maxDecodedPixels;
}

bool readWith(QImageReader& reader, QPixmap& out)
{
    if (!sizeAcceptable(reader.size()))
        return false;
    // Not QPixmap::load: its own cache keys files by modification second,
    // so a file rewritten within the same second would give the old pixels.
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return false;
    out = QPixmap::fromImage(std::move(image));
    return !out.isNull();
}

bool decodeFile(const QString& file, QPixmap& out)
{
    {
        QImageReader reader(file);
        if (readWith(reader, out))
            return true;
    }
    if (!QFile::exists(file))
        return false;
    // The extension need not tell the real format.
    for (const char* format : {"JPG", "GIF", "BMP"})
    {
        QImageReader reader(file, format);
        reader.setAutoDetectImageFormat(false);
        if (readWith(reader, out))
            return true;
    }
    return false;
}

// Reads a raster file through the pixmap cache.
bool readRasterFile(const CStringUtf8& file, QPixmap& out)
{
    CCaches& c = caches();
    auto it = c.pixmaps.find(file);
    if (it != c.pixmaps.end())
    {
        out = it->second;
        return true;
    }
    QPixmap pixmap;
    if (!decodeFile(toQString(file), pixmap))
        return false;
    c.pixmaps[file] = pixmap;
    c.sizes[file] = CSize(pixmap.width(), pixmap.height());
    out = pixmap;
    return true;
}

// The alpha mask of pixels that may have no alpha channel at all (opaque
// files, or canvases Qt found fully opaque): those are opaque everywhere.
QImage alphaMaskOf(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied).createAlphaMask();
}

QRegion maskRegionOf(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return QRegion();
    QPixmap copy = pixmap;
    const qreal ratio = copy.devicePixelRatio();
    if (ratio > 1)
    {
        copy = copy.scaled(int(copy.width() / ratio), int(copy.height() / ratio), Qt::IgnoreAspectRatio,
                           Qt::FastTransformation);
        copy.setDevicePixelRatio(1);
    }
    return QRegion(QBitmap::fromImage(alphaMaskOf(copy)));
}

QPixmap* pixmapDevice(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (device && device->devType() == QInternal::Pixmap)
        return static_cast<QPixmap*>(device);
    return nullptr;
}

QRect toDeviceRect(const CPosition& part, qreal ratio)
{
    return part.scaled(ratio, false).toQRect();
}

// Paints part (logical units; a zero width or height means all of it) of a
// pixmap into target with a darkening level and an opacity.
void paintPixmap(QPainter& painter, const QPixmap& pixmap, const CPosition& part, const QRectF& target,
                 uint8_t dim, uint8_t opacity)
{
    if (pixmap.isNull())
        return;
    painter.save();
    if (opacity != 255)
        painter.setOpacity(opacity / 255.0);
    QRect source = toDeviceRect(part, pixmap.devicePixelRatio());
    if (part.width == 0)
        source.setWidth(pixmap.width());
    if (part.height == 0)
        source.setHeight(pixmap.height());
    painter.drawPixmap(target, pixmap, QRectF(source));
    if (dim != 255)
    {
        if (QPixmap* device = pixmapDevice(painter))
        {
            painter.setClipRegion(maskRegionOf(*device), Qt::ReplaceClip);
            painter.setPen(Qt::NoPen);
            painter.fillRect(target, QColor(64, 64, 64, 255 - dim));
        }
    }
    painter.restore();
}

void setRenderHints(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

QPixmap transparentCanvas(int width, int height)
{
    const double r = devicePixelRatio();
    const int w = int(width * r);
    const int h = int(height * r);
    if (w <= 0 || h <= 0)
        return QPixmap();
    QPixmap pixmap(w, h);
    pixmap.setDevicePixelRatio(r);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

int truncated(double value)
{
    if (!(value > -2147483648.0 && value < 2147483648.0))
        return 0;
    return static_cast<int>(value);
}

} // namespace

double devicePixelRatio()
{
    if (!qGuiApp)
        return 1.0;
    return qGuiApp->devicePixelRatio();
}

bool isHighDpi()
{
    return devicePixelRatio() > 1.9;
}

int scaledLogicalDpiX()
{
    QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    const int dpi = screen ? int(screen->logicalDotsPerInchX()) : 96;
    return int(dpi * 1.5);
}

int scaledLogicalDpiY()
{
    QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    const int dpi = screen ? int(screen->logicalDotsPerInchY()) : 96;
    return int(dpi * 1.5);
}

CImage::CImage() = default;

CImage::CImage(int width, int height)
    : m_pixmap(transparentCanvas(width, height)), m_sourceRect(0, 0, width, height),
      m_loadedSize(width, height), m_size(width, height)
{
}

CImage::CImage(int width, int height, uint32_t color)
    : m_sourceRect(0, 0, width, height), m_loadedSize(width, height), m_size(width, height)
{
    if (width > 0 && height > 0)
    {
        m_pixmap = QPixmap(width, height);
        m_pixmap.fill(packedToQColor(color));
    }
}

CImage::CImage(const CImage& other) = default;

CImage& CImage::operator=(const CImage& other)
{
    if (this == &other)
        return *this;
    m_pixmap = other.m_deferred ? QPixmap() : other.m_pixmap;
    m_svgRenderer = other.m_svgRenderer;
    m_deferred = other.m_deferred;
    m_path = other.m_path;
    m_scale = other.m_scale;
    m_sourceRect = other.m_sourceRect;
    m_loadedSize = other.m_loadedSize;
    m_size = other.m_size;
    m_subImages = other.m_subImages;
    m_dim = other.m_dim;
    m_opacity = other.m_opacity;
    m_unloaded = other.m_unloaded;
    m_keepRendered = other.m_keepRendered;
    return *this;
}

CImage::~CImage() = default;

void CImage::clear()
{
    m_pixmap = QPixmap();
    m_svgRenderer.reset();
    m_deferred = false;
    m_path.clear();
    m_scale = 1;
    m_sourceRect = CPosition();
    m_loadedSize = CSize();
    m_size = CSize();
    m_subImages.clear();
    m_dim = 255;
    m_opacity = 255;
    m_unloaded = false;
}

void CImage::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    m_svgRenderer.reset();
    m_deferred = false;
    m_path.clear();
    m_subImages.clear();
    m_dim = 255;
    m_opacity = 255;
    m_unloaded = false;
    const qreal ratio = pixmap.isNull() ? 1.0 : pixmap.devicePixelRatio();
    m_scale = roundToInt(ratio);
    if (pixmap.isNull())
    {
        m_sourceRect = CPosition();
        m_loadedSize = CSize();
        m_size = CSize();
        return;
    }
    m_loadedSize = CSize(int(pixmap.width() / ratio), int(pixmap.height() / ratio));
    m_sourceRect = CPosition(0, 0, m_loadedSize.width, m_loadedSize.height);
    m_size = m_loadedSize;
}

bool CImage::load(const CStringUtf8& path, const CPosition& sourceRect)
{
    clear();
    CCaches& c = caches();
    if (c.pixmaps.size() > pixmapCacheBound)
        c.pixmaps.clear();
    int factor = 1;
    const CStringUtf8 file = chooseFile(path, factor);
    m_scale = factor;
    const QString qfile = toQString(file);
    const double r = devicePixelRatio();

    switch (kindOf(qfile))
    {
    case FileKind::svg:
    {
        auto it = c.renderers.find(file);
        if (it != c.renderers.end())
        {
            if (it->second && it->second->isValid())
                m_svgRenderer = it->second;
            else
                c.renderers.erase(it);
        }
        if (!m_svgRenderer)
        {
            auto renderer = std::make_shared<QSvgRenderer>();
            if (!renderer->load(qfile) || !renderer->isValid())
                return false;
            c.renderers[file] = renderer;
            c.sizes[file] = CSize(renderer->viewBox().width(), renderer->viewBox().height());
            m_svgRenderer = std::move(renderer);
        }
        m_loadedSize = CSize(m_svgRenderer->viewBox().width(), m_svgRenderer->viewBox().height());
        break;
    }
    case FileKind::animated:
    {
        QImageReader reader(qfile);
        const QSize size = reader.size();
        m_deferred = true;
        m_loadedSize = CSize(size.width(), size.height());
        break;
    }
    case FileKind::raster:
    {
        QPixmap pixmap;
        if (!readRasterFile(file, pixmap))
            return false;
        if (r > 1.9 && pixmap.devicePixelRatio() != m_scale)
        {
            // Kept in the cache with its factor, so later loads share the
            // pixels instead of detaching them.
            pixmap.setDevicePixelRatio(m_scale);
            c.pixmaps[file] = pixmap;
        }
        if (sourceRect.width > 0 && sourceRect.height > 0)
            pixmap = pixmap.copy(toDeviceRect(sourceRect, pixmap.devicePixelRatio()));
        if (r <= 1.9 && pixmap.devicePixelRatio() != 1.0)
            pixmap.setDevicePixelRatio(1.0);
        const qreal ratio = pixmap.devicePixelRatio();
        m_loadedSize = CSize(int(pixmap.width() / ratio), int(pixmap.height() / ratio));
        m_pixmap = pixmap;
        break;
    }
    }

    if (sourceRect.width > 0 && sourceRect.height > 0)
        m_sourceRect = sourceRect;
    else
        m_sourceRect = CPosition(0, 0, m_loadedSize.width, m_loadedSize.height);
    m_size = m_sourceRect.size();
    m_path = path;
    if (m_svgRenderer && m_keepRendered)
        renderSvg();
    return true;
}

bool CImage::loadFromData(const char* data, size_t length)
{
    clear();
    if (!data || length == 0 || length > size_t(std::numeric_limits<int>::max()))
        return false;
    const QByteArray bytes = QByteArray::fromRawData(data, static_cast<int>(length));
    if (length < 5 || std::memcmp(data, "<?xml", 5) != 0)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        if (!buffer.open(QIODevice::ReadOnly))
            return false;
        {
            QImageReader reader(&buffer);
            if (reader.canRead() && reader.supportsAnimation() && reader.imageCount() > 1)
            {
                m_deferred = true;
                return true;
            }
        }
        buffer.seek(0);
        QImageReader reader(&buffer);
        QPixmap pixmap;
        if (!readWith(reader, pixmap))
            return false;
        m_pixmap = pixmap;
        const qreal ratio = pixmap.devicePixelRatio();
        m_loadedSize = CSize(int(pixmap.width() / ratio), int(pixmap.height() / ratio));
        m_sourceRect = CPosition(0, 0, m_loadedSize.width, m_loadedSize.height);
        m_size = m_loadedSize;
        return true;
    }
    auto renderer = std::make_shared<QSvgRenderer>();
    if (!renderer->load(QByteArray(data, static_cast<int>(length))) || !renderer->isValid())
        return false;
    m_svgRenderer = std::move(renderer);
    m_loadedSize = CSize(m_svgRenderer->viewBox().width(), m_svgRenderer->viewBox().height());
    m_sourceRect = CPosition(0, 0, m_loadedSize.width, m_loadedSize.height);
    m_size = m_loadedSize;
    return true;
}

CSize CImage::imageFileSize(const CStringUtf8& path)
{
    CCaches& c = caches();
    auto cached = c.sizes.find(path);
    if (cached != c.sizes.end())
        return cached->second;
    const QString file = toQString(path);
    QSize size;
    const FileKind kind = kindOf(file);
    // A PNG header answers at once; its reading tells a missing file too.
    if (kind == FileKind::raster && readPngHeaderSize(file, size))
    {
        const CSize result(size.width(), size.height());
        c.sizes[path] = result;
        return result;
    }
    if (!QFile::exists(file))
        return CSize();
    if (kind == FileKind::svg)
    {
        QImageReader reader(file, "SVG");
        reader.setAutoDetectImageFormat(false);
        if (reader.canRead())
            size = reader.size();
        if (!(size.width() > 0 && size.height() > 0))
        {
            auto renderer = std::make_shared<QSvgRenderer>();
            if (renderer->load(file) && renderer->isValid())
            {
                const CSize box(renderer->viewBox().width(), renderer->viewBox().height());
                c.renderers[path] = std::move(renderer);
                c.sizes[path] = box;
                return box;
            }
        }
    }
    else if (kind == FileKind::animated)
    {
        QImageReader reader(file);
        size = reader.size();
    }
    else
    {
        for (const char* format : {"PNG", "JPG", "GIF", "WEBP", "BMP"})
        {
            QImageReader reader(file, format);
            reader.setAutoDetectImageFormat(false);
            size = reader.size();
            if (size.width() > 0 && size.height() > 0)
                break;
        }
    }
    const CSize result(size.width(), size.height());
    if (result.width > 0 && result.height > 0)
        c.sizes[path] = result;
    return result;
}

void CImage::clearCaches()
{
    CCaches& c = caches();
    c.sizes.clear();
    c.pixmaps.clear();
    c.renderers.clear();
}

void CImage::removeCachedFiles(const CStringUtf8& prefix)
{
    CCaches& c = caches();
    auto eraseMatching = [&prefix](auto& map)
    {
        for (auto it = map.begin(); it != map.end();)
        {
            if (it->first.startsWith(prefix))
                it = map.erase(it);
            else
                ++it;
        }
    };
    eraseMatching(c.sizes);
    eraseMatching(c.pixmaps);
    eraseMatching(c.renderers);
}

bool CImage::isNull() const
{
    return !m_svgRenderer && !m_deferred && m_pixmap.isNull() && !m_unloaded;
}

bool CImage::isScaled() const
{
    return m_sourceRect.size() != m_size;
}

double CImage::scaleX() const
{
    if (m_sourceRect.width == m_size.width || m_sourceRect.width <= 0)
        return 1.0;
    return static_cast<double>(m_size.width) / m_sourceRect.width;
}

double CImage::scaleY() const
{
    if (m_sourceRect.height == m_size.height || m_sourceRect.height <= 0)
        return 1.0;
    return static_cast<double>(m_size.height) / m_sourceRect.height;
}

CStringUtf8 CImage::resolvedPath() const
{
    int factor = 1;
    return chooseFile(m_path, factor);
}

const QPixmap& CImage::pixmap()
{
    return static_cast<const CImage*>(this)->pixmap();
}

const QPixmap& CImage::pixmap() const
{
    if (!m_pixmap.isNull())
        return m_pixmap;
    if (m_svgRenderer)
    {
        renderSvg();
        return m_pixmap;
    }
    if (m_deferred && !m_path.isEmpty())
    {
        int factor = 1;
        QPixmap first;
        if (readRasterFile(chooseFile(m_path, factor), first))
            m_pixmap = first;
    }
    return m_pixmap;
}

QRegion CImage::maskRegion() const
{
    if (isNull() || m_unloaded)
        return QRegion();
    return maskRegionOf(pixmap());
}

CStringUtf8 CImage::svgRenderKey() const
{
    CStringUtf8 key = m_path;
    key += CStringUtf8(" (%1,%2 %3x%4) (%5x%6) %7")
               .arg(m_sourceRect.left(), m_sourceRect.top(), m_sourceRect.width, m_sourceRect.height,
                    m_size.width, m_size.height, m_scale);
    return key;
}

void CImage::renderSvg() const
{
    if (!m_svgRenderer)
        return;
    // An image read from memory has no path: its key would name every such
    // picture alike, so only file images share their renderings.
    const bool cacheable = m_subImages.empty() && m_dim == 255 && m_opacity == 255 && !m_path.isEmpty();
    CStringUtf8 key;
    if (cacheable)
    {
        key = svgRenderKey();
        CCaches& c = caches();
        auto it = c.pixmaps.find(key);
        if (it != c.pixmaps.end())
        {
            m_pixmap = it->second;
            return;
        }
    }
    m_pixmap = transparentCanvas(m_size.width, m_size.height);
    if (m_pixmap.isNull())
        return;
    {
        QPainter painter(&m_pixmap);
        setRenderHints(painter);
        paintSvg(painter, CPoint(0, 0), m_size);
    }
    paintSubImagesIntoPixmap();
    if (cacheable)
        caches().pixmaps[key] = m_pixmap;
}

void CImage::paintSvg(QPainter& painter, const CPoint& at, const CSize& sizeIn) const
{
    if (!m_svgRenderer)
        return;
    CSize size = sizeIn;
    if (size.width <= 0 || size.height <= 0)
        size = m_size;
    painter.save();
    if (m_opacity != 255)
        painter.setOpacity(m_opacity / 255.0);
    const QRect target(at.x, at.y, size.width, size.height);
    painter.setClipRect(target, Qt::ReplaceClip);
    const QRect box = m_svgRenderer->viewBox();
    const QRect source = m_sourceRect.toQRect();
    const bool otherBox = box != source;
    if (otherBox)
        m_svgRenderer->setViewBox(source);
    m_svgRenderer->render(&painter, QRectF(target));
    if (otherBox)
        m_svgRenderer->setViewBox(box);
    if (m_dim != 255)
    {
        if (QPixmap* device = pixmapDevice(painter))
        {
            const QTransform transform = painter.worldTransform();
            painter.resetTransform();
            painter.setClipRegion(maskRegionOf(*device), Qt::ReplaceClip);
            painter.setWorldTransform(transform);
            painter.setPen(Qt::NoPen);
            painter.fillRect(target, QColor(64, 64, 64, 255 - m_dim));
        }
    }
    painter.restore();
}

void CImage::paintSubImages(QPainter& painter, const CPoint& origin) const
{
    for (SubImage& entry : m_subImages)
    {
        const CPoint at(origin.x + entry.first.x, origin.y + entry.first.y);
        const CImage& sub = entry.second;
        if (sub.m_svgRenderer)
        {
            sub.paintSvg(painter, at, sub.m_size);
            continue;
        }
        if (sub.m_unloaded)
            sub.restorePixels();
        if (sub.m_unloaded || sub.isNull())
            continue;
        paintPixmap(painter, sub.pixmap(), CPosition(),
                    QRectF(at.x, at.y, sub.m_size.width, sub.m_size.height), sub.m_dim, sub.m_opacity);
    }
}

void CImage::paintSubImagesIntoPixmap() const
{
    if (m_subImages.empty() || m_pixmap.isNull())
        return;
    QPainter painter(&m_pixmap);
    setRenderHints(painter);
    paintSubImages(painter, CPoint(0, 0));
}

void CImage::draw(QPainter& painter) const
{
    draw(painter, CPosition(0, 0, m_size.width, m_size.height));
}

void CImage::draw(QPainter& painter, const CPoint& at) const
{
    draw(painter, CPosition(at.x, at.y, m_size.width, m_size.height));
}

void CImage::draw(QPainter& painter, const CPosition& target) const
{
    if (isNull())
        return;
    painter.save();
    const CPoint at(target.left(), target.top());
    CSize size(target.width, target.height);
    if (size.width <= 0 || size.height <= 0)
        size = m_size;
    if (m_svgRenderer)
    {
        paintSvg(painter, at, size);
    }
    else
    {
        if (m_unloaded)
            restorePixels();
        if (!isNull() && !m_unloaded)
            paintPixmap(painter, pixmap(), CPosition(), QRectF(at.x, at.y, size.width, size.height), m_dim,
                        m_opacity);
    }
    paintSubImages(painter, at);
    painter.restore();
}

void CImage::drawPartOn(const CPosition& partIn, int x, int y, CImage& target, uint8_t value, Mode mode) const
{
    if (isNull())
        return;
    if (&target == this)
    {
        const CImage source = *this;
        source.drawPartOn(partIn, x, y, target, value, mode);
        return;
    }
    // What falls left of or above the target is cut from the part (and so
    // from the recorded source): a larger picture centred on a smaller one
    // is cropped, never squeezed.
    CPosition part(partIn.left(), partIn.top(), partIn.width, partIn.height);
    if (x < 0)
    {
        part.x -= x;
        part.width += x;
    }
    if (y < 0)
    {
        part.y -= y;
        part.height += y;
    }
    const int w = part.width;
    const int h = part.height;
    if (w <= 0 || h <= 0)
        return;
    const CPoint at(std::max(x, 0), std::max(y, 0));

    CImage* sub = nullptr;
    if (!target.isNull())
    {
        target.m_subImages.emplace_back(at, *this);
        sub = &target.m_subImages.back().second;
    }
    else if (x > 0 || y > 0)
    {
        target = CImage(w, h);
        target.m_subImages.emplace_back(at, *this);
        sub = &target.m_subImages.back().second;
    }
    else
    {
        target = *this;
        sub = &target;
        if (!(m_unloaded || (target.m_svgRenderer && !target.m_keepRendered)))
            target.m_pixmap = transparentCanvas(w, h);
    }

    if (mode == Mode::darkening)
        sub->m_dim = value;
    else
        sub->m_opacity = value;

    const double fx = m_size.width > 0 ? static_cast<double>(m_sourceRect.width) / m_size.width : 1.0;
    const double fy = m_size.height > 0 ? static_cast<double>(m_sourceRect.height) / m_size.height : 1.0;
    sub->m_sourceRect.x += roundToInt(part.x * fx);
    sub->m_sourceRect.width = roundToInt(part.width * fx);
    sub->m_sourceRect.y += roundToInt(part.y * fy);
    sub->m_sourceRect.height = roundToInt(part.height * fy);
    sub->m_size = CSize(w, h);

    if (target.m_svgRenderer && !target.m_keepRendered && !target.m_pixmap.isNull())
        target.m_pixmap = QPixmap();

    if (!m_unloaded && !target.m_pixmap.isNull())
    {
        const QPixmap& source = pixmap();
        QPainter painter(&target.m_pixmap);
        const bool dark = mode == Mode::darkening;
        paintPixmap(painter, source, part, QRectF(at.x, at.y, w, h), dark ? value : 255, dark ? 255 : value);
    }

    if (sub->m_svgRenderer && !sub->m_keepRendered && !sub->m_pixmap.isNull())
        sub->m_pixmap = QPixmap();
}

CImage CImage::drawnWith(uint8_t value, Mode mode) const
{
    CImage result;
    drawPartOn(rect(), 0, 0, result, value, mode);
    return result;
}

void CImage::drawOn(int x, int y, CImage& target, uint8_t level) const
{
    drawPartOn(rect(), x, y, target, level, Mode::darkening);
}

void CImage::drawOnAlt(int x, int y, CImage& target, uint8_t opacity) const
{
    drawPartOn(rect(), x, y, target, opacity, Mode::opacity);
}

void CImage::copyPart(const CPosition& part, CImage& out, const CPoint& atIn) const
{
    if (isNull() || part.isNull())
        return;
    if (&out == this)
    {
        const CImage source = *this;
        source.copyPart(part, out, atIn);
        return;
    }
    CPoint at = atIn;
    if (at == CPoint(-1, -1))
    {
        out.clear();
        at = CPoint(0, 0);
    }
    if (part.left() == 0 && part.top() == 0 && part.size() == m_size && out.isNull() && at == CPoint(0, 0))
    {
        out = *this;
        return;
    }
    drawPartOn(part, at.x, at.y, out, 255, Mode::opacity);
}

void CImage::scaled(int w, int h, CImage& out) const
{
    if (&out == this)
    {
        const CImage source = *this;
        source.scaled(w, h, out);
        return;
    }
    out = *this;
    if (CSize(w, h) == m_size)
        return;
    out.m_pixmap = QPixmap();
    out.m_size = CSize(w, h);

    if (!out.m_subImages.empty())
    {
        const double sx = m_size.width > 0 ? static_cast<double>(w) / m_size.width : 1.0;
        const double sy = m_size.height > 0 ? static_cast<double>(h) / m_size.height : 1.0;
        for (SubImage& entry : out.m_subImages)
        {
            CImage& sub = entry.second;
            entry.first = CPoint(truncated(entry.first.x * sx), truncated(entry.first.y * sy));
            CImage resized;
            sub.scaled(truncated(sub.m_size.width * sx), truncated(sub.m_size.height * sy), resized);
            sub = resized;
        }
    }

    if (m_svgRenderer)
    {
        if (out.m_keepRendered)
            out.pixmap();
        return;
    }
    if (out.m_deferred || w <= 0 || h <= 0 || isNull() || m_unloaded)
        return;

    const double r = devicePixelRatio();
    const QPixmap& own = pixmap();
    if (r <= 1.9 && !own.isNull() && m_size.width > 0 && m_size.height > 0 && !m_path.isEmpty())
    {
        // A larger high-DPI file gives a sharper enlargement.
        const double pr = own.devicePixelRatio();
        const double f = std::min(w * r / (pr * m_size.width), h * r / (pr * m_size.height));
        if (f > 1.5)
        {
            int k = 1;
            const CStringUtf8 file = findVariant(m_path, roundToInt(f), k);
            if (k >= 2)
            {
                CImage larger;
                larger.m_path = file;
                larger.m_sourceRect = m_sourceRect.scaled(k, false);
                larger.m_size = larger.m_sourceRect.size();
                larger.m_unloaded = true;
                larger.reload();
                if (!larger.isNull() && !larger.m_unloaded)
                    out.m_pixmap =
                        larger.pixmap().scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            }
        }
    }

    if (out.m_pixmap.isNull())
    {
        QPixmap source;
        bool fromFile = false;
        if (m_sourceRect.size() != m_size && !m_path.isEmpty())
        {
            // Always from the file, never from already resized pixels.
            CImage fresh;
            if (fresh.load(m_path))
            {
                const QPixmap& whole = fresh.pixmap();
                source = whole.copy(toDeviceRect(m_sourceRect, whole.devicePixelRatio()));
                fromFile = !source.isNull();
            }
        }
        if (!fromFile)
            source = own;
        double q = r;
        if (w >= 320 && h >= 320 && r >= 1.9 && source.devicePixelRatio() < r)
            q = source.devicePixelRatio();
        out.m_pixmap = source.scaled(int(w * q), int(h * q), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        out.m_pixmap.setDevicePixelRatio(q);
    }

    if (m_dim != 255)
        out = out.drawnWith(m_dim, Mode::darkening);
    if (m_opacity != 255)
        out = out.drawnWith(m_opacity, Mode::opacity);
    out.paintSubImagesIntoPixmap();
}

void CImage::scaledToMatch(const CImage& other, CImage& out) const
{
    if (m_size.width <= 0 || m_size.height <= 0)
    {
        out = *this;
        return;
    }
    float f;
    if (m_size.width < m_size.height)
        f = static_cast<float>(other.m_size.height) / static_cast<float>(m_size.height);
    else
        f = static_cast<float>(other.m_size.width) / static_cast<float>(m_size.width);
    scaled(int(m_size.width * f), int(m_size.height * f), out);
}

void CImage::placedOnCanvas(int x, int width, int y, int height, CImage& out) const
{
    CImage canvas(width, height);
    CImage reloaded;
    const CImage* source = this;
    if (m_unloaded)
    {
        reloaded = *this;
        reloaded.reload();
        source = &reloaded;
    }
    if (!canvas.m_pixmap.isNull() && !source->m_unloaded)
    {
        const QPixmap& pixels = source->pixmap();
        if (!pixels.isNull())
        {
            QPainter painter(&canvas.m_pixmap);
            painter.drawPixmap(x, y, pixels);
        }
    }
    out.setPixmap(canvas.m_pixmap);
}

void CImage::composeInto(const CImage& mask, CImage& out) const
{
    if (&out == this || &out == &mask)
    {
        const CImage source = *this;
        const CImage shape = mask;
        source.composeInto(shape, out);
        return;
    }
    if (isNull() || mask.isNull())
    {
        out.clear();
        return;
    }
    CImage source = *this;
    if (m_unloaded)
        source.reload();
    if (source.m_size != mask.m_size)
    {
        CImage resized;
        source.scaled(mask.m_size.width, mask.m_size.height, resized);
        source = resized;
    }
    const QPixmap& pixels = source.pixmap();
    if (pixels.isNull())
    {
        out.clear();
        return;
    }
    QImage image = pixels.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawPixmap(QRect(0, 0, mask.m_size.width, mask.m_size.height), mask.pixmap());
    }
    out.setPixmap(QPixmap::fromImage(image));
}

CImage CImage::recolored(uint32_t from, uint32_t to, bool exactOnly) const
{
    if (isNull())
        return CImage();
    CImage source = *this;
    if (m_unloaded)
        source.reload();
    const QPixmap& pixels = source.pixmap();
    if (pixels.isNull())
        return source;
    QImage image = pixels.toImage().convertToFormat(QImage::Format_ARGB32);
    const int fR = from & 0xff, fG = (from >> 8) & 0xff, fB = (from >> 16) & 0xff;
    const int tR = to & 0xff, tG = (to >> 8) & 0xff, tB = (to >> 16) & 0xff;
    auto norm = [](double c) { return c == 0 ? 1e-6 : c / 255.0; };
    auto nonZero = [](double c) { return c == 0 ? 1e-6 : c; };
    bool changed = false;
    for (int y = 0; y < image.height(); ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb p = line[x];
            const int pR = qRed(p), pG = qGreen(p), pB = qBlue(p), a = qAlpha(p);
            if (pR == fR && pG == fG && pB == fB)
            {
                line[x] = qRgba(tR, tG, tB, a);
                changed = true;
                continue;
            }
            if (exactOnly)
                continue;
            double k = 1.0;
            if (fR != 0)
                k = norm(pR) / norm(fR);
            else if (fG != 0)
                k = norm(pG) / norm(fG);
            else if (fB != 0)
                k = norm(pB) / norm(fB);
            if (k < 0.5 || k > 2.0)
                continue;
            const double qR = k != 1.0 ? pR / k : pR;
            const double qG = k != 1.0 ? pG / k : pG;
            const double qB = k != 1.0 ? pB / k : pB;
            if (!(fR / nonZero(qR) < 1.2 && fG / nonZero(qG) < 1.2 && fB / nonZero(qB) < 1.2))
                continue;
            if (k == 1.0)
            {
                line[x] = qRgba(tR, tG, tB, a);
            }
            else
            {
                auto channel = [k](int c) { return std::min(255, roundToInt(c * k)); };
                line[x] = qRgba(channel(tR), channel(tG), channel(tB), a);
            }
            changed = true;
        }
    }
    if (!changed)
        return source;
    CImage result;
    QPixmap recoloured = QPixmap::fromImage(image);
    result.setPixmap(recoloured);
    return result;
}

void CImage::setSourceRect(const CPosition& rect)
{
    if (rect == m_sourceRect || rect.isNull() || m_path.isEmpty())
        return;
    m_sourceRect = rect;
    m_size = rect.size();
    if (isNull() || m_unloaded)
        return;
    if (!m_subImages.empty())
    {
        unload();
        reload();
        return;
    }
    if (m_svgRenderer)
    {
        if (!m_pixmap.isNull())
        {
            m_pixmap = QPixmap();
            renderSvg();
        }
        return;
    }
    if (m_deferred)
    {
        m_pixmap = QPixmap();
        return;
    }
    m_pixmap = m_pixmap.copy(toDeviceRect(rect, m_pixmap.devicePixelRatio()));
}

void CImage::setMaskFrom(const CImage& other)
{
    if (isNull() || other.isNull() || other.m_unloaded)
        return;
    if (m_unloaded)
        reload();
    const QPixmap& own = pixmap();
    if (own.isNull())
        return;
    CImage shape = other;
    if (other.m_size != m_size)
        other.scaled(m_size.width, m_size.height, shape);
    const QPixmap& shapePixels = shape.pixmap();
    if (shapePixels.isNull())
        return;
    QImage mask = alphaMaskOf(shapePixels);
    // Equal logical sizes may still differ in pixels (a canvas at the
    // screen's ratio masking a file read at ratio 1): Qt ignores such a mask.
    if (mask.size() != m_pixmap.size())
        mask = mask.scaled(m_pixmap.size());
    m_pixmap.setMask(QBitmap::fromImage(mask));
}

void CImage::setKeepRendered(bool keep)
{
    if (keep == m_keepRendered)
        return;
    m_keepRendered = keep;
    if (!m_svgRenderer)
        return;
    if (keep && m_pixmap.isNull())
        renderSvg();
    else if (!keep)
        m_pixmap = QPixmap();
}

void CImage::unload()
{
    if (isNull())
        return;
    if (m_svgRenderer || m_deferred)
    {
        m_pixmap = QPixmap();
    }
    else if (!m_unloaded && !m_path.isEmpty())
    {
        m_unloaded = true;
        m_pixmap = QPixmap();
    }
    for (SubImage& entry : m_subImages)
        entry.second.unload();
}

void CImage::reload()
{
    restorePixels();
}

void CImage::restorePixels() const
{
    if (m_unloaded && !m_path.isEmpty())
    {
        CImage fresh;
        if (fresh.load(m_path))
        {
            if (fresh.m_sourceRect != m_sourceRect)
            {
                CImage part;
                fresh.copyPart(m_sourceRect, part);
                fresh = part;
            }
            if (fresh.m_size != m_size)
            {
                CImage resized;
                fresh.scaled(m_size.width, m_size.height, resized);
                fresh = resized;
            }
            if (m_dim != 255)
                fresh = fresh.drawnWith(m_dim, Mode::darkening);
            if (m_opacity != 255)
                fresh = fresh.drawnWith(m_opacity, Mode::opacity);
            m_pixmap = fresh.pixmap();
            m_unloaded = false;
        }
        if (!m_unloaded)
            paintSubImagesIntoPixmap();
        return;
    }
    if (!m_unloaded)
    {
        for (SubImage& entry : m_subImages)
            if (!entry.second.m_svgRenderer && entry.second.m_unloaded)
                entry.second.restorePixels();
    }
}

int CImage::saveToBuffer(char** out, bool png) const
{
    if (out)
        *out = nullptr;
    if (isNull() || m_unloaded)
        return 0;
    const QPixmap& pixels = pixmap();
    if (pixels.isNull())
        return 0;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return 0;
    if (!pixels.save(&buffer, png ? "PNG" : "JPEG", png ? -1 : 75))
        return 0;
    const int count = bytes.size();
    if (out && count > 0)
    {
        *out = new char[count];
        std::memcpy(*out, bytes.constData(), static_cast<size_t>(count));
    }
    return count;
}

} // namespace Zavez::scl
