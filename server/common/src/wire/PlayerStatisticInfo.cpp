#include "wire/PlayerStatisticInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CPlayerStatisticInfo::fieldsToString() const
{
    wire::CRecordText t;
    t.num("plr1=", plr1)
        .num(", plr2=", plr2)
        .key(", GT=", wire::EValueText::GameType, GT)
        .letter(", statisticType=", static_cast<signed char>(statisticType))
        .num(", BB=", BB)
        .num(", numHands=", numHands)
        .num(", vpip=", vpip)
        .num(", pfr=", pfr)
        .num(", bet3=", bet3)
        .num(", foldToBet3=", foldToBet3)
        .num(", afq=", afq)
        .num(", cbet=", cbet)
        .num(", wtsd=", wtsd)
        .num(", wsd=", wsd);
    return t.take();
}

hol::base::CStringUtf8 CPlayerStatisticInfo::toString(uint32_t) const
{
    return wire::framedText("CPlayerStatisticInfo( ", fieldsToString(), " )");
}

} // namespace Zavez
