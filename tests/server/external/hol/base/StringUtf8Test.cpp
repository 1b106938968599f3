#include "hol/base/StringUtf8.h"
#include "hol/base/Exception.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

using hol::base::CStringUtf8;
using namespace hol::base;

namespace
{

std::string bytesOf(const CStringUtf8& s)
{
    return std::string(s.begin(), s.byteSize());
}

CStringUtf8 fromBytes(const std::string& bytes)
{
    return CStringUtf8(bytes.data(), bytes.size());
}

template <typename E, typename F> std::string thrownMessage(F&& f)
{
    try
    {
        f();
    }
    catch (const E& e)
    {
        return e.what();
    }
    catch (const std::exception& e)
    {
        return std::string("other exception: ") + e.what();
    }
    return "nothing thrown";
}

} // namespace

// --- Storage ---------------------------------------------------------------

TEST(StringUtf8Storage, InlineUpTo19BytesHeapOfExactSizeBeyond)
{
    const CStringUtf8 empty;
    EXPECT_TRUE(empty.isInline());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_STREQ("", empty.c_str());

    const CStringUtf8 nineteen("0123456789012345678");
    EXPECT_TRUE(nineteen.isInline());
    EXPECT_EQ(20u, nineteen.capacity());

    const CStringUtf8 twenty("01234567890123456789");
    EXPECT_FALSE(twenty.isInline());
    EXPECT_EQ(21u, twenty.capacity());

    const CStringUtf8 copy(twenty);
    EXPECT_EQ(21u, copy.capacity());
    EXPECT_NE(twenty.begin(), copy.begin());
    EXPECT_TRUE(copy.isValid());
}

TEST(StringUtf8Storage, AppendsDoubleTheCapacityFrom20)
{
    CStringUtf8 s("0123456789012345678");
    s.append("x");
    EXPECT_EQ(40u, s.capacity());
    EXPECT_TRUE(s.isValid());
    s.append("01234567890123456789");
    EXPECT_EQ(80u, s.capacity());
    s.append("0123456789012345678901234567890123456789012345678901234567890123456789");
    EXPECT_EQ(160u, s.capacity());
    EXPECT_EQ(110u, s.byteSize());
    EXPECT_TRUE(s.isValid());

    CStringUtf8 grown;
    std::vector<size_t> capacities;
    for (int i = 0; i < 100; ++i)
    {
        grown.appendAscii('a');
        if (capacities.empty() || capacities.back() != grown.capacity())
            capacities.push_back(grown.capacity());
    }
    EXPECT_EQ((std::vector<size_t>{20, 40, 80, 160}), capacities);
}

TEST(StringUtf8Storage, ReserveConstructorAndReserveGrowToExactSize)
{
    EXPECT_TRUE(CStringUtf8(0).isInline());
    EXPECT_TRUE(CStringUtf8(20).isInline());
    const CStringUtf8 reserved(21);
    EXPECT_FALSE(reserved.isInline());
    EXPECT_EQ(21u, reserved.capacity());
    EXPECT_TRUE(reserved.isEmpty());
    EXPECT_TRUE(reserved.isValid());

    CStringUtf8 s("abc");
    s.reserve(10);
    EXPECT_TRUE(s.isInline());
    s.reserve(100);
    EXPECT_EQ(100u, s.capacity());
    EXPECT_EQ("abc", bytesOf(s));
    EXPECT_TRUE(s.isValid());
}

TEST(StringUtf8Storage, AssignmentReusesABufferThatFitsAndKeepsTheTailZero)
{
    CStringUtf8 s("a long text that lives on the heap");
    const char* buffer = s.begin();
    const CStringUtf8 shortText("short");
    s = shortText;
    EXPECT_EQ(buffer, s.begin());
    EXPECT_EQ("short", bytesOf(s));
    EXPECT_TRUE(s.isValid());

    s.assign("another text, longer than the buffer it had before it");
    EXPECT_EQ(s.byteSize() + 1, s.capacity());
    EXPECT_TRUE(s.isValid());

    // A source inside the string itself.
    s.assign(s.begin() + 8);
    EXPECT_EQ("text, longer than the buffer it had before it", bytesOf(s));
    s = s;
    EXPECT_EQ("text, longer than the buffer it had before it", bytesOf(s));
    s += s;
    EXPECT_EQ("text, longer than the buffer it had before ittext, longer than the buffer it had before it",
              bytesOf(s));
    EXPECT_TRUE(s.isValid());
}

TEST(StringUtf8Storage, MoveLeavesAnEmptyValidSource)
{
    for (const char* text : {"inline", "a text long enough for the heap"})
    {
        CStringUtf8 source(text);
        CStringUtf8 moved(std::move(source));
        EXPECT_EQ(text, bytesOf(moved));
        EXPECT_TRUE(moved.isValid());
        EXPECT_TRUE(source.isEmpty());
        EXPECT_TRUE(source.isValid());

        CStringUtf8 target("something else on the heap as well");
        target = std::move(moved);
        EXPECT_EQ(text, bytesOf(target));
        EXPECT_TRUE(target.isValid());
        EXPECT_TRUE(moved.isValid());
    }
}

TEST(StringUtf8Storage, ClearZeroesAndKeepsTheBuffer)
{
    CStringUtf8 s("a text long enough for the heap");
    const char* buffer = s.begin();
    s.clear();
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(buffer, s.begin());
    EXPECT_TRUE(s.isValid());
}

TEST(StringUtf8Storage, FillWritesCopiesAndGrowsToExactSize)
{
    CStringUtf8 s("abc");
    s.fill(0xF1, 2);
    EXPECT_EQ("\xC3\xB1\xC3\xB1", bytesOf(s));
    EXPECT_TRUE(s.isValid());
    s.fill('x', 30);
    EXPECT_EQ(std::string(30, 'x'), bytesOf(s));
    EXPECT_EQ(31u, s.capacity());
    s.fill('y', 0);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_TRUE(s.isValid());
}

TEST(StringUtf8Storage, SharedConstants)
{
    EXPECT_TRUE(CStringUtf8::emptyString.isEmpty());
    EXPECT_TRUE(CStringUtf8::emptyString.isValid());
    EXPECT_EQ("\n", bytesOf(CStringUtf8::lineFeed));
    EXPECT_TRUE(CStringUtf8::lineFeed.isValid());
}

// --- Validation -------------------------------------------------------------

