#include "utils/PeriodPattern.h"

#include <string>

namespace Zavez::utils
{

namespace
{

struct SConversion
{
    bool left = false;
    bool zero = false;
    bool plus = false;
    bool space = false;
    int width = 0;
};

void appendNumber(std::string& out, const SConversion& conversion, int value, bool isUnsigned)
{
    std::string digits;
    std::string sign;
    if (isUnsigned)
    {
        // As printf shows an int through "%u": its unsigned 32-bit value.
        digits = std::to_string(static_cast<unsigned int>(value));
    }
    else
    {
        const long long wide = value;
        digits = std::to_string(wide < 0 ? -wide : wide);
        if (wide < 0)
            sign = "-";
        else if (conversion.plus)
            sign = "+";
        else if (conversion.space)
            sign = " ";
    }
    const size_t length = sign.size() + digits.size();
    const size_t width = static_cast<size_t>(conversion.width);
    const size_t pad = width > length ? width - length : 0;
    if (conversion.left)
    {
        out += sign;
        out += digits;
        out.append(pad, ' ');
    }
    else if (conversion.zero)
    {
        out += sign;
        out.append(pad, '0');
        out += digits;
    }
    else
    {
        out.append(pad, ' ');
        out += sign;
        out += digits;
    }
}

// Drops a UTF-8 sequence that the cut left incomplete.
void cutAtCharacter(std::string& out, size_t limit)
{
    if (out.size() <= limit)
        return;
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(out[end]) & 0xC0u) == 0x80u)
        --end;
    out.resize(end);
}

} // namespace

hol::base::CStringUtf8 formatPeriodPattern(const hol::base::CStringUtf8& pattern, const int* numbers,
                                           size_t count)
{
    const char* p = pattern.begin();
    const char* const end = pattern.end();
    std::string out;
    size_t next = 0;
    while (p < end && out.size() <= kMaxPeriodText)
    {
        if (*p != '%')
        {
            out += *p++;
            continue;
        }
        const char* const start = p++;
        if (p < end && *p == '%')
        {
            out += '%';
            ++p;
            continue;
        }
        SConversion conversion;
        for (; p < end; ++p)
        {
            if (*p == '-')
                conversion.left = true;
            else if (*p == '0')
                conversion.zero = true;
            else if (*p == '+')
                conversion.plus = true;
            else if (*p == ' ')
                conversion.space = true;
            else if (*p != '#')
                break;
        }
        bool tooWide = false;
        for (; p < end && *p >= '0' && *p <= '9'; ++p)
        {
            conversion.width = conversion.width * 10 + (*p - '0');
            if (conversion.width > kMaxPeriodWidth)
            {
                tooWide = true;
                conversion.width = kMaxPeriodWidth;
            }
        }
        const bool known = p < end && (*p == 'd' || *p == 'i' || *p == 'u');
        if (known && !tooWide && next < count)
        {
            appendNumber(out, conversion, numbers[next++], *p == 'u');
            ++p;
            continue;
        }
        // Not ours to fill: the sequence as it stands, with the character
        // that ended it (a whole UTF-8 character, so the text stays valid).
        if (p < end)
        {
            ++p;
            while (p < end && (static_cast<unsigned char>(*p) & 0xC0u) == 0x80u)
                ++p;
        }
        out.append(start, p);
    }
    cutAtCharacter(out, kMaxPeriodText);
    return hol::base::CStringUtf8(out.c_str(), out.size());
}

} // namespace Zavez::utils
