#include "wire/PlayerAchievement.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CPlayerAchievement::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CPlayerAchievement( type=", type).num(", value=", value).text(", stamp=", stamp)(" )");
    return t.take();
}

} // namespace Zavez
