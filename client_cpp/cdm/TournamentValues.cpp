#include "cdm/TournamentValues.h"

#include "datetime/DateTime.h"

#include <ctime>

namespace Zavez::cdm
{

int64_t epochSecondsNow()
{
    return static_cast<int64_t>(std::time(nullptr));
}

bool CTournamentLevelState::isZero() const
{
    return *this == CTournamentLevelState();
}

bool CTournamentLevelState::operator==(const CTournamentLevelState& other) const
{
    return level == other.level && currentBlind == other.currentBlind &&
           currentBigBlind == other.currentBigBlind && currentAnte == other.currentAnte &&
           nextBlind == other.nextBlind && nextBigBlind == other.nextBigBlind && nextAnte == other.nextAnte &&
           levelTime == other.levelTime && breakTime == other.breakTime && resumeTime == other.resumeTime &&
           playTime == other.playTime && received == other.received;
}

namespace
{
int32_t secondsLeft(int32_t period, int32_t elapsed)
{
    const int64_t left = static_cast<int64_t>(period) - elapsed;
    return left < 0 ? 0 : static_cast<int32_t>(left);
}
} // namespace

int32_t CPlayerInTournamentStatus::secondsSinceReceived(int64_t now) const
{
    if (received <= 0)
        return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(now - received)));
}

int32_t CPlayerInTournamentStatus::rebuySecondsLeft(int64_t now) const
{
    return secondsLeft(secondsToRebuyPeriodEnd, secondsSinceReceived(now));
}

int32_t CPlayerInTournamentStatus::addonSecondsLeft(int64_t now) const
{
    return secondsLeft(secondsToAddonPeriodEnd, secondsSinceReceived(now));
}

int32_t CPlayerInTournamentStatus::reEntrySecondsLeft(int64_t now) const
{
    return secondsLeft(secondsToReEntryPeriodEnd, secondsSinceReceived(now));
}

int32_t CPlayerInTournamentStatus::lateRegistrationSecondsLeft(int64_t now) const
{
    return secondsLeft(secondsToLateRegistrationPeriodEnd, secondsSinceReceived(now));
}

bool CPlayerInTournamentStatus::isLateRegistrationOpen(int64_t now) const
{
    return secondsSinceReceived(now) < secondsToLateRegistrationPeriodEnd;
}

int32_t CPlayersAwaitingRebuy::currentSecondsLeft() const
{
    if (received.isEmpty())
        return -1;
    return static_cast<int32_t>(static_cast<int64_t>(secondsLeft) - timeDiff(utcNowAsString(), received));
}

} // namespace Zavez::cdm
