#include "wire/GameDoneCallback.h"

#include "wire/ParticipationInfo.h"
#include "wire/RecordText.h"

namespace Zavez
{

void CGameDoneCallbackParticipation::fillFrom(const CParticipationInfo& participation)
{
    playerId = participation.plId;
    bet = participation.bet;
    pot = participation.pot;
    rake = participation.rake;
    isOut = participation.isOut;
    outRound = participation.outRnd;
    isWin = participation.isWin;
    isAway = participation.isAway;
    isSB = participation.isSB;
    isBB = participation.isBB;
    cards = participation.cards;
    shb = participation.firstCashAmount;
    she = participation.lastCashAmount;
}

hol::base::CStringUtf8 CGameDoneCallbackParticipation::toString(uint32_t) const
{
    // No name and no frame; the text order differs from the wire order.
    wire::CRecordText t;
    t.num("playerId=", playerId)
        .text(", externalId=", externalId)
        .text(", externalSystemCode=", externalSystemCode)
        .num(", bet=", bet)
        .num(", pot=", pot)
        .num(", rake=", rake)
        .trueFalse(", isOut=", isOut)
        .num(", outRound=", outRound)
        .trueFalse(", isWin=", isWin)
        .trueFalse(", isAway=", isAway)
        .trueFalse(", isSB=", isSB)
        .trueFalse(", isBB=", isBB)
        .num(", shb=", shb)
        .num(", she=", she)
        .text(", highComb=", cardsSetToDbString(highComb))
        .text(", cards=", cardsSetToDbString(cards));
    return t.take();
}

hol::base::CStringUtf8 CGameDoneCallback::toString(uint32_t protocolVersion) const
{
    // secondCards does not print; the text has no closing literal.
    wire::CRecordText t;
    t("CGameDoneCallback")
        .num(" gameId=", gameId)
        .num(", tableId=", tableId)
        .num(", tournamentId=", tournamentId)
        .num(", totalRake=", totalRake)
        .text(", cards=", cardsSetToDbString(cards))
        .real(", rakePart=", rakePart)
        .num(", rakeCap=", rakeCap)
        .text(", [", gameStart)
        .text(" - ", gameEnd)("]")
        .list(", participations=", participations.size(),
              [&](size_t i) { return participations[i].toString(protocolVersion); });
    return t.take();
}

} // namespace Zavez
