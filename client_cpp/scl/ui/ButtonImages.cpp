#include "scl/ui/ButtonImages.h"

#include "scl/base/ImageMatrix.h"

#include <QRect>

#include <algorithm>

namespace Zavez::scl
{

int buttonImageRowCount(int style)
{
    if ((style & kStyleSingleImage) != 0)
        return 1;
    return 2 + ((style & kStyleHoverRow) != 0 ? 1 : 0) + ((style & kStyleDisabledRow) != 0 ? 1 : 0) +
           ((style & kStylePressedHoverRow) != 0 ? 1 : 0);
}

int checkBoxImageRowCount(int style)
{
    return 2 + ((style & kStyleDisabledRow) != 0 ? 1 : 0) + ((style & kStyleHoverRow) != 0 ? 1 : 0);
}

namespace
{

int disabledRow(int style)
{
    return (style & kStyleHoverRow) != 0 ? 3 : 2;
}

} // namespace

CImageRow buttonImageRow(int style, int state, bool pressTimerRunning)
{
    if ((style & kStyleSingleImage) != 0)
        return {0, 1.0};
    if ((state & kStateDisabled) != 0)
    {
        if ((style & kStyleDisabledRow) != 0)
            return {disabledRow(style), 1.0};
        return {0, kDisabledOpacity};
    }
    const bool hover = (state & kStateHover) != 0;
    if ((state & kStatePressed) != 0 && !pressTimerRunning)
        return {hover && (style & kStylePressedHoverRow) != 0 ? 4 : 1, 1.0};
    return {hover && (style & kStyleHoverRow) != 0 ? 2 : 0, 1.0};
}

CImageRow radioImageRow(int style, int state)
{
    if ((state & kStateDisabled) != 0)
    {
        if ((style & kStyleDisabledRow) != 0)
            return {disabledRow(style), 1.0};
        return {0, kDisabledOpacity};
    }
    if ((state & kStatePressed) != 0)
        return {1, 1.0};
    return {(state & kStateHover) != 0 && (style & kStyleHoverRow) != 0 ? 2 : 0, 1.0};
}

CImageRow checkBoxImageRow(int state)
{
    return {(state & kStatePressed) != 0 ? 1 : 0, (state & kStateDisabled) != 0 ? kDisabledOpacity : 1.0};
}

CPosition buttonTextRect(const CPosition& rect, const CTextOffsets& offsets)
{
    if (offsets.left != 0 || offsets.top != 0 || offsets.right != 0 || offsets.bottom != 0)
    {
        const QRect r = rect.toQRect().adjusted(offsets.left, offsets.top, -offsets.right, -offsets.bottom);
        return CPosition(r.x(), r.y(), r.width(), r.height());
    }
    if (rect.width > 10)
        return CPosition(rect.x + 5, rect.y, rect.width - 10, rect.height, rect.hAnchor, rect.vAnchor);
    return rect;
}

bool fitImagesByDelta(CImageMatrix& images, int delta)
{
    for (int r = 0; r < images.rows(); ++r)
    {
        for (int c = 0; c < images.cols(); ++c)
        {
            CImage& q = images.imageAt(c, r);
            const int width = q.width() + delta;
            const int height = q.height();
            int l = height;
            const int m = std::min(width, q.width());
            if (2 * l + 4 > m)
            {
                if (m - 4 < 2)
                    return false;
                l = (m - 4) / 2;
            }
            CImage n(width, height);
            q.copyPart(CPosition(0, 0, l, height), n, CPoint(0, 0));
            q.copyPart(CPosition(q.width() - l, 0, l, height), n, CPoint(width - l, 0));
            for (int x = l; x <= width - l - 1; ++x)
                q.copyPart(CPosition(q.width() / 2, 0, 1, height), n, CPoint(x, 0));
            q.setPixmap(n.pixmap());
        }
    }
    images.updateCellSize();
    return true;
}

} // namespace Zavez::scl
