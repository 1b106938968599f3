#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"

namespace Zavez
{

// A money amount: a signed count of minor units of a money type (tournament
// chips, money type 'T', are not scaled). On the wire in the compact signed
// 64-bit form.
using Funds = long long;

// Half away from zero (2.5 -> 3, -2.5 -> -3). NaN gives 0; values beyond the
// 64-bit range give its nearest end, so no product of an amount and a share
// ever reaches an integer conversion it cannot survive.
int64_t roundHalfUp(long double x);

// The percent text of a share with one decimal, truncated: 0.275 gives
// "27.5", 0.0925 "9.2", 0 "0.0", -0.005 "-0.5". Shares beyond the 32-bit
// range of tenths of a percent show that range's end; NaN shows "0.0".
hol::base::CStringUtf8 fractionToPercentText(double fraction);

} // namespace Zavez
