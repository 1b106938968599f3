#include "scl/private/Quick/QtQuickSwipeView.h"

#include "scl/base/Image.h"
#include "scl/ui/ButtonImages.h"
#include "scl/ui/quick/QuickSwipeView.h"

#include <QMetaObject>
#include <QQuickItem>

namespace Zavez::scl
{

QtQuickSwipeView::QtQuickSwipeView(IControl* owner) : QtQuickControl(owner) {}

CQuickSwipeView* QtQuickSwipeView::swipeView() const
{
    return dynamic_cast<CQuickSwipeView*>(control());
}

bool QtQuickSwipeView::createItem(QObject* parent)
{
    if (!QtQuickControl::createItem(parent) || !createItemFromComponent(parent))
        return false;
    QQuickItem* root = item();
    auto* view = root->findChild<QQuickItem*>(QStringLiteral("view"));
    auto* indicator = root->findChild<QQuickItem*>(QStringLiteral("pageIndicator"));
    m_view = view ? view : root;
    m_pageIndicator = indicator ? indicator : root;
    return true;
}

QList<QQuickItem*> QtQuickSwipeView::indicatorDots() const
{
    QList<QQuickItem*> dots;
    QQuickItem* indicator = m_pageIndicator.data();
    auto* content = indicator ? qvariant_cast<QQuickItem*>(indicator->property("contentItem")) : nullptr;
    if (!content)
        return dots;
    for (QQuickItem* child : content->childItems())
    {
        // The delegate repeater is the child that counts.
        const QVariant count = child->property("count");
        if (!count.isValid())
            continue;
        for (int i = 0; i < count.toInt(); ++i)
        {
            QQuickItem* dot = nullptr;
            QMetaObject::invokeMethod(child, "itemAt", Q_RETURN_ARG(QQuickItem*, dot), Q_ARG(int, i));
            if (dot)
                dots.append(dot);
        }
    }
    return dots;
}

void QtQuickSwipeView::updateItem()
{
    CQuickSwipeView* owner = swipeView();
    QQuickItem* root = item();
    if (!owner || !root)
        return;
    // A view drawn by the style has no background cell; its dots may still
    // come from the skin, and once the dots are the skin's they need images.
    QQuickItem* background = owner->isDefaultDrawing() ? nullptr : backgroundItem();
    if (!owner->isDefaultDrawing())
        root->setOpacity((owner->drawState() & kStateDisabled) != 0 ? 144.0 / 255.0 : 1.0);
    if (background)
    {
        if (owner->m_images.isEmpty())
            background->setProperty("source", QUrl());
        else
            setImageSource(background, scaledImage(owner->m_images.imageAt(owner->m_imageColumn, owner->m_imageRow)),
                           "bg");
    }
    const CImageMatrix& dotsImages = owner->m_pageIndicatorImages;
    if (!m_pageIndicator || dotsImages.isEmpty() || dotsImages.rows() < 2)
        return;
    const bool highDpi = isHighDpi();
    for (QQuickItem* dot : indicatorDots())
    {
        auto* inactive = dot->findChild<QQuickItem*>(QStringLiteral("inactiveImage"));
        auto* active = dot->findChild<QQuickItem*>(QStringLiteral("activeImage"));
        setImageSource(inactive, dotsImages.imageAt(0, 0), "inactive");
        setImageSource(active, dotsImages.imageAt(0, 1), "active");
        if (!highDpi)
            continue;
        for (QQuickItem* image : {inactive, active})
            if (image)
                image->setSize(QSizeF(dotsImages.cellWidth(), dotsImages.cellHeight()));
    }
}

} // namespace Zavez::scl
