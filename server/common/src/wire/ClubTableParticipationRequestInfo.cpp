#include "wire/ClubTableParticipationRequestInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CClubTableParticipationRequestInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t("ClubTableParticipationRequestInfo( ")
        .num("id=", id)
        .num(",clubId=", clubId)
        .num(",playerId=", playerId)
        .digit(",reviewed=", reviewed)
        .digit(",accepted=", accepted)
        .text(",requestTimestamp=", requestTimestamp)
        .text(",decisionTimestamp=", decisionTimestamp)
        .num(",buyIn=", buyIn)
        .text(",playerNick=", playerNick)
        .num(",playerAvatarId=", playerAvatarId)(" )");
    return t.take();
}

} // namespace Zavez
