#include "wire/Funds.h"

#include <cmath>
#include <limits>

namespace Zavez
{

int64_t roundHalfUp(long double x)
{
    if (std::isnan(x))
        return 0;
    // 2^63 is exact in every floating type.
    constexpr long double kLimit = 9223372036854775808.0L;
    if (x >= kLimit)
        return std::numeric_limits<int64_t>::max();
    if (x <= -kLimit)
        return std::numeric_limits<int64_t>::min();
    const double d = static_cast<double>(x);
    const bool negative = d < 0;
    const double magnitude = negative ? -d : d;
    double whole = 0;
    const double fraction = std::modf(magnitude, &whole);
    // The extra tenth keeps representation error in `whole` from pulling the
    // truncation one below.
    const double bumped = whole + (fraction >= 0.5 ? 1.1 : 0.1);
    if (bumped >= 9223372036854775808.0)
        return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    const int64_t result = static_cast<int64_t>(bumped);
    return negative ? -result : result;
}

hol::base::CStringUtf8 fractionToPercentText(double fraction)
{
    const double scaled = fraction * 1000.0;
    // Outside the 32-bit range (and NaN) there is no sound tenth to show.
    const int32_t n = std::isnan(scaled)        ? 0
                      : scaled >= 2147483647.0  ? std::numeric_limits<int32_t>::max()
                      : scaled <= -2147483647.0 ? -std::numeric_limits<int32_t>::max()
                                                : static_cast<int32_t>(scaled);
    hol::base::CStringUtf8 text;
    if (n < 0)
        text.append("-");
    const uint32_t magnitude = n < 0 ? static_cast<uint32_t>(-n) : static_cast<uint32_t>(n);
    text += hol::base::CStringUtf8::fromUInt32(magnitude / 10);
    text.append(".");
    text += hol::base::CStringUtf8::fromUInt32(magnitude % 10);
    return text;
}

} // namespace Zavez
