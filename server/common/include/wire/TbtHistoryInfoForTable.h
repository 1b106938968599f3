#pragma once

#include <vector>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// One player's entry in the history of a time-based table.
class CTbtHistoryPlayerInfoForTable : public wire::CFieldRecord<CTbtHistoryPlayerInfoForTable>
{
public:
    // From this protocol version the insurance sums travel.
    static constexpr uint32_t kInsuranceVersion = 202;

    unsigned int playerId = 0;
    unsigned long long playerEntryIdx = 0; // which entry of the player
    hol::base::CStringUtf8 playerNick;
    Funds toTable = 0;   // brought to the table
    Funds fromTable = 0; // taken from the table
    hol::base::CStringUtf8 startedStamp;
    hol::base::CStringUtf8 endedStamp;
    unsigned int avatarId = 0;
    hol::base::CStringUtf8 displayName;
    Funds sumRake = 0;
    unsigned long long sumHands = 0;
    char leaveMethod = '_'; // how the player left the table
    Funds leaveAmount = 0;
    Funds maxPot = 0;
    Funds sumOnTable = 0;
    Funds sumInsuranceFee = 0;
    Funds sumInsuranceClaimback = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        constexpr wire::CVersionGuard insurance = wire::from(kInsuranceVersion);
        sink(self.playerId, wire::u32);
        sink(self.playerEntryIdx, wire::u32);
        sink(self.playerNick, wire::text);
        sink(self.toTable, wire::c64);
        sink(self.fromTable, wire::c64);
        sink(self.startedStamp, wire::text);
        sink(self.endedStamp, wire::text);
        sink(self.avatarId, wire::u32);
        sink(self.displayName, wire::text);
        sink(self.sumRake, wire::c64);
        sink(self.sumHands, wire::u32);
        sink(self.leaveMethod, wire::letter);
        sink(self.leaveAmount, wire::c64);
        sink(self.maxPot, wire::c64);
        sink(self.sumOnTable, wire::c64);
        sink(self.sumInsuranceFee, wire::c64, insurance, 0);
        sink(self.sumInsuranceClaimback, wire::c64, insurance, 0);
    }

    // Shows the members on the wire at that version.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

// The money result of one time-based table (a table with a limited play
// time): stakes, totals, rake, largest pot, insurance, time span and
// play-time limit, and one line per player entry.
class CTbtHistoryInfoForTable : public wire::CFieldRecord<CTbtHistoryInfoForTable>
{
public:
    static constexpr uint32_t kInsuranceVersion = CTbtHistoryPlayerInfoForTable::kInsuranceVersion;

    unsigned int tableId = 0;
    hol::base::CStringUtf8 tableName;
    int gameType = 0;
    Funds lowBet = 0;
    Funds highBet = 0;
    Funds sumToTable = 0;
    Funds sumFromTable = 0;
    hol::base::CStringUtf8 resumeStamp;
    unsigned long long playTimeLimit = 0;
    int potType = 'F';
    int moneyType = '_'; // of every amount of the record
    hol::base::CStringUtf8 endedStamp;
    Funds sumRake = 0;
    Funds maxPot = 0;
    Funds sumInsuranceFee = 0;
    Funds sumInsuranceClaimback = 0;
    std::vector<CTbtHistoryPlayerInfoForTable> playersInfo;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        constexpr wire::CVersionGuard insurance = wire::from(kInsuranceVersion);
        sink(self.tableId, wire::u32);
        sink(self.tableName, wire::text);
        sink(self.gameType, wire::letter);
        sink(self.lowBet, wire::c64);
        sink(self.highBet, wire::c64);
        sink(self.sumToTable, wire::c64);
        sink(self.sumFromTable, wire::c64);
        sink(self.resumeStamp, wire::text);
        sink(self.playTimeLimit, wire::u32);
        sink(self.potType, wire::letter);
        sink(self.moneyType, wire::letter);
        sink(self.endedStamp, wire::text);
        sink(self.sumRake, wire::c64);
        sink(self.maxPot, wire::c64);
        sink(self.sumInsuranceFee, wire::c64, insurance, 0);
        sink(self.sumInsuranceClaimback, wire::c64, insurance, 0);
        sink(self.playersInfo, wire::recordList);
    }

    // Shows the members on the wire at that version, then the player lines.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
