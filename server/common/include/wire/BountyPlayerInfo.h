#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// One player taking part in a tournament's bounties.
class CBountyPlayerInfo : public wire::CFieldRecord<CBountyPlayerInfo>
{
public:
    unsigned int id = 0; // compared, not printed
    unsigned int playerId = 0;
    unsigned int tournamentId = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.playerId, wire::u32);
        sink(self.tournamentId, wire::u32);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
    bool operator==(const CBountyPlayerInfo& other) const
    {
        return id == other.id && playerId == other.playerId && tournamentId == other.tournamentId;
    }
    bool operator!=(const CBountyPlayerInfo& other) const { return !(*this == other); }
};

} // namespace Zavez
