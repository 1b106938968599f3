#pragma once

// The font description skins give every text: face (possibly with weight
// and style words), size in points, style flags, quality, colour, a text
// shadow and two resize rules. It builds its QFont on first use, resolving
// the face against the installed families, and keeps it until a property
// that shapes it changes.
//
// Grids copy a description per cell, so copies are cheap: the description
// is shared until one side changes it, and a copy takes its QFont from the
// process-wide built fonts without building one again.

#include "scl/base/Position.h"
#include "scl/base/Resizer.h"

#include "hol/base/StringUtf8.h"

#include <QFont>
#include <QSharedData>
#include <QSharedDataPointer>

#include <cstdint>
#include <memory>

namespace Zavez::scl
{

// Pixels are always points x 96 / 72, truncated.
int pointsToPixels(double points);
double pixelsToPoints(int pixels);

struct CBuiltFont;

class CFont
{
public:
    CFont();
    CFont(const hol::base::CStringUtf8& face, bool bold, bool italic, bool underline, int quality,
          double pointSize, uint32_t color, const CResizeParams& resize, const CResizeParams& resizeAlt);
    // Copies leave the QFont (and the resolved family) behind; the copy's
    // qfont() finds the same built font again.
    CFont(const CFont& other);
    CFont& operator=(const CFont& other);
    ~CFont();

    void fromQFont(const QFont& font);

    const hol::base::CStringUtf8& face() const { return d->face; }
    const hol::base::CStringUtf8& baseFace() const { return d->baseFace; }
    double pointSize() const { return d->pointSize; }
    double designPointSize() const { return d->designPointSize; }
    bool bold() const { return d->bold; }
    bool italic() const { return d->italic; }
    bool underline() const { return d->underline; }
    int quality() const { return d->quality; }
    uint32_t color() const { return d->color; }
    int shadowBlurRadius() const { return d->shadowBlurRadius; }
    uint32_t shadowColor() const { return d->shadowColor; }
    const CPoint& shadowOffset() const { return d->shadowOffset; }
    const CResizeParams& resize() const { return d->resize; }
    const CResizeParams& resizeAlt() const { return d->resizeAlt; }
    bool hasQFont() const { return m_built != nullptr; }

    void setFace(const hol::base::CStringUtf8& face);
    void setStyle(const hol::base::CStringUtf8& style);
    void setPointSize(double points);
    void setDesignPointSize(double points) { d->designPointSize = points; }
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    void setQuality(int quality);
    void setColor(uint32_t color) { d->color = color; }
    void setShadowBlurRadius(int radius) { d->shadowBlurRadius = radius; }
    void setShadowColor(uint32_t color) { d->shadowColor = color; }
    void setShadowOffset(const CPoint& offset) { d->shadowOffset = offset; }
    void setResize(const CResizeParams& rule);
    void setResizeAlt(const CResizeParams& rule);

    const QFont& qfont() const;
    const hol::base::CStringUtf8& family() const;
    void createQFont() const;

private:
    // What the skin says; colour and shadow included. Shared between copies
    // until one of them changes it (a non-const d-> detaches).
    struct SDescription : public QSharedData
    {
        hol::base::CStringUtf8 face;
        hol::base::CStringUtf8 baseFace;
        double pointSize = 10.0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        int32_t quality = 5;
        uint32_t color = 0xff000000;
        int32_t shadowBlurRadius = 0;
        uint32_t shadowColor = 0;
        CPoint shadowOffset;
        CResizeParams resize;
        CResizeParams resizeAlt;
        double designPointSize = 10.0;
    };

    void dropQFont() { m_built.reset(); }
    // The description for reading only: never detaches.
    const SDescription& shape() const { return *d.constData(); }

    QSharedDataPointer<SDescription> d;
    // The QFont and its family, shared with the process-wide built fonts (or
    // made by fromQFont); immutable once made.
    mutable std::shared_ptr<const CBuiltFont> m_built;
};

} // namespace Zavez::scl
