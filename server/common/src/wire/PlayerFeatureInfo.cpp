#include "wire/PlayerFeatureInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CPlayerFeatureInfo::fieldText() const
{
    wire::CRecordText t;
    t.num("plr=", plr)
        .key(", FT=", wire::EValueText::PlayerFeatureType, FT)
        .digit(", on=", on)
        .text(", exp=", exp)
        .num(", expc=", expc)
        .text(", icon=", icon)
        .num(", param=", param);
    return t.take();
}

hol::base::CStringUtf8 CPlayerFeatureInfo::toString(uint32_t) const
{
    return wire::framedText("CPlayerFeatureInfo( ", fieldText(), " )");
}

} // namespace Zavez
