#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// A player at a table who is a candidate for a jackpot.
class CJackpotCandidateInfo : public wire::CFieldRecord<CJackpotCandidateInfo>
{
public:
    unsigned int playerId = 0;
    unsigned int tableId = 0;

    CJackpotCandidateInfo() = default;
    CJackpotCandidateInfo(unsigned int player, unsigned int table) : playerId(player), tableId(table) {}

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.playerId, wire::u32);
        sink(self.tableId, wire::u32);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
