#include "wire/InsuranceHistoryInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CInsuranceHistoryInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t("CInsuranceHistoryInfo( ")
        .num("plId=", plId)
        .num(", plEntryIdx=", plEntryIdx)
        .num(", potIdx=", potIdx)
        .num(", pot=", pot)
        .num(", bet=", bet)
        .num(", fee=", fee)
        .num(", minFee=", minFee)
        .num(", subFee=", subFee)
        .num(", claim=", claim)
        .num(", outs=", outs)
        .num(", selOuts=", selOuts)
        .real(", odds=", odds)
        .digit(", forTurn=", forTurn())
        .digit(", retainFavor=", retainFavor());
    return t.take();
}

} // namespace Zavez
