#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// One money transaction of the player's account.
class CTransHistoryRec : public wire::CFieldRecord<CTransHistoryRec>
{
public:
    uint32_t transactionId = 0;
    hol::base::CStringUtf8 stamp;
    int32_t type = '_'; // a letter code in a full 32-bit member
    uint32_t subType = 0;
    long long amount = 0;
    hol::base::CStringUtf8 notes;
    int moneyType = '_';
    long long bb = 0; // balance before
    long long ba = 0; // balance after

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.transactionId, wire::u32);
        sink(self.stamp, wire::text);
        sink(self.type, wire::i32);
        sink(self.subType, wire::u32);
        sink(self.amount, wire::c64);
        sink(self.notes, wire::text);
        sink(self.moneyType, wire::letter);
        sink(self.bb, wire::c64);
        sink(self.ba, wire::c64);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
