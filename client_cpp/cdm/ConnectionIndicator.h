#pragma once

#include "hol/base/system/Mutex.h"

#include <cstdint>
#include <deque>

namespace Zavez
{
class CMessage;
}

namespace Zavez::cdm
{

// How quickly the servers answer, as a quality from 0 (best) to 4 (worst or
// no connection). Every connection reports the messages it writes and reads;
// the answer delay of the tracked requests of the last 300 seconds decides.
class CConnectionIndicator
{
public:
    struct Sample
    {
        int64_t sendTime; // model clock, microseconds
        double delay;     // seconds; -1.0 until answered
        uint32_t messageId;
    };

    static constexpr int64_t WINDOW_SECONDS = 300;
    // The average when no sample counts.
    static constexpr uint32_t NO_SAMPLE_DELAY_MS = 1000000;

    CConnectionIndicator() = default;
    CConnectionIndicator(const CConnectionIndicator&) = delete;
    CConnectionIndicator& operator=(const CConnectionIndicator&) = delete;

    void onMessageSent(const CMessage& message);
    void onMessageReceived(const CMessage& message);
    void onConnectionClosed();
    // Mean delay of the samples in the window, an unanswered one counting
    // with the time it has waited so far.
    uint32_t getAverageDelayMs();
    int getConnectionQuality();

    // True for the request types whose answers are timed.
    static bool isTracked(int32_t typeId);

private:
    hol::base::system::CMutex m_mutex;
    std::deque<Sample> m_samples;
    bool m_disconnected = true;
};

} // namespace Zavez::cdm
