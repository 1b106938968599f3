#include "scl/private/Quick/QtQuickSlider.h"

#include "scl/base/Image.h"
#include "scl/ui/ButtonImages.h"
#include "scl/ui/quick/QuickTrackBar.h"

#include <QPointer>
#include <QQuickItem>

#include <cmath>

namespace Zavez::scl
{

QtQuickSlider::QtQuickSlider(IControl* owner) : QtQuickControl(owner) {}

CQuickTrackBar* QtQuickSlider::trackBar() const
{
    return dynamic_cast<CQuickTrackBar*>(control());
}

bool QtQuickSlider::createItem(QObject* parent)
{
    return QtQuickControl::createItem(parent) && createItemFromComponent(parent);
}

QQuickItem* QtQuickSlider::handleItem() const
{
    return item() ? qvariant_cast<QQuickItem*>(item()->property("handle")) : nullptr;
}

void QtQuickSlider::updateItem()
{
    CQuickTrackBar* bar = trackBar();
    QQuickItem* root = item();
    if (!bar || !root || bar->isDefaultDrawing() || bar->m_images.isEmpty())
        return;
    const int state = bar->drawState();
    root->setOpacity((state & kStateDisabled) != 0 ? kDisabledOpacity : 1.0);
    QQuickItem* background = backgroundItem();
    if (!background)
        return;

    const CImage& groove = bar->m_images.imageAt(0, 0);
    CImage composed(groove);
    const double position = root->property("position").toDouble();
    QQuickItem* handle = handleItem();
    if (position > 0 && handle && !bar->m_progressImages.isEmpty())
    {
        // The filled side of the handle's centre: below it on a vertical
        // bar, left of it on a horizontal one.
        CPosition filled = groove.rect();
        if (bar->m_vertical)
        {
            const int top = static_cast<int>(std::lround(handle->y() + handle->height() * 0.5));
            filled.y = top;
            filled.height -= top;
        }
        else
            filled.width = static_cast<int>(std::lround(handle->x() + handle->width() * 0.5));
        if (filled.width > 0 && filled.height > 0)
            bar->m_progressImages.imageAt(0, 0).copyPart(filled, composed, filled.topLeft());
    }
    setImageSource(background, composed, "0");

    if (!handle || bar->m_thumbImages.isEmpty())
        return;
    const bool hoverRow = (bar->style() & kStyleHoverRow) != 0 && (state & kStateHover) != 0 &&
                          bar->m_thumbImages.rows() > 1;
    const int row = hoverRow ? 1 : 0;
    const CImage& cell = bar->m_thumbImages.imageAt(0, row);
    setImageSource(handle, cell, row == 0 ? "100" : "101");
    if (devicePixelRatio() > 1.9)
        handle->setSize(QSizeF(cell.width(), cell.height()));
}

void QtQuickSlider::onMoved()
{
    CQuickTrackBar* bar = trackBar();
    if (!bar || !item())
        return;
    // The sink may destroy the track bar (and so this host).
    const QPointer<QtQuickSlider> self(this);
    if (bar->m_eventProcessor)
        bar->m_eventProcessor->trackBarValueChanged(bar, bar->getValue());
    if (self)
        updateItem();
}

void QtQuickSlider::onReleased()
{
    CQuickTrackBar* bar = trackBar();
    if (!bar || !item())
        return;
    const QPointer<QtQuickSlider> self(this);
    if (bar->m_eventProcessor)
        bar->m_eventProcessor->trackBarReleased(bar);
    if (self)
        updateItem();
}

} // namespace Zavez::scl
