#include "wire/GrantTicketInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CGrantTicketInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CGrantTicketInfo( id=", id)
        .text(", name=", name)
        .num(", status=", status)
        .text(", expirationDate=", expirationDate)
        .num(", amount=", amount)
        .num(", moneyType=", moneyType)
        .digit(", isConvertible=", isConvertible)(" )");
    return t.take();
}

} // namespace Zavez
