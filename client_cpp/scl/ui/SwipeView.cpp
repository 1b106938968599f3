#include "scl/ui/SwipeView.h"

#include "scl/ui/quick/QuickSwipeView.h"

namespace Zavez::scl
{

ISwipeView::ISwipeView() = default;

ISwipeView::~ISwipeView() = default;

void ISwipeView::create(IWindow* parent, const CPosition& position, unsigned style, int controlId)
{
    (void)parent;
    (void)style;
    (void)controlId;
    if (!WIN(*this).isWindow())
        return;
    if (!m_images.isEmpty())
        showImageCell(m_imageColumn, m_imageRow);
    CTRL(*this).setPosition(position);
}

void ISwipeView::showImageCell(int column, int row)
{
    m_imageColumn = column;
    m_imageRow = row;
    if (m_images.isEmpty())
        return;
    CTRL(*this).updateGeometry();
    WIN(*this).contentChanged();
}

ISwipeView* ISwipeView::createInstance(WindowingSubsystem kind)
{
    // Widgets has no swipe view.
    if (kind != WindowingSubsystem::wsQuick)
        return nullptr;
    return new CQuickSwipeView();
}

void ISwipeView::swipeSetEnabled(bool enable)
{
    const int style = CTRL(*this).style();
    if (m_images.rows() < 2 || (style & kStyleHasDisabledImage) == 0)
        return;
    int row = 0;
    if (!enable)
        row = (style & 0x8) != 0 ? 2 : 1;
    showImageCell(m_imageColumn, row);
}

bool ISwipeView::swipeGetControlSize(CSize& size) const
{
    const IControl& control = CTRL(*this);
    return cellControlSize(control, control.isDefaultDrawing(), m_images, size);
}

} // namespace Zavez::scl
