#include "wire/ClubPlayerOfAgentInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CClubPlayerOfAgentInfo::toString(uint32_t protocolVersion) const
{
    wire::CRecordText t;
    t("ClubPlayerOfAgentInfo( ")
        .num("agentPlayerId=", agentPlayerId)
        .num(", playerId=", playerId)
        .num(", sumToTable=", sumToTable)
        .num(", sumCommission=", sumCommission)
        .num(", sumFromTable=", sumFromTable)
        .num(", sumRake=", sumRake)
        .num(", sumGames=", sumGames)
        .num(", sumHands=", sumHands)
        .num(", sumInsurance=", sumInsurance)
        .num(", sumJackpot=", sumJackpot)
        .num(", sumJackpotFee=", sumJackpotFee)
        .num(", trnClubResult=", trnClubResult)
        .num(", trnClubFee=", trnClubFee)
        .num(", weekSumToTable=", weekSumToTable)
        .num(", weekSumCommission=", weekSumCommission)
        .num(", weekSumFromTable=", weekSumFromTable)
        .num(", weekSumRake=", weekSumRake)
        .num(", weekSumGames=", weekSumGames)
        .num(", weekSumHands=", weekSumHands)
        .num(", weekSumInsurance=", weekSumInsurance)
        .num(", weekSumJackpot=", weekSumJackpot)
        .num(", weekSumJackpotFee=", weekSumJackpotFee)
        .num(", weekTrnClubResult=", weekTrnClubResult)
        .num(", weekTrnClubFee=", weekTrnClubFee)
        .text(", weekCheckStamp=", weekCheckStamp)
        .num(", lastWeekSumToTable=", lastWeekSumToTable)
        .num(", lastWeekSumCommission=", lastWeekSumCommission)
        .num(", lastWeekSumFromTable=", lastWeekSumFromTable)
        .num(", lastWeekSumRake=", lastWeekSumRake)
        .num(", lastWeekSumGames=", lastWeekSumGames)
        .num(", lastWeekSumHands=", lastWeekSumHands)
        .num(", lastWeekSumInsurance=", lastWeekSumInsurance)
        .num(", lastWeekSumJackpot=", lastWeekSumJackpot)
        .num(", lastWeekSumJackpotFee=", lastWeekSumJackpotFee)
        .num(", lastWeekTrnClubResult=", lastWeekTrnClubResult)
        .num(", lastWeekTrnClubFee=", lastWeekTrnClubFee)
        .text(", lastWeekCheckStamp=", lastWeekCheckStamp)
        .num(", sumOnTable=", sumOnTable);
    if (wire::from(kInTournamentVersion).includes(protocolVersion))
        t.num(", sumInTournament=", sumInTournament);
    if (wire::from(kLastLoginVersion).includes(protocolVersion))
        t.text(", lastLogin=", lastLogin)
            .num(", lastLoginSessionId=", lastLoginSessionId)
            .text(", lastActivity=", lastActivity);
    if (wire::from(kWeekOnTableVersion).includes(protocolVersion))
        t.num(", weekSumOnTable=", weekSumOnTable).num(", lastWeekSumOnTable=", lastWeekSumOnTable);
    t(" )");
    return t.take();
}

} // namespace Zavez
