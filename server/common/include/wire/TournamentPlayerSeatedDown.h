#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// A tournament entry that sat down at, or stood up from, a table. Always
// 9 bytes on the wire.
class CTournamentPlayerSeatedDown : public ISerializable
{
public:
    unsigned int tableId = 0;
    unsigned int playerId = 0;
    unsigned long long playerEntryIdx = 0;

    CTournamentPlayerSeatedDown() = default;
    CTournamentPlayerSeatedDown(unsigned int table, unsigned int player, unsigned long long entryIndex)
        : tableId(table), playerId(player), playerEntryIdx(entryIndex)
    {
    }

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.tableId, wire::u32);
        sink(self.playerId, wire::u32);
        sink(self.playerEntryIdx, wire::u8);
    }

    void write(COutStream& stream) const override;
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
