#include "wire/BountyPlayerInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CBountyPlayerInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CBountyPlayerInfo( playerId=", playerId).num(", tournamentId=", tournamentId)(" )");
    return t.take();
}

} // namespace Zavez
