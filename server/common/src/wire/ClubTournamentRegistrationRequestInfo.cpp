#include "wire/ClubTournamentRegistrationRequestInfo.h"

namespace Zavez
{

CClubTournamentRegistrationRequestInfo::CClubTournamentRegistrationRequestInfo()
    : CPlaceholderRecord("CClubTournamentRegistrationRequestInfo")
{
}

} // namespace Zavez
