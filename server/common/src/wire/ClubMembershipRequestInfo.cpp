#include "wire/ClubMembershipRequestInfo.h"

namespace Zavez
{

CClubMembershipRequestInfo::CClubMembershipRequestInfo() : CPlaceholderRecord("CClubMembershipRequestInfo") {}

} // namespace Zavez
