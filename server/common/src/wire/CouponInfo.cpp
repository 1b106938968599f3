#include "wire/CouponInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CCouponInfo::fieldText() const
{
    // Members are separated by a blank only.
    wire::CRecordText t;
    t.num("id=", id)
        .num(" value=", value)
        .letter(" type=", type)
        .text(" expDate=", expDate)
        .num(" plId=", plId)
        .digit(" used=", used);
    return t.take();
}

hol::base::CStringUtf8 CCouponInfo::toString(uint32_t) const
{
    return wire::framedText("CCouponInfo( ", fieldText(), " )");
}

} // namespace Zavez
