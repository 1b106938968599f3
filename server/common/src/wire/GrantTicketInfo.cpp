#include "wire/GrantTicketInfo.h"

namespace Zavez
{

CGrantTicketInfo::CGrantTicketInfo() : CPlaceholderRecord("CGrantTicketInfo") {}

} // namespace Zavez
