#include "wire/ClubMembershipInviteInfo.h"

namespace Zavez
{

CClubMembershipInviteInfo::CClubMembershipInviteInfo() : CPlaceholderRecord("CClubMembershipInviteInfo") {}

} // namespace Zavez
