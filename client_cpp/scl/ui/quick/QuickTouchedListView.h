#pragma once

// The Qt Quick touched list view: the list control of Quick forms. Its Qt
// object is the item of its QML host (QtQuickListView), to which every list
// operation goes; without a Qt object the operations do nothing and the
// selection reads as -1.

#include "scl/ui/TouchedListView.h"
#include "scl/ui/quick/QuickControl.h"

namespace Zavez::scl
{

class QtQuickListView;

class CQuickTouchedListView : public CTouchedListViewImpl<CQuickControl>
{
public:
    CQuickTouchedListView(ITouchedListViewEvents* events, bool systemScrollBars);
    ~CQuickTouchedListView() override;

    // Stored at once; applied to a live list with a reload.
    void setUsePullToRefresh(bool on) override;
    void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                int ctrlId) override;
    int selectedIndex() const override;
    void setSelectedIndex(int index) override;
    void clearSelection() override;
    void clearSelectionAnimated(int postSelectedIndex) override;
    void clearSelectionDelayed() override;
    void clearSelectionAnimatedTo(int postSelectedIndex) override;
    void scrollToTop() override;
    // The Quick list always reloads every row.
    void refreshItems(int row) override;
    void reloadBackgroundImage() override;
    void unloadBackgroundImage() override;
    void updateBackground() override;

    // The host while the list has a Qt object, else null.
    QtQuickListView* listHost() const;
};

// Lets the Widgets touched lists host this list (setUseQuickView): the
// program calls it once its application object exists.
void installQuickListHost();

} // namespace Zavez::scl
