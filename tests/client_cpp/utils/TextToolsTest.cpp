#include "utils/TextTools.h"
#include "valuetext/ValueTextConverters.h"

#include <gtest/gtest.h>

#include <list>
#include <set>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
namespace QZU = Zavez::utils::QtZavezUtils;

TEST(TextToolsTest, ReplaceAll)
{
    struct
    {
        const char* text;
        const char* what;
        const char* with;
        const char* result;
    } cases[] = {
        {"aaaa", "aa", "a", "aa"},
        {"aa", "a", "aa", "aaaa"},
        {"abc", "", "x", "abc"},
        {"abc", "d", "x", "abc"},
        {"", "a", "b", ""},
        {"a.b.c", ".", "", "abc"},
        {"Caf\xC3\xA9 caf\xC3\xA9", "\xC3\xA9", "e", "Cafe cafe"},
        {"%1 and %1", "%1", "%2", "%2 and %2"},
    };
    for (const auto& c : cases)
    {
        CStringUtf8 text(c.text);
        QZU::replaceAll(text, CStringUtf8(c.what), CStringUtf8(c.with));
        EXPECT_EQ(text, CStringUtf8(c.result)) << c.text << " " << c.what;
    }
}

TEST(TextToolsTest, TrailingEllipsisAndNewline)
{
    EXPECT_EQ(QZU::removeTrailingEllipsis(CStringUtf8("Open...")), CStringUtf8("Open"));
    EXPECT_EQ(QZU::removeTrailingEllipsis(CStringUtf8("...")), CStringUtf8(""));
    EXPECT_EQ(QZU::removeTrailingEllipsis(CStringUtf8("Open..")), CStringUtf8("Open.."));
    EXPECT_EQ(QZU::removeTrailingEllipsis(CStringUtf8("Caf\xC3\xA9...")), CStringUtf8("Caf\xC3\xA9"));
    EXPECT_EQ(QZU::appendNewlineIfMissing(CStringUtf8("")), CStringUtf8(""));
    EXPECT_EQ(QZU::appendNewlineIfMissing(CStringUtf8("abc")), CStringUtf8("abc\n"));
    EXPECT_EQ(QZU::appendNewlineIfMissing(CStringUtf8("abc\n")), CStringUtf8("abc\n"));
}

TEST(TextToolsTest, CombiningMarks)
{
    // "a" with four stacked accents (grave, acute, circumflex, tilde).
    const CStringUtf8 stacked("a\xCC\x80\xCC\x81\xCC\x82\xCC\x83"
                              "b");
    struct
    {
        const char* text;
        uint64_t maxMarks;
        const char* result;
    } cases[] = {
        {stacked.c_str(), 2,
         "a\xCC\x80\xCC\x81"
         "b"},
        {stacked.c_str(), 0, "ab"},
        {stacked.c_str(), 10, stacked.c_str()},
        // A precomposed letter is decomposed first and keeps its accent.
        {"\xC3\xA9", 2, "e\xCC\x81"},
        {"\xC3\xA9", 0, "e"},
        // Runs are counted per base character.
        {"e\xCC\x81\xCC\x81"
         "e\xCC\x81\xCC\x81",
         1,
         "e\xCC\x81"
         "e\xCC\x81"},
        // A spacing combining mark (Devanagari vowel sign AA) counts too.
        {"\xE0\xA4\x95\xE0\xA4\xBE", 0, "\xE0\xA4\x95"},
        {"", 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QZU::limitCombiningMarks(CStringUtf8(c.text), c.maxMarks), CStringUtf8(c.result))
            << c.text << " " << c.maxMarks;
}

TEST(TextToolsTest, JoinedTexts)
{
    const CStringUtf8 comma(", ");
    EXPECT_EQ(QZU::joinTexts(std::vector<CStringUtf8>{"a", "b", "c"}, comma), CStringUtf8("a, b, c"));
    EXPECT_EQ(QZU::joinTexts(std::vector<CStringUtf8>{"", "b"}, comma), CStringUtf8("b"));
    EXPECT_EQ(QZU::joinTexts(std::list<CStringUtf8>{"", "", "b", "", "c"}, comma), CStringUtf8("b, , c"));
    EXPECT_EQ(QZU::joinTexts(std::vector<CStringUtf8>{"a", "", "b"}, comma), CStringUtf8("a, , b"));
    EXPECT_EQ(QZU::joinTexts(std::set<CStringUtf8>{}, comma), CStringUtf8(""));
    EXPECT_EQ(QZU::joinTexts(std::vector<CStringUtf8>{"%1", "50%"}, CStringUtf8("%2")),
              CStringUtf8("%1%250%"));

    EXPECT_EQ(QZU::joinNumbers(std::set<uint64_t>{3, 1, 2}, CStringUtf8(";")), CStringUtf8("1;2;3"));
    EXPECT_EQ(QZU::joinNumbers(std::vector<uint64_t>{18446744073709551615u}, CStringUtf8(";")),
              CStringUtf8("18446744073709551615"));
    EXPECT_EQ(QZU::joinNumbers(std::list<int32_t>{-5, 0, 7}, CStringUtf8(" ")), CStringUtf8("-5 0 7"));

    Zavez::registerValueTextConverters();
    enum class EPot : int32_t
    {
        Fixed = 'F',
        NoLimit = 'U',
        Odd = 1
    };
    EXPECT_EQ(QZU::joinConverted(std::vector<EPot>{EPot::Fixed, EPot::NoLimit, EPot::Odd},
                                 Zavez::potTypeConverter, CStringUtf8("/")),
              CStringUtf8("F/NL/unknown"));

    const std::function<CStringUtf8(const int64_t&)> cents = [](const int64_t& n)
    { return n == 0 ? CStringUtf8() : CStringUtf8::fromInt64(n, 10) + "c"; };
    EXPECT_EQ(QZU::joinMapped(std::vector<int64_t>{0, 5, 0, 7}, cents, CStringUtf8("+")),
              CStringUtf8("5c++7c"));
    const std::function<CStringUtf8(const int32_t&)> none;
    EXPECT_EQ(QZU::joinMapped(std::set<int32_t>{}, none, CStringUtf8("+")), CStringUtf8(""));
    EXPECT_THROW(QZU::joinMapped(std::set<int32_t>{1}, none, CStringUtf8("+")), std::bad_function_call);
}

} // namespace
