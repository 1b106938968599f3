#include "wire/BountyKnockoutInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CBountyKnockoutInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CBountyKnockoutInfo( tournamentId=", tournamentId)
        .num(", tableId=", tableId)
        .num(", winnerPlayerId=", winnerPlayerId)
        .num(", winnerPlayerEntryIdx=", winnerPlayerEntryIdx)
        .num(", looserPlayerId=", looserPlayerId)
        .num(", looserPlayerEntryIdx=", looserPlayerEntryIdx)
        .letter(", prizeKind=", prizeKind)
        .num(", prizeFunds=", prizeFunds)
        .letter(", moneyType=", moneyType)(" )");
    return t.take();
}

bool CBountyKnockoutInfo::operator==(const CBountyKnockoutInfo& o) const
{
    return id == o.id && tournamentId == o.tournamentId && tableId == o.tableId &&
           winnerPlayerId == o.winnerPlayerId && winnerPlayerEntryIdx == o.winnerPlayerEntryIdx &&
           looserPlayerId == o.looserPlayerId && looserPlayerEntryIdx == o.looserPlayerEntryIdx &&
           prizeKind == o.prizeKind && prizeFunds == o.prizeFunds && moneyType == o.moneyType;
}

} // namespace Zavez
