#include "wire/ClubUnionMembershipRequestInfo.h"

namespace Zavez
{

CClubUnionMembershipRequestInfo::CClubUnionMembershipRequestInfo()
    : CPlaceholderRecord("CClubUnionMembershipRequestInfo")
{
}

} // namespace Zavez
