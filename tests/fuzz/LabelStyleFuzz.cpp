// Input: a record's "style" text as the server sends it. It is parsed into a
// label style, and each of its colour members, and the input itself, is read
// as an HTML colour; what is parsed is written back and read again.
#include "utils/ColorText.h"
#include "utils/LabelStyle.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using hol::base::CStringUtf8;
    const char* bytes = reinterpret_cast<const char*>(data);
    // Record texts reach the client as valid UTF-8 (the text type refuses
    // the rest).
    if (!CStringUtf8::isValidUtf8(bytes, size))
        return 0;
    const CStringUtf8 text(bytes, size);
    const Zavez::utils::LabelStyle style(text);
    if (!style.valid &&
        (style.hasLabel() || style.backgroundColor != 0 || style.textColor != 0 || style.isBold))
        std::abort();
    const uint32_t color = Zavez::utils::parseHtmlColor(text);
    // A colour that reads back differently from its own text is a fault.
    for (const uint32_t c : {color, style.backgroundColor, style.textColor})
        if (Zavez::utils::parseHtmlColor(Zavez::utils::htmlColor(c, true)) != c)
            std::abort();
    return 0;
}