// The classic malformed sequences (and the well-formed ones at their
// borders): every validating route refuses or keeps them alike.
TEST(StringUtf8Validation, StrictRulesOfRfc3629)
{
    struct Case
    {
        std::string bytes;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"", true},
        {"plain", true},
        {"\xC3\xB1", true},
        {"\xC2\x80", true},         // U+0080, the first two-byte value
        {"\xDF\xBF", true},         // U+07FF
        {"\xE0\xA0\x80", true},     // U+0800, the first three-byte value
        {"\xED\x9F\xBF", true},     // U+D7FF, just below the surrogates
        {"\xEE\x80\x80", true},     // U+E000, just above them
        {"\xEF\xBF\xBD", true},     // U+FFFD
        {"\xEF\xBF\xBF", true},     // U+FFFF, a noncharacter but a scalar value
        {"\xF0\x90\x80\x80", true}, // U+10000, the first four-byte value
        {"\xF4\x8F\xBF\xBF", true}, // U+10FFFF, the last one
        {"\xC3\x28", false},        // 0x28 is no continuation byte
        {"\x80", false},            // lone continuation bytes
        {"\xBF", false},
        {"\x80\xBF\x80", false},
        {"\xFE", false}, // bytes that never occur
        {"\xFF", false},
        {"\xFE\xFE\xFF\xFF", false},
        {"\xE2\x82", false}, // truncated sequences
        {"\xF0\x9F\x98", false},
        {"a\xC3", false},
        {"\xC0\xAF", false},                 // overlong "/"
        {"\xC0\xAE", false},                 // overlong "."
        {"\xC0\x80", false},                 // overlong NUL
        {"\xC1\xBF", false},                 // the largest two-byte overlong
        {"\xE0\x80\xAF", false},             // three-byte overlong "/"
        {"\xE0\x9F\xBF", false},             // the largest three-byte overlong
        {"\xF0\x80\x80\xAF", false},         // four-byte overlong "/"
        {"\xF0\x8F\xBF\xBF", false},         // the largest four-byte overlong
        {"\xF8\x80\x80\x80\xAF", false},     // five-byte forms are gone
        {"\xFC\x80\x80\x80\x80\xAF", false}, // and six-byte ones
        {"\xF8\x88\x80\x80\x80", false},
        {"\xFD\xBF\xBF\xBF\xBF\xBF", false},
        {"\xED\xA0\x80", false},             // U+D800, a high surrogate
        {"\xED\xAD\xBF", false},             // U+DB7F
        {"\xED\xB0\x80", false},             // U+DC00, a low surrogate
        {"\xED\xBF\xBF", false},             // U+DFFF
        {"\xED\xA0\x80\xED\xB0\x80", false}, // a surrogate pair written as two
        {"\xF4\x90\x80\x80", false},         // U+110000, above the range
        {"\xF5\x80\x80\x80", false},         // lead bytes beyond F4
        {"\xF7\xBF\xBF\xBF", false},
        {"\xCE\xBA\xE1\xBD\xB9\xCF\x83\xCE\xBC\xCE\xB5\xED\xA0\x80\x65\x64\x69\x74\x65\x64", false},
        {"\xFC\x84\x80\x80\x80", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(c.valid, CStringUtf8::isValidUtf8(c.bytes.c_str()));
        EXPECT_EQ(c.valid, CStringUtf8::isValidUtf8(c.bytes.data(), c.bytes.size()));
        // Inside a longer text, and checked in two pieces cut anywhere.
        const std::string framed = "ab" + c.bytes + "cd";
        EXPECT_EQ(c.valid, CStringUtf8::isValidUtf8(framed.c_str()));
        for (size_t cut = 0; cut <= framed.size(); ++cut)
        {
            CUtf8Checker checker;
            const bool fed =
                checker.feed(framed.data(), cut) && checker.feed(framed.data() + cut, framed.size() - cut);
            EXPECT_EQ(c.valid, fed && checker.isComplete()) << cut;
        }
        if (c.valid)
        {
            const CStringUtf8 s = fromBytes(c.bytes);
            EXPECT_EQ(c.bytes, bytesOf(s));
            EXPECT_TRUE(s.isValid());
            EXPECT_EQ(c.bytes, bytesOf(CStringUtf8(c.bytes.c_str())));
        }
        else
        {
            EXPECT_THROW(fromBytes(c.bytes), EUtf8EncodingException);
            EXPECT_THROW(CStringUtf8(c.bytes.c_str()), EUtf8EncodingException);
            CStringUtf8 kept("kept");
            EXPECT_THROW(kept.assign(c.bytes.c_str()), EUtf8EncodingException);
            EXPECT_THROW(kept.assignBytes(c.bytes.data(), c.bytes.size()), EUtf8EncodingException);
            EXPECT_EQ("kept", bytesOf(kept));
        }
    }
}

TEST(StringUtf8Validation, NullPointerGivesTheEmptyString)
{
    const char* none = nullptr;
    EXPECT_TRUE(CStringUtf8(none).isEmpty());
    CStringUtf8 s("x");
    s.assign(nullptr);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_TRUE(CStringUtf8::isValidUtf8(nullptr));
}

TEST(StringUtf8Validation, AssignBytesKeepsEmbeddedNul)
{
    const CStringUtf8 s("a\0b", 3);
    EXPECT_EQ(3u, s.byteSize());
    EXPECT_EQ(1u, s.length());
    EXPECT_TRUE(s.isValid());
    EXPECT_EQ("bc", bytesOf(CStringUtf8("abcd", 1, 2)));
}

TEST(StringUtf8Validation, RangeStopsAtNulAndRefusesSequencesRunningPastItsEnd)
{
    const char text[] = "ab\0cd";
    EXPECT_EQ("ab", bytesOf(CStringUtf8(text, text + 5)));
    const char two[] = "a\xC3\xB1";
    EXPECT_EQ("a\xC3\xB1", bytesOf(CStringUtf8(two, two + 3)));
    EXPECT_THROW(CStringUtf8(two, two + 2), EUtf8EncodingException);
    EXPECT_EQ("CStringUtf8::initFromUTF8Range: startUtf8>endUtf8",
              thrownMessage<EInvalidArgument>([&] { CStringUtf8(two + 2, two); }));
    EXPECT_TRUE(CStringUtf8(two, two).isEmpty());
}

