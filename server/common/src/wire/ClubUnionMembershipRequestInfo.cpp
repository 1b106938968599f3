#include "wire/ClubUnionMembershipRequestInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CClubUnionMembershipRequestInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t("ClubUnionMembershipRequestInfo( ")
        .num("id=", id)
        .num(",clubId=", clubId)
        .num(",playerId=", playerId)
        .digit(",reviewed=", reviewed)
        .digit(",accepted=", accepted)
        .text(",requestTimestamp=", requestTimestamp)
        .text(",decisionTimestamp=", decisionTimestamp)
        .text(",comment=", comment)
        .text(",requestText=", requestText)
        .text(",clubName=", clubName)
        .num(",clubAvatarId=", clubAvatarId)
        .num(",clubSearchId=", clubSearchId)(" )");
    return t.take();
}

} // namespace Zavez
