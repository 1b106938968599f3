#include "wire/ClubTournamentRegistrationRequestInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CClubTournamentRegistrationRequestInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t("ClubTournamentRegistrationRequestInfo( ")
        .num("id=", id)
        .num(",clubId=", clubId)
        .num(",playerId=", playerId)
        .num(",playerEntryIdx=", playerEntryIdx)
        .digit(",reviewed=", reviewed)
        .digit(",accepted=", accepted)
        .text(",requestTimestamp=", requestTimestamp)
        .text(",decisionTimestamp=", decisionTimestamp)
        .text(",playerNick=", playerNick)
        .num(",playerAvatarId=", playerAvatarId)(" )");
    return t.take();
}

} // namespace Zavez
