#include "hol/base/StringUtf8.h"

#include "hol/base/Crc32.h"
#include "hol/base/Exception.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace hol::base
{

// clang-format off
const unsigned char CStringUtf8::sequenceLength[256] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 0x00
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 0x20
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 0x40
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 0x60
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 0x80
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 0xA0
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, // 0xC0
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 0, 0, // 0xE0
};
// clang-format on

bool CUtf8Checker::startSequence(unsigned char lead) noexcept
{
    // The second byte's range shuts out overlong forms (after E0 and F0),
    // surrogates (after ED) and values above U+10FFFF (after F4).
    m_low = 0x80;
    m_high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        m_needed = 1;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        m_needed = 2;
        if (lead == 0xE0)
            m_low = 0xA0;
        else if (lead == 0xED)
            m_high = 0x9F;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        m_needed = 3;
        if (lead == 0xF0)
            m_low = 0x90;
        else if (lead == 0xF4)
            m_high = 0x8F;
    }
    else
        return false;
    return true;
}

bool CUtf8Checker::feed(const char* bytes, size_t count) noexcept
{
    if (m_failed)
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    size_t i = 0;
    while (i < count)
    {
        if (m_needed == 0)
        {
            // Texts from the wire are mostly ASCII, and large ones (up to
            // megabytes) are checked on every receive: 8 ASCII bytes a step.
            while (count - i >= 8)
            {
                uint64_t word;
                std::memcpy(&word, p + i, 8);
                if ((word & 0x8080808080808080ULL) != 0)
                    break;
                i += 8;
            }
            if (i == count)
                break;
            const unsigned char lead = p[i++];
            if (lead < 0x80)
                continue;
            if (!startSequence(lead))
            {
                m_failed = true;
                return false;
            }
            continue;
        }
        const unsigned char next = p[i++];
        if (next < m_low || next > m_high)
        {
            m_failed = true;
            return false;
        }
        m_low = 0x80;
        m_high = 0xBF;
        --m_needed;
    }
    return true;
}

size_t CUtf8Checker::sequenceAt(const char* bytes, size_t count) noexcept
{
    CUtf8Checker checker;
    for (size_t k = 0; k < count && k < 4; ++k)
    {
        if (!checker.feed(bytes + k, 1))
            return 0;
        if (checker.m_needed == 0)
            return k + 1;
    }
    return 0;
}

const CStringUtf8 CStringUtf8::emptyString;
const CStringUtf8 CStringUtf8::lineFeed(CStringUtf8::AsciiTag{}, '\n');

namespace
{

inline unsigned char byteAt(const char* p)
{
    return static_cast<unsigned char>(*p);
}

inline bool isContinuation(unsigned char b)
{
    return (b & 0xC0u) == 0x80u;
}

// Checks n bytes as whole sequences; NUL bytes count as one-byte characters.
bool isValidBytes(const char* p, size_t n)
{
    CUtf8Checker checker;
    return checker.feed(p, n) && checker.isComplete();
}

void validateBytes(const char* p, size_t n)
{
    if (!isValidBytes(p, n))
        throw EUtf8EncodingException();
}

// One character step for the walks that only count: a byte that cannot lead
// counts as a character of its own and a truncated sequence ends where its
// continuation bytes end, so the walk never loops and never leaves [p, end).
inline const char* stepChar(const char* p, const char* end)
{
    size_t len = CStringUtf8::sequenceLength[byteAt(p)];
    if (len == 0)
        return p + 1;
    size_t k = 1;
    while (k < len && p + k < end && isContinuation(byteAt(p + k)))
        ++k;
    return p + k;
}

// Decodes the character at p and moves p behind it. The content is always
// followed by a NUL, which is no continuation byte, so a sequence that would
// run past the end throws instead of reading on.
inline CStringUtf8::CodePoint decodeNext(const char*& p)
{
    const CStringUtf8::CodePoint cp = CStringUtf8::decodeChar(p);
    p += CStringUtf8::sequenceLength[byteAt(p)];
    return cp;
}

char* allocateZeroed(size_t n)
{
    char* block = new char[n];
    std::memset(block, 0, n);
    return block;
}

[[noreturn]] void throwBadFormat(const char* prefix, const CStringUtf8& text)
{
    CStringUtf8 message(prefix);
    message.append(text.c_str());
    message.append("' has bad format");
    throw EConversionException(message);
}

[[noreturn]] void throwOverflow(const char* prefix, const CStringUtf8& text)
{
    CStringUtf8 message(prefix);
    message.append(text.c_str());
    message.append("' overflow");
    throw EConversionException(message);
}

const char* const digitChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

CStringUtf8 numberText(uint64_t magnitude, bool negative, int radix)
{
    if (radix < 2 || radix > 36)
        throw EInvalidArgument("CStringUtf8::from*: radix should be in range [2-36]");
    char digits[72];
    size_t count = 0;
    do
    {
        digits[count++] = digitChars[magnitude % static_cast<unsigned>(radix)];
        magnitude /= static_cast<unsigned>(radix);
    } while (magnitude != 0);
    char text[72];
    size_t n = 0;
    if (negative)
        text[n++] = '-';
    while (count > 0)
        text[n++] = digits[--count];
    return CStringUtf8(text, n);
}

void checkPosition(const CStringUtf8& s, const char* position, const char* what)
{
    if (position < s.begin() || position > s.end())
        throw EInvalidArgument(what);
}

} // namespace

