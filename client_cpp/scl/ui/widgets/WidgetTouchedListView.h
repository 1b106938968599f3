#pragma once

// The Qt Widgets touched list view. Its Qt object is either the graphics
// view list (QtTouchedListView, the default) or a widget that hosts the Qt
// Quick list (setUseQuickView (true), which every Widgets form with a list
// asks for), so that Widgets forms show the Quick list with its
// pull-to-refresh. This class only makes the chosen view and forwards each
// list operation to it.

#include "scl/ui/TouchedListView.h"
#include "scl/ui/widgets/WidgetControl.h"

class QObject;
class QWidget;

namespace Zavez::scl
{

class CWidgetTouchedListView;
class QtTouchedListView;

// The widget that hosts a Quick list inside a Widgets form, as far as the
// Widgets list uses it: the hosted list's operations, and the list's Qt
// object (which carries the property "usePullToRefresh"). The host is a
// QWidget; deleting that widget ends the host.
class IQuickListHost
{
public:
    virtual QWidget* hostWidget() = 0;
    // Null when the list's QML part did not load.
    virtual QObject* listObject() = 0;
    virtual int selectedIndex() const = 0;
    virtual void setSelectedIndex(int index) = 0;
    virtual void clearSelection() = 0;
    virtual void clearSelectionAnimated(int postSelectedIndex) = 0;
    virtual void clearSelectionDelayed() = 0;
    virtual void scrollToTop() = 0;
    virtual void refreshItems(int row) = 0;
    virtual void updateBackgroundImage() = 0;
    virtual void clearBackgroundImage() = 0;
    virtual void repaint() = 0;

protected:
    ~IQuickListHost() = default;
};

// Makes the host widget for a list under a parent widget (or none). The
// Quick back-end installs it; without one a list asked for the Quick view
// is left without a Qt object, as when the Quick list fails to load.
using QuickListHostMaker = IQuickListHost* (*)(CWidgetTouchedListView* list, QWidget* parent);
void setQuickListHostMaker(QuickListHostMaker maker);

class CWidgetTouchedListView : public CTouchedListViewImpl<CWidgetControl>
{
public:
    CWidgetTouchedListView(ITouchedListViewEvents* events, bool systemScrollBars);
    ~CWidgetTouchedListView() override;

    // The other view is made in place when the list has a Qt object; a
    // switch keeps position, font, style word and control id, not the
    // shown state.
    void setUseQuickView(bool useQuickView);
    bool useQuickView() const { return m_useQuickView; }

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
    void refreshItems(int row) override;
    void reloadBackgroundImage() override;
    void unloadBackgroundImage() override;
    void updateBackground() override;
    void invalidate() override;
    // The window's repaint; the owner's "my data changed" is
    // ITouchedListView::refresh.
    void refresh() override;
    void destroyWindow() override;

    // The view behind the Qt object; null when it is the other kind or none.
    QtTouchedListView* graphicsView() const;
    IQuickListHost* quickHost() const;

private:
    // The hosted list with its Qt object, asserting that there is one.
    IQuickListHost& host() const;
    QtTouchedListView& view() const;

    bool m_useQuickView = false;
    IQuickListHost* m_quickHost = nullptr;
};

} // namespace Zavez::scl
