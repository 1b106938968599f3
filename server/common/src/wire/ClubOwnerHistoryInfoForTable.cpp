#include "wire/ClubOwnerHistoryInfoForTable.h"

namespace Zavez
{

CClubOwnerHistoryInfoForTable::CClubOwnerHistoryInfoForTable()
    : CPlaceholderRecord("CClubOwnerHistoryInfoForTable")
{
}

} // namespace Zavez
