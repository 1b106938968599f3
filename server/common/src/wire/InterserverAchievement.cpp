#include "wire/InterserverAchievement.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CInterserverAchievement::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CInterserverAchievement( command=", command)
        .num(", playerId=", playerId)
        .num(", type=", type)
        .num(", value=", value)
        .text(", stamp=", stamp)
        .num(", tableId=", tableId)(" )");
    return t.take();
}

} // namespace Zavez
