#pragma once

// The Qt Quick swipe view over one QtQuickSwipeView item: pages are other
// Quick windows of the library (usually panels), each held in a clipping
// wrapper item of the inner swipe view, with a page indicator of dots.
// Window objects bound to the wrappers and to the inner view never own
// their items: deleting one only detaches it.

#include "scl/ui/SwipeView.h"
#include "scl/ui/quick/QuickControl.h"

#include <memory>
#include <vector>

namespace Zavez::scl
{

class QtQuickSwipeView;

class CQuickSwipeView : public CSwipeViewImpl<CQuickControl>
{
public:
    CQuickSwipeView();
    ~CQuickSwipeView() override;

    using CControlText::getText;
    using ISwipeView::create;

    void create(IWindow* parent, const CPosition& position, unsigned style, int controlId) override;
    int count() const override;
    int currentIndex() const override;
    IWindow* currentItem() const override;
    // The pages in view order.
    std::vector<IWindow*> items() const override;
    // Pages of another back-end (or top-level windows) are refused.
    void addSwipeViewItem(IWindow* page) override;
    void decrementCurrentIndex() override;
    void incrementCurrentIndex() override;
    // Past the end appends.
    void insertSwipeViewItem(int index, IWindow* page) override;
    IWindow* itemAt(int index) const override;
    void removeItem(IWindow* page) override;
    // The page goes back to the swipe view's parent window.
    IWindow* takeItem(int index) override;
    void setCurrentIndex(int index) override;
    void getText(hol::base::CStringUtf8& text) const override;
    void setText(const hol::base::CStringUtf8& text) override;
    hol::base::CStringUtf8 styleSheetText() const override { return {}; }
    void setQFont(const QFont& font) override;
    void updateStyle() override;
    void destroyWindow() override;

    QtQuickSwipeView* quickSwipeView() const;
    QQuickItem* qSwipeViewItem() const;

private:
    QQuickItem* pageItemOf(IWindow* page) const;
    IWindow* pageOfWrapper(const QQuickItem* wrapper) const;
    int wrapperIndex(const QQuickItem* wrapper) const;
    void adoptWrapper(const QVariant& returned, int at);
    void dropWindows();

    std::vector<std::unique_ptr<CQuickWindow>> m_pageWindows;
    std::unique_ptr<CQuickWindow> m_viewWindow;
};

} // namespace Zavez::scl
