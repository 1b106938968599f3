#pragma once

// The window interface over Qt Quick: the bound object is a QQuickWindow
// (a top-level window or dialog) or a QQuickItem (a panel, a control, any
// item of a scene). Every operation asks which one it is (the meta-object
// cast, not window flags) and works on exactly that one; the state lives
// in the Qt object and its dynamic properties ("hidden" marks an item the
// program hid itself, as opposed to one hidden by an ancestor).

#include "scl/ui/Window.h"

#include <QMargins>
#include <QRect>

class QQuickItem;
class QQuickWindow;

namespace Zavez::scl
{

class CQuickWindow : public IWindow
{
public:
    CQuickWindow() = default;
    CQuickWindow(QObject* object, bool owns);
    ~CQuickWindow() override;

    using IWindow::getClientRect;
    using IWindow::getFrameRect;
    using IWindow::getText;
    using IWindow::mapFromGlobal;
    using IWindow::mapToGlobal;
    using IWindow::setGeometry;
    using IWindow::setMinimumSize;

    // The bound object as a window (asserts isTopLevel ()) or as an item
    // (asserts !isTopLevel ()); the window's content item.
    QQuickWindow* qWindow() const;
    QQuickItem* qItem() const;
    QQuickItem* contentItem() const;

    void getText(hol::base::CStringUtf8& text) const override;
    void setText(const hol::base::CStringUtf8& text) override;
    WindowingSubsystem windowingSubsystem() const override { return WindowingSubsystem::wsQuick; }
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
    bool hasFocus() const override;
    bool isTabStop() const override;
    void setTabStop(bool tabStop) override;
    void setFocus() override;
    bool isTopLevel() const override;
    IWindow* parentWindow(bool includeTopLevel) const override;
    void setParent(IWindow* parent) override;
    QCursor getCursor() const override;
    void setCursor(const QCursor& cursor) override;
    void unsetCursor() override;
    bool isVisible() const override;
    bool isHidden() const override;
    bool isModal() const override;
    bool isActiveWindow() const override;
    bool isFullScreen() const override;
    CPosition getClientRect() const override;
    CPosition getFrameRect() const override;
    CPosition getWindowRect() const override;
    CPoint mapFromGlobal(const CPoint& point) const override;
    CPoint mapToGlobal(const CPoint& point) const override;
    hol::base::CStringUtf8 styleSheetText() const override;
    bool isAncestorOf(IWindow* other) const override;
    void close() override;
    void invalidate() override;
    void lockUpdates(bool lock) override;
    // Waits for an item's grab at most 250 rounds of 20 ms, and gives up as
    // soon as the Qt object is gone.
    bool renderToImage(CImage& image, const CPoint& offset) override;
    void setWindowModality(int modality, bool applicationModal) override;
    // A window's position size is its frame size.
    void setGeometry(const CPosition& position) override;
    void refresh() override;
    CSize getMinimumSize() const override;
    void setMinimumSize(const CSize& size) override;
    void setWindowVisible(bool show) override;
    void setQFont(const QFont& font) override;
    void pushText(const hol::base::CStringUtf8& text) override;
    void updateStyle() override;
    void contentChanged() override;
    void lower() override;
    void raise() override;
    void stackUnder(IWindow* other) override;

    // Hooks of the controls: push the prepared text, and re-apply the
    // control's state to its item (enable, resize and repaint end here).
    virtual void updateText() {}
    virtual void updateControl() {}

    // The library window an item belongs under: its window for an item
    // straight on the window's content item, else its parent item's.
    static IWindow* parentWindowOfItem(const QQuickItem* item);
    // The client size of a frame with the given margins.
    static CSize clientSize(const QRect& frame, const QMargins& margins);

private:
    bool drawGrabbedImage(const QImage& grabbed, CImage& target, const CPoint& at) const;
};

} // namespace Zavez::scl
