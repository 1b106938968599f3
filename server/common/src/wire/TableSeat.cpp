#include "wire/TableSeat.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CTableSeat::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CTableSeat( tableId=", tableId)
        .key(", tableMT=", wire::EValueText::MoneyType, tableMT)
        .num(", buyInAmount=", buyInAmount)
        .num(", buyInBBMult=", buyInBBMult)
        .num(", seatIdx=", seatIdx)
        .num(", serverId=", serverId)(" )");
    return t.take();
}

} // namespace Zavez
