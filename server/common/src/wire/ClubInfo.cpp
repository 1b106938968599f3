#include "wire/ClubInfo.h"

#include "wire/CheckedMath.h"
#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CClubInfo::toString(uint32_t protocolVersion) const
{
    wire::CRecordText t;
    t("ClubInfo( ")
        .num("id=", id)
        .text(", name=", name)
        .text(", createdStamp=", createdStamp)
        .num(", groupActivityId=", groupActivityId)
        .num(", ownerPlayerId=", ownerPlayerId)
        .num(", clubPlayerId=", clubPlayerId)
        .real(", tableBuyinCommission=", tableBuyinCommission)
        .real(", tournamentBuyinCommission=", tournamentBuyinCommission)
        .real(", transferCommission=", transferCommission)
        .digit(", archived=", archived)
        .num(", searchId=", searchId)
        .num(", numberOfClubMembers=", numberOfClubMembers)
        .num(", numberOfClubTables=", numberOfClubTables)
        .num(", numberOfClubAndUnionTables=", numberOfClubAndUnionTables)
        .num(", numberOfClubTournaments=", numberOfClubTournaments)
        .num(", numberOfClubAndUnionTournaments=", numberOfClubAndUnionTournaments)
        .num(", avatarId=", avatarId)
        .text(", ownerNick=", ownerNick)
        .num(", maxTablesPerClub=", maxTablesPerClub)
        .num(", maxTournamentsPerClub=", maxTournamentsPerClub)
        .text(", lastPlayerActivity=", lastPlayerActivity)
        .num(", playerRole=", static_cast<int>(playerRole))
        .num(", unionId=", unionId)
        .digit(", levelIsOn=", levelIsOn)
        .num(", level=", level)
        .text(", levelExpirationDate=", levelExpirationDate)
        .num(", unionSumToTable=", unionSumToTable)
        .num(", unionSumCommission=", unionSumCommission)
        .num(", unionSumFromTable=", unionSumFromTable)
        .num(", unionSumRake=", unionSumRake)
        .num(", unionSumGames=", unionSumGames)
        .num(", unionSumHands=", unionSumHands)
        .num(", unionSumInsurance=", unionSumInsurance)
        .num(", unionSumJackpot=", unionSumJackpot)
        .num(", unionSumJackpotFee=", unionSumJackpotFee)
        .num(", unionTrnClubEarnings=", unionTrnClubEarnings)
        .num(", unionWeekSumToTable=", unionWeekSumToTable)
        .num(", unionWeekSumCommission=", unionWeekSumCommission)
        .num(", unionWeekSumFromTable=", unionWeekSumFromTable)
        .num(", unionWeekSumRake=", unionWeekSumRake)
        .num(", unionWeekSumGames=", unionWeekSumGames)
        .num(", unionWeekSumHands=", unionWeekSumHands)
        .num(", unionWeekSumInsurance=", unionWeekSumInsurance)
        .num(", unionWeekSumJackpot=", unionWeekSumJackpot)
        .num(", unionWeekSumJackpotFee=", unionWeekSumJackpotFee)
        .num(", unionWeekTrnClubEarnings=", unionWeekTrnClubEarnings)
        .text(", unionWeekSumCheckStamp=", unionWeekSumCheckStamp)
        .num(", unionLastWeekSumToTable=", unionLastWeekSumToTable)
        .num(", unionLastWeekSumCommission=", unionLastWeekSumCommission)
        .num(", unionLastWeekSumFromTable=", unionLastWeekSumFromTable)
        .num(", unionLastWeekSumRake=", unionLastWeekSumRake)
        .num(", unionLastWeekSumGames=", unionLastWeekSumGames)
        .num(", unionLastWeekSumHands=", unionLastWeekSumHands)
        .num(", unionLastWeekSumInsurance=", unionLastWeekSumInsurance)
        .num(", unionLastWeekSumJackpot=", unionLastWeekSumJackpot)
        .num(", unionLastWeekSumJackpotFee=", unionLastWeekSumJackpotFee)
        .num(", unionLastWeekTrnClubEarnings=", unionLastWeekTrnClubEarnings)
        .text(", unionLastWeekSumCheckStamp=", unionLastWeekSumCheckStamp)
        .num(", sumOnTable=", sumOnTable);
    if (wire::from(kInTournamentVersion).includes(protocolVersion))
        t.num(", sumInTournament=", sumInTournament);
    if (wire::from(kWeekOnTableVersion).includes(protocolVersion))
        t.num(", weekSumOnTable=", weekSumOnTable).num(", lastWeekSumOnTable=", lastWeekSumOnTable);
    wire::appendBalanceList(t, ", balanceListSize=", balanceList);
    wire::appendBalanceList(t, ", unionBalanceListSize=", unionBalanceList);
    wire::appendBalanceList(t, ", playerBalanceListSize=", playerBalanceList);
    t(" )");
    return t.take();
}

Funds CClubInfo::getUnionSumResult() const
{
    return wire::saturatingSub(unionSumFromTable, unionSumToTable);
}

Funds CClubInfo::getUnionWeekSumResult() const
{
    return wire::saturatingSub(unionWeekSumFromTable, unionWeekSumToTable);
}

Funds CClubInfo::getUnionLastWeekSumResult() const
{
    return wire::saturatingSub(unionLastWeekSumFromTable, unionLastWeekSumToTable);
}

bool CClubInfo::operator==(const CClubInfo& other) const
{
    // The week sums on tables take no part in the comparison.
    CClubInfo a = *this;
    a.weekSumOnTable = other.weekSumOnTable;
    a.lastWeekSumOnTable = other.lastWeekSumOnTable;
    return wire::fieldsEqual(a, other);
}

} // namespace Zavez
