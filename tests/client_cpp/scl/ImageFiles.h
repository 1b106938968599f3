#pragma once

// Image files the control library's tests read: written by the tests
// themselves into a temporary folder (PNG and JPEG through Qt's writers, GIF
// through a small encoder of our own, since Qt reads GIF but cannot write it).

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace scltest
{

// A folder that lives as long as the object.
class CImageFolder
{
public:
    CImageFolder();
    QString path(const QString& name) const;
    // Writes the picture in the format the name's suffix (or format) says.
    QString write(const QString& name, const QImage& image, const char* format = nullptr) const;
    QString writeBytes(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
};

// A picture of one colour.
QImage solidImage(int width, int height, const QColor& color);
// A picture whose columns are coloured by their quarter: red, green, blue,
// white from left to right (a 4-cell strip).
QImage quarterStrip(int width, int height);
// An uncompressed-code GIF of equally sized frames, each of one colour.
QByteArray gifBytes(int width, int height, const std::vector<QColor>& frames);
// An SVG document of the given view box filled with one colour; its left
// half is red when splitHalves is set.
QByteArray svgBytes(int width, int height, const QColor& color, bool splitHalves = false);

} // namespace scltest
