#include "wire/JackpotCandidateInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CJackpotCandidateInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CJackpotCandidateInfo( playerId=", playerId).num(", tableId=", tableId)(" )");
    return t.take();
}

} // namespace Zavez
