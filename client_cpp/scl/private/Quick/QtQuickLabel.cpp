#include "scl/private/Quick/QtQuickLabel.h"

#include "scl/base/Image.h"
#include "scl/base/PackedColor.h"
#include "scl/base/QtText.h"
#include "scl/ui/ButtonImages.h"
#include "scl/ui/HyperLink.h"
#include "scl/ui/quick/QuickStatic.h"

#include <QColor>
#include <QFileInfo>
#include <QPalette>
#include <QQuickItem>
#include <QToolTip>
#include <QUrl>

namespace Zavez::scl
{

namespace
{

const char* const kPropPixmapKey = "pixmapKey";

QQuickItem* itemProperty(const QObject* object, const char* name)
{
    return object ? qvariant_cast<QQuickItem*>(object->property(name)) : nullptr;
}

void hideImage(QQuickItem* image)
{
    if (!image)
        return;
    image->setVisible(false);
    image->setProperty("source", QUrl());
    image->setProperty(kPropPixmapKey, QVariant());
}

} // namespace

QtQuickLabel::QtQuickLabel(IControl* owner)
    : QtQuickControl(owner), m_isHyperLink(dynamic_cast<IHyperLink*>(owner) != nullptr)
{
}

bool QtQuickLabel::isInfoTip() const
{
    return dynamic_cast<IInfoTip*>(control()) != nullptr;
}

QQuickItem* QtQuickLabel::staticImage() const
{
    return backgroundItem();
}

QQuickItem* QtQuickLabel::animatedImage() const
{
    return itemProperty(item(), "animatedBackground");
}

QQuickItem* QtQuickLabel::coloredBackground() const
{
    return itemProperty(item(), "coloredBackground");
}

bool QtQuickLabel::createItem(QObject* parent)
{
    if (!QtQuickControl::createItem(parent) || !createItemFromComponent(parent))
        return false;
    QQuickItem* label = item();
    if (isInfoTip())
    {
        // A tip is a framed rectangle in the tool-tip colours, never an image.
        QQuickItem* image = staticImage();
        label->setProperty("background", QVariant::fromValue(static_cast<QQuickItem*>(nullptr)));
        delete image;
        delete animatedImage();
        if (QQuickItem* frame = coloredBackground())
        {
            frame->setParentItem(label);
            frame->setZ(-10);
            frame->setVisible(true);
        }
    }
    else
        delete coloredBackground();
    return true;
}

void QtQuickLabel::updateItem()
{
    QQuickItem* label = item();
    auto* owner = dynamic_cast<IStatic*>(control());
    if (!label || !owner)
        return;
    const IWindow* window = WIN(control());
    if ((control()->drawState() & kStateDisabled) != 0)
        label->setOpacity(kDisabledOpacity);
    else
        label->setOpacity(owner->m_opacity < 0 ? 1.0 : owner->m_opacity);

    if (isInfoTip())
    {
        if (QQuickItem* frame = coloredBackground())
        {
            frame->setProperty("color", QToolTip::palette().color(QPalette::Current, QPalette::ToolTipBase));
            if (auto* border = qvariant_cast<QObject*>(frame->property("border")))
                border->setProperty("color", packedToQColor(window->font().color()));
        }
        return;
    }
    if (owner->m_images.isEmpty())
        return;
    const CImage& cell = owner->m_images.imageAt(owner->m_imageColumn, owner->m_imageRow);
    QQuickItem* still = staticImage();
    QQuickItem* animated = animatedImage();
    if (cell.isNull())
    {
        hideImage(still);
        if (animated)
        {
            animated->setVisible(false);
            animated->setProperty("source", QUrl());
        }
        return;
    }
    if (cell.isDeferred())
    {
        hideImage(still);
        if (!animated)
            return;
        // A local file's URL by QUrl itself: the same file then reads as the
        // same URL, and a refresh does not restart the animation.
        const QUrl url = QUrl::fromLocalFile(QFileInfo(toQString(cell.resolvedPath())).absoluteFilePath());
        const QUrl shown = animated->property("source").toUrl();
        if (shown.isValid() && shown.path() == url.path())
            return;
        animated->setProperty("source", QUrl());
        animated->setParentItem(label);
        animated->setZ(-10);
        animated->setProperty("source", url);
        animated->setVisible(true);
        return;
    }
    if (animated)
    {
        animated->setVisible(false);
        animated->setProperty("source", QUrl());
        animated->setParentItem(nullptr);
    }
    setImageSource(still, scaledImage(cell), "bg");
    if (still)
        still->setVisible(true);
}

void QtQuickLabel::onLinkClicked(const QString& link)
{
    if (!item())
        return;
    if (auto* hyperLink = dynamic_cast<IHyperLink*>(control()))
    {
        hyperLink->linkClicked();
        return;
    }
    auto* owner = dynamic_cast<IStatic*>(control());
    if (!owner)
        return;
    if (IStaticEvents* events = owner->eventProcessor())
        if (events->staticLinkActivated(owner, fromQString(link)))
            return;
    IHyperLink::openUrl(fromQString(link));
}

void QtQuickLabel::updateHover(bool inside)
{
    if (!item() || !m_isHyperLink)
        return;
    if (auto* hyperLink = dynamic_cast<CQuickHyperLink*>(control()))
        hyperLink->updateHoverState();
    if (auto* area = item()->findChild<QObject*>(QStringLiteral("mouseArea")))
        area->setProperty("cursorShape", static_cast<int>(inside ? Qt::PointingHandCursor : Qt::ArrowCursor));
}

void QtQuickLabel::onMouseEnter()
{
    updateHover(true);
}

void QtQuickLabel::onMouseLeave()
{
    updateHover(false);
}

void QtQuickLabel::onMousePress()
{
    // A hyperlink's sink hears its link, and a tip has none.
    if (!item() || m_isHyperLink || isInfoTip())
        return;
    auto* owner = dynamic_cast<IStatic*>(control());
    if (owner && owner->eventProcessor())
        owner->eventProcessor()->staticClicked(owner);
}

void QtQuickLabel::onMouseRelease() {}

} // namespace Zavez::scl
