#include "wire/PlayerFeatureInfo.h"

namespace Zavez
{

CPlayerFeatureInfo::CPlayerFeatureInfo() : CPlaceholderRecord("CPlayerFeatureInfo") {}

} // namespace Zavez
