#pragma once

// Skins and controls pass colours as 32-bit values 0xAABBGGRR: red in the low
// byte, alpha in the high one. These are the only conversions to and from Qt.

#include <QColor>

#include <cstdint>

namespace Zavez::scl
{

inline QColor packedToQColor(uint32_t color)
{
    return QColor(static_cast<int>(color & 0xff), static_cast<int>((color >> 8) & 0xff),
                  static_cast<int>((color >> 16) & 0xff), static_cast<int>((color >> 24) & 0xff));
}

inline uint32_t qColorToPacked(const QColor& color)
{
    return static_cast<uint32_t>(color.red()) | static_cast<uint32_t>(color.green()) << 8 |
           static_cast<uint32_t>(color.blue()) << 16 | static_cast<uint32_t>(color.alpha()) << 24;
}

} // namespace Zavez::scl
