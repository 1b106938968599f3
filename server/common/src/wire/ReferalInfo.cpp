#include "wire/ReferalInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CReferalInfo::fieldText() const
{
    // iplr prints last, unlike the wire order.
    wire::CRecordText t;
    t.num("rrplr=", rrplr)
        .num(", rlplr=", rlplr)
        .text(", rrplrn=", rrplrn)
        .text(", rlplnr=", rlplnr)
        .num(", iplr=", iplr);
    return t.take();
}

hol::base::CStringUtf8 CReferalInfo::toString(uint32_t) const
{
    return wire::framedText("CReferalInfo( ", fieldText(), " )");
}

} // namespace Zavez