// ---------------------------------------------------------------------------
// Buffer management

void CStringUtf8::resetToInline() noexcept
{
    std::memset(m_inline, 0, inlineCapacity);
    m_begin = m_inline;
    m_end = m_inline;
    m_capEnd = m_inline + inlineCapacity;
}

void CStringUtf8::initReserved(size_t n)
{
    if (n > inlineCapacity)
    {
        m_begin = allocateZeroed(n);
        m_end = m_begin;
        m_capEnd = m_begin + n;
    }
}

void CStringUtf8::setBytes(const char* bytes, size_t n)
{
    if (capacity() >= n + 1)
    {
        // The source may lie inside this buffer.
        if (n != 0)
            std::memmove(m_begin, bytes, n);
        m_end = m_begin + n;
        std::memset(m_end, 0, static_cast<size_t>(m_capEnd - m_end));
        return;
    }
    char* oldHeap = isInline() ? nullptr : m_begin;
    if (n + 1 > inlineCapacity)
    {
        char* block = allocateZeroed(n + 1);
        if (n != 0)
            std::memcpy(block, bytes, n);
        m_begin = block;
        m_capEnd = block + n + 1;
    }
    else
    {
        // Only a heap block smaller than the inline buffer gets here; copy
        // out of it before it is freed.
        char copy[inlineCapacity] = {};
        if (n != 0)
            std::memcpy(copy, bytes, n);
        std::memcpy(m_inline, copy, inlineCapacity);
        m_begin = m_inline;
        m_capEnd = m_inline + inlineCapacity;
    }
    m_end = m_begin + n;
    delete[] oldHeap;
}

void CStringUtf8::growForAppend(size_t extraBytes)
{
    const size_t size = byteSize();
    if (extraBytes > std::numeric_limits<size_t>::max() / 2 - size)
        throw std::bad_alloc();
    const size_t needed = size + extraBytes + 1;
    if (capacity() >= needed)
        return;
    size_t newCapacity = std::max(inlineCapacity, capacity());
    while (newCapacity < needed)
        newCapacity *= 2;
    char* block = allocateZeroed(newCapacity);
    std::memcpy(block, m_begin, size + 1);
    if (!isInline())
        delete[] m_begin;
    m_begin = block;
    m_end = block + size;
    m_capEnd = block + newCapacity;
}

void CStringUtf8::appendRaw(const char* bytes, size_t n)
{
    if (n == 0)
        return;
    // The source may be this string's own content, which growing moves.
    const bool own = bytes >= m_begin && bytes < m_capEnd;
    const size_t offset = own ? static_cast<size_t>(bytes - m_begin) : 0;
    growForAppend(n);
    if (own)
        bytes = m_begin + offset;
    std::memmove(m_end, bytes, n);
    m_end += n;
    *m_end = '\0';
}

