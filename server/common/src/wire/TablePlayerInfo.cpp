#include "wire/TablePlayerInfo.h"

namespace Zavez
{

CTablePlayerInfo::CTablePlayerInfo() : CPlaceholderRecord("CTablePlayerInfo") {}

} // namespace Zavez
