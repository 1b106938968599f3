#include "wire/ClubFeatureInfo.h"

namespace Zavez
{

CClubFeatureInfo::CClubFeatureInfo() : CPlaceholderRecord("CClubFeatureInfo") {}

} // namespace Zavez
