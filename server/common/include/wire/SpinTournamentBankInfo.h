#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// One prize bank of spin tournaments: its pool, upper limit and automatic
// top-up.
class CSpinTournamentBankInfo : public wire::CFieldRecord<CSpinTournamentBankInfo>
{
public:
    unsigned int id = 0;
    int moneyType = '_';
    hol::base::CStringUtf8 prizeTable = hol::base::CStringUtf8("Default");
    Funds pool = 0;
    Funds poolUpperLimit = 0;
    Funds autoTopUp = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.moneyType, wire::letter);
        sink(self.prizeTable, wire::text);
        sink(self.pool, wire::c64);
        sink(self.poolUpperLimit, wire::c64);
        sink(self.autoTopUp, wire::c64);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
