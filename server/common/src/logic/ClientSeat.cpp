#include "logic/ClientSeat.h"

namespace Zavez
{

CClientSeat::CClientSeat() : CPlaceholderRecord("CClientSeat") {}

} // namespace Zavez