CStringUtf8::CStringUtf8(const char* text) : CStringUtf8()
{
    assign(text);
}

CStringUtf8::CStringUtf8(const char* first, const char* last) : CStringUtf8()
{
    initFromUTF8Range(first, last);
}

CStringUtf8::CStringUtf8(const unsigned short* utf16) : CStringUtf8()
{
    appendUcs2(utf16);
}

CStringUtf8::CStringUtf8(const wchar_t* ucs4) : CStringUtf8()
{
    appendUcs4(ucs4);
}

CStringUtf8::CStringUtf8(const CStringUtf8& other) : CStringUtf8()
{
    setBytes(other.m_begin, other.byteSize());
}

CStringUtf8::CStringUtf8(CStringUtf8&& other) noexcept : CStringUtf8()
{
    *this = std::move(other);
}

CStringUtf8::~CStringUtf8()
{
    if (!isInline())
        delete[] m_begin;
}

CStringUtf8& CStringUtf8::operator=(const CStringUtf8& other)
{
    if (this == &other)
        return *this;
    if (capacity() >= other.byteSize() + 1)
        std::memset(m_begin, 0, capacity());
    setBytes(other.m_begin, other.byteSize());
    return *this;
}

CStringUtf8& CStringUtf8::operator=(CStringUtf8&& other) noexcept
{
    if (this == &other)
        return *this;
    if (!isInline())
        delete[] m_begin;
    if (other.isInline())
    {
        std::memcpy(m_inline, other.m_inline, inlineCapacity);
        m_begin = m_inline;
        m_end = m_inline + other.byteSize();
        m_capEnd = m_inline + inlineCapacity;
        other.clear();
    }
    else
    {
        m_begin = other.m_begin;
        m_end = other.m_end;
        m_capEnd = other.m_capEnd;
        other.resetToInline();
    }
    return *this;
}

void CStringUtf8::assign(const char* text)
{
    const size_t n = text ? std::strlen(text) : 0;
    validateBytes(text, n);
    setBytes(text, n);
}

void CStringUtf8::assignBytes(const char* bytes, size_t n)
{
    if (!bytes && n != 0)
        throw EInvalidArgument("CStringUtf8::assignBytes: null bytes");
    validateBytes(bytes, n);
    setBytes(bytes, n);
}

void CStringUtf8::initFromUTF8Range(const char* first, const char* last)
{
    if (first > last)
        throw EInvalidArgument("CStringUtf8::initFromUTF8Range: startUtf8>endUtf8");
    size_t n = static_cast<size_t>(last - first);
    if (n != 0)
    {
        if (const void* nul = std::memchr(first, 0, n))
            n = static_cast<size_t>(static_cast<const char*>(nul) - first);
    }
    validateBytes(first, n);
    setBytes(first, n);
}

void CStringUtf8::assignUcs2(const unsigned short* utf16)
{
    CStringUtf8 text;
    text.appendUcs2(utf16);
    *this = std::move(text);
}

void CStringUtf8::assignUcs4(const wchar_t* ucs4)
{
    CStringUtf8 text;
    text.appendUcs4(ucs4);
    *this = std::move(text);
}

// ---------------------------------------------------------------------------
// Appending

CStringUtf8& CStringUtf8::append(const char* text)
{
    if (text)
        appendRaw(text, std::strlen(text));
    return *this;
}

CStringUtf8& CStringUtf8::operator+=(const CStringUtf8& other)
{
    appendRaw(other.m_begin, other.byteSize());
    return *this;
}

CStringUtf8& CStringUtf8::operator+=(char c)
{
    if (c == '\0')
        appendRaw("\\0", 2);
    else
        appendAscii(c);
    return *this;
}

void CStringUtf8::appendAscii(char c)
{
    const unsigned char b = static_cast<unsigned char>(c);
    if (b == 0 || b >= 0x80)
        throw EAnsiEncodingException();
    appendRaw(&c, 1);
}

void CStringUtf8::appendUtf8Char(const char* sequence)
{
    // Checked, so that a broken sequence never makes us copy past its end.
    if (!isValidChar(sequence))
        throw EUtf8EncodingException();
    appendRaw(sequence, sequenceLength[byteAt(sequence)]);
}

