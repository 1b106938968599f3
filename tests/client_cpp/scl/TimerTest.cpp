#include "scl/base/Timer.h"
#include "scl/base/QtCustomTimer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTest>

#include <functional>
#include <map>
#include <vector>

namespace Zavez::scl
{
namespace
{

// A window's share of the timers: records what fires, and can act inside
// the firing the way forms do.
class CRecordingHolder : public CTimersHolder
{
public:
    std::vector<int> fired;
    std::vector<CTimer*> firedRecords;
    std::map<int, qint64> firedAt;
    std::function<void(CTimer*)> onFire;
    QElapsedTimer clock;

    CRecordingHolder() { clock.start(); }

    void onTimerFired(CTimer* timer) override
    {
        fired.push_back(timer->id());
        firedRecords.push_back(timer);
        firedAt[timer->id()] = clock.elapsed();
        if (onFire)
            onFire(timer);
        CTimersHolder::onTimerFired(timer);
    }
};

// Runs the event loop until the condition holds or the time is up, then
// lets deferred deletions run.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    const bool met = QTest::qWaitFor(condition, timeoutMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return met;
}

TEST(TimerTest, RestartingAnIdReplacesItsRecord)
{
    CRecordingHolder holder;
    holder.startTimer(7, 5, false);
    CTimer* second = holder.startTimer(7, 5, false);
    EXPECT_EQ(holder.findTimer(7), second);
    ASSERT_TRUE(waitFor([&] { return !holder.fired.empty(); }));
    QTest::qWait(30);
    // Only the second record fired, once; the single shot is gone afterwards.
    ASSERT_EQ(holder.firedRecords.size(), 1u);
    EXPECT_EQ(holder.firedRecords[0], second);
    EXPECT_EQ(holder.findTimer(7), nullptr);
}

TEST(TimerTest, RepeatingTimersFireUntilStoppedInsideTheirOwnFiring)
{
    CRecordingHolder holder;
    int count = 0;
    holder.onFire = [&](CTimer* timer)
    {
        if (timer->id() == 3 && ++count == 3)
            holder.stopTimer(3);
    };
    holder.startTimer(3, 1, true);
    ASSERT_TRUE(waitFor([&] { return count == 3; }));
    EXPECT_EQ(holder.findTimer(3), nullptr);
    QTest::qWait(40);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(holder.fired.size(), 3u);
}

TEST(TimerTest, SingleShotStoppedInsideItsFiringIsReleasedOnce)
{
    CRecordingHolder holder;
    holder.onFire = [&](CTimer* timer) { holder.stopTimer(timer->id()); };
    holder.startTimer(1, 0, false);
    holder.startTimer(2, 0, false);
    ASSERT_TRUE(waitFor([&] { return holder.fired.size() == 2; }));
    QTest::qWait(20);
    EXPECT_EQ(holder.fired.size(), 2u);
    EXPECT_EQ(holder.findTimer(1), nullptr);
    EXPECT_EQ(holder.findTimer(2), nullptr);
}

TEST(TimerTest, StopAllTimersLeavesNothingToFire)
{
    CRecordingHolder holder;
    holder.stopAllTimers();
    for (int id = 0; id < 5; ++id)
        holder.startTimer(id, 1, id % 2 == 0);
    holder.stopAllTimers();
    for (int id = 0; id < 5; ++id)
        EXPECT_EQ(holder.findTimer(id), nullptr);
    QTest::qWait(30);
    EXPECT_TRUE(holder.fired.empty());
}

TEST(TimerTest, PauseAndResumeRestartTheFullInterval)
{
    CRecordingHolder holder;
    // Long intervals: the pause lands well before the first deadline even
    // on a loaded machine.
    holder.startTimer(1, 1000, false);
    holder.startTimer(2, 1000, true);
    QTest::qWait(100);
    holder.pauseAllTimers();
    EXPECT_TRUE(holder.findTimer(1)->isStarted());
    QTest::qWait(1000);
    EXPECT_TRUE(holder.fired.empty()); // paused past the original deadline
    const qint64 resumedAt = holder.clock.elapsed();
    holder.resumeAllTimers();
    ASSERT_TRUE(waitFor([&] { return holder.firedAt.count(1) && holder.firedAt.count(2); }, 10000));
    // Coarse Qt timers may fire up to 5% early; never by what ran before the pause.
    EXPECT_GE(holder.firedAt[1] - resumedAt, 950);
    EXPECT_GE(holder.firedAt[2] - resumedAt, 950);
    holder.stopAllTimers();
}

// A record used alone, with a listener of its own that may restart it.
class CLoneListener : public ITimerEvents
{
public:
    int fired = 0;
    int released = 0;
    void onTimerFired(CTimer*) override { ++fired; }
    void onTimerReleased(CTimer*) override { ++released; }
};

TEST(TimerTest, AStandAloneRecordReportsEachRelease)
{
    CLoneListener listener;
    {
        CTimer timer(&listener, 9);
        EXPECT_FALSE(timer.isStarted());
        timer.start(1000, false);
        timer.start(0, false); // the first Qt timer is released, never fires
        EXPECT_EQ(listener.released, 1);
        ASSERT_TRUE(waitFor([&] { return listener.fired == 1; }));
        EXPECT_TRUE(timer.isStarted());
        timer.stop();
        EXPECT_FALSE(timer.isStarted());
        EXPECT_EQ(listener.released, 2);
        timer.stop();
        EXPECT_EQ(listener.released, 2);
        timer.start(0, true);
    }
    // The destructor released the running timer; it fires no more.
    EXPECT_EQ(listener.released, 3);
    const int firedBefore = listener.fired;
    QTest::qWait(20);
    EXPECT_EQ(listener.fired, firedBefore);
}

TEST(TimerTest, ADeadQtTimerIgnoresAQueuedTimeout)
{
    CLoneListener listener;
    CTimer record(&listener, 1);
    QPointer<QtCustomTimer> qtTimer = new QtCustomTimer(&record);
    qtTimer->dispose();
    EXPECT_TRUE(qtTimer->isDead());
    EXPECT_EQ(listener.released, 1);
    // A timeout already on its way is dropped.
    QMetaObject::invokeMethod(qtTimer.data(), "onFired", Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_EQ(listener.fired, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(qtTimer.isNull());
}

} // namespace
} // namespace Zavez::scl
