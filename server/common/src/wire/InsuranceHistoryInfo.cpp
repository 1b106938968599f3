#include "wire/InsuranceHistoryInfo.h"

namespace Zavez
{

CInsuranceHistoryInfo::CInsuranceHistoryInfo() : CPlaceholderRecord("CInsuranceHistoryInfo") {}

} // namespace Zavez
