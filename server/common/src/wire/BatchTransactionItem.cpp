#include "wire/BatchTransactionItem.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CBatchTransactionItem::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CBatchTransactionItem( playerId=", playerId)
        .num(", moneyType=", moneyType)
        .num(", amount=", amount)
        .num(", subtype=", subtype)
        .text(", notes=", notes)
        .digit(", isReverse=", isReverse)
        .digit(", isResultSuccess=", isResultSuccess)
        .text(", resultText=", resultText)
        .num(", resultTransactionId=", resultTransactionId)(")");
    return t.take();
}

} // namespace Zavez
