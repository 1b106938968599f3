#include "logic/Money.h"

#include <cmath>
#include <limits>

#include "wire/CurrencyExchangeRateInfo.h"
#include "wire/CurrencyInfo.h"
#include "wire/CurrencyInfoSource.h"

namespace Zavez
{

namespace
{
constexpr int kTournamentChips = 'T';
constexpr int kNoMoneyType = '_';

// The holder's answer for the money type (defaults when unknown), read
// without copying the record.
const CCurrencyInfo& currencyOf(int moneyType)
{
    const CCurrencyInfo* info = nullptr;
    currencyInfoSourceHolder().findCurrencyInfo(moneyType, info);
    return *info;
}

// amount * 10^exponent or amount / 10^exponent (truncating); false on overflow.
bool scale(int64_t& amount, int32_t fromScale, int32_t toScale)
{
    if (fromScale < toScale)
    {
        const int64_t factor = powerOfTen(static_cast<uint32_t>(toScale - fromScale));
        if (amount > std::numeric_limits<int64_t>::max() / factor ||
            amount < std::numeric_limits<int64_t>::min() / factor)
            return false;
        amount *= factor;
    }
    else
    {
        amount /= static_cast<int64_t>(powerOfTen(static_cast<uint32_t>(fromScale - toScale)));
    }
    return true;
}

// Converts for display: the amount and money type to format.
void displayAmount(Funds& amount, int& moneyType, int displayMoneyType)
{
    Funds converted = 0;
    if (moneyType != displayMoneyType && moneyType != kTournamentChips && displayMoneyType != kNoMoneyType &&
        convertFunds(amount, moneyType, displayMoneyType, false, converted))
    {
        amount = converted;
        moneyType = displayMoneyType;
    }
}
} // namespace

namespace
{

bool convertBetween(Funds amount, const CCurrencyInfo& fromInfo, const CCurrencyInfo& toInfo, bool inverse,
                    Funds& out)
{
    const CCurrencyExchangeRateInfo* found = nullptr;
    const auto& holder = currencyInfoSourceHolder();
    if (!(inverse ? holder.findExchangeRate(toInfo.mt, fromInfo.mt, found)
                  : holder.findExchangeRate(fromInfo.mt, toInfo.mt, found)))
        return false;
    const CCurrencyExchangeRateInfo& rate = *found;
    // A rate of zero or below has no meaning and would divide by zero.
    if (rate.er <= 0)
        return false;
    const long double m = CCurrencyExchangeRateInfo::precisionMultiplier(static_cast<int32_t>(rate.prec));
    const long double factor =
        inverse ? m / static_cast<long double>(rate.er) : static_cast<long double>(rate.er) / m;
    const long double product = static_cast<long double>(amount) * factor;
    const double narrowed = static_cast<double>(product);
    if (!std::isfinite(narrowed) || std::fabs(narrowed) >= 9223372036854775808.0)
        return false;
    int64_t r = roundHalfUp(narrowed);
    if (!scale(r, fromInfo.prec, toInfo.prec))
        return false;
    out = r;
    return true;
}

} // namespace

bool convertFunds(Funds amount, int from, int to, bool inverse, Funds& out)
{
    const auto& holder = currencyInfoSourceHolder();
    const CCurrencyInfo* fromInfo = nullptr;
    const CCurrencyInfo* toInfo = nullptr;
    return holder.findCurrencyInfo(from, fromInfo) && holder.findCurrencyInfo(to, toInfo) &&
           convertBetween(amount, *fromInfo, *toInfo, inverse, out);
}

Funds convertFundsIfPossible(Funds amount, int from, int& to)
{
    const CCurrencyInfo* toInfo = nullptr;
    return convertFundsIfPossible(amount, from, to, toInfo);
}

Funds convertFundsIfPossible(Funds amount, int from, int& to, const CCurrencyInfo*& toInfo)
{
    const auto& holder = currencyInfoSourceHolder();
    if (from != to && from != kTournamentChips && to != kNoMoneyType)
    {
        const CCurrencyInfo* fromInfo = nullptr;
        Funds converted = 0;
        if (holder.findCurrencyInfo(from, fromInfo) && holder.findCurrencyInfo(to, toInfo) &&
            convertBetween(amount, *fromInfo, *toInfo, false, converted))
            return converted;
    }
    to = from;
    holder.findCurrencyInfo(from, toInfo);
    return amount;
}

hol::base::CStringUtf8 fundsToString(Funds amount, int moneyType, bool applyFormat, bool showZeroWhole,
                                     bool forceFraction, int displayMoneyType)
{
    displayAmount(amount, moneyType, displayMoneyType);
    return currencyOf(moneyType).formatAmount(amount, applyFormat, showZeroWhole, forceFraction);
}

hol::base::CStringUtf8 fundsToStringDefault(Funds amount, int moneyType, int displayMoneyType)
{
    displayAmount(amount, moneyType, displayMoneyType);
    CCurrencyInfo info = currencyOf(moneyType);
    info.digitGroupType = '_';
    return info.formatAmount(amount, false, true, true);
}

hol::base::CStringUtf8 formatFundsPadded(Funds amount, int moneyType, size_t width)
{
    hol::base::CStringUtf8 text = fundsToString(amount, moneyType);
    const size_t length = text.length();
    if (length >= width)
        return text;
    hol::base::CStringUtf8 padded;
    padded.fill(' ', width - length);
    padded += text;
    return padded;
}

double fundsToDouble(int moneyType, double value)
{
    if (moneyType == kTournamentChips)
        return value;
    return value / currencyOf(moneyType).getMultiplier();
}

double doubleToFunds(int moneyType, double value)
{
    if (moneyType == kTournamentChips)
        return value;
    return value * currencyOf(moneyType).getMultiplier();
}

bool rescaleFunds(Funds amount, int32_t fromPrec, int32_t toPrec, Funds& out, int32_t fromExtra,
                  int32_t toExtra)
{
    out = amount;
    const int64_t s1 = static_cast<int64_t>(fromPrec) + fromExtra;
    const int64_t s2 = static_cast<int64_t>(toPrec) + toExtra;
    const int64_t difference = s1 < s2 ? s2 - s1 : s1 - s2;
    const int64_t factor = difference <= 9 ? powerOfTen(static_cast<uint32_t>(difference)) : 1;
    if (s1 < s2)
    {
        // Saturate instead of wrapping: a wrapped amount changes sign.
        if (out > std::numeric_limits<int64_t>::max() / factor)
            out = std::numeric_limits<int64_t>::max();
        else if (out < std::numeric_limits<int64_t>::min() / factor)
            out = std::numeric_limits<int64_t>::min();
        else
            out *= factor;
    }
    else
    {
        out /= factor;
    }
    return true;
}

bool convertFundsPrecision(Funds amount, int from, int to, Funds& out, int32_t fromExtra, int32_t toExtra)
{
    const auto& holder = currencyInfoSourceHolder();
    const CCurrencyInfo* fromInfo = nullptr;
    const CCurrencyInfo* toInfo = nullptr;
    if (!holder.findCurrencyInfo(from, fromInfo) || !holder.findCurrencyInfo(to, toInfo))
        return false;
    return rescaleFunds(amount, fromInfo->prec, toInfo->prec, out, fromExtra, toExtra);
}

hol::base::CStringUtf8 formatPercent(uint64_t part, uint64_t whole)
{
    if (whole == 0)
        return hol::base::CStringUtf8("0.0");
    return fractionToPercentText(static_cast<double>(part) / static_cast<double>(whole));
}

hol::base::CStringUtf8 formatDuration(int32_t seconds)
{
    hol::base::CStringUtf8 text;
    if (seconds < 0)
        text.append("-");
    const uint32_t s = seconds < 0 ? 0u - static_cast<uint32_t>(seconds) : static_cast<uint32_t>(seconds);
    const auto two = [&text](uint32_t v)
    {
        if (v < 10)
            text.append("0");
        text += hol::base::CStringUtf8::fromUInt32(v);
    };
    if (s >= 86400)
    {
        text += hol::base::CStringUtf8::fromUInt32(s / 86400);
        text.append("d ");
    }
    two(s / 3600 % 24);
    text.append(":");
    two(s / 60 % 60);
    text.append(":");
    two(s % 60);
    return text;
}

} // namespace Zavez
