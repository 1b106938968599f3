// Input: a period pattern as a skin or translation gives it. It is filled
// with four numbers (days, hours, minutes, seconds at their extremes) and
// with none; the result must stay within its cap and be valid UTF-8, and a
// pattern without '%' must come back unchanged.
#include "utils/PeriodPattern.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using hol::base::CStringUtf8;
    const char* bytes = reinterpret_cast<const char*>(data);
    // Skin texts are loaded as valid UTF-8 (the text type refuses the rest).
    if (!CStringUtf8::isValidUtf8(bytes, size))
        return 0;
    const CStringUtf8 pattern(bytes, size);
    const int numbers[] = {INT_MIN, INT_MAX, -1, 0};
    for (size_t count : {size_t(0), size_t(4)})
    {
        const CStringUtf8 text = Zavez::utils::formatPeriodPattern(pattern, numbers, count);
        if (text.byteSize() > Zavez::utils::kMaxPeriodText || !text.isValid())
            std::abort();
        if (std::memchr(bytes, '%', size) == nullptr && size <= Zavez::utils::kMaxPeriodText &&
            !(text == pattern))
            std::abort();
    }
    return 0;
}
