#include "wire/ClubTableParticipationRequestInfo.h"

namespace Zavez
{

CClubTableParticipationRequestInfo::CClubTableParticipationRequestInfo()
    : CPlaceholderRecord("CClubTableParticipationRequestInfo")
{
}

} // namespace Zavez
