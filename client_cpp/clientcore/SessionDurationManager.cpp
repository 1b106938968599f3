#include "clientcore/SessionDurationManager.h"

#include "cdm/ClientDataModel.h"
#include "datetime/DateTime.h"
#include "wire/PlayerOptionInfo.h"

#include <limits>
#include <vector>

using hol::base::CStringUtf8;

namespace Zavez::cc
{

namespace
{

// Save the count at least this often while counting.
constexpr int64_t kSaveIntervalSeconds = 600;

bool isSet(const CStringUtf8& time)
{
    return !time.isEmpty() && time != zeroDateTime();
}

// "YYYY-MM-DD" of a date-time text: texts of the fixed form compare by day.
std::string dayOf(const CStringUtf8& time)
{
    return std::string(time.c_str()).substr(0, 10);
}

} // namespace

CSessionDurationManager::CSessionDurationManager(cdm::CClientDataModel* model, const void* requester)
    : m_model(model), m_requester(requester), m_clock(&utcNowAsString), m_scheduledChangeTime(zeroDateTime()),
      m_sessionStartingTime(zeroDateTime()), m_maxSessionSecondsChangeTime(zeroDateTime()),
      m_countStartTime(zeroDateTime()), m_lastSaveTime(zeroDateTime())
{
}

CSessionDurationManager::~CSessionDurationManager()
{
    stop();
}

void CSessionDurationManager::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock(&utcNowAsString);
}

CStringUtf8 CSessionDurationManager::now() const
{
    return m_clock();
}

void CSessionDurationManager::setMaxSessionSeconds(int32_t seconds)
{
    if (seconds <= 0)
        m_maxSessionSeconds = -1;
    else if (seconds < kMinimumLimitSeconds)
        m_maxSessionSeconds = kMinimumLimitSeconds;
    else
        m_maxSessionSeconds = seconds;
}

uint32_t CSessionDurationManager::secondsSinceLimitChange() const
{
    if (!isSet(m_maxSessionSecondsChangeTime))
        return std::numeric_limits<uint32_t>::max();
    const int64_t seconds = timeDiff64(now(), m_maxSessionSecondsChangeTime);
    if (seconds <= 0)
        return 0;
    if (seconds >= static_cast<int64_t>(std::numeric_limits<uint32_t>::max()))
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(seconds);
}

bool CSessionDurationManager::hasScheduledChange() const
{
    return isSet(m_scheduledChangeTime);
}

bool CSessionDurationManager::isLimitReached() const
{
    return m_maxSessionSeconds > 0 && m_sessionSeconds >= static_cast<uint32_t>(m_maxSessionSeconds);
}

void CSessionDurationManager::storeOptions(std::initializer_list<std::pair<const char*, CStringUtf8>> options)
{
    if (m_model == nullptr)
        return;
    std::vector<CPlayerOptionInfo> list;
    for (const auto& each : options)
    {
        CPlayerOptionInfo option;
        option.key = each.first;
        option.value = each.second;
        list.push_back(option);
    }
    m_model->requestSetCustomOptions(list, m_requester);
}

void CSessionDurationManager::scheduleMaxSessionSeconds(int32_t seconds)
{
    m_scheduledMaxSessionSeconds = seconds;
    m_scheduledChangeTime = hol::base::dateTimePlusMs(now(), kScheduleDelayMs);
    storeOptions({{"ScheduledMaxSessionSeconds", CStringUtf8::fromInt32(m_scheduledMaxSessionSeconds)},
                  {"ScheduledMaxSessionSecondsChangeTime", m_scheduledChangeTime}});
}

void CSessionDurationManager::applyLimit()
{
    if (hasScheduledChange())
    {
        // Taken as it was scheduled: the page asked for exactly this value.
        m_maxSessionSeconds = m_scheduledMaxSessionSeconds;
        m_maxSessionSecondsChangeTime = m_scheduledChangeTime;
        m_scheduledMaxSessionSeconds = -1;
        m_scheduledChangeTime = zeroDateTime();
        if (m_model != nullptr)
            m_model->requestRemoveCustomOptions(
                {"ScheduledMaxSessionSeconds", "ScheduledMaxSessionSecondsChangeTime"}, m_requester);
    }
    else
    {
        m_maxSessionSecondsChangeTime = now();
    }
    storeOptions({{"MaxSessionSeconds", CStringUtf8::fromInt32(m_maxSessionSeconds)},
                  {"MaxSessionSecondsChangeTime", m_maxSessionSecondsChangeTime}});
}

void CSessionDurationManager::saveSession()
{
    if (!isCounting() || !isSet(m_sessionStartingTime))
        return;
    const CStringUtf8 current = now();
    if (dayOf(m_sessionStartingTime) < dayOf(current))
    {
        m_sessionStartingTime = current;
        m_countStartTime = current;
        m_sessionSeconds = 0;
        m_countBaseSeconds = 0;
        storeOptions({{"SessionStartingTime", m_sessionStartingTime}, {"SessionSeconds", CStringUtf8("0")}});
    }
    else if (m_model != nullptr)
    {
        m_model->setPlayerOptionUInt("SessionSeconds", m_sessionSeconds, m_requester);
    }
    m_lastSaveTime = current;
}

void CSessionDurationManager::start()
{
    if (isCounting())
        return;
    const CStringUtf8 current = now();
    m_countStartTime = current;
    m_lastSaveTime = current;
    if (!isSet(m_sessionStartingTime))
        m_sessionStartingTime = current;
    m_countBaseSeconds = m_sessionSeconds;
    m_timer = std::make_unique<scl::CTimer>(this, 0);
    m_timer->start(kTickMs, true);
    tick();
}

void CSessionDurationManager::stop()
{
    if (m_timer != nullptr)
    {
        std::unique_ptr<scl::CTimer> timer = std::move(m_timer);
        timer->stop();
    }
    m_countStartTime = zeroDateTime();
    m_lastSaveTime = zeroDateTime();
}

void CSessionDurationManager::reset()
{
    m_maxSessionSeconds = -1;
    m_scheduledChangeTime = zeroDateTime();
    m_sessionSeconds = 0;
    m_sessionStartingTime = zeroDateTime();
    m_maxSessionSecondsChangeTime = zeroDateTime();
    stop();
}

void CSessionDurationManager::onTimerFired(scl::CTimer* timer)
{
    if (timer != nullptr && timer == m_timer.get())
        tick();
}

void CSessionDurationManager::tick()
{
    const CStringUtf8 current = now();
    const int64_t counted = timeDiff64(current, m_countStartTime);
    const int64_t total = static_cast<int64_t>(m_countBaseSeconds) + (counted > 0 ? counted : 0);
    m_sessionSeconds = total >= static_cast<int64_t>(std::numeric_limits<uint32_t>::max())
                           ? std::numeric_limits<uint32_t>::max()
                           : static_cast<uint32_t>(total);
    if (timeDiff64(current, m_lastSaveTime) >= kSaveIntervalSeconds || isLimitReached())
        saveSession();
    if (hasScheduledChange() && !(current < m_scheduledChangeTime))
        applyLimit();
    // Closing the tables and logging out at the limit join with the table
    // windows.
}

} // namespace Zavez::cc
