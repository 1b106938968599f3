#include "wire/CouponInfo.h"

namespace Zavez
{

CCouponInfo::CCouponInfo() : CPlaceholderRecord("CCouponInfo") {}

} // namespace Zavez
