#include "scl/base/Position.h"

#include "scl/base/Resizer.h"

#include <QRect>

#include <algorithm>
#include <cmath>

namespace Zavez::scl
{

int32_t halfExtent(int32_t n)
{
    return roundToInt(n * 0.5);
}

namespace
{

// Offset from the anchor point back to the near edge, for one axis.
int32_t nearEdge(int32_t anchorValue, int32_t anchor, int32_t extent)
{
    switch (anchor)
    {
    case 1:
        return anchorValue - halfExtent(extent);
    case 2:
        return anchorValue - extent;
    default:
        return anchorValue;
    }
}

// The anchor point that puts the near edge on v.
int32_t anchorForEdge(int32_t v, int32_t anchor, int32_t extent)
{
    switch (anchor)
    {
    case 1:
        return v + halfExtent(extent);
    case 2:
        return v + extent;
    default:
        return v;
    }
}

int32_t scaleValue(int32_t v, double factor, bool round)
{
    const double product = v * factor;
    if (round)
        return roundToInt(product);
    if (!(product > -2147483648.0 && product < 2147483648.0))
        return product > 0 ? 2147483647 : (product < 0 ? -2147483647 - 1 : 0);
    return static_cast<int32_t>(product);
}

} // namespace

CPosition::CPosition(const CPoint& point, const CSize& size, int32_t h, int32_t v)
    : CPoint(point), CSize(size), hAnchor(h), vAnchor(v)
{
}

CPosition::CPosition(int32_t px, int32_t py, int32_t w, int32_t h, int32_t ha, int32_t va)
    : CPoint(px, py), CSize(w, h), hAnchor(ha), vAnchor(va)
{
}

CPosition::CPosition(const QRect& rect, int32_t h, int32_t v)
    : CPoint(rect.x(), rect.y()), CSize(rect.width(), rect.height()), hAnchor(h), vAnchor(v)
{
}

CPosition::CPosition(const QRect& rect) : CPosition(rect, 0, 0) {}

int32_t CPosition::left() const
{
    return nearEdge(x, hAnchor, width);
}

int32_t CPosition::centerX() const
{
    return left() + halfExtent(width);
}

int32_t CPosition::right() const
{
    return left() + width;
}

int32_t CPosition::top() const
{
    return nearEdge(y, vAnchor, height);
}

int32_t CPosition::centerY() const
{
    return top() + halfExtent(height);
}

int32_t CPosition::bottom() const
{
    return top() + height;
}

void CPosition::setLeft(int32_t v)
{
    x = anchorForEdge(v, hAnchor, width);
}

void CPosition::setCenterX(int32_t v)
{
    setLeft(v - halfExtent(width));
}

void CPosition::setRight(int32_t v)
{
    setLeft(v - width);
}

void CPosition::setTop(int32_t v)
{
    y = anchorForEdge(v, vAnchor, height);
}

void CPosition::setCenterY(int32_t v)
{
    setTop(v - halfExtent(height));
}

void CPosition::setBottom(int32_t v)
{
    setTop(v - height);
}

bool CPosition::contains(const CPoint& p) const
{
    const int32_t l = left();
    const int32_t t = top();
    return l <= p.x && p.x < l + width && t <= p.y && p.y < t + height;
}

CPosition CPosition::united(const CPosition& other) const
{
    if (isNull())
        return other;
    if (other.isNull())
        return *this;
    const int32_t l = std::min(left(), other.left());
    const int32_t t = std::min(top(), other.top());
    const int32_t r = std::max(right(), other.right());
    const int32_t b = std::max(bottom(), other.bottom());
    return CPosition(l, t, r - l, b - t);
}

CPosition CPosition::intersected(const CPosition& other) const
{
    const QRect common = toQRect() & other.toQRect();
    if (common.isEmpty())
        return CPosition();
    return CPosition(common);
}

QRect CPosition::toQRect() const
{
    const int32_t l = left();
    const int32_t t = top();
    return QRect(QPoint(l, t), QPoint(l + width - 1, t + height - 1));
}

CPosition CPosition::scaled(double factor, bool round) const
{
    return CPosition(scaleValue(x, factor, round), scaleValue(y, factor, round),
                     scaleValue(width, factor, round), scaleValue(height, factor, round), hAnchor, vAnchor);
}

bool operator==(const CPosition& a, const CPosition& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.hAnchor == b.hAnchor &&
           a.vAnchor == b.vAnchor;
}

} // namespace Zavez::scl
