#include "logic/TextUtils.h"

#include <array>

#include "hol/base/Crc32.h"

namespace Zavez
{

using hol::base::CStringUtf8;

namespace
{

// Calls f(codePoint, first, last) for each code point of a valid UTF-8 text.
template <class F> void forEachCodePoint(const CStringUtf8& text, F f)
{
    for (const char* p = text.begin(); p < text.end();)
    {
        const auto cp = CStringUtf8::decodeChar(p);
        const size_t n = CStringUtf8::utf8Length(cp);
        const char* next = p + (n == 0 ? 1 : n);
        if (next > text.end())
            next = text.end();
        if (!f(cp, p, next))
            return;
        p = next;
    }
}

using LookAlikeTable = std::array<uint32_t, 4096>;

LookAlikeTable buildLookAlikeTable()
{
    LookAlikeTable t{};
    for (uint32_t i = 0; i < t.size(); ++i)
        t[i] = i;
    const auto range = [&t](uint32_t first, uint32_t last, uint32_t to)
    {
        for (uint32_t i = first; i <= last; ++i)
            t[i] = to;
    };
    range(0x01, 0x1F, ' ');
    range(0x21, 0x2F, ' ');
    range(0x3A, 0x3F, ' ');
    range(0x5B, 0x60, ' ');
    range(0x7B, 0x9F, ' ');
    t[0xA0] = ' ';
    t['$'] = 'S';
    t['&'] = 'S';
    t['0'] = 'O';
    t['@'] = 'A';
    for (uint32_t c = 'a'; c <= 'z'; ++c)
        t[c] = c - 0x20;
    t[0xA1] = 'I';
    t[0xA2] = 'C';
    t[0xA3] = 'L';
    t[0xA5] = 'Y';
    t[0xA9] = 'C';
    t[0xAA] = 'A';
    t[0xAE] = 'R';
    range(0xC0, 0xC6, 'A');
    range(0xE0, 0xE6, 'A');
    t[0xC7] = t[0xE7] = 'C';
    range(0xC8, 0xCB, 'E');
    range(0xE8, 0xEB, 'E');
    range(0xCC, 0xCF, 'I');
    range(0xEC, 0xEF, 'I');
    t[0xD0] = t[0xF0] = 'D';
    t[0xD1] = t[0xF1] = 'N';
    range(0xD2, 0xD6, 'O');
    range(0xF2, 0xF6, 'O');
    t[0xD8] = t[0xF8] = 'O';
    range(0xD9, 0xDC, 'U');
    range(0xF9, 0xFC, 'U');
    t[0xDD] = t[0xFD] = t[0xFF] = 'Y';
    t[0xD7] = 'X';
    t[0xDF] = 'B';
    // Cyrillic small letters first fold to their capitals, then the capitals
    // and small letters that look like Latin letters or digits fold further.
    for (uint32_t c = 0x431; c <= 0x44F; ++c)
        t[c] = c - 0x20;
    static const struct
    {
        uint32_t capital;
        uint32_t small;
        uint32_t to;
    } kLookAlikes[] = {{0x410, 0x430, 'A'}, {0x412, 0x432, 'B'}, {0x415, 0x435, 'E'}, {0x417, 0x437, '3'},
                       {0x41A, 0x43A, 'K'}, {0x41C, 0x43C, 'M'}, {0x41D, 0x43D, 'H'}, {0x41E, 0x43E, 'O'},
                       {0x420, 0x440, 'P'}, {0x421, 0x441, 'C'}, {0x422, 0x442, 'T'}, {0x423, 0x443, 'Y'},
                       {0x425, 0x445, 'X'}, {0x427, 0x447, '4'}, {0x401, 0x451, 'E'}};
    for (const auto& l : kLookAlikes)
        t[l.capital] = t[l.small] = l.to;
    t[0x419] = t[0x439] = 0x418;
    return t;
}

const LookAlikeTable g_lookAlikes = buildLookAlikeTable();

} // namespace

bool hasCharsAboveBmp(const CStringUtf8& text)
{
    bool found = false;
    forEachCodePoint(text,
                     [&found](uint32_t cp, const char*, const char*)
                     {
                         found = cp > 0xFFFF;
                         return !found;
                     });
    return found;
}

void checkNoCharsAboveBmp(const CStringUtf8& text)
{
    if (hasCharsAboveBmp(text))
        throw DataValidationException("4-byte char strings not avaliable");
}

CStringUtf8 replaceCharsAboveBmp(const CStringUtf8& text)
{
    if (!hasCharsAboveBmp(text))
        return text;
    CStringUtf8 result;
    result.reserve(text.byteSize());
    forEachCodePoint(text,
                     [&result](uint32_t cp, const char* first, const char* last)
                     {
                         if (cp > 0xFFFF)
                             result.append("#");
                         else
                             result.appendBytes(first, last);
                         return true;
                     });
    return result;
}

uint32_t crc32(const void* data, size_t length)
{
    if (length == 0)
        return 0;
    uint32_t state = hol::base::crc32InitialState;
    hol::base::crc32Update(state, data, length);
    return hol::base::crc32Final(state);
}

uint32_t mapCodePoint(uint32_t codePoint)
{
    return codePoint < g_lookAlikes.size() ? g_lookAlikes[codePoint] : codePoint;
}

CStringUtf8 mapText(const CStringUtf8& text)
{
    CStringUtf8 result;
    result.reserve(text.byteSize());
    forEachCodePoint(text,
                     [&result](uint32_t cp, const char*, const char*)
                     {
                         result.appendCodePoint(mapCodePoint(cp));
                         return true;
                     });
    return result;
}

std::vector<CStringUtf8> splitString(const CStringUtf8& text, uint32_t separator)
{
    std::vector<CStringUtf8> parts;
    const char* partStart = text.begin();
    const auto take = [&parts](const char* first, const char* last)
    {
        CStringUtf8 part = CStringUtf8(first, last).trimmed();
        if (!part.isEmpty())
            parts.push_back(std::move(part));
    };
    forEachCodePoint(text,
                     [&](uint32_t cp, const char* first, const char* last)
                     {
                         if (cp == separator)
                         {
                             take(partStart, first);
                             partStart = last;
                         }
                         return true;
                     });
    take(partStart, text.end());
    return parts;
}

CStringUtf8 boolToText(bool flag)
{
    return CStringUtf8(flag ? "1" : "0");
}

CStringUtf8 insertBeforeExtension(const CStringUtf8& path, const CStringUtf8& tag)
{
    if (tag.isEmpty())
        return path;
    const char* dot = path.end();
    for (const char* p = path.begin(); p != path.end(); ++p)
        if (*p == '.')
            dot = p;
    CStringUtf8 result(path.begin(), dot);
    result.append(".");
    result += tag;
    result.appendBytes(dot, path.end());
    return result;
}

CStringUtf8 maskText(const CStringUtf8& text, size_t start, size_t count)
{
    CStringUtf8 result;
    result.reserve(text.byteSize());
    size_t index = 0;
    forEachCodePoint(text,
                     [&](uint32_t, const char* first, const char* last)
                     {
                         if (index >= start && index - start < count)
                             result.append("*");
                         else
                             result.appendBytes(first, last);
                         ++index;
                         return true;
                     });
    return result;
}

CStringUtf8 escapeChars(const CStringUtf8& text, const CStringUtf8& characters)
{
    CStringUtf8 result;
    result.reserve(text.byteSize());
    forEachCodePoint(text,
                     [&](uint32_t cp, const char* first, const char* last)
                     {
                         if (characters.findChar(cp) != characters.end())
                             result.append("\\");
                         result.appendBytes(first, last);
                         return true;
                     });
    return result;
}

} // namespace Zavez
