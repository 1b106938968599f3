#include "wire/ClubFinancialHistoryInfo.h"

namespace Zavez
{

CClubFinancialHistoryInfo::CClubFinancialHistoryInfo() : CPlaceholderRecord("CClubFinancialHistoryInfo") {}

} // namespace Zavez
