#include "wire/ClubMemberInfo.h"

namespace Zavez
{

CClubMemberInfo::CClubMemberInfo() : CPlaceholderRecord("CClubMemberInfo") {}

} // namespace Zavez
