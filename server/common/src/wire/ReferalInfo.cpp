#include "wire/ReferalInfo.h"

namespace Zavez
{

CReferalInfo::CReferalInfo() : CPlaceholderRecord("CReferalInfo") {}

} // namespace Zavez
