#include "wire/ClubMembershipInviteInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CClubMembershipInviteInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t("ClubMembershipInviteInfo( ")
        .num("id=", id)
        .num(",clubId=", clubId)
        .num(",playerId=", playerId)
        .digit(",reviewed=", reviewed)
        .digit(",accepted=", accepted)
        .text(",comment=", comment)
        .text(",inviteTimestamp=", inviteTimestamp)
        .text(",decisionTimestamp=", decisionTimestamp)(" )");
    return t.take();
}

} // namespace Zavez
