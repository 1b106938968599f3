#include "wire/PlayerStatisticInfo.h"

namespace Zavez
{

CPlayerStatisticInfo::CPlayerStatisticInfo() : CPlaceholderRecord("CPlayerStatisticInfo") {}

} // namespace Zavez
