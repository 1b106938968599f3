#pragma once

#include <cstdint>

#include "serializer/Serializable.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// A seat offered at a table with the buy-in that goes with it.
class CTableSeat : public ISerializable
{
public:
    unsigned int tableId = 0;
    // Money type letter of the table.
    int tableMT = '_';
    // Minor units of tableMT.
    long long buyInAmount = 0;
    unsigned int buyInBBMult = 0;
    // 255: none.
    unsigned long long seatIdx = 255;
    unsigned int serverId = 0;

    CTableSeat() = default;
    CTableSeat(unsigned int serverId_, unsigned int tableId_, int tableMT_, long long buyInAmount_,
               unsigned int buyInBBMult_, unsigned long long seatIdx_)
        : tableId(tableId_), tableMT(tableMT_), buyInAmount(buyInAmount_), buyInBBMult(buyInBBMult_),
          seatIdx(seatIdx_), serverId(serverId_)
    {
    }

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.tableId, wire::u32);
        sink(self.tableMT, wire::letter);
        sink(self.buyInAmount, wire::c64);
        sink(self.buyInBBMult, wire::u32);
        sink(self.seatIdx, wire::u32);
        sink(self.serverId, wire::u32);
    }

    void write(COutStream& stream) const override { wire::writeFields(*this, stream); }
    void read(CInStream& stream) override { wire::readFields(*this, stream); }
    uint64_t size(uint32_t protocolVersion) const override
    {
        return wire::fieldsSize(*this, protocolVersion);
    }
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
