#pragma once

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Zavez::cdm
{

// Seconds since the epoch, as the handlers stamp what they receive.
int64_t epochSecondsNow();

// The blind level of a tournament as "TournamentState" gives it; the big
// blinds are twice the small ones. All zero: no level known.
struct CTournamentLevelState
{
    int32_t level = 0;
    int64_t currentBlind = 0;
    int64_t currentBigBlind = 0;
    int64_t currentAnte = 0;
    int64_t nextBlind = 0;
    int64_t nextBigBlind = 0;
    int64_t nextAnte = 0;
    int32_t levelTime = 0;
    int32_t breakTime = 0;
    int32_t resumeTime = 0;
    int32_t playTime = 0;
    // Seconds since the epoch when the message arrived.
    int64_t received = 0;

    bool isZero() const;
    bool operator==(const CTournamentLevelState& other) const;
};

// One buy-in of the spin tournaments on offer.
struct CSpinBuyInOption
{
    int64_t buyIn = 0;
    int64_t entryFee = 0;
    hol::base::CStringUtf8 prizeTableName;
};

// The logged-in player's status in one entry of a tournament, as the last
// "PlayerInTournamentStatusNotification" gave it. The periods count down
// from `received`; each time query reads the clock, or takes `now`.
struct CPlayerInTournamentStatus
{
    bool isRebuyPeriodActive = false;
    bool isAddonPeriodActive = false;
    bool isReEntryPeriodActive = false;
    bool rebuyAllowedPersonal = false;
    bool addonAllowedPersonal = false;
    bool reEntryAllowedPersonal = false;
    uint32_t numberOfRebuyAllowed = 1;
    int32_t secondsToRebuyPeriodEnd = 0;
    int32_t secondsToAddonPeriodEnd = 0;
    int32_t secondsToReEntryPeriodEnd = 0;
    int32_t secondsToLateRegistrationPeriodEnd = 0;
    // Seconds since the epoch; 0 never received.
    int64_t received = 0;
    bool sharedPrizeAvaliable = false;
    int64_t sharedPrizeAmount = 0;
    uint32_t finalTournamentTableId = 0;
    bool awaitingPlayerRebuyAddonDecision = false;

    // Seconds since `received`, cut to 32 bits; 0 when never received.
    int32_t secondsSinceReceived(int64_t now = epochSecondsNow()) const;
    // The period's seconds minus the elapsed ones, never below 0.
    int32_t rebuySecondsLeft(int64_t now = epochSecondsNow()) const;
    int32_t addonSecondsLeft(int64_t now = epochSecondsNow()) const;
    int32_t reEntrySecondsLeft(int64_t now = epochSecondsNow()) const;
    int32_t lateRegistrationSecondsLeft(int64_t now = epochSecondsNow()) const;
    bool isLateRegistrationOpen(int64_t now = epochSecondsNow()) const;
};

// The players of one table who have to decide on a rebuy or an add-on.
struct CPlayersAwaitingRebuy
{
    uint32_t tableId = 0;
    // Seconds left when the record was first stored.
    uint32_t secondsLeft = 0;
    // Player index to the entry indexes awaiting the decision.
    std::map<uint32_t, std::vector<uint32_t>> players;
    // A date-time text stamped by the cache; empty before.
    hol::base::CStringUtf8 received;

    // -1 before the record was stored; afterwards `secondsLeft` minus the
    // seconds since, going negative once the time is up.
    int32_t currentSecondsLeft() const;
};

} // namespace Zavez::cdm
