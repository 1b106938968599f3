#include "scl/base/Timer.h"

#include "scl/base/QtCustomTimer.h"

#include <vector>

namespace Zavez::scl
{

void ITimerEvents::onTimerReleased(CTimer*) {}

QtCustomTimer::QtCustomTimer(CTimer* record) : m_record(record)
{
    connect(this, &QTimer::timeout, this, &QtCustomTimer::onFired);
}

QtCustomTimer::~QtCustomTimer()
{
    if (!m_dead)
        release();
}

void QtCustomTimer::release()
{
    m_dead = true;
    stop();
    disconnect(this, nullptr, this, nullptr);
    // The listener may delete the record: nothing of it is touched after.
    CTimer* record = m_record;
    m_record = nullptr;
    if (record && record->m_events)
        record->m_events->onTimerReleased(record);
}

void QtCustomTimer::dispose()
{
    if (m_dead)
        return;
    release();
    deleteLater();
}

void QtCustomTimer::onFired()
{
    if (m_dead || !m_record || !m_record->m_events)
        return;
    m_record->m_events->onTimerFired(m_record);
}

CTimer::CTimer(ITimerEvents* events, int id) : m_id(id), m_events(events) {}

CTimer::~CTimer()
{
    stop();
    m_events = nullptr;
}

void CTimer::start(int intervalMs, bool repeat)
{
    if (QtCustomTimer* old = m_timer.data())
    {
        m_timer = nullptr;
        old->dispose();
    }
    m_repeat = repeat;
    auto* timer = new QtCustomTimer(this);
    timer->setSingleShot(!repeat);
    m_timer = timer;
    timer->start(intervalMs);
}

void CTimer::stop()
{
    QtCustomTimer* timer = m_timer.data();
    if (!timer)
        return;
    m_timer = nullptr;
    timer->dispose();
}

bool CTimer::isStarted() const
{
    return !m_timer.isNull();
}

int CTimer::intervalMs() const
{
    return m_timer ? m_timer->interval() : -1;
}

void CTimer::pause()
{
    if (m_timer && m_timer->isActive())
        m_timer->stop();
}

void CTimer::resume()
{
    if (m_timer && !m_timer->isActive())
        m_timer->start();
}

CTimersHolder::CTimersHolder()
{
    m_timers.max_load_factor(1.0f);
}

CTimersHolder::~CTimersHolder()
{
    stopAllTimers();
}

void CTimersHolder::onTimerFired(CTimer* timer)
{
    // Found by address before the record is read: an override that stopped
    // the timer and then passed it on hands over a deleted record.
    for (const auto& entry : m_timers)
    {
        if (entry.second == timer)
        {
            if (!timer->isRepeating())
                timer->stop();
            return;
        }
    }
}

void CTimersHolder::onTimerReleased(CTimer* timer)
{
    if (!timer)
        return;
    auto it = m_timers.find(timer->id());
    if (it == m_timers.end())
        return;
    CTimer* record = it->second;
    m_timers.erase(it);
    delete record;
}

CTimer* CTimersHolder::startTimer(int id, int intervalMs, bool repeat)
{
    stopTimer(id);
    auto* record = new CTimer(this, id);
    CTimer*& slot = m_timers[id];
    delete slot;
    slot = record;
    record->start(intervalMs, repeat);
    return record;
}

void CTimersHolder::stopTimer(int id)
{
    auto it = m_timers.find(id);
    if (it != m_timers.end())
        it->second->stop();
}

CTimer* CTimersHolder::findTimer(int id) const
{
    auto it = m_timers.find(id);
    return it == m_timers.end() ? nullptr : it->second;
}

void CTimersHolder::stopAllTimers()
{
    std::vector<CTimer*> records;
    records.reserve(m_timers.size());
    for (const auto& entry : m_timers)
        records.push_back(entry.second);
    m_timers.clear();
    for (CTimer* record : records)
        delete record;
}

void CTimersHolder::pauseAllTimers()
{
    const auto copy = m_timers;
    for (const auto& entry : copy)
        entry.second->pause();
}

void CTimersHolder::resumeAllTimers()
{
    const auto copy = m_timers;
    for (const auto& entry : copy)
        entry.second->resume();
}

} // namespace Zavez::scl
