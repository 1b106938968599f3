#pragma once

// Window timers: a record per timer id that reports to a listener, and the
// holder every window derives from, which keeps its timers keyed by id.
// Everything runs on the GUI thread, whose event loop drives the Qt timers.

#include <QPointer>

#include <unordered_map>

namespace Zavez::scl
{

class CTimer;
class QtCustomTimer;

// Listener of timer records; not owned by the records that call it.
class ITimerEvents
{
public:
    virtual void onTimerFired(CTimer* timer) = 0;
    // The record's Qt timer is being released for good.
    virtual void onTimerReleased(CTimer* timer);

protected:
    ~ITimerEvents() = default;
};

class CTimer
{
public:
    CTimer(ITimerEvents* events, int id);
    ~CTimer();
    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;

    int id() const { return m_id; }
    bool isRepeating() const { return m_repeat; }
    ITimerEvents* events() const { return m_events; }

    // Releases the running Qt timer first (the listener hears of it), then
    // starts a new one. A holder's record must be restarted through its
    // holder: the release makes the holder delete the record.
    void start(int intervalMs, bool repeat);
    // Releases the Qt timer; the listener may delete this record meanwhile.
    void stop();
    bool isStarted() const;
    // The running Qt timer's interval; -1 when stopped.
    int intervalMs() const;
    void pause();
    void resume();

private:
    friend class QtCustomTimer;

    int m_id;
    QPointer<QtCustomTimer> m_timer;
    bool m_repeat = false;
    ITimerEvents* m_events;
};

class CTimersHolder : public ITimerEvents
{
public:
    CTimersHolder();
    virtual ~CTimersHolder();
    CTimersHolder(const CTimersHolder&) = delete;
    CTimersHolder& operator=(const CTimersHolder&) = delete;

    void onTimerFired(CTimer* timer) override;
    void onTimerReleased(CTimer* timer) override;

    // (Re)starts the timer with the id; the holder owns the record returned.
    CTimer* startTimer(int id, int intervalMs, bool repeat);
    void stopTimer(int id);
    CTimer* findTimer(int id) const;
    void stopAllTimers();
    void pauseAllTimers();
    void resumeAllTimers();

private:
    std::unordered_map<int, CTimer*> m_timers;
};

} // namespace Zavez::scl
