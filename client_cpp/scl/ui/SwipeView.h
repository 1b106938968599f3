#pragma once

// The swipe view (ISwipeView): a paged container whose pages the player
// swipes through. It exists over Qt Quick only; CSwipeViewImpl is written
// for the Quick control base, and the factory gives nothing for Widgets.

#include "scl/ui/ProgressBar.h"

#include <vector>

namespace Zavez::scl
{

class ISwipeView : public CControlBitmap
{
public:
    ISwipeView();
    virtual ~ISwipeView();
    ISwipeView(const ISwipeView&) = delete;
    ISwipeView& operator=(const ISwipeView&) = delete;

    virtual void create(IWindow* parent, const CPosition& position, unsigned style, int controlId);
    virtual void showImageCell(int column, int row);
    virtual int count() const = 0;
    virtual int currentIndex() const = 0;
    virtual IWindow* currentItem() const = 0;
    virtual std::vector<IWindow*> items() const = 0;
    virtual void addSwipeViewItem(IWindow* page) = 0;
    virtual void decrementCurrentIndex() = 0;
    virtual void incrementCurrentIndex() = 0;
    virtual void insertSwipeViewItem(int index, IWindow* page) = 0;
    virtual IWindow* itemAt(int index) const = 0;
    virtual void removeItem(IWindow* page) = 0;
    virtual IWindow* takeItem(int index) = 0;
    virtual void setCurrentIndex(int index) = 0;

    void updateImage() { showImageCell(m_imageColumn, m_imageRow); }

    // Kind 1 only (Qt Quick); Widgets forms have no swipe view.
    static ISwipeView* createInstance(WindowingSubsystem kind);

    int32_t m_imageColumn = 0;
    int32_t m_imageRow = 0;
    CImageMatrix m_pageIndicatorImages;

protected:
    // The state row after an enabled change: 0 enabled; disabled, the
    // disabled row (2 behind a hover row, else 1) when the grid has one.
    void swipeSetEnabled(bool enable);
    bool swipeGetControlSize(CSize& size) const;
};

template <typename TControlImpl> class CSwipeViewImpl : public ISwipeView, public TControlImpl
{
public:
    CSwipeViewImpl() : ISwipeView(), TControlImpl() {}

    using ISwipeView::create;

    void setEnabled(bool enable) override
    {
        TControlImpl::setEnabled(enable);
        swipeSetEnabled(enable);
    }
    SavedParamList saveOrApplyParam(int style) override
    {
        const int index = TControlImpl::isWindow() ? currentIndex() : -1;
        SavedParamList saved = TControlImpl::saveOrApplyParam(style);
        if (!saved.empty())
            IControl::pushFrontSavedParam(saved, index);
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, int controlId, SavedParamList& saved) override
    {
        // A first creation has no page to return to.
        const bool restore = !saved.empty();
        const int index = restore ? IControl::takeFrontSavedParam<int>(saved) : -1;
        TControlImpl::postCreateControlAndRestoreParams(object, controlId, saved);
        if (restore && index != currentIndex())
            setCurrentIndex(index);
    }
    bool getControlSize(CSize& size) const override { return swipeGetControlSize(size); }
};

} // namespace Zavez::scl
