#include "wire/FinancialLimitsInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CFinancialLimitsInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t.key("finLimInfo( mt=", wire::EValueText::MoneyType, mt)
        .funds(", lcsh=", lcsh, mt)
        .funds(", lsng=", lsng, mt)
        .funds(", lmtt=", lmtt, mt)
        .funds(", lp2p=", lp2p, mt)
        .funds(", lwd=", lwd, mt)
        .funds(", la=", la, mt)
        .funds(", tranml=", tranml, mt)
        .funds(", tournml=", tournml, mt)(" )");
    return t.take();
}

} // namespace Zavez
