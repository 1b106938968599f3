#include "wire/PlayerAchievement.h"

namespace Zavez
{

CPlayerAchievement::CPlayerAchievement() : CPlaceholderRecord("CPlayerAchievement") {}

} // namespace Zavez
