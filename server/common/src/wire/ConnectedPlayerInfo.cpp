#include "wire/ConnectedPlayerInfo.h"

namespace Zavez
{

CConnectedPlayerInfo::CConnectedPlayerInfo() : CPlaceholderRecord("CConnectedPlayerInfo") {}

} // namespace Zavez
