#include "scl/ui/widgets/QtGestureRecognizer.h"

#include <QLineF>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

namespace Zavez::scl
{

namespace
{

// A sample must cover more than this along one axis.
constexpr int kSampleDistance = 50;
// Samples further apart than this end the swipe.
constexpr qint64 kMaxSampleGap = 500;
// A step back of at least this much on an axis is a reversal.
constexpr int kReversalDistance = 7;

// The first sample sets an axis's direction (none when it did not move);
// later a step of kReversalDistance or more sets it anew, and true means it
// turned back.
bool updateSwipeAxis(QSwipeGesture::SwipeDirection& direction, int delta,
                     QSwipeGesture::SwipeDirection positive, QSwipeGesture::SwipeDirection negative)
{
    if (direction == QSwipeGesture::NoDirection)
    {
        direction = delta > 0 ? positive : delta < 0 ? negative : QSwipeGesture::NoDirection;
        return false;
    }
    if (std::abs(delta) < kReversalDistance)
        return false;
    const QSwipeGesture::SwipeDirection now = delta > 0 ? positive : negative;
    const bool reversed = now != direction;
    direction = now;
    return reversed;
}

} // namespace

QtSwipeGesture::QtSwipeGesture(QObject* parent) : QGesture(parent) {}

void QtSwipeGesture::startTracking(const QPoint& pos)
{
    m_started = true;
    m_horizontal = QSwipeGesture::NoDirection;
    m_vertical = QSwipeGesture::NoDirection;
    m_swipeAngle = 0;
    m_startPosition = pos;
    m_lastPosition = pos;
    m_velocity = 1.0;
    m_sampleTimer.start();
}

void QtSwipeGesture::stopTracking()
{
    m_started = false;
    m_sampleTimer.invalidate();
}

QtGestureRecognizer::~QtGestureRecognizer() = default;

QGesture* QtGestureRecognizer::create(QObject* target)
{
    (void)target;
    return new QtSwipeGesture();
}

QGestureRecognizer::Result QtGestureRecognizer::recognize(QGesture* gesture, QObject* watched, QEvent* event)
{
    (void)watched;
    auto* swipe = qobject_cast<QtSwipeGesture*>(gesture);
    if (!swipe || !event)
        return Ignore;
    return recognizeSwipe(*swipe, gesture->state(), *event);
}

QGestureRecognizer::Result QtGestureRecognizer::recognizeSwipe(QtSwipeGesture& gesture,
                                                               Qt::GestureState state, const QEvent& event)
{
    Result result = Ignore;
    const auto* mouse = dynamic_cast<const QMouseEvent*>(&event);
    const QPoint pos = mouse ? mouse->screenPos().toPoint() : QPoint();

    switch (event.type())
    {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton && mouse->buttons() == Qt::LeftButton)
        {
            if (state == Qt::GestureFinished || state == Qt::GestureCanceled || !gesture.m_started)
                gesture.startTracking(pos);
            result = MayBeGesture;
        }
        else
            result = state != Qt::NoGesture ? CancelGesture : Ignore;
        break;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton)
            result = state != Qt::NoGesture ? FinishGesture : CancelGesture;
        break;
    case QEvent::MouseMove:
    {
        if (mouse->buttons() != Qt::LeftButton)
        {
            result = gesture.m_started ? CancelGesture : Ignore;
            break;
        }
        qint64 elapsed = 1;
        if (gesture.m_started)
        {
            elapsed = gesture.m_sampleTimer.elapsed();
            if (elapsed > kMaxSampleGap)
            {
                result = CancelGesture;
                break;
            }
            elapsed = std::max<qint64>(elapsed, 1);
        }
        else
            gesture.startTracking(pos);

        const int dx = pos.x() - gesture.m_lastPosition.x();
        const int dy = pos.y() - gesture.m_lastPosition.y();
        if (std::abs(dx) <= kSampleDistance && std::abs(dy) <= kSampleDistance)
        {
            // The last position stays: movement adds up until one axis
            // covers a whole sample.
            result = state != Qt::NoGesture ? TriggerGesture : MayBeGesture;
            break;
        }

        gesture.m_velocity =
            std::max(std::abs(dx), std::abs(dy)) / static_cast<qreal>(elapsed) + 0.9 * gesture.m_velocity;
        gesture.m_swipeAngle = QLineF(gesture.m_startPosition, pos).angle();
        gesture.m_lastPosition = pos;
        gesture.m_sampleTimer.start();

        result = TriggerGesture;
        const bool reversedVertically =
            updateSwipeAxis(gesture.m_vertical, dy, QSwipeGesture::Down, QSwipeGesture::Up);
        const bool reversedHorizontally =
            updateSwipeAxis(gesture.m_horizontal, dx, QSwipeGesture::Right, QSwipeGesture::Left);
        if (reversedVertically || reversedHorizontally)
            result = CancelGesture;
        break;
    }
    default:
        break;
    }

    gesture.unsetHotSpot();
    if (gesture.m_started && (result == CancelGesture || result == FinishGesture))
        gesture.stopTracking();
    return result;
}

} // namespace Zavez::scl