void CStringUtf8::appendCodePoint(CodePoint cp)
{
    char bytes[6];
    const size_t n = encodeCodePoint(cp, bytes);
    appendRaw(bytes, n);
}

void CStringUtf8::appendBytes(const char* first, const char* last)
{
    if (first > last)
        throw EInvalidArgument("CStringUtf8::appendBytes: first>last");
    appendRaw(first, static_cast<size_t>(last - first));
}

void CStringUtf8::appendUcs2(const unsigned short* utf16)
{
    if (!utf16)
        return;
    size_t total = 0;
    for (const unsigned short* p = utf16; *p;)
    {
        const CodePoint cp = decodeUtf16(p);
        total += utf8Length(cp);
        p += cp >= 0x10000 ? 2 : 1;
    }
    growForAppend(total);
    for (const unsigned short* p = utf16; *p;)
    {
        const CodePoint cp = decodeUtf16(p);
        m_end += encodeCodePoint(cp, m_end);
        p += cp >= 0x10000 ? 2 : 1;
    }
    *m_end = '\0';
}

void CStringUtf8::appendUcs4(const wchar_t* ucs4)
{
    if (!ucs4)
        return;
    size_t total = 0;
    for (const wchar_t* p = ucs4; *p; ++p)
        total += utf8Length(static_cast<CodePoint>(*p));
    growForAppend(total);
    for (const wchar_t* p = ucs4; *p; ++p)
        m_end += encodeCodePoint(static_cast<CodePoint>(*p), m_end);
    *m_end = '\0';
}

void CStringUtf8::appendXmlEscaped(const CStringUtf8& other)
{
    if (&other == this)
    {
        const CStringUtf8 copy(other);
        appendXmlEscaped(copy);
        return;
    }
    // Every character to escape is ASCII and no byte of a longer sequence is,
    // so a byte walk copies all other characters unchanged.
    const char* run = other.m_begin;
    const char* p = other.m_begin;
    for (; p < other.m_end && *p; ++p)
    {
        const char* escape = nullptr;
        switch (*p)
        {
        case '&':
            escape = "&amp;";
            break;
        case '<':
            escape = "&lt;";
            break;
        case '>':
            escape = "&gt;";
            break;
        case '"':
            escape = "&quot;";
            break;
        case '\n':
            escape = "&#10;";
            break;
        case '\r':
            escape = "&#13;";
            break;
        default:
            continue;
        }
        appendRaw(run, static_cast<size_t>(p - run));
        append(escape);
        run = p + 1;
    }
    appendRaw(run, static_cast<size_t>(p - run));
}

CStringUtf8 operator+(const CStringUtf8& a, const CStringUtf8& b)
{
    CStringUtf8 result(a.byteSize() + b.byteSize() + 1);
    result += a;
    result += b;
    return result;
}

// ---------------------------------------------------------------------------
// Queries

size_t CStringUtf8::length() const
{
    size_t count = 0;
    for (const char* p = m_begin; p < m_end && *p; p = stepChar(p, m_end))
        ++count;
    return count;
}

bool CStringUtf8::isAscii() const
{
    for (const char* p = m_begin; p < m_end; ++p)
    {
        const unsigned char b = byteAt(p);
        if (b == 0 || b >= 0x80)
            return false;
    }
    return true;
}

bool CStringUtf8::isValid() const
{
    if (!m_begin || m_end < m_begin || m_end >= m_capEnd)
        return false;
    if (isInline() && m_capEnd != m_inline + inlineCapacity)
        return false;
    for (const char* p = m_end; p < m_capEnd; ++p)
    {
        if (*p)
            return false;
    }
    return isValidBytes(m_begin, byteSize());
}

bool CStringUtf8::isValidUtf8(const char* text)
{
    return !text || isValidBytes(text, std::strlen(text));
}

bool CStringUtf8::isValidUtf8(const char* bytes, size_t count) noexcept
{
    return count == 0 || isValidBytes(bytes, count);
}

