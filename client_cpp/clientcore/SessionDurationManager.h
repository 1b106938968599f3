#pragma once

// The player's own limit on the time played per calendar day (UTC): the
// count of the day's session seconds, the limit and a looser limit waiting
// for its day, all kept as the player's options on the server. The
// application manager owns the one instance, feeds it the stored options
// after login, starts it, and changes the limit for the responsible-gaming
// page. GUI thread only.

#include "scl/base/Timer.h"

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Zavez::cdm
{
class CClientDataModel;
}

namespace Zavez::cc
{

class CSessionDurationManager : public scl::ITimerEvents
{
public:
    // The current UTC date-time text; tests give a clock of their own.
    using Clock = std::function<hol::base::CStringUtf8()>;

    static constexpr int32_t kMinimumLimitSeconds = 300;
    static constexpr int kTickMs = 15000;
    // A looser limit takes effect one day after it was asked for.
    static constexpr int64_t kScheduleDelayMs = 86400000;

    // Options go through the model (none: nothing is sent) with the
    // requester.
    CSessionDurationManager(cdm::CClientDataModel* model, const void* requester);
    ~CSessionDurationManager();
    CSessionDurationManager(const CSessionDurationManager&) = delete;
    CSessionDurationManager& operator=(const CSessionDurationManager&) = delete;

    void setClock(Clock clock);

    // 0 or less: no limit (-1); 1 to 299 become 300.
    void setMaxSessionSeconds(int32_t seconds);
    void setMaxSessionSecondsChangeTime(const hol::base::CStringUtf8& time)
    {
        m_maxSessionSecondsChangeTime = time;
    }
    void setScheduledMaxSessionSeconds(int32_t seconds) { m_scheduledMaxSessionSeconds = seconds; }
    void setScheduledChangeTime(const hol::base::CStringUtf8& time) { m_scheduledChangeTime = time; }
    void setSessionSeconds(uint32_t seconds) { m_sessionSeconds = seconds; }
    void setSessionStartingTime(const hol::base::CStringUtf8& time) { m_sessionStartingTime = time; }

    int32_t maxSessionSeconds() const { return m_maxSessionSeconds; }
    const hol::base::CStringUtf8& maxSessionSecondsChangeTime() const
    {
        return m_maxSessionSecondsChangeTime;
    }
    int32_t scheduledMaxSessionSeconds() const { return m_scheduledMaxSessionSeconds; }
    const hol::base::CStringUtf8& scheduledChangeTime() const { return m_scheduledChangeTime; }
    uint32_t sessionSeconds() const { return m_sessionSeconds; }
    const hol::base::CStringUtf8& sessionStartingTime() const { return m_sessionStartingTime; }

    // Whole seconds since the limit was set; the largest value when it never
    // was (and 0 for a change time ahead of the clock).
    uint32_t secondsSinceLimitChange() const;
    bool hasScheduledChange() const;
    bool isLimitReached() const;

    // Schedules the looser limit one day from now and stores it on the server.
    void scheduleMaxSessionSeconds(int32_t seconds);
    // Makes a scheduled limit the limit now (its options removed on the
    // server), else marks the limit as set now; stores the limit.
    void applyLimit();
    // Stores the day's count (a new UTC day starts it again at 0).
    void saveSession();

    // Counting: a 15 s tick from start to stop; start runs the first tick
    // at once and does nothing while counting.
    void start();
    void stop();
    // Logged out: no limit, nothing scheduled, no session; stops counting.
    void reset();
    bool isCounting() const { return m_timer != nullptr; }

    void onTimerFired(scl::CTimer* timer) override;
    // The step the timer runs: the count from the clock, the save every ten
    // minutes (or at the limit) and a scheduled limit whose time has come.
    void tick();

private:
    hol::base::CStringUtf8 now() const;
    void storeOptions(std::initializer_list<std::pair<const char*, hol::base::CStringUtf8>> options);

    cdm::CClientDataModel* m_model;
    const void* m_requester;
    Clock m_clock;

    int32_t m_maxSessionSeconds = -1;
    int32_t m_scheduledMaxSessionSeconds = -1;
    hol::base::CStringUtf8 m_scheduledChangeTime;
    uint32_t m_sessionSeconds = 0;
    hol::base::CStringUtf8 m_sessionStartingTime;
    hol::base::CStringUtf8 m_maxSessionSecondsChangeTime;
    std::unique_ptr<scl::CTimer> m_timer;
    // The day's count when the current count started.
    uint32_t m_countBaseSeconds = 0;
    hol::base::CStringUtf8 m_countStartTime;
    hol::base::CStringUtf8 m_lastSaveTime;
};

} // namespace Zavez::cc
