#include "wire/ClubFeatureInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CClubFeatureInfo::fieldText() const
{
    wire::CRecordText t;
    t.num("clb=", clb)
        .key(", FT=", wire::EValueText::ClubFeatureType, FT)
        .digit(", on=", on)
        .text(", exp=", exp)
        .num(", expc=", expc)
        .num(", lvl=", lvl)
        .num(", lcmmgr=", lcmmgr)
        .num(", lcmmbr=", lcmmbr)
        .digit(", latcu=", latcu)
        .digit(", latju=", latju);
    return t.take();
}

hol::base::CStringUtf8 CClubFeatureInfo::toString(uint32_t) const
{
    return wire::framedText("CClubFeatureInfo( ", fieldText(), " )");
}

} // namespace Zavez
