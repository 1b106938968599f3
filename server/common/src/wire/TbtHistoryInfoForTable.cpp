#include "wire/TbtHistoryInfoForTable.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CTbtHistoryPlayerInfoForTable::toString(uint32_t protocolVersion) const
{
    wire::CRecordText t;
    t("CClubPlayerHandHistoryPlayerInfo(")
        .num("playerId=", playerId)
        .num(", playerEntryIdx=", playerEntryIdx)
        .text(", playerNick=", playerNick)
        .num(", toTable=", toTable)
        .num(", fromTable=", fromTable)
        .text(", startedStamp=", startedStamp)
        .text(", endedStamp=", endedStamp)
        .num(", avatarId=", avatarId)
        .text(", displayName=", displayName)
        .num(", sumRake=", sumRake)
        .num(", sumHands=", sumHands)
        .letter(", leaveMethod=", leaveMethod)
        .num(", leaveAmount=", leaveAmount)
        .num(", maxPot=", maxPot)
        .num(", sumOnTable=", sumOnTable);
    if (wire::from(kInsuranceVersion).includes(protocolVersion))
        t.num(", sumInsuranceFee=", sumInsuranceFee).num(", sumInsuranceClaimback=", sumInsuranceClaimback);
    t(")");
    return t.take();
}

hol::base::CStringUtf8 CTbtHistoryInfoForTable::toString(uint32_t protocolVersion) const
{
    using wire::EValueText;
    wire::CRecordText t;
    t("CTbtHistoryInfoForTable( ")
        .num("tableId=", tableId)
        .text(", tableName=", tableName)
        .key(", gameType=", EValueText::GameType, gameType)
        .num(", lowBet=", lowBet)
        .num(", highBet=", highBet)
        .num(", sumToTable=", sumToTable)
        .num(", sumFromTable=", sumFromTable)
        .text(", resumeStamp=", resumeStamp)
        .num(", playTimeLimit=", playTimeLimit)
        .num(", playersInfoSize=", playersInfo.size())
        .key(", potType=", EValueText::PotType, potType)
        .key(", moneyType=", EValueText::MoneyType, moneyType)
        .text(", endedStamp=", endedStamp)
        .num(", sumRake=", sumRake)
        .num(", maxPot=", maxPot);
    if (wire::from(kInsuranceVersion).includes(protocolVersion))
        t.num(", sumInsuranceFee=", sumInsuranceFee).num(", sumInsuranceClaimback=", sumInsuranceClaimback);
    t.lines(playersInfo.size(), [&](size_t i) { return playersInfo[i].toString(protocolVersion); })(" )");
    return t.take();
}

} // namespace Zavez
