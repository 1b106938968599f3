#pragma once

// The form of the Qt Quick back-end: a top-level window or a dialog is a
// QQuickWindow, a panel a QtCustomQuickItem inside its owner's scene. A
// panel that does not fit its parent's client area is wrapped in a
// Flickable whose scroll bars show in the directions it overflows. Quick
// forms have no menu bar. GUI thread only.

#include "scl/ui/Form.h"
#include "scl/ui/quick/QuickWindow.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>

class QQuickItem;

namespace Zavez::scl
{

// A control of a Quick form that opens its own context menu (the Quick
// edits): the form hands it a context-menu request at a global position and
// at that position in the control.
class IQuickContextMenuTarget
{
public:
    virtual bool showContextMenu(const CPoint& globalPos, const CPoint& pos) = 0;

protected:
    ~IQuickContextMenuTarget() = default;
};

class CQuickForm : public CFormImpl<CQuickWindow>
{
public:
    // Window flags of the QQuickWindow a dialog and a top-level window get.
    static constexpr unsigned kDialogFlags = 0x0A003103u;
    static constexpr unsigned kTopLevelFlags = 0x8A00F001u;

    CQuickForm();
    ~CQuickForm() override;

    // IWindow
    IWindow* parentWindow(bool includeTopLevel) const override;
    // A wrapped panel resizes inside its wrapper and moves the wrapper.
    void setGeometry(const CPosition& position) override;
    void setWindowVisible(bool show) override;
    void updateStyle() override;
    void updateControl() override;
    void postCreateWindow(QObject* object, int controlId) override;

    // IForm
    void setMenuBar(IMenu* menu) override;
    void removeMenuBar() override;
    CPosition visibleFrameRect() const override;
    QObject* scrollArea() const override;
    // Wraps or unwraps a panel by whether it fits its parent's client area
    // (2 pixels of tolerance); the bars always follow the overflow.
    void checkForScrollable(bool showScrollBars) override;
    void resetScrollArea() override;
    void onClose(int result) override;
    bool formContextMenu(const CPoint& globalPos, const CPoint& pos, bool byMouse) override;
    QObject* createUnderlyingObject(IWindow* owner) override;
    QtFormEventWatcherBase* createEventWatcher() override;

    QQuickItem* scrollWrapper() const { return m_scrollWrapper.data(); }

    // The wrapper's document for an overflow in each direction.
    static QString scrollWrapperDocument(bool horizontal, bool vertical);

private:
    // Puts the panel back where the wrapper was and deletes the wrapper.
    void unwrap();
    void releaseWrapper();

    QPointer<QQuickItem> m_scrollWrapper;
};

} // namespace Zavez::scl