bool CStringUtf8::isValidChar(const char* sequence)
{
    // The check stops at the first byte that breaks the sequence, so a NUL
    // ends it.
    return CUtf8Checker::sequenceAt(sequence, 4) != 0;
}

bool CStringUtf8::isValidUtf16Unit(const unsigned short* unit)
{
    const unsigned u = unit[0];
    if (u >= 0xDC00 && u <= 0xDFFF)
        return false;
    if (u >= 0xD800 && u <= 0xDBFF)
        return unit[1] >= 0xDC00 && unit[1] <= 0xDFFF;
    return true;
}

// ---------------------------------------------------------------------------
// Characters

CStringUtf8::CodePoint CStringUtf8::decodeChar(const char* sequence)
{
    static const unsigned char leadMask[7] = {0, 0x7F, 0x1F, 0x0F, 0x07, 0x03, 0x01};
    const unsigned char lead = byteAt(sequence);
    const size_t len = CUtf8Checker::sequenceAt(sequence, 4);
    if (len == 0)
        throw EUtf8EncodingException();
    CodePoint cp = lead & leadMask[len];
    for (size_t k = 1; k < len; ++k)
        cp = (cp << 6) | (byteAt(sequence + k) & 0x3Fu);
    return cp;
}

size_t CStringUtf8::utf8Length(CodePoint cp)
{
    if (cp < 0x80)
        return 1;
    if (cp < 0x800)
        return 2;
    if (cp >= 0xD800 && cp <= 0xDFFF)
        throw EUcs4EncodingException();
    if (cp < 0x10000)
        return 3;
    if (cp <= 0x10FFFF)
        return 4;
    throw EUcs4EncodingException();
}

