#include "wire/PrizeConfig.h"

namespace Zavez
{

CPrizeConfig::CPrizeConfig() : CPlaceholderRecord("CPrizeConfig") {}

} // namespace Zavez
