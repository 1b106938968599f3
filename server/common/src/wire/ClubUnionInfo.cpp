#include "wire/ClubUnionInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CClubUnionInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t("ClubUnionInfo( ")
        .num("id=", id)
        .text(", name=", name)
        .text(", createdStamp=", createdStamp)
        .num(", unionOwnerClubId=", unionOwnerClubId)
        .num(", gamePermissionSchema=", static_cast<int>(gamePermissionSchema))
        .digit(", archived=", archived)
        .num(", searchId=", searchId)
        .num(", maxClubsPerUnion=", maxClubsPerUnion)
        .real(", tableCreationComissionPart=", tableCreationComissionPart)
        .real(", tournamentCreationComissionPart=", tournamentCreationComissionPart)
        .num(", groupActivityId=", groupActivityId)
        .num(", unionPlayerId=", unionPlayerId)
        .num(", maxRoleForUnionMembers=", static_cast<int>(maxRoleForUnionMembers))
        .num(", allowClubPurchaseChipsInUnion=", static_cast<int>(allowClubPurchaseChipsInUnion))
        .num(", allowTransferFromUnionToClub=", static_cast<int>(allowTransferFromUnionToClub))
        .digit(", useSeparateJackpotBank=", useSeparateJackpotBank)
        .num(", badBeatJackpot=", badBeatJackpot)
        .num(", monteCarloBoardJackpot=", monteCarloBoardJackpot)
        .num(", smartJackpot=", smartJackpot)
        .num(", badBeatMonteCarloBoardJackpot=", badBeatMonteCarloBoardJackpot)
        .digit(", jackpotAutoTopUp=", jackpotAutoTopUp);
    wire::appendBalanceList(t, ", balanceListSize=", balanceList);
    t(" )");
    return t.take();
}

} // namespace Zavez
