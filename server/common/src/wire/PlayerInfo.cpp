#include "wire/PlayerInfo.h"

namespace Zavez
{

CPlayerInfo::CPlayerInfo() : CPlaceholderRecord("CPlayerInfo") {}

} // namespace Zavez
