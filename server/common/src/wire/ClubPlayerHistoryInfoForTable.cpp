#include "wire/ClubPlayerHistoryInfoForTable.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CClubPlayerHistoryInfoForTable::toString(uint32_t) const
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
        .text(", startedStamp=", startedStamp)
        .text(", endedStamp=", endedStamp)
        .num(", toTable=", toTable)
        .num(", commission=", commission)
        .num(", fromTable=", fromTable)
        .key(", potType=", EValueText::PotType, potType)
        .key(", moneyType=", EValueText::MoneyType, moneyType)
        .num(", sumRake=", sumRake)(")");
    return t.take();
}

} // namespace Zavez
