#include "wire/TournamentGroupActivityAssignementInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CTournamentGroupActivityAssignementInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CTournamentGroupActivityAssignementInfo( id=", id)
        .num(", tournamentId=", tournamentId)
        .num(", groupActivityId=", groupActivityId)
        .digit(", archived=", archived)(" )");
    return t.take();
}

} // namespace Zavez
