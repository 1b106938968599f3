#include "wire/ParticipationInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CParticipationInfo::toString(uint32_t) const
{
    // The guarded fees print whatever the version.
    wire::CRecordText t;
    t.num("CParticipationInfo( plId=", plId)
        .num(", plEntryIdx=", plEntryIdx)
        .num(", bet=", bet)
        .num(", pot=", pot)
        .trueFalse(", isOut=", isOut)
        .num(", outRnd=", outRnd)
        .real(", rake=", static_cast<double>(rake) / 1000.0)
        .real(", ratePoints=", static_cast<double>(ratePoints) / 1000.0)
        .num(", lastCashAmount=", lastCashAmount)
        .digit(", lastCashValid=", lastCashValid)
        .num(", firstCashAmount=", firstCashAmount)
        .trueFalse(", isWin=", isWin)
        .trueFalse(", cardsShown=", cardsShown)
        .trueFalse(", isAway=", isAway)
        .trueFalse(", isSB=", isSB)
        .trueFalse(", isBB=", isBB)
        .num(", scorePoints=", scorePoints)
        .num(", wonPoints=", wonPoints)
        .num(", totalPoints=", totalPoints)
        .num(", loginSessionId=", loginSessionId)
        .num(", extras=", extras)
        .num(", jackpotFeeFromWinningAmount=", jackpotFeeFromWinningAmount)
        .num(", governmentFee=", governmentFee)
        .text(", ", cardsSetAsStringNoNLS(cards))(" )");
    return t.take();
}

} // namespace Zavez
