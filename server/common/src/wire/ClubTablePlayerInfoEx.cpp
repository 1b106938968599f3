#include "wire/ClubTablePlayerInfoEx.h"

#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;

CStringUtf8 CClubTablePlayerInfoEx::toString(uint32_t protocolVersion) const
{
    CStringUtf8 text("CClubTablePlayerInfoEx( ");
    text += fieldsToString(protocolVersion);
    text.append(" )");
    return text;
}

CStringUtf8 CClubTablePlayerInfoEx::fieldsToString(uint32_t protocolVersion) const
{
    wire::CRecordText t;
    t.str() = CTablePlayerInfoEx::fieldsToString();
    t.num(", clubPlayerRole=", clubPlayerRole)
        .num(", clubAgentPlayerId=", clubAgentPlayerId)
        .text(", clubAgentPlayerNick=", clubAgentPlayerNick)
        .trueFalse(", clubCanApproveMemberRequests=", clubCanApproveMemberRequests)
        .num(", clubSumToTable=", clubSumToTable)
        .num(", clubSumCommission=", clubSumCommission)
        .num(", clubSumFromTable=", clubSumFromTable)
        .num(", clubSumRake=", clubSumRake)
        .text(", clubLastLogin=", clubLastLogin)
        .num(", clubSumGames=", clubSumGames)
        .num(", clubSumHands=", clubSumHands);
    if (protocolVersion >= 195)
        t.num(", clubSumResult=", clubSumResult).num(", clubSumFee=", clubSumFee);
    if (protocolVersion >= 198)
        t.num(", clubSumOnTable=", clubSumOnTable).num(", clubSumInTournament=", clubSumInTournament);
    wire::appendBalanceList(t, ", balanceListSize=", balances);
    return t.take();
}

} // namespace Zavez
