#include "wire/BountyPlayerInfo.h"

namespace Zavez
{

CBountyPlayerInfo::CBountyPlayerInfo() : CPlaceholderRecord("CBountyPlayerInfo") {}

} // namespace Zavez
