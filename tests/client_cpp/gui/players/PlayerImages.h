#pragma once

// Solid-colour pictures and pixel probes for the player display tests.

#include "scl/base/Image.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <initializer_list>

namespace playertest
{

inline const QColor kRed(200, 0, 0);
inline const QColor kGreen(0, 160, 0);
inline const QColor kBlue(0, 0, 220);
inline const QColor kGrey(120, 120, 120);
inline const QColor kYellow(230, 200, 0);
inline const QColor kCyan(0, 180, 180);

// Rows of equal height, one colour each, top to bottom; with several colours
// per row, the row is cut into equal columns.
inline Zavez::scl::CImage gridImage(int cellWidth, int cellHeight,
                                    std::initializer_list<std::initializer_list<QColor>> rows)
{
    const int rowCount = static_cast<int>(rows.size());
    const int colCount = static_cast<int>(rows.begin()->size());
    QPixmap pixmap(cellWidth * colCount, cellHeight * rowCount);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        int row = 0;
        for (const auto& colours : rows)
        {
            int col = 0;
            for (const QColor& colour : colours)
                painter.fillRect(col++ * cellWidth, row * cellHeight, cellWidth, cellHeight, colour);
            ++row;
        }
    }
    Zavez::scl::CImage image;
    image.setPixmap(pixmap);
    return image;
}

inline Zavez::scl::CImage solidImage(int width, int height, const QColor& colour)
{
    return gridImage(width, height, {{colour}});
}

// The colour at a logical point of an image (transparent outside it).
inline QColor pixelAt(const Zavez::scl::CImage& image, int x, int y)
{
    if (image.isNull())
        return QColor(0, 0, 0, 0);
    const QPixmap& pixmap = image.pixmap();
    const double ratio = pixmap.devicePixelRatio();
    const QImage pixels = pixmap.toImage();
    const int px = static_cast<int>(x * ratio);
    const int py = static_cast<int>(y * ratio);
    if (px < 0 || py < 0 || px >= pixels.width() || py >= pixels.height())
        return QColor(0, 0, 0, 0);
    return pixels.pixelColor(px, py);
}

// With ZAVEZ_GRAB_DIR set, the image is written there as a PNG to look at.
inline void saveGrab(const Zavez::scl::CImage& image, const char* name)
{
    const QByteArray folder = qgetenv("ZAVEZ_GRAB_DIR");
    if (!folder.isEmpty() && !image.isNull())
        image.pixmap().save(QString::fromUtf8(folder) + QLatin1Char('/') + QLatin1String(name), "PNG");
}

} // namespace playertest
