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

uint32_t parseHtmlColor(const CStringUtf8& text)
{
    const size_t size = text.byteSize();
    const char* bytes = text.c_str();
    if ((size != 7 && size != 9) || bytes[0] != '#')
        return 0;
    // Hexadecimal digits only: a sign or blank that a number reader would
    // let through inside a pair is no colour.
    const auto digit = [](char c) -> int
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    uint32_t bytesRead[4] = {0xff, 0, 0, 0}; // alpha, red, green, blue
    for (size_t i = 1, slot = size == 9 ? 0 : 1; i < size; i += 2, ++slot)
    {
        const int high = digit(bytes[i]);
        const int low = digit(bytes[i + 1]);
        if (high < 0 || low < 0)
            return 0;
        bytesRead[slot] = static_cast<uint32_t>(high << 4 | low);
    }
    return bytesRead[0] << 24 | bytesRead[3] << 16 | bytesRead[2] << 8 | bytesRead[1];
}

} // namespace Zavez::utils
