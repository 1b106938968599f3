#include "scl/ui/widgets/QtViewStackAnimator.h"

#include "scl/base/Assert.h"
#include "scl/base/Image.h"
#include "scl/ui/Control.h"
#include "scl/ui/Form.h"
#include "scl/ui/Static.h"
#include "scl/ui/ViewStackController.h"
#include "scl/ui/widgets/QtCustomGraphicsOpacityEffect.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QEasingCurve>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMainWindow>
#include <QParallelAnimationGroup>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QWidget>
#include <QWindow>

namespace Zavez::scl
{

namespace
{

const char* const kCalendarView = "qt_calendar_calendarview";

QWidget* widgetOf(IWindow* view)
{
    return view ? qobject_cast<QWidget*>(view->qObject()) : nullptr;
}

// The widgets an opacity fade of a view puts its effects on, besides the
// view itself: graphics views and calendars paint outside the parent's
// effect, so they fade on their own.
std::vector<QWidget*> fadedDescendants(QWidget* widget)
{
    std::vector<QWidget*> result;
    if (auto* graphicsView = widget->findChild<QGraphicsView*>())
        result.push_back(graphicsView->viewport());
    if (auto* calendar = widget->findChild<QCalendarWidget*>())
        for (QWidget* child : calendar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        {
            result.push_back(child);
            if (child->objectName() == QLatin1String(kCalendarView))
                for (QWidget* inner : child->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                    result.push_back(inner);
        }
    return result;
}

void removeFadeEffects(QWidget* widget)
{
    widget->setGraphicsEffect(nullptr);
    if (auto* graphicsView = widget->findChild<QGraphicsView*>())
        graphicsView->viewport()->setGraphicsEffect(nullptr);
    if (widget->findChild<QCalendarWidget*>())
        for (QWidget* child : fadedDescendants(widget))
            if (qobject_cast<QGraphicsOpacityEffect*>(child->graphicsEffect()))
                child->setGraphicsEffect(nullptr);
}

} // namespace

QtViewStackAnimatorBase::QtViewStackAnimatorBase(CViewStackController* controller) : m_controller(controller)
{
}

QtViewStackAnimatorBase::~QtViewStackAnimatorBase()
{
    SCL_ASSERT(!m_isAnimation);
}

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

QPoint QtViewStackAnimatorBase::objectPos(const QObject* object)
{
    if (auto* widget = qobject_cast<const QWidget*>(object))
        return widget->pos();
    if (auto* item = qobject_cast<const QQuickItem*>(object))
        return item->position().toPoint();
    if (auto* window = qobject_cast<const QWindow*>(object))
        return window->position();
    return QPoint();
}

void QtViewStackAnimatorBase::moveObject(QObject* object, const QPoint& position)
{
    if (auto* widget = qobject_cast<QWidget*>(object))
        widget->move(position);
    else if (auto* item = qobject_cast<QQuickItem*>(object))
        item->setPosition(position);
    else if (auto* window = qobject_cast<QWindow*>(object))
        window->setPosition(position);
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
    if (m_isAnimation || m_oldView || m_newView || !oldView || !newView)
        return;
    m_oldView = oldView->qObject();
    m_newView = newView->qObject();
    m_deleteOldView = deleteOldView;
    slideBy(direction * viewGeometry(oldView).width);
}

void QtViewStackAnimatorBase::prepareCrossFade(IWindow* view, IWindow* otherView, bool show)
{
    if (m_isAnimation || m_fadeView || !view)
        return;
    m_fadeView = view->qObject();
    animateCrossFade(show, otherView);
}

void QtViewStackAnimatorBase::prepareOpacityFade(IWindow* view, bool show)
{
    if (m_isAnimation || m_fadeView || !view)
        return;
    m_fadeView = view->qObject();
    m_fadeView->setProperty("slideInOut", show);
    animateOpacityFade(show);
    if (show)
        view->setWindowVisible(true);
}

void QtViewStackAnimatorBase::prepareEdgeSlide(IWindow* view, bool show, int edges)
{
    if (m_isAnimation || !view)
        return;
    for (const QPointer<QObject>& held : m_slideViews)
        if (held == view->qObject())
            return;
    m_slideViews.emplace_back(view->qObject());
    slideLastView(show, edges);
}

void QtViewStackAnimatorBase::prepareResize(IWindow* view, const CPosition& geometry)
{
    if (m_isAnimation || m_newView || !view)
        return;
    m_newView = view->qObject();
    m_newView->setProperty("isResizing", true);
    animateResize(geometry);
}

void QtViewStackAnimatorBase::stopAndFinish()
{
    if (!m_group)
        return;
    // Also a group that never ran: its views must not stay at their starts.
    stop();
    finish();
}

bool QtViewStackAnimatorBase::finishWithoutGroup()
{
    if (m_group || m_isAnimation)
        return false;
    if (!m_oldView && !m_newView && !m_fadeView && m_slideViews.empty())
        return false;
    finish();
    return true;
}

void QtViewStackAnimatorBase::shutDown()
{
    if (m_group)
        m_group->disconnect(this);
    if (m_group)
        stopAndFinish();
    else
        finishWithoutGroup();
    m_isAnimation = false;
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
    moveObject(movedObject(newView), QPoint(g.left() + offset, g.top()));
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
    // A pair of opposite edges cancels out on its axis.
    const bool vertical = ((edges & 4) != 0) != ((edges & 8) != 0);
    const bool horizontal = ((edges & 1) != 0) != ((edges & 2) != 0);
    if (vertical)
        (show ? start : end).setY((edges & 8) ? parentClient.height : -geometry.height);
    if (horizontal)
        (show ? start : end).setX((edges & 2) ? parentClient.width : -geometry.width);
    moveObject(movedObject(view), start);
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
    // Idle before the reports: a listener may prepare the next animation.
    m_isAnimation = false;
    if (m_group)
    {
        m_group->disconnect(this);
        m_group->deleteLater();
    }
    m_group = nullptr;

    if (IWindow* oldView = windowOf(oldObject))
    {
        m_controller->reportDidHide(oldView, true);
        if (deleteOld)
            CViewStackController::destroyView(oldView);
        else
        {
            oldView->setWindowVisible(false);
            if (IWindow* newView = windowOf(newObject))
            {
                const CPosition place = viewGeometry(newView);
                moveObject(movedObject(oldView), QPoint(place.left(), place.top()));
            }
        }
    }
    if (IWindow* fadeView = windowOf(fadeObject))
    {
        const bool shown = fadeObject->property("slideInOut").toBool();
        fadeObject->setProperty("slideInOut", QVariant());
        if (QWidget* widget = widgetOf(fadeView))
            removeFadeEffects(widget);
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
            QObject* moved = movedObject(view);
            if (shown)
            {
                if (objectPos(moved) != original)
                    moveObject(moved, original);
                CViewStackController::checkForScrollable(view);
                m_controller->reportDidShow(view, nullptr, true);
            }
            else
            {
                view->setWindowVisible(false);
                moveObject(moved, original);
                m_controller->reportDidHide(view, true);
            }
        }
    }
    if (IWindow* newView = windowOf(newObject))
    {
        CViewStackController::checkForScrollable(newView);
        // Cleared once reported: pushed later, the view is shown, not resized.
        if (newObject->property("isResizing").toBool())
        {
            newObject->setProperty("isResizing", QVariant());
            m_controller->reportDidResize(newView, true);
        }
        else
            m_controller->reportDidShow(newView, m_controller->topInfo(), true);
    }
}

// ---- Qt Widgets ----

QtViewStackAnimator::QtViewStackAnimator(CViewStackController* controller)
    : QtViewStackAnimatorBase(controller)
{
}

QtViewStackAnimator::~QtViewStackAnimator()
{
    shutDown();
    delete m_overlay.data();
}

QGraphicsView* QtViewStackAnimator::overlay() const
{
    return qobject_cast<QGraphicsView*>(m_overlay);
}

QParallelAnimationGroup* QtViewStackAnimator::ensureGroup()
{
    if (!m_group)
        m_group = new QParallelAnimationGroup();
    return qobject_cast<QParallelAnimationGroup*>(m_group);
}

void QtViewStackAnimator::start()
{
    if (m_isAnimation)
        return;
    auto* group = qobject_cast<QParallelAnimationGroup*>(m_group);
    if (!group)
    {
        finishWithoutGroup();
        return;
    }
    m_isAnimation = true;
    connect(group, &QAbstractAnimation::finished, this, &QtViewStackAnimator::onAnimationDone);
    group->start(QAbstractAnimation::KeepWhenStopped);
}

void QtViewStackAnimator::onAnimationDone()
{
    finish();
}

void QtViewStackAnimator::stop()
{
    if (auto* group = qobject_cast<QParallelAnimationGroup*>(m_group))
    {
        // Cut short, the views still end where the run would put them.
        group->disconnect(this);
        group->stop();
        for (int i = 0; i < group->animationCount(); ++i)
            if (auto* animation = qobject_cast<QPropertyAnimation*>(group->animationAt(i)))
                if (QObject* target = animation->targetObject())
                    target->setProperty(animation->propertyName().constData(), animation->endValue());
    }
}

void QtViewStackAnimator::finish()
{
    if (QGraphicsView* overlayView = overlay())
    {
        if (IWindow* view = windowOf(m_fadeView))
        {
            const bool show = overlayView->property("fadeInOut").toBool();
            QWidget* widget = widgetOf(view);
            const bool overlayInView = widget && overlayView->parentWidget() == widget;
            if (!show)
            {
                if (overlayInView)
                    view->setWindowVisible(false);
                m_controller->reportDidHide(view, true);
            }
            else
            {
                if (!overlayInView)
                    view->setWindowVisible(true);
                CViewStackController::checkForScrollable(view);
                m_controller->reportDidShow(view, nullptr, true);
            }
            m_fadeView = nullptr;
        }
        m_overlay = nullptr;
        delete overlayView->scene();
        delete overlayView;
    }
    QtViewStackAnimatorBase::finish();
}

void QtViewStackAnimator::addPosAnimation(QObject* target, const QPoint& start, const QPoint& end,
                                          int duration)
{
    if (!qobject_cast<QWidget*>(target))
        return;
    auto* animation = new QPropertyAnimation(target, "pos");
    animation->setDuration(duration);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(start);
    animation->setEndValue(end);
    ensureGroup()->addAnimation(animation);
}

void QtViewStackAnimator::animateSlide(IWindow* newView, IWindow* oldView, const QPoint& newEnd,
                                       const QPoint& oldEnd)
{
    QObject* oldObject = movedObject(oldView);
    addPosAnimation(oldObject, objectPos(oldObject), oldEnd, m_duration);
    QObject* newObject = movedObject(newView);
    addPosAnimation(newObject, objectPos(newObject), newEnd, m_duration);
}

void QtViewStackAnimator::animateViewSlide(IWindow* view, bool show, bool horizontal, bool vertical,
                                           const QPoint& start, const QPoint& end)
{
    (void)vertical;
    int duration = horizontal ? m_duration * 2 : (show ? m_duration : m_duration + m_duration / 2);
    if (dynamic_cast<IStatic*>(view))
        duration *= 3;
    addPosAnimation(movedObject(view), start, end, duration);
}

void QtViewStackAnimator::animateResize(const CPosition& geometry)
{
    IWindow* view = windowOf(m_newView);
    QWidget* widget = widgetOf(view);
    if (!widget)
        return;
    const QPoint target(geometry.left(), geometry.top());
    if (widget->pos() != target)
        addPosAnimation(widget, widget->pos(), target, m_duration / 2);
    const CPosition frame = view->getFrameRect();
    const CPosition client = view->getClientRect();
    const QSize size(geometry.width - (frame.width - client.width),
                     geometry.height - (frame.height - client.height));
    auto* animation = new QPropertyAnimation(widget, "size");
    animation->setDuration(m_duration / 2);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(QSize(client.width, client.height));
    animation->setEndValue(size);
    ensureGroup()->addAnimation(animation);
}

void QtViewStackAnimator::animateOpacityFade(bool show)
{
    QWidget* widget = widgetOf(windowOf(m_fadeView));
    if (!widget)
        return;
    const double from = show ? 0.0 : 1.0;
    const double to = show ? 1.0 : 0.0;
    QParallelAnimationGroup* group = ensureGroup();
    // Collected first: the effects change no children, but the list must
    // not be walked while effects are being installed on its members.
    const std::vector<QWidget*> descendants = fadedDescendants(widget);
    widget->setGraphicsEffect(createOpacityFade(group, to, from));
    for (QWidget* descendant : descendants)
        descendant->setGraphicsEffect(createOpacityFade(group, to, from));
}

void QtViewStackAnimator::crossFadeAtOnce(IWindow* view, bool show)
{
    m_fadeView = nullptr;
    view->setWindowVisible(show);
    if (show)
    {
        CViewStackController::checkForScrollable(view);
        m_controller->reportDidShow(view, nullptr, true);
    }
    else
        m_controller->reportDidHide(view, true);
}

bool QtViewStackAnimator::backgroundSnapshot(IWindow* view, IWindow* otherView, QWidget* widget,
                                             bool topLevel, bool show, QPixmap& pixmap)
{
    const QSize clientSize = widget->size();
    if (topLevel)
    {
        if (!otherView)
            return false;
        auto* form = dynamic_cast<IForm*>(view);
        auto* otherForm = dynamic_cast<IForm*>(otherView);
        if (form && otherForm && form->orientation() != otherForm->orientation())
            return false;
        if (show)
            view->setWindowVisible(true);
        QWidget* source = widgetOf(otherView);
        if (!source)
            source = QApplication::activeWindow();
        if (!source)
            return false;
        pixmap = QPixmap(clientSize);
        pixmap.fill(Qt::black);
        const CPosition geometry = viewGeometry(view);
        const QSize frame = source->frameGeometry().size();
        const QPoint offset((geometry.width - frame.width()) / 2, (geometry.height - frame.height()) / 2);
        source->render(&pixmap, offset, QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        return true;
    }
    // The windows under the view, outermost first.
    std::vector<IWindow*> windows;
    for (IWindow* window = otherView ? otherView : view->parentWindow(true); window;
         window = window->parentWindow(true))
    {
        windows.insert(windows.begin(), window);
        if (window->isTopLevel())
            break;
    }
    pixmap = QPixmap(clientSize);
    pixmap.fill(Qt::transparent);
    const QPoint viewOrigin = widget->mapToGlobal(QPoint(0, 0));
    const auto renderUnderView = [&](QWidget* source, QWidget::RenderFlags flags)
    {
        const QRect part(source->mapFromGlobal(viewOrigin), clientSize);
        source->render(&pixmap, QPoint(0, 0), QRegion(part), flags);
    };
    for (IWindow* window : windows)
    {
        QWidget* source = widgetOf(window);
        if (!source)
            continue;
        renderUnderView(source, QWidget::DrawWindowBackground);
        auto* form = dynamic_cast<IForm*>(window);
        if (form && !form->backgroundImage().isNull())
            if (auto* background = dynamic_cast<IWindow*>(form->backgroundStatic()))
                if (QWidget* backgroundWidget = widgetOf(background))
                    renderUnderView(backgroundWidget, QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    return true;
}

void QtViewStackAnimator::animateCrossFade(bool show, IWindow* otherView)
{
    IWindow* view = windowOf(m_fadeView);
    QWidget* widget = widgetOf(view);
    if (!widget)
    {
        if (view)
            crossFadeAtOnce(view, show);
        m_fadeView = nullptr;
        return;
    }
    const bool topLevel = widget->isWindow();
    QPixmap background;
    if (!backgroundSnapshot(view, otherView, widget, topLevel, show, background))
    {
        crossFadeAtOnce(view, show);
        return;
    }
    const QSize clientSize = widget->size();
    QPixmap snapshot(clientSize);
    snapshot.fill(Qt::transparent);
    widget->render(&snapshot, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);

    delete m_overlay.data();
    auto* overlay = new QGraphicsView(topLevel ? widget : widget->parentWidget());
    overlay->setBackgroundBrush(Qt::NoBrush);
    overlay->resize(clientSize);
    overlay->move(topLevel ? QPoint(0, 0) : widget->pos());
    overlay->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    overlay->setFrameShape(QFrame::NoFrame);
    overlay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!topLevel)
        overlay->setWindowFlags(widget->windowFlags());
    auto* scene = new QGraphicsScene(QRectF(QPointF(0, 0), QSizeF(clientSize)), overlay);
    scene->setBackgroundBrush(Qt::NoBrush);
    auto* backgroundItem = new CFadingPixmapItem(background);
    backgroundItem->setZValue(1);
    scene->addItem(backgroundItem);
    auto* viewItem = new CFadingPixmapItem(snapshot);
    viewItem->setZValue(100);
    if (show)
        viewItem->setOpacity(0);
    scene->addItem(viewItem);
    overlay->setScene(scene);
    m_overlay = overlay;

    if (!show && !topLevel)
        view->setWindowVisible(false);
    overlay->show();
    overlay->raise();
    overlay->setProperty("fadeInOut", show);

    auto* animation = new QPropertyAnimation(viewItem, "opacity");
    animation->setDuration(qobject_cast<QMainWindow*>(widget) ? m_duration * 3 : m_duration);
    animation->setEasingCurve(QEasingCurve::InSine);
    animation->setStartValue(show ? 0.0 : 1.0);
    animation->setEndValue(show ? 1.0 : 0.0);
    ensureGroup()->addAnimation(animation);
}

} // namespace Zavez::scl
