#pragma once

// Small steps the Widgets control classes and their Qt widgets share.

#include "scl/ui/Window.h"

#include <QWidget>

namespace Zavez::scl
{

// The widget a control's Qt object is made under: the parent window's Qt
// object when that is a widget, else none.
inline QWidget* parentWidgetOf(IWindow* parent)
{
    if (parent == nullptr || !parent->isWindow())
        return nullptr;
    return qobject_cast<QWidget*>(parent->qObject());
}

// A pressed button holds the mouse while nobody else does, so that its
// release comes back to it; grabbed notes that it took the grab.
inline void grabMouseOnPress(QWidget* widget, bool& grabbed)
{
    if (QWidget::mouseGrabber() == nullptr)
    {
        widget->grabMouse();
        grabbed = true;
    }
}

inline void releaseMouseGrab(QWidget* widget, bool& grabbed)
{
    if (!grabbed)
        return;
    grabbed = false;
    if (QWidget::mouseGrabber() == widget)
        widget->releaseMouse();
}

} // namespace Zavez::scl
