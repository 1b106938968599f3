#include "scl/private/Quick/QtQuickButton.h"

#include "scl/base/Image.h"
#include "scl/ui/ButtonImages.h"
#include "scl/ui/quick/QuickButton.h"

#include <QPointer>
#include <QQuickItem>
#include <QTimer>

namespace Zavez::scl
{

QtQuickButton::QtQuickButton(IControl* owner) : QtQuickControl(owner) {}

QtQuickButton::~QtQuickButton()
{
    delete m_pressTimer;
}

CQuickButton* QtQuickButton::button() const
{
    return dynamic_cast<CQuickButton*>(control());
}

bool QtQuickButton::createItem(QObject* parent)
{
    return QtQuickControl::createItem(parent) && createItemFromComponent(parent);
}

QQuickItem* QtQuickButton::backgroundImage() const
{
    return backgroundItem();
}

QQuickItem* QtQuickButton::indicatorImage() const
{
    return item() ? qvariant_cast<QQuickItem*>(item()->property("indicator")) : nullptr;
}

QQuickItem* QtQuickButton::contentLabel() const
{
    return item() ? qvariant_cast<QQuickItem*>(item()->property("contentItem")) : nullptr;
}

int QtQuickButton::stateRow() const
{
    const CQuickButton* owner = button();
    if (!owner || !item() || owner->isDefaultDrawing())
        return 0;
    return buttonImageRow(owner->style(), owner->drawState(), m_pressTimer != nullptr).row;
}

void QtQuickButton::updateItem()
{
    CQuickButton* owner = button();
    QQuickItem* shown = item();
    if (!owner || !shown || owner->isDefaultDrawing() || owner->m_images.isEmpty())
        return;
    const CImageRow look = buttonImageRow(owner->style(), owner->drawState(), m_pressTimer != nullptr);
    // A strip with fewer rows than its style word promises shows its first.
    const int row = look.row < owner->m_images.rows() ? look.row : 0;
    shown->setOpacity(look.opacity);
    setImageSource(backgroundImage(), scaledImage(owner->m_images.imageAt(0, row)),
                   hol::base::CStringUtf8::fromInt32(row));

    QQuickItem* indicator = indicatorImage();
    if (owner->m_iconImages.isEmpty() || !indicator || row >= owner->m_iconImages.rows())
        return;
    const CImage& icon = owner->m_iconImages.imageAt(0, row);
    setImageSource(indicator, icon, hol::base::CStringUtf8("i_") + hol::base::CStringUtf8::fromInt32(row));
    const CPosition& place = owner->m_iconPosition;
    const CPoint corner = place.topLeft();
    const QPointF origin = shown->boundingRect().topLeft();
    indicator->setPosition(QPointF(corner.x + origin.x(), corner.y + origin.y()));
    indicator->setWidth(place.widthGiven ? place.width : icon.width());
    indicator->setHeight(place.heightGiven ? place.height : icon.height());
}

void QtQuickButton::releasePressTimer()
{
    if (!m_pressTimer)
        return;
    m_pressTimer->stop();
    m_pressTimer->deleteLater();
    m_pressTimer = nullptr;
}

void QtQuickButton::restyle()
{
    if (CQuickButton* owner = button(); owner && item())
        owner->updateStyle();
}

void QtQuickButton::onPressed()
{
    CQuickButton* owner = button();
    if (!item() || !owner)
        return;
    if (owner->m_notifyOnPress)
    {
        delete m_pressTimer;
        m_pressTimer = new QTimer();
        m_pressTimer->setSingleShot(true);
        // A coarse timer may fire up to 5 % early: the click waits the
        // whole 200 ms.
        m_pressTimer->setTimerType(Qt::PreciseTimer);
        connect(m_pressTimer, &QTimer::timeout, this, &QtQuickButton::onPressTimerFired);
        m_pressTimer->start(kPressClickDelayMs);
        item()->setProperty("down", false);
    }
    restyle();
}

void QtQuickButton::onPressTimerFired()
{
    releasePressTimer();
    CQuickButton* owner = button();
    if (!item() || !owner || !item()->property("pressed").toBool())
        return;
    const QPointer<QtQuickButton> self(this);
    owner->deliverClick();
    if (self)
        restyle();
}

void QtQuickButton::onClicked()
{
    CQuickButton* owner = button();
    if (!item() || !owner)
        return;
    if (owner->m_notifyOnPress)
    {
        // The timer already delivered this press's click.
        if (!m_pressTimer)
            return;
        releasePressTimer();
    }
    const QPointer<QtQuickButton> self(this);
    owner->deliverClick();
    if (self)
        restyle();
}

void QtQuickButton::onCanceled()
{
    if (!item())
        return;
    releasePressTimer();
    restyle();
}

void QtQuickButton::onReleased()
{
    restyle();
}

void QtQuickButton::onMouseEnter()
{
    restyle();
}

void QtQuickButton::onMouseLeave()
{
    restyle();
}

} // namespace Zavez::scl
