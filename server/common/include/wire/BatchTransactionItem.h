#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// One money transaction of a batch; the response fills in the result.
class CBatchTransactionItem : public wire::CFieldRecord<CBatchTransactionItem>
{
public:
    unsigned int playerId = 0;
    int moneyType = 'P';
    Funds amount = 0;
    int subtype = 0;
    hol::base::CStringUtf8 notes;
    bool isReverse = false;
    bool isResultSuccess = false;
    hol::base::CStringUtf8 resultText;
    unsigned int resultTransactionId = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.playerId, wire::u32);
        sink(self.moneyType, wire::letter);
        sink(self.amount, wire::c64);
        sink(self.subtype, wire::i32);
        sink(self.notes, wire::text);
        sink(self.isReverse, wire::boolean);
        sink(self.isResultSuccess, wire::boolean);
        sink(self.resultText, wire::text);
        sink(self.resultTransactionId, wire::u32);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
