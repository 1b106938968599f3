#include "wire/JackpotGameInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CJackpotGameInfo::toString(uint32_t) const
{
    // Named after the game it belongs to, not after the class.
    wire::CRecordText t;
    t.num("CGameInfo( tableId=", tableId).num(", gameId=", gameId).num(", jpp=", jpp).num(", jrp=", jrp)(")");
    return t.take();
}

} // namespace Zavez
