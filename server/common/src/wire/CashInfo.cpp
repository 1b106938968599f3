#include "wire/CashInfo.h"

namespace Zavez
{

CCashInfo::CCashInfo() : CPlaceholderRecord("CCashInfo") {}

} // namespace Zavez
