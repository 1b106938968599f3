#pragma once

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// One stay of the player at a club cash table, as the player sees it: what
// the player brought to the table and took from it, the commission and the
// rake.
class CClubPlayerHistoryInfoForTable : public wire::CFieldRecord<CClubPlayerHistoryInfoForTable>
{
public:
    unsigned int tableId = 0;
    hol::base::CStringUtf8 tableName;
    unsigned int clubId = 0;
    hol::base::CStringUtf8 clubName;
    int gameType = 0;
    Funds lowBet = 0;  // the table's lower stake
    Funds highBet = 0; // the table's higher stake
    hol::base::CStringUtf8 startedStamp;
    hol::base::CStringUtf8 endedStamp;
    Funds toTable = 0; // brought to the table
    Funds commission = 0;
    Funds fromTable = 0; // taken from the table
    int potType = 'F';
    int moneyType = '_';
    Funds sumRake = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.tableId, wire::u32);
        sink(self.tableName, wire::text);
        sink(self.clubId, wire::u32);
        sink(self.clubName, wire::text);
        sink(self.gameType, wire::letter);
        sink(self.lowBet, wire::c64);
        sink(self.highBet, wire::c64);
        sink(self.startedStamp, wire::text);
        sink(self.endedStamp, wire::text);
        sink(self.toTable, wire::c64);
        sink(self.commission, wire::c64);
        sink(self.fromTable, wire::c64);
        sink(self.potType, wire::letter);
        sink(self.moneyType, wire::letter);
        sink(self.sumRake, wire::c64);
    }

    // The version changes nothing.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
