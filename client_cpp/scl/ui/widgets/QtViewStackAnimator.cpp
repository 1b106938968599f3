#include "scl/ui/widgets/QtViewStackAnimator.h"

#include "scl/ui/Control.h"
#include "scl/ui/Form.h"
#include "scl/ui/ViewStackController.h"

#include <QWidget>

namespace Zavez::scl
{

QtViewStackAnimatorBase::QtViewStackAnimatorBase(CViewStackController* controller) : m_controller(controller)
{
}

QtViewStackAnimatorBase::~QtViewStackAnimatorBase() = default;

IWindow* QtViewStackAnimatorBase::windowOf(const QPointer<QObject>& object)
{
    return object ? IWindow::windowFromQObject(object) : nullptr;
}

CPosition QtViewStackAnimatorBase::viewGeometry(IWindow* view)
{
    if (auto* form = dynamic_cast<IForm*>(view))
        return form->visibleFrameRect();
    return view->getFrameRect();
}

QObject* QtViewStackAnimatorBase::movedObject(IWindow* view)
{
    if (auto* form = dynamic_cast<IForm*>(view))
        if (QObject* area = form->scrollArea())
            return area;
    return view->qObject();
}

void QtViewStackAnimatorBase::preparePushSlide(IWindow* oldView, IWindow* newView, bool deleteOldView)
{
    prepareSlide(oldView, newView, deleteOldView, 1);
}

void QtViewStackAnimatorBase::preparePopSlide(IWindow* oldView, IWindow* newView, bool deleteOldView)
{
    prepareSlide(oldView, newView, deleteOldView, -1);
}

void QtViewStackAnimatorBase::prepareSlide(IWindow* oldView, IWindow* newView, bool deleteOldView,
                                           int direction)
{
    if (m_isAnimation || m_oldView || m_newView || !oldView)
        return;
    m_oldView = oldView->qObject();
    m_newView = newView->qObject();
    m_deleteOldView = deleteOldView;
    m_assembled = true;
    slideBy(direction * viewGeometry(oldView).width);
}

void QtViewStackAnimatorBase::prepareCrossFade(IWindow* view, IWindow* otherView, bool show)
{
    if (m_isAnimation || m_fadeView)
        return;
    m_fadeView = view->qObject();
    m_assembled = true;
    animateCrossFade(show, otherView);
}

void QtViewStackAnimatorBase::prepareOpacityFade(IWindow* view, bool show)
{
    if (m_isAnimation || m_fadeView)
        return;
    m_fadeView = view->qObject();
    m_fadeView->setProperty("slideInOut", show);
    m_assembled = true;
    animateOpacityFade(show);
    if (show)
        view->setWindowVisible(true);
}

void QtViewStackAnimatorBase::prepareEdgeSlide(IWindow* view, bool show, int edges)
{
    if (m_isAnimation)
        return;
    for (const QPointer<QObject>& held : m_slideViews)
        if (held == view->qObject())
            return;
    m_slideViews.emplace_back(view->qObject());
    m_assembled = true;
    slideLastView(show, edges);
}

void QtViewStackAnimatorBase::prepareResize(IWindow* view, const CPosition& geometry)
{
    if (m_isAnimation || m_newView)
        return;
    m_newView = view->qObject();
    m_newView->setProperty("isResizing", true);
    m_assembled = true;
    animateResize(geometry);
}

void QtViewStackAnimatorBase::stopAndFinish()
{
    if (!m_assembled && !m_isAnimation)
        return;
    if (m_isAnimation)
        stop();
    finish();
}

void QtViewStackAnimatorBase::setVisibleAndPosition(IWindow* window, bool show, IWindow* control,
                                                    const CPosition& position)
{
    if (window && window->isWindow())
        window->setWindowVisible(show);
    if (!control || !control->isWindow())
        return;
    if (auto* asControl = dynamic_cast<IControl*>(control))
        asControl->setPosition(position);
    else
        control->setGeometry(position);
}

void QtViewStackAnimatorBase::slideBy(int offset)
{
    IWindow* newView = windowOf(m_newView);
    IWindow* oldView = windowOf(m_oldView);
    if (!newView || !oldView)
        return;
    const CPosition g = viewGeometry(newView);
    if (auto* widget = qobject_cast<QWidget*>(movedObject(newView)))
        widget->move(g.left() + offset, g.top());
    newView->setWindowVisible(true);
    const CPosition h = viewGeometry(oldView);
    animateSlide(newView, oldView, QPoint(g.left(), g.top()), QPoint(h.left() - offset, h.top()));
}

void QtViewStackAnimatorBase::slideLastView(bool show, int edges)
{
    IWindow* view = windowOf(m_slideViews.back());
    if (!view)
        return;
    const CPosition geometry = viewGeometry(view);
    const QPoint origin(geometry.left(), geometry.top());
    view->qObject()->setProperty("originalPos", origin);
    QPoint start = origin;
    QPoint end = origin;
    IWindow* parent = view->parentWindow(true);
    const CPosition parentClient = parent && parent->isWindow() ? parent->getClientRect() : CPosition();
    const bool vertical = ((edges & 4) != 0) != ((edges & 8) != 0);
    const bool horizontal = ((edges & 1) != 0) != ((edges & 2) != 0);
    if (vertical)
        (show ? start : end).setY((edges & 8) ? parentClient.height : -geometry.height);
    if (horizontal)
        (show ? start : end).setX((edges & 2) ? parentClient.width : -geometry.width);
    if (auto* widget = qobject_cast<QWidget*>(movedObject(view)))
        widget->move(start);
    if (show)
        view->setWindowVisible(true);
    view->qObject()->setProperty("slideInOut", show);
    animateViewSlide(view, show, horizontal, vertical, start, end);
}

void QtViewStackAnimatorBase::finish()
{
    QPointer<QObject> oldObject = m_oldView;
    QPointer<QObject> newObject = m_newView;
    QPointer<QObject> fadeObject = m_fadeView;
    std::vector<QPointer<QObject>> slideObjects = std::move(m_slideViews);
    const bool deleteOld = m_deleteOldView;
    m_oldView = nullptr;
    m_newView = nullptr;
    m_fadeView = nullptr;
    m_slideViews.clear();
    m_deleteOldView = false;

    if (IWindow* oldView = windowOf(oldObject))
    {
        m_controller->reportDidHide(oldView, true);
        if (deleteOld)
            CViewStackController::destroyView(oldView);
        else
        {
            oldView->setWindowVisible(false);
            if (IWindow* newView = windowOf(newObject))
                if (auto* widget = qobject_cast<QWidget*>(movedObject(oldView)))
                {
                    const CPosition place = viewGeometry(newView);
                    widget->move(place.left(), place.top());
                }
        }
    }
    if (IWindow* fadeView = windowOf(fadeObject))
    {
        const bool shown = fadeObject->property("slideInOut").toBool();
        fadeObject->setProperty("slideInOut", QVariant());
        if (shown)
        {
            CViewStackController::checkForScrollable(fadeView);
            m_controller->reportDidShow(fadeView, nullptr, true);
        }
        else
        {
            fadeView->setWindowVisible(false);
            m_controller->reportDidHide(fadeView, true);
        }
    }
    else
    {
        for (const QPointer<QObject>& object : slideObjects)
        {
            IWindow* view = windowOf(object);
            if (!view)
                continue;
            const bool shown = object->property("slideInOut").toBool();
            const QPoint original = object->property("originalPos").toPoint();
            object->setProperty("slideInOut", QVariant());
            object->setProperty("originalPos", QVariant());
            auto* widget = qobject_cast<QWidget*>(movedObject(view));
            if (shown)
            {
                if (widget && widget->pos() != original)
                    widget->move(original);
                CViewStackController::checkForScrollable(view);
                m_controller->reportDidShow(view, nullptr, true);
            }
            else
            {
                view->setWindowVisible(false);
                if (widget)
                    widget->move(original);
                m_controller->reportDidHide(view, true);
            }
        }
    }
    if (IWindow* newView = windowOf(newObject))
    {
        CViewStackController::checkForScrollable(newView);
        if (newObject->property("isResizing").toBool())
        {
            newObject->setProperty("isResizing", QVariant());
            m_controller->reportDidResize(newView, true);
        }
        else
            m_controller->reportDidShow(newView, m_controller->topInfo(), true);
    }
    m_isAnimation = false;
    m_assembled = false;
}

QtViewStackAnimator::QtViewStackAnimator(CViewStackController* controller)
    : QtViewStackAnimatorBase(controller)
{
}

void QtViewStackAnimator::start()
{
    if (m_isAnimation || !m_assembled)
        return;
    m_isAnimation = true;
    for (const Move& move : m_moves)
        if (auto* widget = qobject_cast<QWidget*>(move.object))
            widget->move(move.end);
    m_moves.clear();
    if (IWindow* view = windowOf(m_resized))
        view->setGeometry(m_resizeTarget);
    m_resized = nullptr;
    if (IWindow* other = windowOf(m_hideWithFade))
        other->setWindowVisible(false);
    m_hideWithFade = nullptr;
    onAnimationDone();
}

void QtViewStackAnimator::onAnimationDone()
{
    finish();
}

void QtViewStackAnimator::animateCrossFade(bool show, IWindow* otherView)
{
    m_fadeView->setProperty("slideInOut", show);
    if (IWindow* view = windowOf(m_fadeView); view && show)
        view->setWindowVisible(true);
    if (otherView && otherView->isWindow())
        m_hideWithFade = otherView->qObject();
}

void QtViewStackAnimator::animateOpacityFade(bool show)
{
    (void)show;
}

void QtViewStackAnimator::animateResize(const CPosition& geometry)
{
    m_resized = m_newView;
    m_resizeTarget = geometry;
}

void QtViewStackAnimator::animateSlide(IWindow* newView, IWindow* oldView, const QPoint& newEnd,
                                       const QPoint& oldEnd)
{
    m_moves.push_back(Move{movedObject(oldView), oldEnd});
    m_moves.push_back(Move{movedObject(newView), newEnd});
}

void QtViewStackAnimator::animateViewSlide(IWindow* view, bool show, bool horizontal, bool vertical,
                                           const QPoint& start, const QPoint& end)
{
    (void)show, (void)horizontal, (void)vertical, (void)start;
    m_moves.push_back(Move{movedObject(view), end});
}

void QtViewStackAnimator::stop()
{
    m_moves.clear();
}

} // namespace Zavez::scl