TEST(StringUtf8Validation, IsValidCharAndUtf16Unit)
{
    EXPECT_TRUE(CStringUtf8::isValidChar("\xE2\x82\xAC"));
    EXPECT_FALSE(CStringUtf8::isValidChar("\xE2\x82"));
    EXPECT_FALSE(CStringUtf8::isValidChar("\x80"));
    EXPECT_TRUE(CStringUtf8::isValidChar("a"));

    const unsigned short pair[] = {0xD83D, 0xDE00, 0};
    const unsigned short loneLow[] = {0xDE00, 0};
    const unsigned short loneHigh[] = {0xD83D, 0x41, 0};
    const unsigned short plain[] = {0x41, 0};
    EXPECT_TRUE(CStringUtf8::isValidUtf16Unit(pair));
    EXPECT_FALSE(CStringUtf8::isValidUtf16Unit(loneLow));
    EXPECT_FALSE(CStringUtf8::isValidUtf16Unit(loneHigh));
    EXPECT_TRUE(CStringUtf8::isValidUtf16Unit(plain));
}

TEST(StringUtf8Validation, IsSpaceOnlyTheFiveWhiteSpaceCharacters)
{
    for (CStringUtf8::CodePoint cp = 0; cp < 0x3000; ++cp)
    {
        const bool expected = cp == 0x09 || cp == 0x0A || cp == 0x0B || cp == 0x0D || cp == 0x20;
        EXPECT_EQ(expected, CStringUtf8::isSpace(cp)) << cp;
    }
}

// --- Encoding and decoding ------------------------------------------------------

