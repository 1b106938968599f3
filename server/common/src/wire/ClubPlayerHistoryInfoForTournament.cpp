#include "wire/ClubPlayerHistoryInfoForTournament.h"

#include "wire/RecordText.h"

namespace Zavez
{

// Opens with the table record's class name, as the server's texts do.
hol::base::CStringUtf8 CClubPlayerHistoryInfoForTournament::toString(uint32_t) const
{
    using wire::EValueText;
    wire::CRecordText t;
    t("CClubPlayerHistoryInfoForTable( ")
        .num("tournamentId=", tournamentId)
        .text(", tournamentName=", tournamentName)
        .num(", clubId=", clubId)
        .text(", clubName=", clubName)
        .key(", gameType=", EValueText::GameType, gameType)
        .key(", potType=", EValueText::PotType, potType)
        .text(", startedStamp=", startedStamp)
        .text(", endedStamp=", endedStamp)
        .num(", buyin=", buyin)
        .key(", moneyType=", EValueText::MoneyType, moneyType)
        .num(", place=", place)
        .num(", tournamentType=", tournamentType)
        .num(", entryFee=", entryFee)
        .num(", sumRebuyFee=", sumRebuyFee)
        .num(", sumAddonFee=", sumAddonFee)
        .num(", commission=", commission)
        .num(", mainPrizeAmount=", mainPrizeAmount)
        .num(", secondPrizeAmount=", secondPrizeAmount)
        .num(", bountyPrizeAmount=", bountyPrizeAmount)
        .num(", bountyKnockoutWinnerReward=", bountyKnockoutWinnerReward)
        .num(", ticketPrice=", ticketPrice)
        .num(", sumAddon=", sumAddon)
        .num(", sumRebuy=", sumRebuy)
        .num(", bountyKnockoutValue=", bountyKnockoutValue)(")");
    return t.take();
}

} // namespace Zavez
