#include "scl/private/platforms/RaiseWithoutActivation.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace Zavez::scl
{

void raiseWithoutActivation(IWindow* host, QObject* object, WindowingSubsystem kind)
{
    if (!object || QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;
    if (host && host->isWindow())
    {
        QObject* hostObject = host->qObject();
        if (hostObject == QApplication::activeWindow() || hostObject == QGuiApplication::focusWindow())
            return;
    }
    switch (kind)
    {
    case WindowingSubsystem::wsWidgets:
        if (auto* widget = qobject_cast<QWidget*>(object))
            widget->setAttribute(Qt::WA_ShowWithoutActivating);
        break;
    case WindowingSubsystem::wsQuick:
        if (qobject_cast<QWindow*>(object))
            object->setProperty("_q_showWithoutActivating", true);
        break;
    }
}

} // namespace Zavez::scl
