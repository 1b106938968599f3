#include "wire/TransHistoryRec.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CTransHistoryRec::toString(uint32_t) const
{
    wire::CRecordText t;
    t("CTransHistoryRec( ").num("transactionId=", transactionId).text(", stamp=", stamp);
    // A code beyond one byte prints as its number, otherwise as the letter
    // of its low byte.
    if (type > 255)
        t.num(", type=", type);
    else
        t.letter(", type=", static_cast<unsigned char>(type));
    t.num(", subType=", subType)
        .funds(", amount=", amount, '_')
        .text(", notes=", notes)
        .num(", moneyType=", moneyType)
        .funds(", bb=", bb, '_')
        .funds(", ba=", ba, '_')(")");
    return t.take();
}

} // namespace Zavez
