#include "scl/private/Quick/QtQuickEdit.h"

#include "scl/base/Image.h"
#include "scl/base/ImageMatrix.h"
#include "scl/ui/Control.h"
#include "scl/ui/quick/QuickEdit.h"

#include <QQuickItem>

namespace Zavez::scl
{

namespace
{

constexpr double kEditDisabledOpacity = 144.0 / 255.0;

} // namespace

QtQuickEdit::QtQuickEdit(IControl* owner) : QtQuickControl(owner) {}

QtQuickEdit::~QtQuickEdit() = default;

CQuickEdit* QtQuickEdit::edit() const
{
    return dynamic_cast<CQuickEdit*>(control());
}

bool QtQuickEdit::createItem(QObject* parent)
{
    return QtQuickControl::createItem(parent) && createItemFromComponent(parent);
}

void applySkinBackground(QtQuickControl& host, const IControl& owner, const CImageMatrix& images,
                         QQuickItem* background)
{
    QQuickItem* shown = host.item();
    if (!shown || owner.isDefaultDrawing())
        return;
    shown->setOpacity((owner.drawState() & 0x2) != 0 ? kEditDisabledOpacity : 1.0);
    if (!background)
        return;
    if (images.isEmpty())
        background->setProperty("source", QUrl());
    else
        host.setImageSource(background, host.scaledImage(images.imageAt(0, 0)), "bg");
}

void QtQuickEdit::updateItem()
{
    if (CQuickEdit* owner = edit())
        applySkinBackground(*this, *owner, owner->m_images, backgroundItem());
}

void QtQuickEdit::onFocusChanged(bool active)
{
    CQuickEdit* owner = edit();
    if (!owner || !item())
        return;
    if (active)
        owner->notifyFocusIn();
    else
        owner->notifyFocusOut();
}

void QtQuickEdit::onTextChanged()
{
    if (CQuickEdit* owner = edit(); owner && item())
        owner->notifyTextChanged();
}

bool QtQuickEdit::onKeyPressed(const QVariant& event)
{
    CQuickEdit* owner = edit();
    const QObject* keyEvent = event.value<QObject*>();
    if (!owner || !item() || !keyEvent)
        return false;
    return owner->filterHotKey(keyEvent->property("key").toInt(),
                               static_cast<Qt::KeyboardModifiers>(keyEvent->property("modifiers").toInt()));
}

} // namespace Zavez::scl
