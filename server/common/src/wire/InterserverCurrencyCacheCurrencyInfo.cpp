#include "wire/InterserverCurrencyCacheCurrencyInfo.h"

namespace Zavez
{

CInterserverCurrencyCacheCurrencyInfo::CInterserverCurrencyCacheCurrencyInfo()
    : CPlaceholderRecord("CInterserverCurrencyCacheCurrencyInfo")
{
}

} // namespace Zavez
