#pragma once

#include <vector>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// One player's line in a club owner's tournament history.
class CClubOwnerHistoryPlayerInfoForTournament
    : public wire::CFieldRecord<CClubOwnerHistoryPlayerInfoForTournament>
{
public:
    unsigned int playerId = 0;
    hol::base::CStringUtf8 playerNick;
    unsigned int avatarId = 0;
    hol::base::CStringUtf8 displayName;
    hol::base::CStringUtf8 finishedStamp; // when the player finished
    unsigned long long place = 0;         // finishing place
    unsigned long long sumHands = 0;
    Funds finishStack = 0;
    Funds buyIn = 0;
    Funds commission = 0;
    Funds entryFee = 0;
    Funds bountyKnockoutValue = 0;
    unsigned long long numberAddon = 0;
    Funds sumAddon = 0;
    Funds sumAddonFee = 0;
    unsigned long long numberRebuy = 0;
    Funds sumRebuy = 0;
    Funds sumRebuyFee = 0;
    Funds mainPrizeAmount = 0;
    Funds secondPrizeAmount = 0;
    Funds bountyPrizeAmount = 0;
    Funds bountyKnockoutWinnerReward = 0;
    Funds ticketPrice = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.playerId, wire::u32);
        sink(self.playerNick, wire::text);
        sink(self.avatarId, wire::u32);
        sink(self.displayName, wire::text);
        sink(self.finishedStamp, wire::text);
        sink(self.place, wire::u32);
        sink(self.sumHands, wire::u32);
        sink(self.finishStack, wire::c64);
        sink(self.buyIn, wire::c64);
        sink(self.commission, wire::c64);
        sink(self.entryFee, wire::c64);
        sink(self.bountyKnockoutValue, wire::c64);
        sink(self.numberAddon, wire::u32);
        sink(self.sumAddon, wire::c64);
        sink(self.sumAddonFee, wire::c64);
        sink(self.numberRebuy, wire::u32);
        sink(self.sumRebuy, wire::c64);
        sink(self.sumRebuyFee, wire::c64);
        sink(self.mainPrizeAmount, wire::c64);
        sink(self.secondPrizeAmount, wire::c64);
        sink(self.bountyPrizeAmount, wire::c64);
        sink(self.bountyKnockoutWinnerReward, wire::c64);
        sink(self.ticketPrice, wire::c64);
    }

    // The version changes nothing.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

// One club tournament as the club's owner sees it: its totals and one line
// per player.
class CClubOwnerHistoryInfoForTournament : public wire::CFieldRecord<CClubOwnerHistoryInfoForTournament>
{
public:
    unsigned int tournamentId = 0;
    hol::base::CStringUtf8 tournamentName;
    unsigned int clubId = 0;
    hol::base::CStringUtf8 clubName;
    int gameType = 0;
    int potType = 'F';
    int moneyType = '_'; // of every amount of the record
    hol::base::CStringUtf8 startedStamp;
    hol::base::CStringUtf8 endedStamp;
    int tourType = -1; // one byte on the wire
    Funds initialFunds = 0;
    Funds sumBuyIn = 0;
    Funds sumCommission = 0;
    Funds sumEntryFee = 0;
    Funds sumBountyKnockoutValue = 0;
    unsigned long long sumNumberAddon = 0;
    Funds sumAddon = 0;
    Funds sumAddonFee = 0;
    unsigned long long sumNumberRebuy = 0;
    Funds sumRebuy = 0;
    Funds sumRebuyFee = 0;
    Funds sumMainPrizeAmount = 0;
    Funds sumSecondPrizeAmount = 0;
    Funds sumBountyPrizeAmount = 0;
    Funds sumBountyKnockoutWinnerReward = 0;
    Funds sumTicketPrice = 0;
    std::vector<CClubOwnerHistoryPlayerInfoForTournament> playersInfo;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.tournamentId, wire::u32);
        sink(self.tournamentName, wire::text);
        sink(self.clubId, wire::u32);
        sink(self.clubName, wire::text);
        sink(self.gameType, wire::letter);
        sink(self.potType, wire::letter);
        sink(self.moneyType, wire::letter);
        sink(self.startedStamp, wire::text);
        sink(self.endedStamp, wire::text);
        sink(self.tourType, wire::i8);
        sink(self.initialFunds, wire::c64);
        sink(self.sumBuyIn, wire::c64);
        sink(self.sumCommission, wire::c64);
        sink(self.sumEntryFee, wire::c64);
        sink(self.sumBountyKnockoutValue, wire::c64);
        sink(self.sumNumberAddon, wire::u32);
        sink(self.sumAddon, wire::c64);
        sink(self.sumAddonFee, wire::c64);
        sink(self.sumNumberRebuy, wire::u32);
        sink(self.sumRebuy, wire::c64);
        sink(self.sumRebuyFee, wire::c64);
        sink(self.sumMainPrizeAmount, wire::c64);
        sink(self.sumSecondPrizeAmount, wire::c64);
        sink(self.sumBountyPrizeAmount, wire::c64);
        sink(self.sumBountyKnockoutWinnerReward, wire::c64);
        sink(self.sumTicketPrice, wire::c64);
        sink(self.playersInfo, wire::recordList);
    }

    // The player lines take the same version.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
