#pragma once

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// One club tournament of the player, as the player sees it: place, buy-in,
// fees, prizes, rebuys and add-ons.
class CClubPlayerHistoryInfoForTournament : public wire::CFieldRecord<CClubPlayerHistoryInfoForTournament>
{
public:
    unsigned int tournamentId = 0;
    hol::base::CStringUtf8 tournamentName;
    unsigned int clubId = 0;
    hol::base::CStringUtf8 clubName;
    int gameType = 0;
    int potType = 'F';
    hol::base::CStringUtf8 startedStamp;
    hol::base::CStringUtf8 endedStamp;
    Funds buyin = 0;
    int moneyType = '_';
    int place = -1;          // the player's finishing place
    int tournamentType = -1; // one byte on the wire
    Funds entryFee = 0;
    Funds sumRebuyFee = 0;
    Funds sumAddonFee = 0;
    Funds commission = 0;
    Funds mainPrizeAmount = 0;
    Funds secondPrizeAmount = 0;
    Funds bountyPrizeAmount = 0;
    Funds bountyKnockoutWinnerReward = 0;
    Funds ticketPrice = 0;
    Funds sumAddon = 0;
    Funds sumRebuy = 0;
    Funds bountyKnockoutValue = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.tournamentId, wire::u32);
        sink(self.tournamentName, wire::text);
        sink(self.clubId, wire::u32);
        sink(self.clubName, wire::text);
        sink(self.gameType, wire::letter);
        sink(self.potType, wire::letter);
        sink(self.startedStamp, wire::text);
        sink(self.endedStamp, wire::text);
        sink(self.buyin, wire::c64);
        sink(self.moneyType, wire::letter);
        sink(self.place, wire::i32);
        sink(self.tournamentType, wire::i8);
        sink(self.entryFee, wire::c64);
        sink(self.sumRebuyFee, wire::c64);
        sink(self.sumAddonFee, wire::c64);
        sink(self.commission, wire::c64);
        sink(self.mainPrizeAmount, wire::c64);
        sink(self.secondPrizeAmount, wire::c64);
        sink(self.bountyPrizeAmount, wire::c64);
        sink(self.bountyKnockoutWinnerReward, wire::c64);
        sink(self.ticketPrice, wire::c64);
        sink(self.sumAddon, wire::c64);
        sink(self.sumRebuy, wire::c64);
        sink(self.bountyKnockoutValue, wire::c64);
    }

    // The version changes nothing.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
