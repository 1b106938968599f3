#include "utils/ColorText.h"

#include <gtest/gtest.h>

namespace
{

using hol::base::CStringUtf8;
using Zavez::utils::cssColor;

TEST(ColorTextTest, CssColorsWithAndWithoutAlpha)
{
    struct
    {
        uint32_t color;
        bool withAlpha;
        const char* text;
    } cases[] = {
        {0xff000000, true, "rgba( 0, 0, 0, 1 )"},
        {0xff0000ff, true, "rgba( 255, 0, 0, 1 )"},
        {0x80402010, true, "rgba( 16, 32, 64, 0.5019607843137 )"},
        {0x00ffffff, true, "rgba( 255, 255, 255, 0 )"},
        {0x80402010, false, "rgb( 16, 32, 64 )"},
        {0xff00ff00, false, "rgb( 0, 255, 0 )"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cssColor(c.color, c.withAlpha), CStringUtf8(c.text)) << std::hex << c.color;
}

} // namespace

namespace
{

// Red is the lowest byte of the packed colour but comes first in the text;
// the alpha byte, when asked for, leads (#AARRGGBB, as Qt reads it).
TEST(ColorTextTest, HtmlColorsWithAndWithoutAlpha)
{
    using Zavez::utils::htmlColor;
    struct
    {
        uint32_t color;
        bool withAlpha;
        const char* text;
    } cases[] = {
        {0xff000000, true, "#FF000000"}, {0xff0000ff, true, "#FFFF0000"}, {0x80402010, true, "#80102040"},
        {0x00abcdef, true, "#00EFCDAB"}, {0x80402010, false, "#102040"},  {0xff00ff00, false, "#00FF00"},
        {0x0000000a, false, "#0A0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(htmlColor(c.color, c.withAlpha), hol::base::CStringUtf8(c.text)) << std::hex << c.color;
}

} // namespace
