#include "scl/private/platforms/linux/KeepFocusWindowInFront.h"

#include "platform/AttentionRequests.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace Zavez::scl
{

void keepFocusWindowInFront(IWindow* owner, QObject* modalObject, WindowingSubsystem kind)
{
    // The player is in another program: whatever opens may take the focus.
    if (!modalObject || !platform::CAttentionRequests::shared().isApplicationActive())
        return;
    // The player works in the owner itself.
    if (owner && owner->isWindow())
    {
        QObject* ownerObject = owner->qObject();
        if (ownerObject == QApplication::activeWindow() || ownerObject == QGuiApplication::focusWindow())
            return;
    }
    switch (kind)
    {
    case WindowingSubsystem::wsWidgets:
        if (auto* widget = qobject_cast<QWidget*>(modalObject))
            widget->setAttribute(Qt::WA_ShowWithoutActivating);
        break;
    case WindowingSubsystem::wsQuick:
        if (qobject_cast<QWindow*>(modalObject))
            modalObject->setProperty("_q_showWithoutActivating", true);
        break;
    }
}

} // namespace Zavez::scl
