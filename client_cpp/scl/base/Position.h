#pragma once

// Points, sizes and anchored rectangles: the one geometry of every form,
// skin and toolkit back-end. A position's stored point is an anchor (left,
// centre or right; top, middle or bottom), so that a control placed by its
// centre or right edge keeps that anchoring when its size changes.

#include <cstdint>

class QRect;

namespace Zavez::scl
{

struct CPoint
{
    int32_t x = 0;
    int32_t y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int32_t px, int32_t py) : x(px), y(py) {}
};

inline bool operator==(const CPoint& a, const CPoint& b)
{
    return a.x == b.x && a.y == b.y;
}
inline bool operator!=(const CPoint& a, const CPoint& b)
{
    return !(a == b);
}

struct CSize
{
    int32_t width = 0;
    int32_t height = 0;

    constexpr CSize() = default;
    constexpr CSize(int32_t w, int32_t h) : width(w), height(h) {}
};

inline bool operator==(const CSize& a, const CSize& b)
{
    return a.width == b.width && a.height == b.height;
}
inline bool operator!=(const CSize& a, const CSize& b)
{
    return !(a == b);
}

// Half of an extent as centre anchoring uses it: rounded half away from zero,
// so an odd width puts the larger half on the left (5 gives 3, -5 gives -3).
int32_t halfExtent(int32_t n);

class CPosition : public CPoint, public CSize
{
public:
    int32_t hAnchor = 0; // 0 left, 1 centre, 2 right
    int32_t vAnchor = 0; // 0 top, 1 middle, 2 bottom
    bool widthGiven = false;
    bool heightGiven = false;

    CPosition() = default;
    CPosition(const CPoint& point, const CSize& size, int32_t hAnchor, int32_t vAnchor);
    CPosition(int32_t x, int32_t y, int32_t width, int32_t height, int32_t hAnchor = 0, int32_t vAnchor = 0);
    CPosition(const QRect& rect, int32_t hAnchor, int32_t vAnchor);
    explicit CPosition(const QRect& rect);

    int32_t left() const;
    int32_t centerX() const;
    int32_t right() const; // exclusive: one past the last column
    int32_t top() const;
    int32_t centerY() const;
    int32_t bottom() const; // exclusive: one past the last row

    CPoint topLeft() const { return CPoint(left(), top()); }
    CPoint topCenter() const { return CPoint(centerX(), top()); }
    CPoint topRight() const { return CPoint(right(), top()); }
    CPoint leftCenter() const { return CPoint(left(), centerY()); }
    CPoint center() const { return CPoint(centerX(), centerY()); }
    CPoint rightCenter() const { return CPoint(right(), centerY()); }
    CPoint bottomLeft() const { return CPoint(left(), bottom()); }
    CPoint bottomCenter() const { return CPoint(centerX(), bottom()); }
    CPoint bottomRight() const { return CPoint(right(), bottom()); }

    void setLeft(int32_t v);
    void setCenterX(int32_t v);
    void setRight(int32_t v);
    void setTop(int32_t v);
    void setCenterY(int32_t v);
    void setBottom(int32_t v);

    CSize& size() { return *this; }
    const CSize& size() const { return *this; }

    bool isNull() const { return x == 0 && y == 0 && width == 0 && height == 0; }
    bool contains(const CPoint& p) const;
    CPosition united(const CPosition& other) const;
    CPosition intersected(const CPosition& other) const;
    QRect toQRect() const;
    CPosition scaled(double factor, bool round) const;
};

bool operator==(const CPosition& a, const CPosition& b);
inline bool operator!=(const CPosition& a, const CPosition& b)
{
    return !(a == b);
}

} // namespace Zavez::scl
