#include "wire/FinancialLimitsInfo.h"

namespace Zavez
{

CFinancialLimitsInfo::CFinancialLimitsInfo() : CPlaceholderRecord("CFinancialLimitsInfo") {}

} // namespace Zavez
