#pragma once

// Texts of the 32-bit colours the client's skins and controls use: alpha in
// bits 24 to 31, blue in 16 to 23, green in 8 to 15, red in 0 to 7
// (0xff000000 is opaque black).

#include "hol/base/StringUtf8.h"

#include <cstdint>

namespace Zavez::utils
{

// "rgba( r, g, b, a )" with the alpha as a fraction of 255 ("%0.13g": 255
// gives 1), or "rgb( r, g, b )" without it.
hol::base::CStringUtf8 cssColor(uint32_t color, bool withAlpha);

// "#RRGGBB" in upper-case hexadecimal; with the alpha, "#AARRGGBB": the
// order Qt's colour names and style sheets read.
hol::base::CStringUtf8 htmlColor(uint32_t color, bool withAlpha);
// The packed colour of "#RRGGBB" (opaque) or "#AARRGGBB", digits of either
// case; 0 for any other text. Never throws: skins and server styles give it
// text from outside.
uint32_t parseHtmlColor(const hol::base::CStringUtf8& text);

} // namespace Zavez::utils
