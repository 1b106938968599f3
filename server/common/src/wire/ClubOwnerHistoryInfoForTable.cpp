#include "wire/ClubOwnerHistoryInfoForTable.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CClubOwnerHistoryPlayerInfoForTable::toString(uint32_t protocolVersion) const
{
    wire::CRecordText t;
    t("CClubPlayerHandHistoryPlayerInfoForTable(")
        .num("playerId=", playerId)
        .text(", playerNick=", playerNick)
        .num(", toTable=", toTable)
        .num(", commission=", commission)
        .num(", fromTable=", fromTable)
        .text(", startedStamp=", startedStamp)
        .text(", endedStamp=", endedStamp)
        .num(", avatarId=", avatarId)
        .text(", displayName=", displayName)
        .num(", sumRake=", sumRake)
        .num(", sumHands=", sumHands)
        .num(", sumIns=", sumIns)
        .num(", sumOnTable=", sumOnTable)
        .num(", sumBuyIn=", sumBuyIn);
    if (wire::from(kVpipVersion).includes(protocolVersion))
        t.num(", sumIsVpip=", sumIsVpip);
    t(")");
    return t.take();
}

hol::base::CStringUtf8 CClubOwnerHistoryInfoForTable::toString(uint32_t protocolVersion) const
{
    using wire::EValueText;
    wire::CRecordText t;
    t("CClubPlayerHistoryInfoForTable( ")
        .num("tableId=", tableId)
        .text(", tableName=", tableName)
        .num(", clubId=", clubId)
        .text(", clubName=", clubName)
        .key(", gameType=", EValueText::GameType, gameType)
        .num(", lowBet=", lowBet)
        .num(", highBet=", highBet)
        .num(", sumToTable=", sumToTable)
        .num(", sumFromTable=", sumFromTable)
        .num(", sumCommission=", sumCommission)
        .text(", resumeStamp=", resumeStamp)
        .num(", playTimeLimit=", playTimeLimit)
        .num(", playersInfoSize=", playersInfo.size())
        .key(", potType=", EValueText::PotType, potType)
        .key(", moneyType=", EValueText::MoneyType, moneyType)
        .text(", endedStamp=", endedStamp)
        .num(", sumRake=", sumRake)
        .num(", sumInsurance=", sumInsurance)
        .num(", sumBuyIn=", sumBuyIn);
    if (wire::from(kOnTableVersion).includes(protocolVersion))
        t.num(", sumOnTable=", sumOnTable);
    t.lines(playersInfo.size(), [&](size_t i) { return playersInfo[i].toString(protocolVersion); })(" )");
    return t.take();
}

} // namespace Zavez
