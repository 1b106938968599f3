#pragma once

// The form of the Qt Widgets back-end: a top-level window is a QMainWindow
// whose central widget is a transparent label and which may carry a menu
// bar; a dialog is a QtCustomDialog; a panel is a flat QGroupBox inside its
// parent widget, wrapped in a QScrollArea while it does not fit its parent.

#include "scl/ui/Form.h"
#include "scl/ui/widgets/WidgetWindow.h"

#include <QPointer>

class QScrollArea;

namespace Zavez::scl
{

class CWidgetForm : public CFormImpl<CWidgetWindow>
{
public:
    CWidgetForm();
    ~CWidgetForm() override;

    // IWindow
    IWindow* parentWindow(bool includeTopLevel) const override;
    // A panel in a scroll area moves the scroll area and keeps its place
    // inside it.
    void setGeometry(const CPosition& position) override;
    void setWindowVisible(bool show) override;
    void postCreateWindow(QObject* object, int controlId) override;
    hol::base::CStringUtf8 makeStyleSheet() const override;

    // IForm and the background
    void formActivated(bool active, bool frontmost) override;
    CPosition visibleFrameRect() const override;
    QObject* scrollArea() const override;
    void checkForScrollable(bool showScrollBars) override;
    void resetScrollArea() override;
    void closeForm(int result) override;
    void removeMenuBar() override;
    void setMenuBar(IMenu* menu) override;
    int extraHeight() const override;
    void onClose(int result) override;
    QObject* createUnderlyingObject(IWindow* owner) override;
    QtFormEventWatcherBase* createEventWatcher() override;

    QWidget* qForm() const;
    QWidget* qDialog() const;
    QWidget* qPanel() const;

    // Makes a remembered owner window that is no widget the transient parent
    // of a newly shown window.
    static void applyOwnerWindow(QWidget* widget);

protected:
    // A main window's layout is held while the skin loads: each control
    // shown would otherwise lay the whole window out again.
    void layoutFrozenChanged() override;

private:
    // Puts the panel back in the scroll area's parent and drops the area.
    void removeScrollArea(bool showPanel);

    QPointer<QScrollArea> m_scrollArea;
};

} // namespace Zavez::scl
