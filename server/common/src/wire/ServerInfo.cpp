#include "wire/ServerInfo.h"

namespace Zavez
{

CServerInfo::CServerInfo() : CPlaceholderRecord("CServerInfo") {}

} // namespace Zavez
