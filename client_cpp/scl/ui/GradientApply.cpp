// The gradient as a widget's window brush: apart from the gradient itself
// because it needs the window interface.

#include "scl/base/Gradient.h"
#include "scl/ui/Control.h"

#include <QBrush>
#include <QGradient>
#include <QPalette>
#include <QWidget>

namespace Zavez::scl
{

bool CGradient::applyTo(IControl& control) const
{
    if (m_empty)
        return false;
    IWindow& window = WIN(control);
    if (auto* widget = window.isWindow() ? qobject_cast<QWidget*>(window.qObject()) : nullptr)
    {
        QPalette palette = widget->palette();
        palette.setBrush(QPalette::All, QPalette::Window, QBrush(*m_gradient));
        widget->setPalette(palette);
    }
    return true;
}

} // namespace Zavez::scl
