#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace hol::base
{

// Checks UTF-8 as RFC 3629 defines it: no overlong form, no surrogate code
// point (U+D800 to U+DFFF), nothing above U+10FFFF, so no lead byte C0, C1
// or F5 to FF. Bytes may arrive in pieces: a sequence may be split between
// two calls of feed. The one check behind every validation of text.
class CUtf8Checker
{
public:
    // False from the first byte on that no well-formed text can have there;
    // the checker then stays failed.
    bool feed(const char* bytes, size_t count) noexcept;
    // The bytes so far are well formed and end on a character boundary.
    bool isComplete() const noexcept { return !m_failed && m_needed == 0; }
    bool hasFailed() const noexcept { return m_failed; }
    void reset() noexcept { *this = CUtf8Checker(); }
    // Length (1 to 4) of the well-formed sequence that starts the count bytes,
    // 0 when they start none (a sequence cut short by count included). Reads
    // no byte past the first one that breaks the sequence.
    static size_t sequenceAt(const char* bytes, size_t count) noexcept;

private:
    bool startSequence(unsigned char lead) noexcept;

    // Continuation bytes still due, and the range the next one must lie in.
    unsigned char m_needed = 0;
    unsigned char m_low = 0x80;
    unsigned char m_high = 0xBF;
    bool m_failed = false;
};

// The text type of the whole system: UTF-8 bytes, always NUL-terminated, short
// texts (up to 19 bytes) kept inside the object. Character counts, indexes and
// searches work on code points; positions are byte positions (pointers into the
// content, from begin() to end(), where "not found" is end()).
class CStringUtf8
{
public:
    using CodePoint = uint32_t;

    static constexpr size_t inlineCapacity = 20;
    static constexpr size_t npos = static_cast<size_t>(-1);

    // Sequence length by lead byte (0 for bytes that cannot start a sequence).
    // Shared by every character walk of the system.
    static const unsigned char sequenceLength[256];

    static const CStringUtf8 emptyString;
    static const CStringUtf8 lineFeed;

    constexpr CStringUtf8() noexcept
        : m_begin(m_inline), m_end(m_inline), m_capEnd(m_inline + inlineCapacity), m_inline{}
    {
    }
    // Empty string with room for n bytes (a heap block when n > 20).
    template <typename N, std::enable_if_t<std::is_integral_v<N> && !std::is_same_v<N, bool> &&
                                               !std::is_same_v<N, char> && !std::is_same_v<N, wchar_t>,
                                           int> = 0>
    explicit CStringUtf8(N reserveBytes) : CStringUtf8()
    {
        initReserved(static_cast<size_t>(reserveBytes));
    }
    // NUL-terminated text, validated; null gives the empty string.
    CStringUtf8(const char* text);
    // Exactly n bytes, validated; NUL bytes inside are kept.
    template <typename N, std::enable_if_t<std::is_integral_v<N>, int> = 0>
    CStringUtf8(const char* bytes, N n) : CStringUtf8()
    {
        assignBytes(bytes, static_cast<size_t>(n));
    }
    // n bytes starting offset bytes after the pointer.
    template <typename O, typename N,
              std::enable_if_t<std::is_integral_v<O> && std::is_integral_v<N>, int> = 0>
    CStringUtf8(const char* bytes, O offset, N n) : CStringUtf8()
    {
        assignBytes(bytes + offset, static_cast<size_t>(n));
    }
    // Bytes from first up to last, stopping early at a NUL byte.
    CStringUtf8(const char* first, const char* last);
    // NUL-terminated UTF-16 text.
    explicit CStringUtf8(const unsigned short* utf16);
    // NUL-terminated text of 32-bit code points.
    explicit CStringUtf8(const wchar_t* ucs4);
    CStringUtf8(const CStringUtf8& other);
    CStringUtf8(CStringUtf8&& other) noexcept;
    ~CStringUtf8();

    CStringUtf8& operator=(const CStringUtf8& other);
    CStringUtf8& operator=(CStringUtf8&& other) noexcept;
    CStringUtf8& operator=(const char* text)
    {
        assign(text);
        return *this;
    }

    void assign(const char* text);
    void assignBytes(const char* bytes, size_t n);
    void initFromUTF8Range(const char* first, const char* last);
    void assignUcs2(const unsigned short* utf16);
    void assignUcs4(const wchar_t* ucs4);

    // Appending. append() and appendBytes() take bytes as they are, unvalidated.
    CStringUtf8& append(const char* text);
    CStringUtf8& operator+=(const CStringUtf8& other);
    CStringUtf8& operator+=(char c);
    void appendAscii(char c);
    void appendUtf8Char(const char* sequence);
    void appendCodePoint(CodePoint cp);
    void appendBytes(const char* first, const char* last);
    void appendUcs2(const unsigned short* utf16);
    void appendUcs4(const wchar_t* ucs4);
    void appendXmlEscaped(const CStringUtf8& other);

    // Access and queries.
    const char* begin() const noexcept { return m_begin; }
    const char* end() const noexcept { return m_end; }
    const char* c_str() const noexcept { return m_begin; }
    size_t byteSize() const noexcept { return static_cast<size_t>(m_end - m_begin); }
    size_t capacity() const noexcept { return static_cast<size_t>(m_capEnd - m_begin); }
    bool isEmpty() const noexcept { return m_end == m_begin; }
    bool isInline() const noexcept { return m_begin == m_inline; }
    size_t length() const;
    bool isAscii() const;
    bool isValid() const;
    // Validity is UTF-8 as RFC 3629 defines it (see CUtf8Checker).
    static bool isValidUtf8(const char* text);
    static bool isValidChar(const char* sequence);
    // The count bytes at the position are well-formed UTF-8 (NUL bytes
    // inside count as characters).
    static bool isValidUtf8(const char* bytes, size_t count) noexcept;
    static bool isValidUtf16Unit(const unsigned short* unit);
    static bool isSpace(CodePoint cp) noexcept
    {
        return cp == 0x09 || cp == 0x0A || cp == 0x0B || cp == 0x0D || cp == 0x20;
    }

    // Characters. Only Unicode scalar values are encoded or decoded: a
    // surrogate or a value above U+10FFFF throws EUcs4EncodingException when
    // encoded, and a sequence that is not well formed throws
    // EUtf8EncodingException when decoded.
    static CodePoint decodeChar(const char* sequence);
    // Writes at most 4 bytes; returns the count.
    static size_t encodeCodePoint(CodePoint cp, char* out);
    static size_t utf8Length(CodePoint cp);
    // The code point of the unit or pair at the position (a pair when the
    // result is 0x10000 or above).
    static CodePoint decodeUtf16(const unsigned short* unit);

    // Search and pieces.
    const char* find(const CStringUtf8& other, const char* from) const;
    const char* find(const CStringUtf8& other) const { return find(other, m_begin); }
    const char* findChar(CodePoint cp, const char* from) const;
    const char* findChar(CodePoint cp) const { return findChar(cp, m_begin); }
    bool startsWith(const CStringUtf8& other) const;
    bool endsWith(const CStringUtf8& other) const;
    CStringUtf8 mid(size_t index, size_t count = npos) const;
    CStringUtf8 midAt(const char* position, size_t count = npos) const;
    CStringUtf8 right(size_t count) const;
    std::vector<CStringUtf8> split(const CStringUtf8& separator) const;

    CStringUtf8 trimmed() const;
    CStringUtf8 toLower() const;
    CStringUtf8 toUpper() const;
    static CodePoint toLowerAscii(CodePoint cp) noexcept
    {
        return cp >= 'A' && cp <= 'Z' ? cp + ('a' - 'A') : cp;
    }
    static CodePoint toUpperAscii(CodePoint cp) noexcept
    {
        return cp >= 'a' && cp <= 'z' ? cp - ('a' - 'A') : cp;
    }
    CStringUtf8 replaced(CodePoint from, CodePoint to) const;
    CStringUtf8 toXmlEscaped() const;
    void fill(CodePoint cp, size_t count);
    void clear() noexcept;
    void reserve(size_t n);

    // Numbers.
    int32_t toInt32(int radix = 10) const;
    uint32_t toUInt32(int radix = 10) const;
    int64_t toInt64(int radix = 10) const;
    uint64_t toUInt64(int radix = 10) const;
    double toDouble() const;
    static CStringUtf8 fromInt32(int32_t value, int radix = 10);
    static CStringUtf8 fromUInt32(uint32_t value, int radix = 10);
    static CStringUtf8 fromInt64(int64_t value, int radix = 10);
    static CStringUtf8 fromUInt64(uint64_t value, int radix = 10);
    static CStringUtf8 fromDouble(double value);
    static CStringUtf8 fromDoublePrecision(double value, int precision);

    // 64-bit hash built from the CRC-32 of the two halves of the content.
    uint64_t hash() const noexcept;

    // A standard string of the character type: bytes for 1-byte types, UTF-16
    // for 2-byte types, code points for 4-byte types.
    template <typename CharType> std::basic_string<CharType> toStdString() const;

    // Replaces the place markers %1..%9 with the arguments' texts.
    template <typename... Args> CStringUtf8 arg(const Args&... args) const;

private:
    // A one-character constant, built at compile time so that the shared
    // constants are ready before any other static initialisation uses them.
    struct AsciiTag
    {
    };
    constexpr CStringUtf8(AsciiTag, char c) noexcept
        : m_begin(m_inline), m_end(m_inline + 1), m_capEnd(m_inline + inlineCapacity), m_inline{c}
    {
    }

    void initReserved(size_t n);
    // Makes room for n content bytes by the append growth rule.
    void growForAppend(size_t extraBytes);
    // Replaces the content with n bytes (no validation).
    void setBytes(const char* bytes, size_t n);
    void appendRaw(const char* bytes, size_t n);
    void resetToInline() noexcept;
    [[noreturn]] static void throwUnsupportedCharSize();
    CStringUtf8 formatArgs(const CStringUtf8* texts, size_t count) const;

    char* m_begin;
    char* m_end;
    char* m_capEnd;
    char m_inline[inlineCapacity];
};

bool operator==(const CStringUtf8& a, const CStringUtf8& b) noexcept;
bool operator!=(const CStringUtf8& a, const CStringUtf8& b) noexcept;
bool operator<(const CStringUtf8& a, const CStringUtf8& b) noexcept;
bool operator==(const CStringUtf8& a, const char* b) noexcept;
bool operator!=(const CStringUtf8& a, const char* b) noexcept;
bool operator==(const char* a, const CStringUtf8& b) noexcept;
bool operator!=(const char* a, const CStringUtf8& b) noexcept;
CStringUtf8 operator+(const CStringUtf8& a, const CStringUtf8& b);

namespace detail
{
template <typename> inline constexpr bool alwaysFalse = false;

template <typename T> CStringUtf8 argText(const T& value)
{
    if constexpr (std::is_same_v<T, CStringUtf8>)
    {
        return value;
    }
    else if constexpr (std::is_same_v<T, char>)
    {
        CStringUtf8 text;
        text += value;
        return text;
    }
    else if constexpr (std::is_integral_v<T>)
    {
        if constexpr (std::is_signed_v<T>)
            return CStringUtf8::fromInt64(static_cast<int64_t>(value));
        else
            return CStringUtf8::fromUInt64(static_cast<uint64_t>(value));
    }
    else if constexpr (std::is_enum_v<T>)
    {
        return argText(static_cast<std::underlying_type_t<T>>(value));
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        return CStringUtf8::fromDouble(static_cast<double>(value));
    }
    else if constexpr (std::is_array_v<T> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>)
    {
        // A char array need not be terminated: never read past its end.
        CStringUtf8 text;
        const char* first = value;
        text.appendBytes(first, first + ::strnlen(first, std::extent_v<T>));
        return text;
    }
    else if constexpr (std::is_pointer_v<T> &&
                       std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>)
    {
        CStringUtf8 text;
        if (value)
            text.append(value);
        return text;
    }
    else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
    {
        return CStringUtf8::fromUInt64(reinterpret_cast<uintptr_t>(static_cast<const volatile void*>(value)),
                                       16);
    }
    else if constexpr (std::is_constructible_v<CStringUtf8, const T&>)
    {
        return CStringUtf8(value);
    }
    else
    {
        static_assert(alwaysFalse<T>, "no text form for this argument type");
    }
}
} // namespace detail

template <typename... Args> CStringUtf8 CStringUtf8::arg(const Args&... args) const
{
    static_assert(sizeof...(Args) >= 1 && sizeof...(Args) <= 9, "arg takes one to nine arguments");
    const CStringUtf8 texts[] = {detail::argText(args)...};
    return formatArgs(texts, sizeof...(Args));
}

template <typename CharType> std::basic_string<CharType> CStringUtf8::toStdString() const
{
    std::basic_string<CharType> result;
    if constexpr (sizeof(CharType) == 1)
    {
        result.assign(reinterpret_cast<const CharType*>(m_begin), byteSize());
    }
    else if constexpr (sizeof(CharType) == 2 || sizeof(CharType) == 4)
    {
        result.reserve(byteSize());
        for (const char* p = m_begin; p < m_end;)
        {
            const CodePoint cp = decodeChar(p);
            p += sequenceLength[static_cast<unsigned char>(*p)];
            if constexpr (sizeof(CharType) == 2)
            {
                if (cp >= 0x10000)
                {
                    // Code points beyond the UTF-16 range cannot be written as
                    // a pair; the replacement character stands in for them.
                    if (cp > 0x10FFFF)
                    {
                        result.push_back(static_cast<CharType>(0xFFFD));
                        continue;
                    }
                    const CodePoint v = cp - 0x10000;
                    result.push_back(static_cast<CharType>(0xD800 | (v >> 10)));
                    result.push_back(static_cast<CharType>(0xDC00 | (v & 0x3FF)));
                    continue;
                }
            }
            result.push_back(static_cast<CharType>(cp));
        }
    }
    else
    {
        throwUnsupportedCharSize();
    }
    return result;
}

} // namespace hol::base

template <> struct std::hash<hol::base::CStringUtf8>
{
    size_t operator()(const hol::base::CStringUtf8& text) const noexcept
    {
        return static_cast<size_t>(text.hash());
    }
};
