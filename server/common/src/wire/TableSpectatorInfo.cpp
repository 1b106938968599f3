#include "wire/TableSpectatorInfo.h"

namespace Zavez
{

CTableSpectatorInfo::CTableSpectatorInfo() : CPlaceholderRecord("CTableSpectatorInfo") {}

} // namespace Zavez
