#include "scl/private/Quick/QtQuickCheckBox.h"

#include "scl/base/Image.h"
#include "scl/ui/ButtonImages.h"
#include "scl/ui/quick/QuickCheckBox.h"

#include <QDebug>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace Zavez::scl
{

namespace
{

// The group new radio buttons join and the compiled ButtonGroup document:
// process-wide, GUI thread only. The group belongs to its parent window's
// Qt object; the guard forgets it when that goes. The document belongs to
// the engine and goes with it.
struct CRadioGroups
{
    QPointer<QObject> current;
    QPointer<QQmlComponent> component;
};

CRadioGroups& radioGroups()
{
    static CRadioGroups groups;
    return groups;
}

QQuickItem* itemProperty(const QQuickItem* item, const char* name)
{
    return item ? qvariant_cast<QQuickItem*>(item->property(name)) : nullptr;
}

int scaledLength(int length, bool horizontal, const IControl& control)
{
    if (!control.isResizedByForm())
        return length;
    const CResizer resizer = control.makeResizer();
    const int scaled = horizontal ? resizer.scaleWidth(length) : resizer.scaleHeight(length);
    return length > 0 ? std::max(scaled, 1) : scaled;
}

// The look both items share: the strip's unchecked row, or its checked row
// while checked or held down, in the indicator; a disabled box translucent.
void updateCheckItem(QtQuickControl& host)
{
    auto* box = dynamic_cast<CQuickCheckBox*>(host.control());
    QQuickItem* root = host.item();
    if (!box || !root || box->isDefaultDrawing() || box->m_images.isEmpty())
        return;
    const int state = box->drawState();
    root->setOpacity((state & kStateDisabled) != 0 ? kDisabledOpacity : 1.0);
    const int row = (state & kStatePressed) != 0 && box->m_images.rows() > 1 ? 1 : 0;
    QQuickItem* indicator = itemProperty(root, "indicator");
    if (!indicator)
        return;
    const CImage& cell = box->m_images.imageAt(0, row);
    host.setImageSource(indicator, cell, hol::base::CStringUtf8::fromInt32(row));
    if (box->isResizedByForm() || devicePixelRatio() > 1.9)
    {
        indicator->setWidth(scaledLength(cell.width(), true, *box));
        indicator->setHeight(scaledLength(cell.height(), false, *box));
    }
}

void deliverClick(QtQuickControl& host)
{
    if (!host.item())
        return;
    if (auto* box = dynamic_cast<CQuickCheckBox*>(host.control()))
        box->itemClicked();
}

void deliverCancel(QtQuickControl& host)
{
    if (!host.item())
        return;
    if (auto* box = dynamic_cast<CQuickCheckBox*>(host.control()))
        box->updateStyle();
}

} // namespace

// ---- QtQuickCheckBox

QtQuickCheckBox::QtQuickCheckBox(IControl* owner) : QtQuickControl(owner) {}

bool QtQuickCheckBox::createItem(QObject* parent)
{
    return QtQuickControl::createItem(parent) && createItemFromComponent(parent);
}

QQuickItem* QtQuickCheckBox::indicatorImage() const
{
    return itemProperty(item(), "indicator");
}

QQuickItem* QtQuickCheckBox::contentLabel() const
{
    return itemProperty(item(), "contentItem");
}

void QtQuickCheckBox::updateItem()
{
    updateCheckItem(*this);
}

void QtQuickCheckBox::onClicked()
{
    deliverClick(*this);
}

void QtQuickCheckBox::onCanceled()
{
    deliverCancel(*this);
}

// ---- QtQuickRadioButton

QtQuickRadioButton::QtQuickRadioButton(IControl* owner, bool startNewGroup)
    : QtQuickControl(owner), m_startNewGroup(startNewGroup)
{
}

bool QtQuickRadioButton::createItem(QObject* parent)
{
    if (!QtQuickControl::createItem(parent) || !createItemFromComponent(parent))
        return false;
    joinGroup(parent);
    return true;
}

QObject* QtQuickRadioButton::currentGroup()
{
    return radioGroups().current.data();
}

void QtQuickRadioButton::joinGroup(QObject* parent)
{
    CRadioGroups& groups = radioGroups();
    // A radio button under another parent ends the grouping; the old group
    // stays with its own parent.
    if (groups.current && groups.current->parent() != parent)
        groups.current = nullptr;
    if (m_startNewGroup)
    {
        if (groups.component == nullptr)
        {
            groups.component = new QQmlComponent(engine(), engine());
            groups.component->setData("import QtQuick 2.12\nimport QtQuick.Controls 2.12\nButtonGroup {\n}",
                                      QUrl());
        }
        if (groups.component->status() != QQmlComponent::Ready)
        {
            qDebug().noquote() << QStringLiteral("QtQuickRadioButton::create ButtonGroup failed: ") +
                                      groups.component->errorString();
            groups.component->deleteLater();
            groups.component = nullptr;
        }
        else if (QObject* group = groups.component->create())
        {
            QQmlEngine::setObjectOwnership(group, QQmlEngine::CppOwnership);
            group->setParent(parent);
            groups.current = group;
        }
        else
        {
            qDebug().noquote() << "QQmlComponent::create() failed for ButtonGroup !!!";
        }
    }
    if (groups.current)
        QMetaObject::invokeMethod(item(), "addToButtonGroup", Qt::DirectConnection,
                                  Q_ARG(QVariant, QVariant::fromValue<QObject*>(groups.current.data())));
}

QQuickItem* QtQuickRadioButton::indicatorImage() const
{
    return itemProperty(item(), "indicator");
}

QQuickItem* QtQuickRadioButton::contentLabel() const
{
    return itemProperty(item(), "contentItem");
}

void QtQuickRadioButton::updateItem()
{
    updateCheckItem(*this);
}

void QtQuickRadioButton::onClicked()
{
    deliverClick(*this);
}

void QtQuickRadioButton::onCanceled()
{
    deliverCancel(*this);
}

} // namespace Zavez::scl
