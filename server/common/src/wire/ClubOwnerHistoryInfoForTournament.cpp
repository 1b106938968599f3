#include "wire/ClubOwnerHistoryInfoForTournament.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CClubOwnerHistoryPlayerInfoForTournament::toString(uint32_t) const
{
    wire::CRecordText t;
    t("CClubPlayerHandHistoryPlayerInfoForTournament(")
        .num("playerId=", playerId)
        .text(", playerNick=", playerNick)
        .num(", avatarId=", avatarId)
        .text(", displayName=", displayName)
        .text(", finishedStamp=", finishedStamp)
        .num(", place=", place)
        .num(", sumHands=", sumHands)
        .num(", finishStack=", finishStack)
        .num(", buyIn=", buyIn)
        .num(", commission=", commission)
        .num(", entryFee=", entryFee)
        .num(", bountyKnockoutValue=", bountyKnockoutValue)
        .num(", numberAddon=", numberAddon)
        .num(", sumAddon=", sumAddon)
        .num(", sumAddonFee=", sumAddonFee)
        .num(", numberRebuy=", numberRebuy)
        .num(", sumRebuy=", sumRebuy)
        .num(", sumRebuyFee=", sumRebuyFee)
        .num(", mainPrizeAmount=", mainPrizeAmount)
        .num(", secondPrizeAmount=", secondPrizeAmount)
        .num(", bountyPrizeAmount=", bountyPrizeAmount)
        .num(", bountyKnockoutWinnerReward=", bountyKnockoutWinnerReward)
        .num(", ticketPrice=", ticketPrice)(")");
    return t.take();
}

// The tournament type comes before the two stamps here, unlike on the wire.
hol::base::CStringUtf8 CClubOwnerHistoryInfoForTournament::toString(uint32_t protocolVersion) const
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
        .key(", moneyType=", EValueText::MoneyType, moneyType)
        .key(", tourType=", EValueText::TournamentType, tourType)
        .text(", startedStamp=", startedStamp)
        .text(", endedStamp=", endedStamp)
        .num(", initialFunds=", initialFunds)
        .num(", sumBuyIn=", sumBuyIn)
        .num(", sumCommission=", sumCommission)
        .num(", sumEntryFee=", sumEntryFee)
        .num(", sumBountyKnockoutValue=", sumBountyKnockoutValue)
        .num(", sumNumberAddon=", sumNumberAddon)
        .num(", sumAddon=", sumAddon)
        .num(", sumAddonFee=", sumAddonFee)
        .num(", sumNumberRebuy=", sumNumberRebuy)
        .num(", sumRebuy=", sumRebuy)
        .num(", sumRebuyFee=", sumRebuyFee)
        .num(", sumMainPrizeAmount=", sumMainPrizeAmount)
        .num(", sumSecondPrizeAmount=", sumSecondPrizeAmount)
        .num(", sumBountyPrizeAmount=", sumBountyPrizeAmount)
        .num(", sumBountyKnockoutWinnerReward=", sumBountyKnockoutWinnerReward)
        .num(", sumTicketPrice=", sumTicketPrice)
        .lines(playersInfo.size(), [&](size_t i) { return playersInfo[i].toString(protocolVersion); })(" )");
    return t.take();
}

} // namespace Zavez
