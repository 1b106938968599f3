#include "wire/PlayerLimitsInfo.h"

namespace Zavez
{

CPlayerLimitsInfo::CPlayerLimitsInfo() : CPlaceholderRecord("CPlayerLimitsInfo") {}

} // namespace Zavez
