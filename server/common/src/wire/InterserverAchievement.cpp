#include "wire/InterserverAchievement.h"

namespace Zavez
{

CInterserverAchievement::CInterserverAchievement() : CPlaceholderRecord("CInterserverAchievement") {}

} // namespace Zavez
