#pragma once

#include <vector>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// One player's line in a club owner's table history.
class CClubOwnerHistoryPlayerInfoForTable : public wire::CFieldRecord<CClubOwnerHistoryPlayerInfoForTable>
{
public:
    // From this protocol version the voluntarily-played hand count travels.
    static constexpr uint32_t kVpipVersion = 219;

    unsigned int playerId = 0;
    hol::base::CStringUtf8 playerNick;
    Funds toTable = 0; // brought to the table
    Funds commission = 0;
    Funds fromTable = 0; // taken from the table
    hol::base::CStringUtf8 startedStamp;
    hol::base::CStringUtf8 endedStamp;
    unsigned int avatarId = 0;
    hol::base::CStringUtf8 displayName;
    Funds sumRake = 0;
    unsigned long long sumHands = 0;
    Funds sumIns = 0; // insurance total
    Funds sumOnTable = 0;
    Funds sumBuyIn = 0;
    unsigned long long sumIsVpip = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.playerId, wire::u32);
        sink(self.playerNick, wire::text);
        sink(self.toTable, wire::c64);
        sink(self.commission, wire::c64);
        sink(self.fromTable, wire::c64);
        sink(self.startedStamp, wire::text);
        sink(self.endedStamp, wire::text);
        sink(self.avatarId, wire::u32);
        sink(self.displayName, wire::text);
        sink(self.sumRake, wire::c64);
        sink(self.sumHands, wire::u32);
        sink(self.sumIns, wire::c64);
        sink(self.sumOnTable, wire::c64);
        sink(self.sumBuyIn, wire::c64);
        sink(self.sumIsVpip, wire::u32, wire::from(kVpipVersion), 0);
    }

    // Shows the members on the wire at that version.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

// One club cash table as the club's owner sees it: stakes, totals brought
// in and taken out, commission, rake, insurance and buy-ins, its time span
// and play-time limit, and one line per player.
class CClubOwnerHistoryInfoForTable : public wire::CFieldRecord<CClubOwnerHistoryInfoForTable>
{
public:
    // From this protocol version the total on the table travels.
    static constexpr uint32_t kOnTableVersion = 201;

    unsigned int tableId = 0;
    hol::base::CStringUtf8 tableName;
    unsigned int clubId = 0;
    hol::base::CStringUtf8 clubName;
    int gameType = 0;
    Funds lowBet = 0;
    Funds highBet = 0;
    Funds sumToTable = 0; // the game-results list shows it as the buy-in
    Funds sumFromTable = 0;
    Funds sumCommission = 0;
    hol::base::CStringUtf8 resumeStamp;
    unsigned long long playTimeLimit = 0;
    int potType = 'F';
    int moneyType = '_'; // of every amount of the record
    // "0000-00-00 00:00:00": the table has not ended.
    hol::base::CStringUtf8 endedStamp;
    Funds sumRake = 0;
    Funds sumInsurance = 0;
    Funds sumBuyIn = 0;
    Funds sumOnTable = 0;
    std::vector<CClubOwnerHistoryPlayerInfoForTable> playersInfo;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.tableId, wire::u32);
        sink(self.tableName, wire::text);
        sink(self.clubId, wire::u32);
        sink(self.clubName, wire::text);
        sink(self.gameType, wire::letter);
        sink(self.lowBet, wire::c64);
        sink(self.highBet, wire::c64);
        sink(self.sumToTable, wire::c64);
        sink(self.sumFromTable, wire::c64);
        sink(self.sumCommission, wire::c64);
        sink(self.resumeStamp, wire::text);
        sink(self.playTimeLimit, wire::u32);
        sink(self.potType, wire::letter);
        sink(self.moneyType, wire::letter);
        sink(self.endedStamp, wire::text);
        sink(self.sumRake, wire::c64);
        sink(self.sumInsurance, wire::c64);
        sink(self.sumBuyIn, wire::c64);
        sink(self.sumOnTable, wire::c64, wire::from(kOnTableVersion), 0);
        sink(self.playersInfo, wire::recordList);
    }

    // Shows the members on the wire at that version, then the player lines.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
