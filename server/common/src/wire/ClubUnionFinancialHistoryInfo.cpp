#include "wire/ClubUnionFinancialHistoryInfo.h"

namespace Zavez
{

CClubUnionFinancialHistoryInfo::CClubUnionFinancialHistoryInfo()
    : CPlaceholderRecord("CClubUnionFinancialHistoryInfo")
{
}

} // namespace Zavez
