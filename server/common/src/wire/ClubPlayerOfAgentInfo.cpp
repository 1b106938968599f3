#include "wire/ClubPlayerOfAgentInfo.h"

namespace Zavez
{

CClubPlayerOfAgentInfo::CClubPlayerOfAgentInfo() : CPlaceholderRecord("CClubPlayerOfAgentInfo") {}

} // namespace Zavez
