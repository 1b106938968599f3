#include "wire/TableSpectatorInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CTableSpectatorInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CTableSpectatorInfo( tableId=", tableId)
        .num(", playerId=", playerId)
        .num(", avatarId=", avatarId)
        .text(", nickName=", nickName)
        .text(", displayName=", displayName)
        .text(", lastVisitStamp=", lastVisitStamp)(")");
    return t.take();
}

} // namespace Zavez
