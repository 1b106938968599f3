// The swipe recognizer fed event sequences directly, with the gesture
// state kept as Qt's gesture manager keeps it, and the watcher's mapping of
// swipe directions to the form's edges.

#include "scl/ui/widgets/QtFormEventWatcher.h"
#include "scl/ui/widgets/QtGestureRecognizer.h"

#include <gtest/gtest.h>

#include <QMouseEvent>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace Zavez::scl
{
namespace
{

using Result = QGestureRecognizer::Result;

struct CSwipeStep
{
    QEvent::Type type;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    QPoint pos;
    QGestureRecognizer::ResultFlag expected;
    int pauseBeforeMs = 0;
};

struct CSwipeCase
{
    const char* name;
    std::vector<CSwipeStep> steps;
    QSwipeGesture::SwipeDirection horizontal;
    QSwipeGesture::SwipeDirection vertical;
    QPoint start;
};

constexpr auto kPress = QEvent::MouseButtonPress;
constexpr auto kMove = QEvent::MouseMove;
constexpr auto kRelease = QEvent::MouseButtonRelease;
constexpr auto kLeft = Qt::LeftButton;
constexpr auto kNone = Qt::NoButton;

// Qt's gesture manager moves the state by the results.
Qt::GestureState nextGestureState(Qt::GestureState state, Result result)
{
    switch (result & QGestureRecognizer::ResultState_Mask)
    {
    case QGestureRecognizer::TriggerGesture:
        return state == Qt::NoGesture || state == Qt::GestureFinished || state == Qt::GestureCanceled
                   ? Qt::GestureStarted
                   : Qt::GestureUpdated;
    case QGestureRecognizer::FinishGesture:
        return Qt::GestureFinished;
    case QGestureRecognizer::CancelGesture:
        return Qt::GestureCanceled;
    default:
        return state;
    }
}

TEST(SwipeRecognizer, SequencesOfMouseEvents)
{
    const CSwipeCase cases[] = {
        {"40 pixels are no swipe",
         {{kPress, kLeft, kLeft, {0, 0}, QGestureRecognizer::MayBeGesture},
          {kMove, kNone, kLeft, {40, 0}, QGestureRecognizer::MayBeGesture},
          {kRelease, kLeft, kNone, {40, 0}, QGestureRecognizer::CancelGesture}},
         QSwipeGesture::NoDirection,
         QSwipeGesture::NoDirection,
         {0, 0}},
        {"60 pixels right",
         {{kPress, kLeft, kLeft, {0, 0}, QGestureRecognizer::MayBeGesture},
          {kMove, kNone, kLeft, {30, 0}, QGestureRecognizer::MayBeGesture},
          {kMove, kNone, kLeft, {60, 0}, QGestureRecognizer::TriggerGesture},
          {kRelease, kLeft, kNone, {60, 0}, QGestureRecognizer::FinishGesture}},
         QSwipeGesture::Right,
         QSwipeGesture::NoDirection,
         {0, 0}},
        {"a pause over 500 ms cancels",
         {{kPress, kLeft, kLeft, {0, 0}, QGestureRecognizer::MayBeGesture},
          {kMove, kNone, kLeft, {60, 0}, QGestureRecognizer::TriggerGesture},
          {kMove, kNone, kLeft, {120, 0}, QGestureRecognizer::CancelGesture, 520}},
         QSwipeGesture::Right,
         QSwipeGesture::NoDirection,
         {0, 0}},
        {"7 pixels back cancels",
         {{kPress, kLeft, kLeft, {0, 0}, QGestureRecognizer::MayBeGesture},
          {kMove, kNone, kLeft, {60, 0}, QGestureRecognizer::TriggerGesture},
          {kMove, kNone, kLeft, {53, 60}, QGestureRecognizer::CancelGesture}},
         QSwipeGesture::Left,
         QSwipeGesture::Down,
         {0, 0}},
        {"6 pixels back keeps the swipe",
         {{kPress, kLeft, kLeft, {0, 0}, QGestureRecognizer::MayBeGesture},
          {kMove, kNone, kLeft, {60, 0}, QGestureRecognizer::TriggerGesture},
          {kMove, kNone, kLeft, {54, 60}, QGestureRecognizer::TriggerGesture},
          {kRelease, kLeft, kNone, {54, 60}, QGestureRecognizer::FinishGesture}},
         QSwipeGesture::Right,
         QSwipeGesture::Down,
         {0, 0}},
        {"right button never starts",
         {{kPress, Qt::RightButton, Qt::RightButton, {0, 0}, QGestureRecognizer::Ignore},
          {kMove, kNone, Qt::RightButton, {80, 0}, QGestureRecognizer::Ignore},
          {kRelease, Qt::RightButton, kNone, {80, 0}, QGestureRecognizer::Ignore}},
         QSwipeGesture::NoDirection,
         QSwipeGesture::NoDirection,
         {0, 0}},
        {"two buttons never start",
         {{kPress, kLeft, kLeft | Qt::RightButton, {0, 0}, QGestureRecognizer::Ignore},
          {kMove, kNone, kLeft | Qt::RightButton, {80, 0}, QGestureRecognizer::Ignore}},
         QSwipeGesture::NoDirection,
         QSwipeGesture::NoDirection,
         {0, 0}},
        {"a second button cancels a running swipe",
         {{kPress, kLeft, kLeft, {0, 0}, QGestureRecognizer::MayBeGesture},
          {kMove, kNone, kLeft, {60, 0}, QGestureRecognizer::TriggerGesture},
          {kPress, Qt::RightButton, kLeft | Qt::RightButton, {60, 0}, QGestureRecognizer::CancelGesture}},
         QSwipeGesture::Right,
         QSwipeGesture::NoDirection,
         {0, 0}},
        {"a new press after a finish restarts",
         {{kPress, kLeft, kLeft, {0, 0}, QGestureRecognizer::MayBeGesture},
          {kMove, kNone, kLeft, {60, 0}, QGestureRecognizer::TriggerGesture},
          {kRelease, kLeft, kNone, {60, 0}, QGestureRecognizer::FinishGesture},
          {kPress, kLeft, kLeft, {200, 200}, QGestureRecognizer::MayBeGesture},
          {kMove, kNone, kLeft, {200, 140}, QGestureRecognizer::TriggerGesture},
          {kRelease, kLeft, kNone, {200, 140}, QGestureRecognizer::FinishGesture}},
         QSwipeGesture::NoDirection,
         QSwipeGesture::Up,
         {200, 200}},
    };

    for (const CSwipeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        QtSwipeGesture gesture;
        Qt::GestureState state = Qt::NoGesture;
        int index = 0;
        for (const CSwipeStep& step : c.steps)
        {
            SCOPED_TRACE(index++);
            if (step.pauseBeforeMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(step.pauseBeforeMs));
            const QPointF pos(step.pos);
            QMouseEvent event(step.type, pos, pos, pos, step.button, step.buttons, Qt::NoModifier);
            const Result result = QtGestureRecognizer::recognizeSwipe(gesture, state, event);
            EXPECT_EQ(static_cast<int>(result), static_cast<int>(step.expected));
            state = nextGestureState(state, result);
        }
        EXPECT_EQ(gesture.horizontalDirection(), c.horizontal);
        EXPECT_EQ(gesture.verticalDirection(), c.vertical);
        EXPECT_EQ(gesture.startPosition(), c.start);
        EXPECT_FALSE(gesture.isStarted());
    }
}

TEST(SwipeRecognizer, CreatesFreshGesturesAndIgnoresOtherEvents)
{
    QtGestureRecognizer recognizer;
    std::unique_ptr<QGesture> gesture(recognizer.create(nullptr));
    auto* swipe = qobject_cast<QtSwipeGesture*>(gesture.get());
    ASSERT_NE(swipe, nullptr);
    EXPECT_FALSE(swipe->isStarted());
    EXPECT_EQ(swipe->property("horizontalDirection").toInt(), 0);
    QEvent other(QEvent::KeyPress);
    EXPECT_EQ(static_cast<int>(recognizer.recognize(gesture.get(), nullptr, &other)),
              static_cast<int>(QGestureRecognizer::Ignore));
}

TEST(SwipeRecognizer, DirectionsBecomeEdges)
{
    using P = std::pair<int, int>;
    const struct
    {
        QSwipeGesture::SwipeDirection horizontal;
        QSwipeGesture::SwipeDirection vertical;
        P edges;
    } cases[] = {
        {QSwipeGesture::Right, QSwipeGesture::Up, P(6, 9)},
        {QSwipeGesture::Right, QSwipeGesture::Down, P(10, 5)},
        {QSwipeGesture::Right, QSwipeGesture::NoDirection, P(2, 1)},
        {QSwipeGesture::Left, QSwipeGesture::Up, P(5, 10)},
        {QSwipeGesture::Left, QSwipeGesture::Down, P(9, 6)},
        {QSwipeGesture::Left, QSwipeGesture::NoDirection, P(1, 2)},
        {QSwipeGesture::NoDirection, QSwipeGesture::Up, P(4, 8)},
        {QSwipeGesture::NoDirection, QSwipeGesture::Down, P(8, 4)},
        {QSwipeGesture::NoDirection, QSwipeGesture::NoDirection, P(0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtFormEventWatcherBase::swipeEdges(c.horizontal, c.vertical), c.edges)
            << c.horizontal << " " << c.vertical;
}

} // namespace
} // namespace Zavez::scl
