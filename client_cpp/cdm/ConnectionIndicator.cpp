#include "cdm/ConnectionIndicator.h"

#include "catalogue/MessageTypeIds.h"
#include "cdm/ModelClock.h"
#include "datetime/Clock.h"
#include "hol/base/logging/Logger.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"

#include <cmath>
#include <set>

namespace Zavez::cdm
{

namespace
{
hol::base::logging::CLogger s_log("CDM.ConnectionIndicator");

const std::set<int32_t> s_tracked{msg::kClientPing,    msg::kClientVersion, msg::kGetLobbyState,
                                  msg::kGetGameServer, msg::kGetTablesList, msg::kGetTournamentsList,
                                  msg::kPlay,          msg::kPlayEx,        msg::kPlayerCommand,
                                  msg::kSitDown,       msg::kChat};

constexpr int64_t kWindowMicros = CConnectionIndicator::WINDOW_SECONDS * Zavez::ticksPerSecond();

double ageSeconds(const CConnectionIndicator::Sample& sample, int64_t now)
{
    return Zavez::elapsedSeconds(sample.sendTime, now);
}
} // namespace

bool CConnectionIndicator::isTracked(int32_t typeId)
{
    return s_tracked.count(typeId) != 0;
}

void CConnectionIndicator::onMessageSent(const CMessage& message)
{
    if (!isTracked(message.type().typeId()))
        return;
    hol::base::system::CMutexLocker lock(m_mutex);
    m_samples.push_back(Sample{modelClockMicros(), -1.0, message.messageId()});
}

void CConnectionIndicator::onMessageReceived(const CMessage& message)
{
    if (!message.type().hasField("srcMsgId"))
        return;
    const uint32_t answered = message.getHolder<CVHolder<unsigned int>>("srcMsgId").value();
    const int64_t now = modelClockMicros();
    hol::base::system::CMutexLocker lock(m_mutex);
    m_disconnected = false;
    for (auto it = m_samples.begin(); it != m_samples.end();)
    {
        if (now - it->sendTime >= kWindowMicros)
        {
            it = m_samples.erase(it);
            continue;
        }
        if (it->messageId == answered)
        {
            it->delay = ageSeconds(*it, now);
            break;
        }
        ++it;
    }
}

void CConnectionIndicator::onConnectionClosed()
{
    hol::base::system::CMutexLocker lock(m_mutex);
    m_disconnected = true;
}

uint32_t CConnectionIndicator::getAverageDelayMs()
{
    const int64_t now = modelClockMicros();
    hol::base::system::CMutexLocker lock(m_mutex);
    // Summed in whole microseconds, so that 0.2 s and 0.6 s average to
    // exactly 400 ms rather than to a rounding error below it.
    int64_t sumMicros = 0;
    int64_t count = 0;
    for (const Sample& sample : m_samples)
    {
        const int64_t age = now - sample.sendTime;
        if (age >= kWindowMicros)
            continue;
        sumMicros += sample.delay > 0.0 ? std::llround(sample.delay * Zavez::ticksPerSecond()) : age;
        ++count;
    }
    if (count == 0)
        return NO_SAMPLE_DELAY_MS;
    return static_cast<uint32_t>(sumMicros / (1000 * count));
}

int CConnectionIndicator::getConnectionQuality()
{
    {
        hol::base::system::CMutexLocker lock(m_mutex);
        if (m_disconnected)
            return 4;
    }
    const uint32_t delay = getAverageDelayMs();
    if (delay <= 150)
        return 0;
    if (delay <= 350)
        return 1;
    if (delay <= 1500)
        return 2;
    if (delay <= 2000)
        return 3;
    return 4;
}

} // namespace Zavez::cdm
