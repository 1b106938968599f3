#pragma once

// The window interface over a QWidget. Every Widgets form and control
// derives from it; style sheets select the widget by its "HOL..." object
// name, and control classes extend makeStyleSheet with their own rules.

#include "scl/ui/Window.h"

class QWidget;

namespace Zavez::scl
{

class CWidgetWindow : public IWindow
{
public:
    CWidgetWindow() = default;
    CWidgetWindow(QObject* object, bool owns);
    ~CWidgetWindow() override;

    using IWindow::getClientRect;
    using IWindow::getFrameRect;
    using IWindow::getText;
    using IWindow::mapFromGlobal;
    using IWindow::mapToGlobal;
    using IWindow::setGeometry;
    using IWindow::setMinimumSize;

    // The bound object as a widget; null when it is none.
    QWidget* qWidget() const;

    void getText(hol::base::CStringUtf8& text) const override;
    void setText(const hol::base::CStringUtf8& text) override;
    WindowingSubsystem windowingSubsystem() const override { return WindowingSubsystem::wsWidgets; }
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
    bool renderToImage(CImage& image, const CPoint& offset) override;
    void setWindowModality(int modality, bool applicationModal) override;
    // The position's size is the outer size, window frame included.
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
    void postCreateWindow(QObject* qObject, int controlId) override;

    // "*#<name> { color: <active font colour>;", left open: control classes
    // append their declarations and rules.
    virtual hol::base::CStringUtf8 makeStyleSheet() const;

    // Puts makeStyleSheet's text on the widget, closing an open block; an
    // empty text leaves the widget's style sheet alone.
    void applyStyleSheet();

protected:
    // The widget, asserting that there is one.
    QWidget* widget() const;
};

} // namespace Zavez::scl
