#include "wire/SpinTournamentBankInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CSpinTournamentBankInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CSpinTournamentBankInfo( id=", id)
        .num(", moneyType=", moneyType)
        .text(", prizeTable=", prizeTable)
        .num(", pool=", pool)
        .num(", poolUpperLimit=", poolUpperLimit)
        .num(", autoTopUp=", autoTopUp)(")");
    return t.take();
}

} // namespace Zavez
