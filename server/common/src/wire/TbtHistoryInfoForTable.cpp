#include "wire/TbtHistoryInfoForTable.h"

namespace Zavez
{

CTbtHistoryInfoForTable::CTbtHistoryInfoForTable() : CPlaceholderRecord("CTbtHistoryInfoForTable") {}

} // namespace Zavez
