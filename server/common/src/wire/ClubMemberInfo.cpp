#include "wire/ClubMemberInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

// The members follow each other without a separator.
hol::base::CStringUtf8 CClubMemberInfo::toString(uint32_t protocolVersion) const
{
    wire::CRecordText t;
    t("ClubMemberInfo( ").num("playerId=", playerId);
    if (wire::from(kStatisticsVersion).includes(protocolVersion))
        t.num("totalGames=", totalGames).num("totalHands=", totalHands).num("totalRake=", totalRake);
    if (wire::between(kStatisticsVersion, kResultVersion).includes(protocolVersion))
        t.num("totalSumFromTable=", totalSumFromTable).num("totalSumToTable=", totalSumToTable);
    if (wire::from(kResultVersion).includes(protocolVersion))
        t.num("totalSumResult=", totalSumResult).num("totalFee=", totalFee);
    t(" )");
    return t.take();
}

} // namespace Zavez
