#pragma once

#include "wire/CurrencyInfo.h"

namespace Zavez
{

// The form the servers' currency cache sends: the same record, bytes and text.
class CInterserverCurrencyCacheCurrencyInfo : public CCurrencyInfo
{
};

} // namespace Zavez
