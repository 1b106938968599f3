#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// An achievement command passed between servers; the client only carries it.
class CInterserverAchievement : public wire::CFieldRecord<CInterserverAchievement>
{
public:
    int command = 0;
    unsigned int playerId = 0;
    int type = 0;
    long long value = 0;
    hol::base::CStringUtf8 stamp;
    unsigned int tableId = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.command, wire::i32);
        sink(self.playerId, wire::u32);
        sink(self.type, wire::i32);
        sink(self.value, wire::c64);
        sink(self.stamp, wire::text);
        sink(self.tableId, wire::u32);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
