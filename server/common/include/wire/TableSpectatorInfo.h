#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// One spectator watching a table.
class CTableSpectatorInfo : public wire::CFieldRecord<CTableSpectatorInfo>
{
public:
    unsigned int tableId = 0;
    unsigned int playerId = 0;
    unsigned int avatarId = 0;
    hol::base::CStringUtf8 nickName;
    hol::base::CStringUtf8 displayName;
    hol::base::CStringUtf8 lastVisitStamp;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.tableId, wire::u32);
        sink(self.playerId, wire::u32);
        sink(self.avatarId, wire::u32);
        sink(self.nickName, wire::text);
        sink(self.displayName, wire::text);
        sink(self.lastVisitStamp, wire::text);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
