#pragma once

// The control base of the Qt Widgets back-end (the control template over
// CWidgetWindow) with the tool tip, and the kinetic scrolling that the
// scrollable Widgets views share.

#include "scl/ui/Control.h"
#include "scl/ui/widgets/WidgetWindow.h"

class QScrollerProperties;

namespace Zavez::scl
{

class CWidgetControl : public CControlImpl<CWidgetWindow>
{
public:
    CWidgetControl() = default;
    CWidgetControl(QObject* object, bool owns);
    ~CWidgetControl() override;

    hol::base::CStringUtf8 toolTip() const override;
    // A non-empty tip is shown in the tool-tip palette's text colour.
    void setToolTip(const hol::base::CStringUtf8& text) override;
};

// Touch or left-mouse flicking with the client's scroller metrics; an
// orientation of 2 (vertical) lets the content overshoot while dragged.
void setupKineticScrolling(QObject* target, bool touchOnly, int orientation);
// The scroller metrics setupKineticScrolling puts over the given ones.
QScrollerProperties kineticScrollerProperties(const QScrollerProperties& base, int orientation);
void stopKineticScrolling(QObject* target);

} // namespace Zavez::scl
