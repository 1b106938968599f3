#pragma once

// A picture together with the place where it goes.

#include "scl/base/Image.h"
#include "scl/base/Position.h"

namespace Zavez::scl
{

class CImageWithPoint : public CImage, public CPoint
{
public:
    CImageWithPoint() = default;
    // A transparent canvas of width x height at (x, y).
    CImageWithPoint(int x, int y, int width, int height) : CImage(width, height), CPoint(x, y) {}
    explicit CImageWithPoint(const CPoint& point) : CPoint(point) {}
    CImageWithPoint(const CPoint& point, const CImage& image) : CImage(image), CPoint(point) {}
    CImageWithPoint(const CImageWithPoint&) = default;
    CImageWithPoint& operator=(const CImageWithPoint&) = default;

    // Takes the picture and keeps the point.
    CImageWithPoint& operator=(const CImage& image)
    {
        CImage::operator=(image);
        return *this;
    }

    void setPoint(const CPoint& point) { static_cast<CPoint&>(*this) = point; }
};

} // namespace Zavez::scl
