#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// One knockout in a bounty tournament: who eliminated whom at which table,
// and the bounty the winner took.
class CBountyKnockoutInfo : public wire::CFieldRecord<CBountyKnockoutInfo>
{
public:
    unsigned int id = 0; // compared, not printed
    unsigned int tournamentId = 0;
    unsigned int tableId = 0;
    unsigned int winnerPlayerId = 0;
    unsigned long long winnerPlayerEntryIdx = 0; // one byte on the wire
    unsigned int looserPlayerId = 0;
    unsigned long long looserPlayerEntryIdx = 0; // one byte on the wire
    int prizeKind = 'k';
    Funds prizeFunds = 0;
    int moneyType = 'P';

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.tournamentId, wire::u32);
        sink(self.tableId, wire::u32);
        sink(self.winnerPlayerId, wire::u32);
        sink(self.winnerPlayerEntryIdx, wire::u8);
        sink(self.looserPlayerId, wire::u32);
        sink(self.looserPlayerEntryIdx, wire::u8);
        sink(self.prizeKind, wire::letter);
        sink(self.prizeFunds, wire::c64);
        sink(self.moneyType, wire::letter);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
    bool operator==(const CBountyKnockoutInfo& other) const;
    bool operator!=(const CBountyKnockoutInfo& other) const { return !(*this == other); }
};

} // namespace Zavez
