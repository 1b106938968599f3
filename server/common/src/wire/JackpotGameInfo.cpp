#include "wire/JackpotGameInfo.h"

namespace Zavez
{

CJackpotGameInfo::CJackpotGameInfo() : CPlaceholderRecord("CJackpotGameInfo") {}

} // namespace Zavez
