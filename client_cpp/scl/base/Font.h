#pragma once

// The font description skins give every text: face (possibly with weight
// and style words), size in points, style flags, quality, colour, a text
// shadow and two resize rules. It builds its QFont on first use, resolving
// the face against the installed families, and keeps it until a property
// that shapes it changes.

#include "scl/base/Position.h"
#include "scl/base/Resizer.h"

#include "hol/base/StringUtf8.h"

#include <QFont>

#include <cstdint>
#include <optional>

namespace Zavez::scl
{

// Pixels are always points x 96 / 72, truncated.
int pointsToPixels(double points);
double pixelsToPoints(int pixels);

class CFont
{
public:
    CFont();
    CFont(const hol::base::CStringUtf8& face, bool bold, bool italic, bool underline, int quality,
          double pointSize, uint32_t color, const CResizeParams& resize, const CResizeParams& resizeAlt);
    // Copies leave the QFont (and the resolved family) behind.
    CFont(const CFont& other);
    CFont& operator=(const CFont& other);
    ~CFont();

    void fromQFont(const QFont& font);

    const hol::base::CStringUtf8& face() const { return m_face; }
    const hol::base::CStringUtf8& baseFace() const { return m_baseFace; }
    double pointSize() const { return m_pointSize; }
    double designPointSize() const { return m_designPointSize; }
    bool bold() const { return m_bold; }
    bool italic() const { return m_italic; }
    bool underline() const { return m_underline; }
    int quality() const { return m_quality; }
    uint32_t color() const { return m_color; }
    int shadowBlurRadius() const { return m_shadowBlurRadius; }
    uint32_t shadowColor() const { return m_shadowColor; }
    const CPoint& shadowOffset() const { return m_shadowOffset; }
    const CResizeParams& resize() const { return m_resize; }
    const CResizeParams& resizeAlt() const { return m_resizeAlt; }
    bool hasQFont() const { return m_font.has_value(); }

    void setFace(const hol::base::CStringUtf8& face);
    void setStyle(const hol::base::CStringUtf8& style);
    void setPointSize(double points);
    void setDesignPointSize(double points) { m_designPointSize = points; }
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    void setQuality(int quality);
    void setColor(uint32_t color) { m_color = color; }
    void setShadowBlurRadius(int radius) { m_shadowBlurRadius = radius; }
    void setShadowColor(uint32_t color) { m_shadowColor = color; }
    void setShadowOffset(const CPoint& offset) { m_shadowOffset = offset; }
    void setResize(const CResizeParams& rule);
    void setResizeAlt(const CResizeParams& rule);

    const QFont& qfont() const;
    const hol::base::CStringUtf8& family() const;
    void createQFont() const;

private:
    void dropQFont();

    // Held in place rather than through a pointer: grids copy a description
    // per cell, and each copy builds its QFont again.
    mutable std::optional<QFont> m_font;
    hol::base::CStringUtf8 m_face;
    hol::base::CStringUtf8 m_baseFace;
    mutable hol::base::CStringUtf8 m_family;
    double m_pointSize = 10.0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    int32_t m_quality = 5;
    uint32_t m_color = 0xff000000;
    int32_t m_shadowBlurRadius = 0;
    uint32_t m_shadowColor = 0;
    CPoint m_shadowOffset;
    CResizeParams m_resize;
    CResizeParams m_resizeAlt;
    double m_designPointSize = 10.0;
};

} // namespace Zavez::scl
