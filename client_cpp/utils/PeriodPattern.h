#pragma once

#include "hol/base/StringUtf8.h"

#include <cstddef>

namespace Zavez::utils
{

// Fills a period pattern of the skin ("%d h %02d min") with numbers, in the
// order given. Skin and translation texts are outside input, so they never
// reach printf: only "%d", "%i" and "%u" with the flags "-", "+", " ", "0",
// "#" and a width up to kMaxPeriodWidth take a number, and "%%" writes one
// sign. Any other conversion, and one for which no number is left, is copied
// as text. The result is cut (at a character boundary) at kMaxPeriodText
// bytes.
constexpr size_t kMaxPeriodText = 4096;
constexpr int kMaxPeriodWidth = 64;

hol::base::CStringUtf8 formatPeriodPattern(const hol::base::CStringUtf8& pattern, const int* numbers,
                                           size_t count);

} // namespace Zavez::utils
