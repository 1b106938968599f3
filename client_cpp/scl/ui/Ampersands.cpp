#include "scl/ui/Ampersands.h"

namespace Zavez::scl
{

using hol::base::CStringUtf8;

CStringUtf8 escapeAmpersands(const CStringUtf8& text)
{
    CStringUtf8 out(text.byteSize() + 8);
    const char* const begin = text.begin();
    const char* const end = text.end();
    // UTF-8 never has the ampersand's byte inside a longer sequence, so a
    // byte walk copies every other character whole.
    for (const char* p = begin; p < end; ++p)
    {
        if (*p == '&')
        {
            const bool before = p > begin && p[-1] == '&';
            const bool after = p + 1 < end && p[1] == '&';
            out.appendAscii('&');
            if (!before && !after)
                out.appendAscii('&');
        }
        else
            out.appendBytes(p, p + 1);
    }
    return out;
}

CStringUtf8 stripFirstAmpersand(const CStringUtf8& text)
{
    const char* amp = text.findChar('&');
    if (amp == text.end())
        return text;
    CStringUtf8 out(text.byteSize());
    out.appendBytes(text.begin(), amp);
    out.appendBytes(amp + 1, text.end());
    return out;
}

} // namespace Zavez::scl
