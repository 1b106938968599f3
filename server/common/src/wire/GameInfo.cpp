#include "wire/GameInfo.h"

namespace Zavez
{

CGameInfo::CGameInfo() : CPlaceholderRecord("CGameInfo") {}

} // namespace Zavez