size_t CStringUtf8::encodeCodePoint(CodePoint cp, char* out)
{
    static const unsigned char leadBits[7] = {0, 0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
    const size_t len = utf8Length(cp);
    if (len == 1)
    {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    for (size_t k = len - 1; k > 0; --k)
    {
        out[k] = static_cast<char>(0x80u | (cp & 0x3Fu));
        cp >>= 6;
    }
    out[0] = static_cast<char>(leadBits[len] | cp);
    return len;
}

CStringUtf8::CodePoint CStringUtf8::decodeUtf16(const unsigned short* unit)
{
    const CodePoint high = unit[0];
    if (high < 0xD800 || high > 0xDFFF)
        return high;
    if (high >= 0xDC00)
        throw EUcs2EncodingException();
    const CodePoint low = unit[1];
    if (low < 0xDC00 || low > 0xDFFF)
        throw EUcs2EncodingException();
    return (((high & 0x3FFu) << 10) | (low & 0x3FFu)) + 0x10000u;
}

// ---------------------------------------------------------------------------
// Search and pieces

namespace
{

// The first occurrence of the needle's characters at or after from, compared
// by code point; matchEnd receives the end of the match.
const char* findMatch(const char* from, const char* end, const CStringUtf8& needle, const char** matchEnd)
{
    for (const char* start = from; start < end;)
    {
        const char* p = start;
        const char* q = needle.begin();
        bool matched = true;
        while (q < needle.end())
        {
            if (p >= end)
                return end; // later starts have fewer characters left
            if (decodeNext(p) != decodeNext(q))
            {
                matched = false;
                break;
            }
        }
        if (matched)
        {
            *matchEnd = p;
            return start;
        }
        decodeNext(start);
    }
    return end;
}

} // namespace

const char* CStringUtf8::find(const CStringUtf8& other, const char* from) const
{
    checkPosition(*this, from, "CStringUtf8::find: position outside the string");
    if (other.isEmpty())
        return from;
    const char* matchEnd = nullptr;
    return findMatch(from, m_end, other, &matchEnd);
}

const char* CStringUtf8::findChar(CodePoint cp, const char* from) const
{
    checkPosition(*this, from, "CStringUtf8::findChar: position outside the string");
    for (const char* p = from; p < m_end;)
    {
        const char* start = p;
        if (decodeNext(p) == cp)
            return start;
    }
    return m_end;
}

bool CStringUtf8::startsWith(const CStringUtf8& other) const
{
    const size_t n = other.byteSize();
    return n <= byteSize() && std::memcmp(m_begin, other.m_begin, n) == 0;
}

bool CStringUtf8::endsWith(const CStringUtf8& other) const
{
    const size_t n = other.byteSize();
    return n <= byteSize() && std::memcmp(m_end - n, other.m_begin, n) == 0;
}

CStringUtf8 CStringUtf8::mid(size_t index, size_t count) const
{
    const char* start = m_begin;
    for (; index > 0 && start < m_end; --index)
        start = stepChar(start, m_end);
    return midAt(start, count);
}

CStringUtf8 CStringUtf8::midAt(const char* position, size_t count) const
{
    checkPosition(*this, position, "CStringUtf8::midAt: position outside the string");
    const char* stop = position;
    for (; count > 0 && stop < m_end; --count)
        stop = stepChar(stop, m_end);
    CStringUtf8 result;
    result.setBytes(position, static_cast<size_t>(stop - position));
    return result;
}

CStringUtf8 CStringUtf8::right(size_t count) const
{
    size_t total = 0;
    for (const char* p = m_begin; p < m_end; p = stepChar(p, m_end))
        ++total;
    if (count >= total)
        return *this;
    return mid(total - count, count);
}

std::vector<CStringUtf8> CStringUtf8::split(const CStringUtf8& separator) const
{
    std::vector<CStringUtf8> pieces;
    if (separator.isEmpty())
    {
        if (!isEmpty())
            pieces.push_back(*this);
        return pieces;
    }
    const char* start = m_begin;
    for (;;)
    {
        const char* matchEnd = nullptr;
        const char* found = findMatch(start, m_end, separator, &matchEnd);
        if (found == m_end)
        {
            if (start < m_end)
            {
                pieces.emplace_back();
                pieces.back().setBytes(start, static_cast<size_t>(m_end - start));
            }
            return pieces;
        }
        pieces.emplace_back();
        pieces.back().setBytes(start, static_cast<size_t>(found - start));
        start = matchEnd;
    }
}

CStringUtf8 CStringUtf8::trimmed() const
{
    const char* p = m_begin;
    while (p < m_end)
    {
        const char* next = p;
        if (!isSpace(decodeNext(next)))
            break;
        p = next;
    }
    if (p == m_end)
        return CStringUtf8();
    // Forward walk to the end of the last character that is not white space.
    const char* stop = p;
    for (const char* q = p; q < m_end;)
    {
        if (!isSpace(decodeNext(q)))
            stop = q;
    }
    CStringUtf8 result;
    result.setBytes(p, static_cast<size_t>(stop - p));
    return result;
}

namespace
{

template <typename Map> CStringUtf8 mapAscii(const CStringUtf8& text, Map map)
{
    CStringUtf8 result(text);
    char* out = const_cast<char*>(result.begin());
    for (const char* p = text.begin(); p < text.end();)
    {
        const char* start = p;
        const CStringUtf8::CodePoint cp = decodeNext(p);
        if (cp < 0x80 && p - start == 1)
            out[start - text.begin()] = static_cast<char>(map(cp));
    }
    return result;
}

} // namespace

CStringUtf8 CStringUtf8::toLower() const
{
    return mapAscii(*this, &CStringUtf8::toLowerAscii);
}

CStringUtf8 CStringUtf8::toUpper() const
{
    return mapAscii(*this, &CStringUtf8::toUpperAscii);
}

CStringUtf8 CStringUtf8::replaced(CodePoint from, CodePoint to) const
{
    char toBytes[6];
    const size_t toSize = encodeCodePoint(to, toBytes);
    CStringUtf8 result(byteSize() + 1);
    for (const char* p = m_begin; p < m_end;)
    {
        const char* start = p;
        if (decodeNext(p) == from)
            result.appendRaw(toBytes, toSize);
        else
            result.appendRaw(start, static_cast<size_t>(p - start));
    }
    return result;
}

CStringUtf8 CStringUtf8::toXmlEscaped() const
{
    CStringUtf8 result;
    result.reserve(byteSize() + byteSize() / 2 + 1);
    result.appendXmlEscaped(*this);
    return result;
}

void CStringUtf8::fill(CodePoint cp, size_t count)
{
    char bytes[6];
    const size_t len = encodeCodePoint(cp, bytes);
    if (count > (std::numeric_limits<size_t>::max() - 1) / len)
        throw std::bad_alloc();
    const size_t needed = count * len + 1;
    if (capacity() < needed)
    {
        char* block = allocateZeroed(needed);
        if (!isInline())
            delete[] m_begin;
        m_begin = block;
        m_capEnd = block + needed;
    }
    char* p = m_begin;
    for (size_t i = 0; i < count; ++i, p += len)
        std::memcpy(p, bytes, len);
    m_end = p;
    std::memset(m_end, 0, static_cast<size_t>(m_capEnd - m_end));
}

void CStringUtf8::clear() noexcept
{
    std::memset(m_begin, 0, byteSize());
    m_end = m_begin;
}

void CStringUtf8::reserve(size_t n)
{
    if (capacity() >= n)
        return;
    const size_t size = byteSize();
    char* block = allocateZeroed(n);
    std::memcpy(block, m_begin, size);
    if (!isInline())
        delete[] m_begin;
    m_begin = block;
    m_end = block + size;
    m_capEnd = block + n;
}

// ---------------------------------------------------------------------------
// Numbers

int32_t CStringUtf8::toInt32(int radix) const
{
    static const char prefix[] = "CStringUtf8 conversion to int32: '";
    if (isEmpty())
        throwBadFormat(prefix, *this);
    char* stop = nullptr;
    errno = 0;
    const long long value = std::strtoll(m_begin, &stop, radix);
    const int error = errno;
    if (stop == m_begin || stop != m_end || error == EINVAL)
        throwBadFormat(prefix, *this);
    if (error == ERANGE || value < INT32_MIN || value > INT32_MAX)
        throwOverflow(prefix, *this);
    return static_cast<int32_t>(value);
}

uint32_t CStringUtf8::toUInt32(int radix) const
{
    static const char prefix[] = "CStringUtf8 conversion to uint32: '";
    if (isEmpty())
        throwBadFormat(prefix, *this);
    const char* p = m_begin;
    while (p < m_end && isSpace(byteAt(p)))
        ++p;
    if (p < m_end && *p == '-')
        throwBadFormat(prefix, *this);
    char* stop = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(m_begin, &stop, radix);
    const int error = errno;
    if (stop == m_begin || stop != m_end || error == EINVAL)
        throwBadFormat(prefix, *this);
    if (error == ERANGE || value > UINT32_MAX)
        throwOverflow(prefix, *this);
    return static_cast<uint32_t>(value);
}

int64_t CStringUtf8::toInt64(int radix) const
{
    static const char prefix[] = "CStringUtf8 conversion to int64: '";
    if (isEmpty())
        throwBadFormat(prefix, *this);
    char* stop = nullptr;
    errno = 0;
    const long long value = std::strtoll(m_begin, &stop, radix);
    const int error = errno;
    if (stop == m_begin || stop != m_end || error == EINVAL)
        throwBadFormat(prefix, *this);
    if (error == ERANGE)
        throwOverflow(prefix, *this);
    return static_cast<int64_t>(value);
}

uint64_t CStringUtf8::toUInt64(int radix) const
{
    static const char prefix[] = "CStringUtf8 conversion to uint64: '";
    if (isEmpty())
        throwBadFormat(prefix, *this);
    char* stop = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(m_begin, &stop, radix);
    const int error = errno;
    if (stop == m_begin || stop != m_end || error == EINVAL)
        throwBadFormat(prefix, *this);
    if (error == ERANGE)
        throwOverflow(prefix, *this);
    return static_cast<uint64_t>(value);
}

double CStringUtf8::toDouble() const
{
    static const char prefix[] = "CStringUtf8 conversion to float: '";
    if (isEmpty())
        throwBadFormat(prefix, *this);
    char* stop = nullptr;
    errno = 0;
    const double value = std::strtod(m_begin, &stop);
    const int error = errno;
    if (stop == m_begin || stop != m_end)
        throwBadFormat(prefix, *this);
    if (error == ERANGE && std::isinf(value))
        throwOverflow(prefix, *this);
    return value;
}

CStringUtf8 CStringUtf8::fromInt32(int32_t value, int radix)
{
    return fromInt64(value, radix);
}

CStringUtf8 CStringUtf8::fromUInt32(uint32_t value, int radix)
{
    return numberText(value, false, radix);
}

CStringUtf8 CStringUtf8::fromInt64(int64_t value, int radix)
{
    // The magnitude in unsigned arithmetic, so the lowest value needs no
    // negation that overflows.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return numberText(magnitude, value < 0, radix);
}

CStringUtf8 CStringUtf8::fromUInt64(uint64_t value, int radix)
{
    return numberText(value, false, radix);
}

CStringUtf8 CStringUtf8::fromDouble(double value)
{
    char buffer[60];
    const int n = std::snprintf(buffer, sizeof buffer, "%0.13g", value);
    return CStringUtf8(buffer, static_cast<size_t>(std::clamp(n, 0, static_cast<int>(sizeof buffer) - 1)));
}

CStringUtf8 CStringUtf8::fromDoublePrecision(double value, int precision)
{
    char buffer[60];
    int n = precision < 0 ? std::snprintf(buffer, sizeof buffer, "%g", value)
                          : std::snprintf(buffer, sizeof buffer, "%0.*g", precision, value);
    if (n < 0)
        n = 0;
    if (static_cast<size_t>(n) < sizeof buffer)
        return CStringUtf8(buffer, static_cast<size_t>(n));
    // A large precision needs more room than the stack buffer has.
    std::vector<char> large(static_cast<size_t>(n) + 1);
    std::snprintf(large.data(), large.size(), "%0.*g", precision, value);
    return CStringUtf8(large.data(), static_cast<size_t>(n));
}

// ---------------------------------------------------------------------------
// Comparison, hashing, formatting

bool operator==(const CStringUtf8& a, const CStringUtf8& b) noexcept
{
    return std::strcmp(a.c_str(), b.c_str()) == 0;
}

bool operator!=(const CStringUtf8& a, const CStringUtf8& b) noexcept
{
    return !(a == b);
}

bool operator<(const CStringUtf8& a, const CStringUtf8& b) noexcept
{
    return std::strcmp(a.c_str(), b.c_str()) < 0;
}

bool operator==(const CStringUtf8& a, const char* b) noexcept
{
    return std::strcmp(a.c_str(), b ? b : "") == 0;
}

bool operator!=(const CStringUtf8& a, const char* b) noexcept
{
    return !(a == b);
}

bool operator==(const char* a, const CStringUtf8& b) noexcept
{
    return b == a;
}

bool operator!=(const char* a, const CStringUtf8& b) noexcept
{
    return !(b == a);
}

uint64_t CStringUtf8::hash() const noexcept
{
    // Equal strings must hash equally, and equality stops at the first NUL,
    // so the hash does too.
    const size_t n = std::strlen(m_begin);
    if (n == 0)
        return 0;
    uint32_t state = crc32InitialState;
    const uint64_t high = crc32Update(state, m_begin, n / 2);
    const uint64_t low = crc32Update(state, m_begin + n / 2, n - n / 2);
    return high << 32 | low;
}

void CStringUtf8::throwUnsupportedCharSize()
{
    throw EConversionException("CStringUtf8::toStdString: Unsupported size of CharType");
}

CStringUtf8 CStringUtf8::formatArgs(const CStringUtf8* texts, size_t count) const
{
    CStringUtf8 result;
    result.reserve(256);
    for (const char* p = m_begin; p < m_end;)
    {
        const char* start = p;
        const CodePoint cp = decodeNext(p);
        if (cp != '%')
        {
            result.appendRaw(start, static_cast<size_t>(p - start));
            continue;
        }
        if (p == m_end)
            break;
        start = p;
        const CodePoint next = decodeNext(p);
        if (next >= '1' && next < '1' + count)
            result += texts[next - '1'];
        else
            result.appendRaw(start, static_cast<size_t>(p - start));
    }
    return result;
}

} // namespace hol::base
