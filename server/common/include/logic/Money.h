#pragma once

// Conversion of amounts between money types and their display texts, all
// through the process-wide currency source (wire/CurrencyInfoSource.h).
// Money type 'T' (tournament chips) is never converted nor scaled.

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/Funds.h"

namespace Zavez
{

class CCurrencyInfo;

// The amount in `to`, rounded half away from zero in from's scale, then
// cut to to's decimals. False when either currency or the rate is unknown,
// when the rate is not a positive number, or when the result would not fit.
bool convertFunds(Funds amount, int from, int to, bool inverse, Funds& out);
// The amount in `to` when it can be converted; else the amount unchanged
// and `to` set to `from`.
Funds convertFundsIfPossible(Funds amount, int from, int& to);
// The same, with the record of the result's currency (see
// CCurrencyInfoSourceHolder::findCurrencyInfo for how long it stays valid).
Funds convertFundsIfPossible(Funds amount, int from, int& to, const CCurrencyInfo*& toInfo);

hol::base::CStringUtf8 fundsToString(Funds amount, int moneyType, bool applyFormat = true,
                                     bool showZeroWhole = true, bool forceFraction = false,
                                     int displayMoneyType = '_');
// A plain number with all shown decimals, fit for an edit field.
hol::base::CStringUtf8 fundsToStringDefault(Funds amount, int moneyType, int displayMoneyType = '_');
hol::base::CStringUtf8 formatFundsPadded(Funds amount, int moneyType, size_t width);

double fundsToDouble(int moneyType, double value);
// Not rounded: pass the result to roundHalfUp (wire/Funds.h).
double doubleToFunds(int moneyType, double value);

bool rescaleFunds(Funds amount, int32_t fromPrec, int32_t toPrec, Funds& out, int32_t fromExtra = 0,
                  int32_t toExtra = 0);
bool convertFundsPrecision(Funds amount, int from, int to, Funds& out, int32_t fromExtra = 0,
                           int32_t toExtra = 0);

hol::base::CStringUtf8 formatPercent(uint64_t part, uint64_t whole);
// The same text as fractionToPercentText (wire/Funds.h), under the name the
// money helpers know it by.
inline hol::base::CStringUtf8 formatFractionAsPercent(double fraction)
{
    return fractionToPercentText(fraction);
}
hol::base::CStringUtf8 formatDuration(int32_t seconds);

} // namespace Zavez
