#include "scl/private/Quick/QtQuickFormEventWatcher.h"

#include "scl/base/Assert.h"
#include "scl/ui/Form.h"
#include "scl/ui/widgets/QtGestureRecognizer.h"

#include <QCoreApplication>
#include <QGestureEvent>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QTouchEvent>
#include <QWidget>
#include <QtMath>

// Qt keeps a gesture's state and type where only its gesture manager writes
// them; this watcher stands in for that manager on Qt Quick.
#include <QtWidgets/private/qgesture_p.h>

#include <cstdlib>

namespace Zavez::scl
{

namespace
{

const char* const kPropTargetObject = "SclTargetObj";

QGesturePrivate* gestureData(QGesture* gesture)
{
    return static_cast<QGesturePrivate*>(QObjectPrivate::get(gesture));
}

QTapAndHoldGesturePrivate* tapData(QGesture* gesture)
{
    return static_cast<QTapAndHoldGesturePrivate*>(QObjectPrivate::get(gesture));
}

void setGestureState(QGesture* gesture, Qt::GestureState state)
{
    gestureData(gesture)->state = state;
}

QPoint rounded(const QPointF& point)
{
    return QPoint(qRound(point.x()), qRound(point.y()));
}

int manhattan(const QPoint& a, const QPoint& b)
{
    return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y());
}

} // namespace

QtQuickFormEventWatcher::QtQuickFormEventWatcher(IForm* form) : QtFormEventWatcherBase(form)
{
    SCL_ASSERT(WIN(m_sclForm)->windowingSubsystem() == WindowingSubsystem::wsQuick);
    m_recognizers.reserve(2);
    m_gestures.reserve(2);
    // No recognizer is registered with Qt: the type only tells the watcher's
    // own swipe gestures apart.
    m_swipeGestureType = static_cast<Qt::GestureType>(Qt::CustomGesture + 1);
}

QtQuickFormEventWatcher::~QtQuickFormEventWatcher()
{
    for (auto it = m_gestures.begin(); it != m_gestures.end(); ++it)
        if (it.value())
            it.value()->deleteLater();
    m_gestures.clear();
    qDeleteAll(m_recognizers);
    m_recognizers.clear();
}

void QtQuickFormEventWatcher::dropGestures(int gestureType)
{
    // Nobody else holds a gesture in progress: it goes with its entry, once
    // the event that may be using it is done.
    if (QGesture* gesture = m_gestures.take(gestureType).data())
        gesture->deleteLater();
}

void QtQuickFormEventWatcher::switchRecognizer(int gestureType, bool on)
{
    if (on)
    {
        if (m_recognizers.contains(gestureType))
            return;
        if (gestureType == static_cast<int>(m_swipeGestureType))
            m_recognizers.insert(gestureType, new QtGestureRecognizer());
        else
            m_recognizers.insert(gestureType, new QtTapAndHoldGestureRecognizer());
        return;
    }
    dropGestures(gestureType);
    delete m_recognizers.take(gestureType);
}

void QtQuickFormEventWatcher::grabSwipeGesture(bool grab)
{
    switchRecognizer(m_swipeGestureType, grab);
}

void QtQuickFormEventWatcher::grabTapAndHoldGesture(bool grab)
{
    switchRecognizer(Qt::TapAndHoldGesture, grab);
}

bool QtQuickFormEventWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // A recognizer switched off from inside a delivery leaves the loop's
    // copy of the map: each one is looked up again before it runs.
    const QList<int> types = m_recognizers.keys();
    for (const int type : types)
        if (QGestureRecognizer* recognizer = m_recognizers.value(type))
            runRecognizer(recognizer, type, watched, event);
    return QtFormEventWatcherBase::eventFilter(watched, event);
}

void QtQuickFormEventWatcher::runRecognizer(QGestureRecognizer* recognizer, int gestureType, QObject* watched,
                                            QEvent* event)
{
    auto found = m_gestures.find(gestureType);
    const bool isNew = found == m_gestures.end();
    QPointer<QGesture> gesture;
    if (isNew)
    {
        QGesture* made = recognizer->create(watched);
        if (!made)
            return;
        if (m_sclForm && WIN(m_sclForm)->isWindow())
            made->setProperty(kPropTargetObject, QVariant::fromValue(WIN(m_sclForm)->qObject()));
        if (qobject_cast<QtSwipeGesture*>(made))
            gestureData(made)->gestureType = m_swipeGestureType;
        else if (qobject_cast<QTapAndHoldGesture*>(made))
            made->installEventFilter(this);
        gesture = made;
    }
    else
    {
        gesture = found.value();
        if (!gesture)
        {
            m_gestures.erase(found);
            return;
        }
    }

    const QGestureRecognizer::Result result = recognizer->recognize(gesture, watched, event);
    const bool swipe = qobject_cast<QtSwipeGesture*>(gesture) != nullptr;
    const Qt::GestureState state = gesture->state();
    if (result & QGestureRecognizer::MayBeGesture)
    {
        if (!isNew)
        {
            if (swipe)
                setGestureState(gesture, Qt::GestureUpdated);
            return;
        }
        if (swipe)
            setGestureState(gesture, Qt::GestureStarted);
        m_gestures.insert(gestureType, gesture);
        deliverGesture(gesture);
        return;
    }
    if (result & QGestureRecognizer::TriggerGesture)
    {
        setGestureState(gesture, state == Qt::NoGesture ? Qt::GestureStarted : Qt::GestureUpdated);
        if (isNew)
            m_gestures.insert(gestureType, gesture);
        deliverGesture(gesture);
        return;
    }
    if (result & (QGestureRecognizer::FinishGesture | QGestureRecognizer::CancelGesture))
    {
        if (result & QGestureRecognizer::FinishGesture)
            setGestureState(gesture, state == Qt::NoGesture ? Qt::GestureStarted : Qt::GestureFinished);
        else
            setGestureState(gesture, Qt::GestureCanceled);
        if (!isNew)
            m_gestures.remove(gestureType);
        deliverGesture(gesture);
        if (isNew)
            delete gesture.data();
        else if (gesture)
            gesture->deleteLater();
        return;
    }
    if (isNew)
        delete gesture.data();
}

