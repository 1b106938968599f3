#include "utils/ColorText.h"

namespace Zavez::utils
{

using hol::base::CStringUtf8;

CStringUtf8 cssColor(uint32_t color, bool withAlpha)
{
    const int red = static_cast<int>(color & 0xff);
    const int green = static_cast<int>((color >> 8) & 0xff);
    const int blue = static_cast<int>((color >> 16) & 0xff);
    if (withAlpha)
    {
        const double alpha = static_cast<double>((color >> 24) & 0xff) / 255.0;
        return CStringUtf8("rgba( %1, %2, %3, %4 )").arg(red, green, blue, alpha);
    }
    return CStringUtf8("rgb( %1, %2, %3 )").arg(red, green, blue);
}

CStringUtf8 htmlColor(uint32_t color, bool withAlpha)
{
    static const char digits[] = "0123456789ABCDEF";
    char text[10] = {'#'};
    int n = 1;
    auto put = [&](uint32_t byte)
    {
        text[n++] = digits[(byte >> 4) & 0xf];
        text[n++] = digits[byte & 0xf];
    };
    if (withAlpha)
        put(color >> 24);
    put(color);
    put(color >> 8);
    put(color >> 16);
    return CStringUtf8(text, n);
}

} // namespace Zavez::utils
