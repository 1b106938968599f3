#pragma once

// Small text and value utilities shared with the game server.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "hol/base/Exception.h"
#include "hol/base/StringUtf8.h"

namespace Zavez
{

// Text the other side cannot store (code points above U+FFFF).
class DataValidationException : public hol::base::EException
{
public:
    using hol::base::EException::EException;
};

bool hasCharsAboveBmp(const hol::base::CStringUtf8& text);
// Throws DataValidationException at the first code point above U+FFFF.
void checkNoCharsAboveBmp(const hol::base::CStringUtf8& text);
// Every code point above U+FFFF replaced by "#".
hol::base::CStringUtf8 replaceCharsAboveBmp(const hol::base::CStringUtf8& text);

// The standard CRC-32 (zlib, IEEE 802.3); 0 for no bytes.
uint32_t crc32(const void* data, size_t length);

// Folds look-alike characters (Cyrillic or accented letters, 0 for O, $ for
// S, ...) to one capital, so that texts that look alike compare equal.
uint32_t mapCodePoint(uint32_t codePoint);
hol::base::CStringUtf8 mapText(const hol::base::CStringUtf8& text);

// The trimmed, non-empty parts of `text` between separators.
std::vector<hol::base::CStringUtf8> splitString(const hol::base::CStringUtf8& text, uint32_t separator);

// 0x00BBGGRR -> 0xFFRRGGBB.
constexpr uint32_t bgrToRgbOpaque(uint32_t c)
{
    return 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
}

hol::base::CStringUtf8 boolToText(bool flag);
// "res.xml" + "ru" -> "res.ru.xml"; an empty tag leaves the path as it is.
hol::base::CStringUtf8 insertBeforeExtension(const hol::base::CStringUtf8& path,
                                             const hol::base::CStringUtf8& tag);
// One "*" for each character from `start` up to start + count (code points).
hol::base::CStringUtf8 maskText(const hol::base::CStringUtf8& text, size_t start, size_t count);
// A backslash before every code point that occurs in `characters`.
hol::base::CStringUtf8 escapeChars(const hol::base::CStringUtf8& text,
                                   const hol::base::CStringUtf8& characters);

} // namespace Zavez
