#include "wire/ClubUnionInfo.h"

namespace Zavez
{

CClubUnionInfo::CClubUnionInfo() : CPlaceholderRecord("CClubUnionInfo") {}

} // namespace Zavez
