#include "wire/CurrencyInfo.h"

namespace Zavez
{

CCurrencyInfo::CCurrencyInfo() : CPlaceholderRecord("CCurrencyInfo") {}

} // namespace Zavez
