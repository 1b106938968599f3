#include "wire/ClubMembershipRequestInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CClubMembershipRequestInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t("ClubMembershipRequestInfo( ")
        .num("id=", id)
        .num(",clubId=", clubId)
        .num(",playerId=", playerId)
        .digit(",reviewed=", reviewed)
        .digit(",accepted=", accepted)
        .text(",requestTimestamp=", requestTimestamp)
        .text(",decisionTimestamp=", decisionTimestamp)
        .text(",comment=", comment)
        .text(",requestText=", requestText)
        .num(",agentPlayerId=", agentPlayerId)
        .text(",playerNick=", playerNick)
        .num(",playerAvatarId=", playerAvatarId)
        .text(",agentNick=", agentNick)
        .num(",agentAvatarId=", agentAvatarId)(" )");
    return t.take();
}

} // namespace Zavez
