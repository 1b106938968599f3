#include "hol/base/Base64.h"

namespace hol::base
{

namespace
{

// Constant-initialised, so it is usable from other static initialisers.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of one alphabet character, or -1 for anything else (including "=").
int decodeChar(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

std::string base64Encode(const void* bytes, uint32_t length)
{
    std::string out;
    if (length == 0 || bytes == nullptr)
        return out;
    const auto* in = static_cast<const unsigned char*>(bytes);
    out.reserve((static_cast<size_t>(length) + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= length; i += 3)
    {
        const uint32_t group = (uint32_t(in[i]) << 16) | (uint32_t(in[i + 1]) << 8) | in[i + 2];
        out += kAlphabet[(group >> 18) & 0x3F];
        out += kAlphabet[(group >> 12) & 0x3F];
        out += kAlphabet[(group >> 6) & 0x3F];
        out += kAlphabet[group & 0x3F];
    }
    const size_t rest = length - i;
    if (rest == 1)
    {
        const uint32_t group = uint32_t(in[i]) << 16;
        out += kAlphabet[(group >> 18) & 0x3F];
        out += kAlphabet[(group >> 12) & 0x3F];
        out += "==";
    }
    else if (rest == 2)
    {
        const uint32_t group = (uint32_t(in[i]) << 16) | (uint32_t(in[i + 1]) << 8);
        out += kAlphabet[(group >> 18) & 0x3F];
        out += kAlphabet[(group >> 12) & 0x3F];
        out += kAlphabet[(group >> 6) & 0x3F];
        out += '=';
    }
    return out;
}

std::string base64Decode(const std::string& text)
{
    std::string out;
    out.reserve(text.size() / 4 * 3 + 2);
    uint32_t group = 0;
    int count = 0;
    for (const char ch : text)
    {
        const int value = decodeChar(static_cast<unsigned char>(ch));
        if (value < 0)
            break;
        group = (group << 6) | static_cast<uint32_t>(value);
        if (++count == 4)
        {
            out += static_cast<char>((group >> 16) & 0xFF);
            out += static_cast<char>((group >> 8) & 0xFF);
            out += static_cast<char>(group & 0xFF);
            group = 0;
            count = 0;
        }
    }
    // A partial final group: two characters carry one byte, three carry two;
    // a single character carries fewer than eight bits and gives nothing.
    if (count == 2)
    {
        out += static_cast<char>((group >> 4) & 0xFF);
    }
    else if (count == 3)
    {
        out += static_cast<char>((group >> 10) & 0xFF);
        out += static_cast<char>((group >> 2) & 0xFF);
    }
    return out;
}

} // namespace hol::base
