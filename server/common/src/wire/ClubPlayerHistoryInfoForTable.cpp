#include "wire/ClubPlayerHistoryInfoForTable.h"

namespace Zavez
{

CClubPlayerHistoryInfoForTable::CClubPlayerHistoryInfoForTable()
    : CPlaceholderRecord("CClubPlayerHistoryInfoForTable")
{
}

} // namespace Zavez