TEST(StringUtf8Encoding, CodePointsAtEveryLengthBoundary)
{
    struct Case
    {
        CStringUtf8::CodePoint cp;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {0x41, "\x41"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0xD7FF, "\xED\x9F\xBF"},
        {0xE000, "\xEE\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cp);
        char out[6] = {};
        ASSERT_EQ(c.bytes.size(), CStringUtf8::encodeCodePoint(c.cp, out));
        EXPECT_EQ(c.bytes, std::string(out, c.bytes.size()));
        EXPECT_EQ(c.bytes.size(), CStringUtf8::utf8Length(c.cp));
        EXPECT_EQ(c.cp, CStringUtf8::decodeChar(c.bytes.c_str()));
        CStringUtf8 s("x");
        s.appendCodePoint(c.cp);
        EXPECT_EQ("x" + c.bytes, bytesOf(s));
    }
    // Only scalar values have a UTF-8 form: surrogates and values above
    // U+10FFFF are refused, never written as the bytes validation refuses.
    for (CStringUtf8::CodePoint bad :
         {0xD800u, 0xDBFFu, 0xDC00u, 0xDFFFu, 0x110000u, 0x1FFFFFu, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(bad);
        char out[6];
        EXPECT_THROW(CStringUtf8::encodeCodePoint(bad, out), EUcs4EncodingException);
        EXPECT_THROW(CStringUtf8::utf8Length(bad), EUcs4EncodingException);
        CStringUtf8 s("x");
        EXPECT_THROW(s.appendCodePoint(bad), EUcs4EncodingException);
        EXPECT_EQ("x", bytesOf(s));
    }
}

TEST(StringUtf8Encoding, DecodeCharRefusesBrokenSequences)
{
    for (const char* bytes :
         {"\x80", "\xFE", "\xFF", "\xC3\x28", "\xE2\x82", "\xF8\x88\x80\x80", "\xF8\x88\x80\x80\x80",
          "\xC0\xAE", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_THROW(CStringUtf8::decodeChar(bytes), EUtf8EncodingException) << testing::PrintToString(bytes);
}

TEST(StringUtf8Encoding, Utf16InputWithSurrogatePairs)
{
    const unsigned short smile[] = {0x61, 0xD83D, 0xDE00, 0xF1, 0};
    EXPECT_EQ("a\xF0\x9F\x98\x80\xC3\xB1", bytesOf(CStringUtf8(smile)));
    EXPECT_EQ(0x1F600u, CStringUtf8::decodeUtf16(smile + 1));

    const unsigned short loneLow[] = {0x61, 0xDE00, 0};
    const unsigned short loneHigh[] = {0xD83D, 0x61, 0};
    const unsigned short highAtEnd[] = {0x61, 0xD83D, 0};
    for (const unsigned short* bad : {loneLow, loneHigh, highAtEnd})
    {
        EXPECT_THROW(CStringUtf8{bad}, EUcs2EncodingException);
        CStringUtf8 kept("kept");
        EXPECT_THROW(kept.appendUcs2(bad), EUcs2EncodingException);
        EXPECT_THROW(kept.assignUcs2(bad), EUcs2EncodingException);
        EXPECT_EQ("kept", bytesOf(kept));
    }

    CStringUtf8 s("0123456789012345678");
    s.appendUcs2(smile);
    EXPECT_EQ("0123456789012345678a\xF0\x9F\x98\x80\xC3\xB1", bytesOf(s));
    EXPECT_TRUE(s.isValid());
}

TEST(StringUtf8Encoding, Ucs4InputAndNegativeCodePoints)
{
    const wchar_t text[] = {0x61, 0x20AC, 0x1F600, 0x10FFFF, 0};
    EXPECT_EQ("a\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", bytesOf(CStringUtf8(text)));
    const wchar_t negative[] = {0x61, static_cast<wchar_t>(-1), 0};
    const wchar_t surrogate[] = {0x61, 0xD800, 0};
    const wchar_t tooLarge[] = {0x61, 0x110000, 0};
    for (const wchar_t* bad : {negative, surrogate, tooLarge})
    {
        EXPECT_THROW(CStringUtf8{bad}, EUcs4EncodingException);
        CStringUtf8 kept("kept");
        EXPECT_THROW(kept.assignUcs4(bad), EUcs4EncodingException);
        EXPECT_EQ("kept", bytesOf(kept));
    }
    CStringUtf8 kept("kept");
    kept.assignUcs4(text + 1);
    EXPECT_EQ("\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", bytesOf(kept));
}

TEST(StringUtf8Encoding, ToStdStringForEachCharacterSize)
{
    const CStringUtf8 s("a\xC3\xB1\xF0\x9F\x98\x80");
    EXPECT_EQ(bytesOf(s), s.toStdString<char>());
    EXPECT_EQ(std::u16string(u"a\u00F1\U0001F600"), s.toStdString<char16_t>());
    EXPECT_EQ(std::u32string(U"a\u00F1\U0001F600"), s.toStdString<char32_t>());
    EXPECT_EQ(std::wstring(L"a\u00F1\U0001F600"), s.toStdString<wchar_t>());
    EXPECT_EQ("CStringUtf8::toStdString: Unsupported size of CharType",
              thrownMessage<EConversionException>([&] { s.toStdString<unsigned long long>(); }));

    // UTF-16 round trip through the 16-bit constructor.
    const std::u16string units = s.toStdString<char16_t>() + u'\0';
    EXPECT_EQ(s, CStringUtf8(reinterpret_cast<const unsigned short*>(units.c_str())));
}

// --- Appending ------------------------------------------------------------------

TEST(StringUtf8Append, CharactersAsciiAndNul)
{
    CStringUtf8 s;
    s += 'a';
    s += '\0';
    s.appendAscii('z');
    EXPECT_EQ("a\\0z", bytesOf(s));
    EXPECT_EQ("CStringUtf8: ANSI encoding error.",
              thrownMessage<EAnsiEncodingException>([&] { s += static_cast<char>(0xC3); }));
    EXPECT_THROW(s.appendAscii('\0'), EAnsiEncodingException);
    EXPECT_THROW(s.appendAscii(static_cast<char>(0x80)), EAnsiEncodingException);
    EXPECT_EQ("a\\0z", bytesOf(s));
}

TEST(StringUtf8Append, RawBytesSequencesAndConcatenation)
{
    CStringUtf8 s("a");
    s.append("b\xC3\xB1").append(nullptr);
    const char bytes[] = "xyz";
    s.appendBytes(bytes, bytes + 2);
    s.appendUtf8Char("\xE2\x82\xAC tail");
    EXPECT_EQ("ab\xC3\xB1xy\xE2\x82\xAC", bytesOf(s));
    EXPECT_THROW(s.appendUtf8Char("\xE2\x82"), EUtf8EncodingException);
    EXPECT_THROW(s.appendBytes(bytes + 2, bytes), EInvalidArgument);
    EXPECT_EQ("ab\xC3\xB1xy\xE2\x82\xAC", bytesOf(s));

    const CStringUtf8 left("left "), right("and a right part that is long");
    const CStringUtf8 both = left + right;
    EXPECT_EQ("left and a right part that is long", bytesOf(both));
    EXPECT_TRUE(both.isValid());
    EXPECT_EQ("left x", bytesOf(left + "x"));
    EXPECT_EQ("xleft ", bytesOf("x" + left));
}

// --- Queries and pieces -------------------------------------------------------------

TEST(StringUtf8Pieces, LengthMidRightCountCodePoints)
{
    const CStringUtf8 s("a\xC3\xB1"
                        "b"); // añb
    EXPECT_EQ(3u, s.length());
    EXPECT_EQ(4u, s.byteSize());
    EXPECT_EQ("\xC3\xB1", bytesOf(s.mid(1, 1)));
    EXPECT_EQ("\xC3\xB1"
              "b",
              bytesOf(s.mid(1)));
    EXPECT_EQ("b", bytesOf(s.mid(2, 100)));
    EXPECT_EQ("", bytesOf(s.mid(3, 1)));
    EXPECT_EQ("", bytesOf(s.mid(100, 100)));
    EXPECT_EQ("a\xC3\xB1"
              "b",
              bytesOf(s.right(10)));
    EXPECT_EQ("a\xC3\xB1"
              "b",
              bytesOf(s.right(3)));
    EXPECT_EQ("\xC3\xB1"
              "b",
              bytesOf(s.right(2)));
    EXPECT_EQ("", bytesOf(s.right(0)));
    EXPECT_EQ("\xC3\xB1", bytesOf(s.midAt(s.begin() + 1, 1)));
    EXPECT_EQ("", bytesOf(s.midAt(s.end(), 5)));
    EXPECT_THROW(s.midAt(s.end() + 1, 1), EInvalidArgument);
    EXPECT_TRUE(s.isValid());
}

TEST(StringUtf8Pieces, IsAscii)
{
    EXPECT_TRUE(CStringUtf8("plain text").isAscii());
    EXPECT_TRUE(CStringUtf8().isAscii());
    EXPECT_FALSE(CStringUtf8("\xC3\xB1").isAscii());
    EXPECT_FALSE(CStringUtf8("a\0b", 3).isAscii());
}

TEST(StringUtf8Pieces, FindComparesCodePointsAndFindsOverlappingStarts)
{
    const CStringUtf8 s("aaab");
    EXPECT_EQ(s.begin() + 1, s.find("aab"));
    EXPECT_EQ(s.begin() + 2, s.find("", s.begin() + 2));
    EXPECT_EQ(s.end(), s.find("", s.end()));
    EXPECT_EQ(s.end(), s.find("aaaa"));
    EXPECT_EQ(s.end(), s.find("aab", s.begin() + 2));
    EXPECT_EQ(s.end(), s.find("bc"));
    EXPECT_EQ(s.begin() + 3, s.find("b", s.begin() + 3));
    EXPECT_THROW(s.find("a", s.end() + 1), EInvalidArgument);

    const CStringUtf8 text("x\xC3\xB1y\xC3\xB1z");
    EXPECT_EQ(text.begin() + 1, text.find("\xC3\xB1"));
    EXPECT_EQ(text.begin() + 4, text.find("\xC3\xB1z"));
    EXPECT_EQ(text.begin() + 4, text.findChar(0xF1, text.begin() + 3));
    EXPECT_EQ(text.begin() + 1, text.findChar(0xF1));
    EXPECT_EQ(text.end(), text.findChar('q'));
    // An overlong form never becomes a text, so no search can take it for
    // the character it would encode.
    EXPECT_THROW(CStringUtf8("\xC1\x81"), EUtf8EncodingException);
}

TEST(StringUtf8Pieces, StartsAndEndsWithCompareBytes)
{
    const CStringUtf8 s("prefix-body-suffix");
    EXPECT_TRUE(s.startsWith("prefix"));
    EXPECT_TRUE(s.startsWith(""));
    EXPECT_FALSE(s.startsWith("body"));
    EXPECT_TRUE(s.endsWith("suffix"));
    EXPECT_TRUE(s.endsWith(s));
    EXPECT_FALSE(s.endsWith("x-prefix-body-suffix"));
    EXPECT_FALSE(CStringUtf8("ab").startsWith("abc"));
}

TEST(StringUtf8Pieces, Split)
{
    struct Case
    {
        const char* text;
        const char* separator;
        std::vector<std::string> pieces;
    };
    const std::vector<Case> cases = {
        {"a,b", ",", {"a", "b"}},
        {"a,,b", ",", {"a", "", "b"}},
        {",a", ",", {"", "a"}},
        {"a,", ",", {"a"}},
        {"", ",", {}},
        {",", ",", {""}},
        {"abc", "", {"abc"}},
        {"", "", {}},
        {"one::two:three::", "::", {"one", "two:three"}},
        {"x\xC3\xB1y\xC3\xB1", "\xC3\xB1", {"x", "y"}},
        {"aaab", "aab", {"a"}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> pieces;
        for (const CStringUtf8& piece : CStringUtf8(c.text).split(c.separator))
        {
            EXPECT_TRUE(piece.isValid());
            pieces.push_back(bytesOf(piece));
        }
        EXPECT_EQ(c.pieces, pieces) << '"' << c.text << "\" by \"" << c.separator << '"';
    }
}

TEST(StringUtf8Pieces, TrimmedDropsOnlyTheFiveWhiteSpaceCharacters)
{
    struct Case
    {
        const char* text;
        const char* trimmed;
    };
    for (const Case& c : std::vector<Case>{{" \t\r\n\v", ""},
                                           {"", ""},
                                           {"  a b  ", "a b"},
                                           {"\fx\f", "\fx\f"},
                                           {"\t\xC3\xB1\n", "\xC3\xB1"},
                                           {"x", "x"},
                                           {"\xE2\x80\x83x", "\xE2\x80\x83x"}})
    {
        const CStringUtf8 result = CStringUtf8(c.text).trimmed();
        EXPECT_EQ(c.trimmed, bytesOf(result)) << testing::PrintToString(c.text);
        EXPECT_TRUE(result.isValid());
    }
}

TEST(StringUtf8Pieces, CaseMappingTouchesOnlyAsciiLetters)
{
    const CStringUtf8 s("\xC3\xB1"
                        "and\xC3\xBA"); // ñandú
    EXPECT_EQ("\xC3\xB1"
              "AND\xC3\xBA",
              bytesOf(s.toUpper()));
    EXPECT_EQ("mixed case 09 @[`{", bytesOf(CStringUtf8("MiXeD CaSe 09 @[`{").toLower()));
    EXPECT_EQ("MIXED CASE 09 @[`{", bytesOf(CStringUtf8("MiXeD CaSe 09 @[`{").toUpper()));
    EXPECT_EQ(CStringUtf8::CodePoint('a'), CStringUtf8::toLowerAscii('A'));
    EXPECT_EQ(0xD1u, CStringUtf8::toLowerAscii(0xD1));
    EXPECT_EQ(CStringUtf8::CodePoint('Z'), CStringUtf8::toUpperAscii('z'));
}

TEST(StringUtf8Pieces, ReplacedSwapsEveryOccurrenceOfACharacter)
{
    EXPECT_EQ("a/b/c", bytesOf(CStringUtf8("a\\b\\c").replaced('\\', '/')));
    EXPECT_EQ("x\xE2\x82\xACy\xE2\x82\xAC",
              bytesOf(CStringUtf8("x\xC3\xB1y\xC3\xB1").replaced(0xF1, 0x20AC)));
    EXPECT_EQ("none", bytesOf(CStringUtf8("none").replaced('x', 'y')));
}

TEST(StringUtf8Pieces, XmlEscaping)
{
    EXPECT_EQ("&lt;&amp;&quot;'&#10;", bytesOf(CStringUtf8("<&\"'\n").toXmlEscaped()));
    EXPECT_EQ("a&gt;b&#13;\xC3\xB1", bytesOf(CStringUtf8("a>b\r\xC3\xB1").toXmlEscaped()));
    // Room for one and a half times the input is taken up front.
    const CStringUtf8 plain("a text of thirty bytes exactly");
    EXPECT_EQ(46u, plain.toXmlEscaped().capacity());

    CStringUtf8 s("<&>");
    s.appendXmlEscaped(s);
    EXPECT_EQ("<&>&lt;&amp;&gt;", bytesOf(s));
    CStringUtf8 upToNul("x");
    upToNul.appendXmlEscaped(CStringUtf8("a<\0b", 4));
    EXPECT_EQ("xa&lt;", bytesOf(upToNul));
}

// --- Numbers ----------------------------------------------------------------------

TEST(StringUtf8Numbers, ParsingSignedAndUnsigned)
{
    enum Kind
    {
        Int32,
        UInt32,
        Int64,
        UInt64
    };
    struct Case
    {
        Kind kind;
        const char* text;
        int radix;
        const char* error; // null: expect the value
        long double value;
    };
    const std::vector<Case> cases = {
        {Int32, " 42", 10, nullptr, 42},
        {Int32, "+7", 10, nullptr, 7},
        {Int32, "-2147483648", 10, nullptr, -2147483648.0L},
        {Int32, "2147483647", 10, nullptr, 2147483647},
        {Int32, "0x1F", 16, nullptr, 31},
        {Int32, "ff", 16, nullptr, 255},
        {Int32, "z", 36, nullptr, 35},
        {Int32, "101", 2, nullptr, 5},
        {Int32, "42 ", 10, "' has bad format", 0},
        {Int32, "", 10, "' has bad format", 0},
        {Int32, "abc", 10, "' has bad format", 0},
        {Int32, "12", 1, "' has bad format", 0},
        {Int32, "12", 37, "' has bad format", 0},
        {Int32, "2147483648", 10, "' overflow", 0},
        {Int32, "-2147483649", 10, "' overflow", 0},
        {Int32, "99999999999999999999999", 10, "' overflow", 0},
        {UInt32, "4294967295", 10, nullptr, 4294967295.0L},
        {UInt32, "\t 17", 10, nullptr, 17},
        {UInt32, " -1", 10, "' has bad format", 0},
        {UInt32, "-0", 10, "' has bad format", 0},
        {UInt32, "4294967296", 10, "' overflow", 0},
        {Int64, "-9223372036854775808", 10, nullptr, -9223372036854775807.0L - 1},
        {Int64, "9223372036854775808", 10, "' overflow", 0},
        {Int64, "1.5", 10, "' has bad format", 0},
        {UInt64, "18446744073709551615", 10, nullptr, 18446744073709551615.0L},
        {UInt64, "18446744073709551616", 10, "' overflow", 0},
        {UInt64, "-1", 10, nullptr, 18446744073709551615.0L},
        {UInt64, "", 10, "' has bad format", 0},
    };
    const char* prefixes[] = {"CStringUtf8 conversion to int32: '", "CStringUtf8 conversion to uint32: '",
                              "CStringUtf8 conversion to int64: '", "CStringUtf8 conversion to uint64: '"};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(prefixes[c.kind]) + c.text + "' radix " + std::to_string(c.radix));
        const CStringUtf8 s(c.text);
        auto parse = [&]() -> long double
        {
            switch (c.kind)
            {
            case Int32:
                return s.toInt32(c.radix);
            case UInt32:
                return s.toUInt32(c.radix);
            case Int64:
                return s.toInt64(c.radix);
            case UInt64:
                return s.toUInt64(c.radix);
            }
            return 0;
        };
        if (c.error)
            EXPECT_EQ(std::string(prefixes[c.kind]) + c.text + c.error,
                      thrownMessage<EConversionException>([&] { parse(); }));
        else
            EXPECT_EQ(c.value, parse());
    }
    EXPECT_EQ(std::numeric_limits<uint64_t>::max(), CStringUtf8("-1").toUInt64());
    EXPECT_EQ(std::numeric_limits<int64_t>::min(), CStringUtf8("-9223372036854775808").toInt64());
    EXPECT_EQ(-2147483647 - 1, CStringUtf8("-2147483648").toInt32());
}

TEST(StringUtf8Numbers, ParsingStopsAtAnEmbeddedNul)
{
    EXPECT_THROW(CStringUtf8("12\0"
                             "3",
                             4)
                     .toInt32(),
                 EConversionException);
    EXPECT_THROW(CStringUtf8("1.5\0", 4).toDouble(), EConversionException);
}

TEST(StringUtf8Numbers, ParsingDoubles)
{
    EXPECT_EQ(1.5, CStringUtf8("1.5").toDouble());
    EXPECT_EQ(-0.25, CStringUtf8(" -2.5e-1").toDouble());
    EXPECT_EQ(0.0, CStringUtf8("1e-999").toDouble());
    EXPECT_TRUE(std::isinf(CStringUtf8("inf").toDouble()));
    EXPECT_TRUE(std::isnan(CStringUtf8("nan").toDouble()));
    EXPECT_EQ("CStringUtf8 conversion to float: '1e999' overflow",
              thrownMessage<EConversionException>([] { CStringUtf8("1e999").toDouble(); }));
    EXPECT_EQ("CStringUtf8 conversion to float: '-1e999' overflow",
              thrownMessage<EConversionException>([] { CStringUtf8("-1e999").toDouble(); }));
    EXPECT_EQ("CStringUtf8 conversion to float: '1.5x' has bad format",
              thrownMessage<EConversionException>([] { CStringUtf8("1.5x").toDouble(); }));
    EXPECT_EQ("CStringUtf8 conversion to float: '' has bad format",
              thrownMessage<EConversionException>([] { CStringUtf8().toDouble(); }));
}

TEST(StringUtf8Numbers, WritingIntegersInEveryRadix)
{
    EXPECT_EQ("-FF", bytesOf(CStringUtf8::fromInt32(-255, 16)));
    EXPECT_EQ("-2147483648", bytesOf(CStringUtf8::fromInt32(std::numeric_limits<int32_t>::min())));
    EXPECT_EQ("0", bytesOf(CStringUtf8::fromInt32(0, 2)));
    EXPECT_EQ("4294967295", bytesOf(CStringUtf8::fromUInt32(4294967295u)));
    EXPECT_EQ("-9223372036854775808", bytesOf(CStringUtf8::fromInt64(std::numeric_limits<int64_t>::min())));
    EXPECT_EQ("-8000000000000000", bytesOf(CStringUtf8::fromInt64(std::numeric_limits<int64_t>::min(), 16)));
    EXPECT_EQ("18446744073709551615", bytesOf(CStringUtf8::fromUInt64(std::numeric_limits<uint64_t>::max())));
    EXPECT_EQ(std::string(64, '1'),
              bytesOf(CStringUtf8::fromUInt64(std::numeric_limits<uint64_t>::max(), 2)));
    EXPECT_EQ("ZZ", bytesOf(CStringUtf8::fromUInt32(36 * 36 - 1, 36)));
    EXPECT_EQ("-1010", bytesOf(CStringUtf8::fromInt64(-10, 2)));

    // Every radix round-trips through the parser.
    std::mt19937_64 rng(7);
    for (int radix = 2; radix <= 36; ++radix)
    {
        for (int i = 0; i < 50; ++i)
        {
            const int64_t v = static_cast<int64_t>(rng());
            EXPECT_EQ(v, CStringUtf8::fromInt64(v, radix).toInt64(radix)) << radix;
            const uint32_t u = static_cast<uint32_t>(rng());
            EXPECT_EQ(u, CStringUtf8::fromUInt32(u, radix).toUInt32(radix)) << radix;
        }
    }

    for (int radix : {-1, 0, 1, 37, 100})
    {
        EXPECT_EQ("CStringUtf8::from*: radix should be in range [2-36]",
                  thrownMessage<EInvalidArgument>([&] { CStringUtf8::fromInt32(1, radix); }));
        EXPECT_THROW(CStringUtf8::fromUInt32(1, radix), EInvalidArgument);
        EXPECT_THROW(CStringUtf8::fromInt64(1, radix), EInvalidArgument);
        EXPECT_THROW(CStringUtf8::fromUInt64(1, radix), EInvalidArgument);
    }
}

TEST(StringUtf8Numbers, WritingDoubles)
{
    EXPECT_EQ("0.1", bytesOf(CStringUtf8::fromDouble(0.1)));
    EXPECT_EQ("1e+20", bytesOf(CStringUtf8::fromDouble(1e20)));
    EXPECT_EQ("0.3333333333333", bytesOf(CStringUtf8::fromDouble(1.0 / 3)));
    EXPECT_EQ("-1.797693134862e+308", bytesOf(CStringUtf8::fromDouble(-1.7976931348623157e308)));
    EXPECT_EQ("3.14", bytesOf(CStringUtf8::fromDoublePrecision(3.14159, 3)));
    EXPECT_EQ("3.14159", bytesOf(CStringUtf8::fromDoublePrecision(3.14159, -1)));
    EXPECT_EQ("0.1000000000000000055511151231257827021181583404541015625",
              bytesOf(CStringUtf8::fromDoublePrecision(0.1, 60)));
    EXPECT_EQ(309u, CStringUtf8::fromDoublePrecision(1e308, 400).byteSize());
}

// --- Comparison and hashing ---------------------------------------------------------

TEST(StringUtf8Compare, OrderIsByteOrderOfTheNulTerminatedText)
{
    const std::vector<const char*> sorted = {"", "A", "B", "a", "ab", "b", "\xC3\xB1"};
    for (size_t i = 0; i < sorted.size(); ++i)
    {
        for (size_t j = 0; j < sorted.size(); ++j)
        {
            const CStringUtf8 a(sorted[i]), b(sorted[j]);
            EXPECT_EQ(i < j, a < b) << i << " " << j;
            EXPECT_EQ(i == j, a == b) << i << " " << j;
            EXPECT_EQ(i != j, a != b) << i << " " << j;
            EXPECT_EQ(i == j, a == sorted[j]);
            EXPECT_EQ(i == j, sorted[i] == b);
        }
    }
    std::map<CStringUtf8, int> keys = {{"b", 2}, {"a", 1}, {"c", 3}};
    EXPECT_EQ("a", bytesOf(keys.begin()->first));
}

TEST(StringUtf8Hash, HighAndLowHalvesAreCrc32OfHalfAndWhole)
{
    EXPECT_EQ(0u, CStringUtf8().hash());
    EXPECT_EQ(0x9BE3E0A3CBF43926ull, CStringUtf8("123456789").hash());
    EXPECT_EQ(0xCBF43926u, static_cast<uint32_t>(CStringUtf8("123456789").hash()));

    std::mt19937 rng(99);
    std::uniform_int_distribution<int> printable(1, 127);
    for (int round = 0; round < 300; ++round)
    {
        std::string text(static_cast<size_t>(rng() % 200), ' ');
        for (char& c : text)
            c = static_cast<char>(printable(rng));
        const auto* bytes = reinterpret_cast<const Bytef*>(text.data());
        const uint64_t high = ::crc32(0, bytes, static_cast<uInt>(text.size() / 2));
        const uint64_t low = ::crc32(0, bytes, static_cast<uInt>(text.size()));
        const CStringUtf8 s(text.c_str());
        EXPECT_EQ(text.empty() ? 0 : (high << 32 | low), s.hash()) << text;
        EXPECT_EQ(static_cast<size_t>(s.hash()), std::hash<CStringUtf8>()(s));
    }
}

TEST(StringUtf8Hash, EqualStringsHashEquallyAndServeAsUnorderedKeys)
{
    // Equality stops at the first NUL, so the hash must too.
    const CStringUtf8 withNul("ab\0cd", 5), plain("ab");
    ASSERT_EQ(withNul, plain);
    EXPECT_EQ(plain.hash(), withNul.hash());

    std::unordered_map<CStringUtf8, int> map;
    for (int i = 0; i < 500; ++i)
        map[CStringUtf8::fromInt32(i)] = i;
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ(i, map.at(CStringUtf8::fromInt32(i)));
}

// --- Place-marker formatting ------------------------------------------------------

namespace
{

struct Named
{
    operator CStringUtf8() const { return CStringUtf8("named"); }
};

enum class Suit : short
{
    Spades = -3
};

} // namespace

TEST(StringUtf8Arg, MarkersAndPercentRules)
{
    struct Case
    {
        const char* pattern;
        std::string result;
    };
    // Two arguments: "a" and 5.
    const std::vector<Case> cases = {
        {"%1-%2%%", "a-5%"},
        {"%1%", "a"},
        {"%3", "3"},
        {"%11", "a1"},
        {"%2%1%2", "5a5"},
        {"%x", "x"},
        {"%0", "0"},
        {"100%", "100"},
        {"", ""},
        {"no markers", "no markers"},
        {"%\xC3\xB1%1", "\xC3\xB1"
                        "a"},
        {"\xC3\xB1%1\xC3\xB1", "\xC3\xB1"
                               "a\xC3\xB1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, bytesOf(CStringUtf8(c.pattern).arg("a", 5))) << c.pattern;
    EXPECT_EQ("x1", bytesOf(CStringUtf8("%11").arg("x")));
    EXPECT_EQ(256u, CStringUtf8("short").arg(1).capacity());
}

TEST(StringUtf8Arg, TextFormOfEveryArgumentKind)
{
    char buffer[8] = {'a', 'r', 'r', 'a', 'y', 0, 'x', 'x'};
    char unterminated[3] = {'a', 'b', 'c'};
    char mutableText[] = "mutable";
    const char* nullText = nullptr;
    const void* pointer = reinterpret_cast<const void*>(uintptr_t{0xABCDEF12});
    const int* intPointer = reinterpret_cast<const int*>(uintptr_t{0x1F});

    struct Case
    {
        std::string expected;
        CStringUtf8 actual;
    };
    const CStringUtf8 p("%1");
    const std::vector<Case> cases = {
        {"str", p.arg(CStringUtf8("str"))},
        {"literal", p.arg("literal")},
        {"array", p.arg(buffer)},
        {"abc", p.arg(unterminated)},
        {"mutable", p.arg(static_cast<char*>(mutableText))},
        {"", p.arg(nullText)},
        {"\xFF\xFE", p.arg("\xFF\xFE")}, // unvalidated bytes
        {"c", p.arg('c')},
        {"\\0", p.arg('\0')},
        {"200", p.arg(static_cast<unsigned char>(200))},
        {"-5", p.arg(static_cast<signed char>(-5))},
        {"-32768", p.arg(std::numeric_limits<short>::min())},
        {"65535", p.arg(std::numeric_limits<unsigned short>::max())},
        {"-2147483648", p.arg(std::numeric_limits<int>::min())},
        {"4294967295", p.arg(std::numeric_limits<unsigned>::max())},
        {"-9223372036854775808", p.arg(std::numeric_limits<long long>::min())},
        {"18446744073709551615", p.arg(std::numeric_limits<unsigned long long>::max())},
        {"1", p.arg(true)},
        {"0.1", p.arg(0.1)},
        {"0.5", p.arg(0.5f)},
        {"1e+20", p.arg(1e20)},
        {"ABCDEF12", p.arg(pointer)},
        {"1F", p.arg(intPointer)},
        {"named", p.arg(Named())},
        {"-3", p.arg(Suit::Spades)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, bytesOf(c.actual));
    EXPECT_THROW(p.arg(static_cast<char>(0x80)), EAnsiEncodingException);
}

TEST(StringUtf8Arg, SevenMixedArgumentsInAnyOrder)
{
    const CStringUtf8 pattern("%7|%6|%5|%4|%3|%2|%1|%1");
    EXPECT_EQ("seven|6.5|x|-4|3|two|1|1",
              bytesOf(pattern.arg(1, CStringUtf8("two"), 3u, int64_t{-4}, 'x', 6.5, "seven")));
    EXPECT_EQ("%", bytesOf(CStringUtf8("%%").arg(1, 2, 3, 4, 5, 6, 7)));
}

TEST(StringUtf8Arg, MalformedPatternThrowsInsteadOfReadingOn)
{
    CStringUtf8 pattern("%");
    pattern.append("\xC3");
    EXPECT_THROW(pattern.arg(1), EUtf8EncodingException);
}

// --- Robustness over arbitrary bytes ---------------------------------------------------

namespace
{

// Runs every walk over the string; each may throw a library exception (broken
// sequences) but must never crash, hang or read outside the content (the
// sanitizers watch the last two).
void exerciseEveryWalk(const CStringUtf8& s, const CStringUtf8& needle)
{
    auto attempt = [](auto&& f)
    {
        try
        {
            f();
        }
        catch (const EException&)
        {
        }
    };
    attempt([&] { (void)s.length(); });
    attempt([&] { (void)s.isAscii(); });
    attempt([&] { (void)s.isValid(); });
    attempt([&] { (void)CStringUtf8::isValidUtf8(s.c_str()); });
    attempt([&] { (void)s.find(needle); });
    attempt([&] { (void)s.find(needle, s.begin() + s.byteSize() / 2); });
    attempt([&] { (void)s.findChar(0xF1); });
    attempt([&] { (void)s.findChar('a', s.end()); });
    attempt([&] { (void)s.mid(1, 3); });
    attempt([&] { (void)s.mid(2); });
    attempt([&] { (void)s.midAt(s.begin() + s.byteSize() / 3, 4); });
    attempt([&] { (void)s.right(2); });
    attempt([&] { (void)s.right(1000); });
    attempt([&] { (void)s.trimmed(); });
    attempt([&] { (void)s.split(needle); });
    attempt([&] { (void)s.split(","); });
    attempt([&] { (void)s.toLower(); });
    attempt([&] { (void)s.toUpper(); });
    attempt([&] { (void)s.replaced('a', 0x20AC); });
    attempt([&] { (void)s.toXmlEscaped(); });
    attempt([&] { (void)s.arg(needle, 1); });
    attempt([&] { (void)CStringUtf8("%1%2").arg(s, needle); });
    attempt([&] { (void)s.hash(); });
    attempt([&] { (void)s.startsWith(needle); });
    attempt([&] { (void)s.endsWith(needle); });
    attempt([&] { (void)s.toStdString<char16_t>(); });
    attempt([&] { (void)s.toStdString<char32_t>(); });
    attempt([&] { (void)s.toInt32(); });
    attempt([&] { (void)s.toUInt64(16); });
    attempt([&] { (void)s.toDouble(); });
    attempt([&] { (void)(s == needle); });
    attempt([&] { (void)(s < needle); });
    attempt(
        [&]
        {
            CStringUtf8 copy(s);
            copy += needle;
            copy.appendXmlEscaped(s);
        });
    attempt([&] { (void)CStringUtf8(s.begin(), s.end()); });
    attempt(
        [&]
        {
            if (!s.isEmpty())
                CStringUtf8::decodeChar(s.end() - 1);
        });
    attempt(
        [&]
        {
            CStringUtf8 t;
            if (!s.isEmpty())
                t.appendUtf8Char(s.end() - 1);
        });
}

} // namespace

TEST(StringUtf8Robustness, ArbitraryBytesNeverHangOrOverread)
{
    std::mt19937 rng(4242);
    // Bytes weighted towards the interesting ones: lead bytes of every
    // length, continuation bytes, NUL, ASCII and the two impossible bytes.
    const unsigned char pool[] = {0x00, 0x25, 0x31, 0x61, 0x2C, 0x20, 0x09, 0x80, 0xBF, 0xC3, 0xB1,
                                  0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0xF8, 0xFC, 0xFD, 0xFE, 0xFF, 0x41};
    std::uniform_int_distribution<size_t> pick(0, sizeof pool - 1);
    std::uniform_int_distribution<int> anyByte(0, 255);
    for (int round = 0; round < 3000; ++round)
    {
        const size_t size = rng() % 48;
        std::string bytes(size, '\0');
        for (char& c : bytes)
            c = static_cast<char>(round % 2 ? pool[pick(rng)] : anyByte(rng));

        // Unvalidated routes in: appendBytes (NULs kept) and append (up to NUL).
        CStringUtf8 fromAppendBytes;
        fromAppendBytes.appendBytes(bytes.data(), bytes.data() + bytes.size());
        ASSERT_EQ(bytes, bytesOf(fromAppendBytes));
        CStringUtf8 fromAppend("x");
        fromAppend.append(bytes.c_str());

        // The validated route either refuses or keeps the bytes exactly.
        CStringUtf8 fromAssign;
        try
        {
            fromAssign.assignBytes(bytes.data(), bytes.size());
            EXPECT_EQ(bytes, bytesOf(fromAssign));
            EXPECT_TRUE(fromAssign.isValid());
        }
        catch (const EUtf8EncodingException&)
        {
            EXPECT_TRUE(fromAssign.isEmpty());
        }

        const std::string needleBytes = bytes.substr(bytes.size() / 3, rng() % 4);
        CStringUtf8 needle;
        needle.appendBytes(needleBytes.data(), needleBytes.data() + needleBytes.size());

        exerciseEveryWalk(fromAppendBytes, needle);
        exerciseEveryWalk(fromAppend, needle);
        exerciseEveryWalk(fromAssign, fromAppendBytes);
    }
}

TEST(StringUtf8Robustness, CountingWalksTreatBrokenBytesAsSingleCharacters)
{
    CStringUtf8 s;
    const char bytes[] = "a\x80\xE2\x82"
                         "b\xFF";
    s.appendBytes(bytes, bytes + 6);
    // a, 0x80, the truncated E2 82, b, 0xFF.
    EXPECT_EQ(5u, s.length());
    EXPECT_EQ("\xE2\x82"
              "b",
              bytesOf(s.mid(2, 2)));
    EXPECT_EQ("b\xFF", bytesOf(s.right(2)));
    // A truncated sequence at the very end stops at the end.
    CStringUtf8 tail("ok");
    tail.append("\xF0\x9F");
    EXPECT_EQ(3u, tail.length());
    EXPECT_EQ("\xF0\x9F", bytesOf(tail.right(1)));
    EXPECT_THROW(tail.toUpper(), EUtf8EncodingException);
    EXPECT_THROW(tail.find("x"), EUtf8EncodingException);
    EXPECT_THROW(tail.trimmed(), EUtf8EncodingException);
}
