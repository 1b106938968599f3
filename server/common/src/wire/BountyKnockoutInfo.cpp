#include "wire/BountyKnockoutInfo.h"

namespace Zavez
{

CBountyKnockoutInfo::CBountyKnockoutInfo() : CPlaceholderRecord("CBountyKnockoutInfo") {}

} // namespace Zavez
