#include "wire/GameReplayInfo.h"

namespace Zavez
{

CGameReplayInfo::CGameReplayInfo() : CPlaceholderRecord("CGameReplayInfo") {}

} // namespace Zavez
