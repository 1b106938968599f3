#pragma once

// The QML host of the Quick swipe view: one QtQuickSwipeView item
// ("QtQuickSwipeView.qml") with the inner swipe view ("view") and its page
// indicator ("pageIndicator"). It binds the background cell and, with skin
// dot images, the inactive and active image of every dot. GUI thread only.

#include "scl/private/Quick/QtQuickControl.h"

#include <QPointer>

namespace Zavez::scl
{

class CQuickSwipeView;

class QtQuickSwipeView : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickSwipeView(IControl* owner);

    bool createItem(QObject* parent) override;
    void updateItem() override;

    // Looked up at creation; each falls back to the root item.
    QQuickItem* viewItem() const { return m_view.data(); }
    QQuickItem* pageIndicatorItem() const { return m_pageIndicator.data(); }
    // The indicator's dot items, in page order.
    QList<QQuickItem*> indicatorDots() const;

private:
    CQuickSwipeView* swipeView() const;

    QPointer<QQuickItem> m_view;
    QPointer<QQuickItem> m_pageIndicator;
};

} // namespace Zavez::scl
