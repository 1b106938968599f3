#include "wire/CurrencyExchangeRateInfo.h"

namespace Zavez
{

CCurrencyExchangeRateInfo::CCurrencyExchangeRateInfo() : CPlaceholderRecord("CCurrencyExchangeRateInfo") {}

} // namespace Zavez