void QtQuickFormEventWatcher::deliverGesture(QGesture* gesture)
{
    if (!m_sclForm || !WIN(m_sclForm)->isWindow())
        return;
    QGestureEvent event(QList<QGesture*>{gesture});
    QCoreApplication::sendEvent(WIN(m_sclForm)->qObject(), &event);
}

QtCustomQuickItem::QtCustomQuickItem(IForm* form, QQuickItem* parent) : QQuickItem(parent), m_form(form)
{
    setClip(true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
}

bool QtCustomQuickItem::isReporting() const
{
    return m_form && m_form->eventWatcher() && m_form->eventWatcher()->suspendCount() <= 0;
}

void QtCustomQuickItem::hoverEnterEvent(QHoverEvent* event)
{
    if (isReporting())
    {
        const QPoint pos = rounded(event->posF());
        m_form->formMouseEnter(CPoint(pos.x(), pos.y()));
    }
    QQuickItem::hoverEnterEvent(event);
}

void QtCustomQuickItem::hoverLeaveEvent(QHoverEvent* event)
{
    if (isReporting())
        m_form->formMouseLeave();
    QQuickItem::hoverLeaveEvent(event);
}

void QtCustomQuickItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    if (isReporting())
    {
        QtFormEventWatcherBase* watcher = m_form->eventWatcher();
        const QPoint newPos(qRound(newGeometry.x()), qRound(newGeometry.y()));
        const QPoint oldPos(qRound(oldGeometry.x()), qRound(oldGeometry.y()));
        if (newPos != oldPos)
            watcher->notifyMoved(oldPos, newPos);
        // Sizes from the rounded edges, so that a fractional move does not
        // read as a resize and a fractional resize that moves an edge does.
        const QSize newSize(qRound(newGeometry.x() + newGeometry.width()) - newPos.x(),
                            qRound(newGeometry.y() + newGeometry.height()) - newPos.y());
        const QSize oldSize(qRound(oldGeometry.x() + oldGeometry.width()) - oldPos.x(),
                            qRound(oldGeometry.y() + oldGeometry.height()) - oldPos.y());
        if (newSize != oldSize && m_form->eventWatcher())
            m_form->eventWatcher()->handleResize(oldSize, newSize, true);
    }
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
}

QGesture* QtTapAndHoldGestureRecognizer::create(QObject* target)
{
    if (auto* widget = qobject_cast<QWidget*>(target))
        widget->setAttribute(Qt::WA_AcceptTouchEvents);
    return new QTapAndHoldGesture();
}

QGestureRecognizer::Result QtTapAndHoldGestureRecognizer::recognize(QGesture* gesture, QObject* watched,
                                                                    QEvent* event)
{
    auto* tap = static_cast<QTapAndHoldGesture*>(gesture);
    QTapAndHoldGesturePrivate* d = tapData(gesture);
    const auto startTimer = [tap, d](const QPointF& screenPos)
    {
        const QPoint pos = rounded(screenPos);
        d->position = pos;
        tap->setHotSpot(pos);
        if (d->timerId)
            tap->killTimer(d->timerId);
        d->timerId = tap->startTimer(kHoldTimeMs);
        return MayBeGesture;
    };

    switch (event->type())
    {
    case QEvent::Timer:
        if (watched != gesture)
            return Ignore;
        if (d->timerId)
            tap->killTimer(d->timerId);
        d->timerId = 0;
        return FinishGesture | ConsumeEventHint;
    case QEvent::MouseButtonPress:
        return startTimer(static_cast<QMouseEvent*>(event)->screenPos());
    case QEvent::TouchBegin:
    {
        const auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->touchPoints().isEmpty())
            return CancelGesture;
        return startTimer(touch->touchPoints().first().startScreenPos());
    }
    case QEvent::MouseMove:
    {
        const QPoint pos = rounded(static_cast<QMouseEvent*>(event)->screenPos());
        if (d->timerId && manhattan(pos, rounded(d->position)) <= kTolerance)
            return MayBeGesture;
        return CancelGesture;
    }
    case QEvent::TouchUpdate:
    {
        const auto* touch = static_cast<QTouchEvent*>(event);
        if (d->timerId && touch->touchPoints().size() == 1)
        {
            const QTouchEvent::TouchPoint& point = touch->touchPoints().first();
            if (manhattan(rounded(point.pos()), rounded(point.startPos())) <= kTolerance)
                return MayBeGesture;
        }
        return CancelGesture;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        return CancelGesture;
    default:
        return Ignore;
    }
}

void QtTapAndHoldGestureRecognizer::reset(QGesture* gesture)
{
    QTapAndHoldGesturePrivate* d = tapData(gesture);
    d->position = QPointF();
    if (d->timerId)
        static_cast<QTapAndHoldGesture*>(gesture)->killTimer(d->timerId);
    d->timerId = 0;
    QGestureRecognizer::reset(gesture);
}

} // namespace Zavez::scl
