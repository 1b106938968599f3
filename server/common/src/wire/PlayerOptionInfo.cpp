#include "wire/PlayerOptionInfo.h"

namespace Zavez
{

CPlayerOptionInfo::CPlayerOptionInfo() : CPlaceholderRecord("CPlayerOptionInfo") {}

} // namespace Zavez
