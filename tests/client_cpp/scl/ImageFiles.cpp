#include "ImageFiles.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace scltest
{

CImageFolder::CImageFolder()
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
}

QString CImageFolder::path(const QString& name) const
{
    return m_dir.filePath(name);
}

QString CImageFolder::write(const QString& name, const QImage& image, const char* format) const
{
    const QString file = path(name);
    if (!image.save(file, format))
        throw std::runtime_error("cannot write " + file.toStdString());
    return file;
}

QString CImageFolder::writeBytes(const QString& name, const QByteArray& bytes) const
{
    const QString file = path(name);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + file.toStdString());
    return file;
}

QImage solidImage(int width, int height, const QColor& color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

QImage quarterStrip(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::white};
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            image.setPixelColor(x, y, colors[x * 4 / width]);
    return image;
}

namespace
{

// LZW codes of 3 bits, written least significant bit first; a clear code
// before every second pixel keeps the code table (and so the width) fixed.
class CGifBits
{
public:
    void put(unsigned code)
    {
        for (int i = 0; i < 3; ++i)
        {
            if (code & (1u << i))
                m_current |= static_cast<char>(1 << m_used);
            if (++m_used == 8)
            {
                m_bytes.append(m_current);
                m_current = 0;
                m_used = 0;
            }
        }
    }
    QByteArray finish()
    {
        if (m_used)
            m_bytes.append(m_current);
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    char m_current = 0;
    int m_used = 0;
};

void putWord(QByteArray& out, int value)
{
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

} // namespace

QByteArray gifBytes(int width, int height, const std::vector<QColor>& frames)
{
    QByteArray out("GIF89a");
    putWord(out, width);
    putWord(out, height);
    out.append(static_cast<char>(0xF1)); // global table of 4 colours
    out.append('\0');
    out.append('\0');
    for (size_t i = 0; i < 4; ++i)
    {
        const QColor c = i < frames.size() ? frames[i] : QColor(Qt::black);
        out.append(static_cast<char>(c.red()));
        out.append(static_cast<char>(c.green()));
        out.append(static_cast<char>(c.blue()));
    }
    if (frames.size() > 1)
    {
        out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
        putWord(out, 0);
        out.append('\0');
    }
    for (size_t f = 0; f < frames.size() && f < 4; ++f)
    {
        out.append("\x21\xF9\x04\x00", 4); // graphic control: 10 ms, no disposal
        putWord(out, 1);
        out.append('\0');
        out.append('\0');
        out.append(',');
        putWord(out, 0);
        putWord(out, 0);
        putWord(out, width);
        putWord(out, height);
        out.append('\0');
        out.append('\x02'); // minimum code size
        CGifBits bits;
        const int pixels = width * height;
        for (int p = 0; p < pixels; ++p)
        {
            if (p % 2 == 0)
                bits.put(4); // clear
            bits.put(static_cast<unsigned>(f));
        }
        bits.put(5); // end of information
        const QByteArray data = bits.finish();
        for (int i = 0; i < data.size(); i += 255)
        {
            const QByteArray block = data.mid(i, 255);
            out.append(static_cast<char>(block.size()));
            out.append(block);
        }
        out.append('\0');
    }
    out.append(';');
    return out;
}

QByteArray svgBytes(int width, int height, const QColor& color, bool splitHalves)
{
    QByteArray svg =
        QString("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                "height=\"%2\" viewBox=\"0 0 %1 %2\">\n<rect x=\"0\" y=\"0\" width=\"%1\" "
                "height=\"%2\" fill=\"%3\"/>\n")
            .arg(width)
            .arg(height)
            .arg(color.name())
            .toUtf8();
    if (splitHalves)
        svg += QString("<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"#ff0000\"/>\n")
                   .arg(width / 2)
                   .arg(height)
                   .toUtf8();
    svg += "</svg>\n";
    return svg;
}

} // namespace scltest
