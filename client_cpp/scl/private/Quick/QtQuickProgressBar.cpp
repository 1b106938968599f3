#include "scl/private/Quick/QtQuickProgressBar.h"

#include "scl/base/Image.h"
#include "scl/ui/ButtonImages.h"
#include "scl/ui/quick/QuickProgressBar.h"

#include <QQuickItem>

namespace Zavez::scl
{

QtQuickProgressBar::QtQuickProgressBar(IControl* owner) : QtQuickControl(owner) {}

bool QtQuickProgressBar::createItem(QObject* parent)
{
    return QtQuickControl::createItem(parent) && createItemFromComponent(parent);
}

QQuickItem* QtQuickProgressBar::fillItem() const
{
    return item() ? qvariant_cast<QQuickItem*>(item()->property("contentItem")) : nullptr;
}

QQuickItem* QtQuickProgressBar::textItem() const
{
    return item() ? qvariant_cast<QQuickItem*>(item()->property("textItem")) : nullptr;
}

void QtQuickProgressBar::updateItem()
{
    auto* bar = dynamic_cast<CQuickProgressBar*>(control());
    QQuickItem* root = item();
    if (!bar || !root || bar->isDefaultDrawing() || bar->m_images.isEmpty())
        return;
    root->setOpacity((bar->drawState() & kStateDisabled) != 0 ? 144.0 / 255.0 : 1.0);

    int fillRow = 0;
    if (bar->m_images.rows() >= 2)
    {
        if (QQuickItem* background = backgroundItem())
            setImageSource(background, bar->m_images.imageAt(0, 0), "0");
        fillRow = 1;
    }
    QQuickItem* fill = fillItem();
    if (!fill)
        return;

    const int minimum = bar->getMinimum();
    const int maximum = bar->getMaximum();
    const int width = static_cast<int>(root->width());
    const int height = static_cast<int>(root->height());
    int fillWidth = 0;
    int fillHeight = 0;
    // An empty range shows no fill instead of dividing by zero.
    if (maximum != minimum)
    {
        const double ratio = static_cast<double>(bar->getValue() - minimum) / (maximum - minimum);
        const bool horizontal = bar->getOrientation() == 1;
        fillWidth = horizontal ? static_cast<int>(ratio * width) : width;
        fillHeight = horizontal ? height : static_cast<int>(ratio * height);
    }
    CImage part;
    if (fillWidth > 0 && fillHeight > 0)
        bar->m_images.imageAt(0, fillRow).copyPart(CPosition(0, 0, fillWidth, fillHeight), part);
    setImageSource(fill, part, fillRow == 0 ? "100" : "101");
    fill->setSize(QSizeF(fillWidth, fillHeight));
}

} // namespace Zavez::scl
