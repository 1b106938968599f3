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
