#include "wire/ClubInfo.h"

namespace Zavez
{

CClubInfo::CClubInfo() : CPlaceholderRecord("CClubInfo") {}

} // namespace Zavez
