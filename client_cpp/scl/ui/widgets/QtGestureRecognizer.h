#pragma once

// The swipe of the forms: a left-button drag recognised from plain mouse
// (or touch-synthesised mouse) events. Each sample must cover more than
// 50 pixels along one axis, follow the previous one within 500 ms and keep
// the direction of both axes (a reversal of 7 pixels or more cancels); the
// swipe finishes when the left button is released. A form's event watcher
// registers the recognizer with Qt the first time it grabs the swipe, and
// Qt owns it from then on.

#include <QElapsedTimer>
#include <QGesture>
#include <QGestureRecognizer>
#include <QPoint>

namespace Zavez::scl
{

class QtSwipeGesture : public QGesture
{
    Q_OBJECT
    Q_PROPERTY(QSwipeGesture::SwipeDirection horizontalDirection READ horizontalDirection)
    Q_PROPERTY(QSwipeGesture::SwipeDirection verticalDirection READ verticalDirection)
    Q_PROPERTY(qreal swipeAngle READ swipeAngle)

public:
    explicit QtSwipeGesture(QObject* parent = nullptr);

    QSwipeGesture::SwipeDirection horizontalDirection() const { return m_horizontal; }
    QSwipeGesture::SwipeDirection verticalDirection() const { return m_vertical; }
    qreal swipeAngle() const { return m_swipeAngle; }
    bool isStarted() const { return m_started; }
    // Screen positions where tracking began and of the latest sample.
    QPoint startPosition() const { return m_startPosition; }
    QPoint lastPosition() const { return m_lastPosition; }
    // Smoothed speed in pixels per millisecond.
    qreal velocity() const { return m_velocity; }

private:
    friend class QtGestureRecognizer;

    void startTracking(const QPoint& pos);
    void stopTracking();

    bool m_started = false;
    QSwipeGesture::SwipeDirection m_horizontal = QSwipeGesture::NoDirection;
    QSwipeGesture::SwipeDirection m_vertical = QSwipeGesture::NoDirection;
    qreal m_swipeAngle = 0;
    QPoint m_startPosition;
    QPoint m_lastPosition;
    qreal m_velocity = 0;
    QElapsedTimer m_sampleTimer;
};

class QtGestureRecognizer : public QGestureRecognizer
{
public:
    ~QtGestureRecognizer() override;

    QGesture* create(QObject* target) override;
    Result recognize(QGesture* gesture, QObject* watched, QEvent* event) override;

    // The recognition step for a gesture in the given Qt state: Qt's
    // gesture manager keeps the state, so the step takes it as an argument.
    static Result recognizeSwipe(QtSwipeGesture& gesture, Qt::GestureState state, const QEvent& event);
};

} // namespace Zavez::scl
