#include "wire/PlayerInfo.h"

#include "datetime/DateTime.h"
#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;

CStringUtf8 CPlayerInfo::fullName() const
{
    CStringUtf8 name = namePart1;
    if (!namePart2.isEmpty())
    {
        name.append(" ");
        name += namePart2;
    }
    if (!namePart3.isEmpty())
    {
        name.append(" ");
        name += namePart3;
    }
    return name;
}

bool CPlayerInfo::isChatBanned() const
{
    if (chatBanned)
        return true;
    // The default limit is the empty text: like the zero date-time, no limit.
    if (chatBanningLimit.isEmpty() || chatBanningLimit == zeroDateTime())
        return false;
    return timeDiff64(chatBanningLimit, utcNowAsString()) > 0;
}

CStringUtf8 CPlayerInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CPlayerInfo( id=", id)
        .text(", name=", fullName())
        .text(", nick=", nick)
        .text(", city=", city)
        .trueFalse(", chatDisabled=", chatDisabled)
        .trueFalse(", blocked=", blocked)
        .num(", upTime=", upTime)
        .letter(", gender=", gender)
        .num(", avatar=", avatar)
        .num(", lvl=", lvl)
        .digit(", needApprove=", needApprove)
        .num(", rate=", rate)
        .trueFalse(", chatBanned=", chatBanned)
        .text(", chatBanningLimit=", chatBanningLimit)
        .trueFalse(", affiliate=", affiliate)
        .text(", tag=", tag)
        .trueFalse(", pro=", pro)
        .num(", proColor=", proColor)
        .text(", displayName=", displayName)
        .num(", playerCountryId=", playerCountryId)
        .letter(", blocking-reason=", static_cast<signed char>(blockingReason))
        .text(", tag2=", tag2)
        .num(", prefered-currency-id=", preferedCurrencyId)
        .digit(", is-rabbit-hunting-purchased=", isRabbitHuntingPurchased)
        .num(", skinId=", skinId)
        .num(", numRegSteps=", numRegSteps)(" )");
    return t.take();
}

} // namespace Zavez
