#include "wire/PlayerLevelInfo.h"

namespace Zavez
{

CPlayerLevelInfo::CPlayerLevelInfo() : CPlaceholderRecord("CPlayerLevelInfo") {}

} // namespace Zavez
