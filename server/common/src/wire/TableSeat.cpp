#include "wire/TableSeat.h"

namespace Zavez
{

CTableSeat::CTableSeat() : CPlaceholderRecord("CTableSeat") {}

} // namespace Zavez
