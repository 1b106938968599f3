#pragma once

// Amount arithmetic that cannot overflow: prize pools multiply counts by
// amounts that a peer sends, and a wrapped product would show a player a
// prize with the wrong sign or size. Results saturate at the limits of the
// signed 64-bit range instead.

#include <cmath>
#include <cstdint>
#include <limits>

namespace Zavez
{
namespace wire
{

inline int64_t saturatingAdd(int64_t a, int64_t b)
{
    int64_t result = 0;
    if (!__builtin_add_overflow(a, b, &result))
        return result;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

inline int64_t saturatingSub(int64_t a, int64_t b)
{
    int64_t result = 0;
    if (!__builtin_sub_overflow(a, b, &result))
        return result;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

inline int64_t saturatingMul(int64_t a, int64_t b)
{
    int64_t result = 0;
    if (!__builtin_mul_overflow(a, b, &result))
        return result;
    return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

// a ÷ b truncated toward zero; 0 when b is 0, and the one quotient beyond
// the range (the smallest value ÷ -1) saturates.
inline int64_t guardedDiv(int64_t a, int64_t b)
{
    if (b == 0)
        return 0;
    if (b == -1 && a == std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::max();
    return a / b;
}

// A count that cannot go below zero.
inline int64_t clampAtZero(int64_t value)
{
    return value < 0 ? 0 : value;
}

// price × count ÷ perPurchase in double precision, truncated toward zero.
// A zero divisor gives 0 (nothing can be bought at that rate); a quotient
// beyond the signed 64-bit range saturates. No non-finite value is ever
// converted to an integer.
inline int64_t proportionalPrice(int64_t price, int64_t count, int64_t perPurchase)
{
    if (perPurchase == 0)
        return 0;
    const double value =
        static_cast<double>(price) * static_cast<double>(count) / static_cast<double>(perPurchase);
    if (!std::isfinite(value))
        return 0;
    // 2^63 is exactly representable; every double below it converts.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit)
        return std::numeric_limits<int64_t>::max();
    if (value < -kLimit)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

} // namespace wire
} // namespace Zavez
