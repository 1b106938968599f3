#include "scl/ui/quick/QuickTouchedListView.h"

#include "scl/base/Assert.h"
#include "scl/private/Quick/QtQuickListView.h"

#include <QQuickItem>

namespace Zavez::scl
{

CQuickTouchedListView::CQuickTouchedListView(ITouchedListViewEvents* events, bool systemScrollBars)
    : CTouchedListViewImpl<CQuickControl>(events, systemScrollBars)
{
}

CQuickTouchedListView::~CQuickTouchedListView()
{
    // The host reaches back into the list while it goes: it goes while
    // this class's part still exists.
    destroyWindow();
}

QtQuickListView* CQuickTouchedListView::listHost() const
{
    return isWindow() ? static_cast<QtQuickListView*>(quickHost()) : nullptr;
}

void CQuickTouchedListView::setUsePullToRefresh(bool on)
{
    m_usePullToRefresh = on;
    QtQuickListView* const host = listHost();
    if (host == nullptr)
        return;
    if (QQuickItem* const list = host->listViewItem())
        list->setProperty("usePullToRefresh", on);
    refreshItems(-1);
}

void CQuickTouchedListView::create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                                   int ctrlId)
{
    SCL_ASSERT(m_eventProcessor != nullptr);
    SavedParamList saved = saveOrApplyParam(static_cast<int>(style));
    auto* const host = new QtQuickListView(this);
    setQuickHost(host);
    if (!host->createItem(parent != nullptr ? parent->qObject() : nullptr))
    {
        setQuickHost(nullptr);
        // Nothing to restore on: the saved state of an earlier item goes.
        if (!saved.empty())
        {
            IControl::takeFrontSavedParam<bool>(saved);
            IControl::takeFrontSavedParam<bool>(saved);
            IControl::takeFrontSavedParam<hol::base::CStringUtf8>(saved);
        }
        return;
    }
    postCreateControlAndRestoreParams(host->item(), ctrlId, saved);
    createCommon(pos, font);
}

int CQuickTouchedListView::selectedIndex() const
{
    const QtQuickListView* const host = listHost();
    return host != nullptr ? host->selectedIndex() : -1;
}

void CQuickTouchedListView::setSelectedIndex(int index)
{
    if (QtQuickListView* const host = listHost())
        host->setSelectedIndex(index);
}

void CQuickTouchedListView::clearSelection()
{
    if (QtQuickListView* const host = listHost())
        host->clearSelection();
}

void CQuickTouchedListView::clearSelectionAnimated(int postSelectedIndex)
{
    if (QtQuickListView* const host = listHost())
        host->clearSelectionAnimated(postSelectedIndex);
}

void CQuickTouchedListView::clearSelectionDelayed()
{
    if (QtQuickListView* const host = listHost())
        host->clearSelectionDelayed();
}

void CQuickTouchedListView::clearSelectionAnimatedTo(int postSelectedIndex)
{
    clearSelectionAnimated(postSelectedIndex);
}

void CQuickTouchedListView::scrollToTop()
{
    if (QtQuickListView* const host = listHost())
        host->scrollToTop();
}

void CQuickTouchedListView::refreshItems(int /*row*/)
{
    if (QtQuickListView* const host = listHost())
        host->reloadData();
}

void CQuickTouchedListView::reloadBackgroundImage()
{
    updateBackground();
}

void CQuickTouchedListView::unloadBackgroundImage()
{
    if (QtQuickListView* const host = listHost())
        host->clearBackgroundImage();
}

void CQuickTouchedListView::updateBackground()
{
    if (QtQuickListView* const host = listHost())
        host->updateBackgroundImage();
}

} // namespace Zavez::scl
