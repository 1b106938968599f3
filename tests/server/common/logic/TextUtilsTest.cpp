#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>
#include <zlib.h>

#include "logic/TextUtils.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;

TEST(TextUtils, Crc32MatchesZlib)
{
    EXPECT_EQ(crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(crc32(nullptr, 0), 0u);
    std::mt19937 random(3);
    for (size_t length : {1u, 2u, 3u, 7u, 64u, 1001u, 65537u})
    {
        std::vector<unsigned char> bytes(length);
        for (auto& b : bytes)
            b = static_cast<unsigned char>(random());
        EXPECT_EQ(crc32(bytes.data(), length), ::crc32(0L, bytes.data(), static_cast<uInt>(length)))
            << length;
    }
}

TEST(TextUtils, CharsAboveBmp)
{
    const CStringUtf8 withEmoji("a\xF0\x9F\x98\x80"
                                "b");
    EXPECT_TRUE(hasCharsAboveBmp(withEmoji));
    EXPECT_EQ(replaceCharsAboveBmp(withEmoji), "a#b");
    const CStringUtf8 bmp("z\xEF\xBF\xBF\xC3\xA9");
    EXPECT_FALSE(hasCharsAboveBmp(bmp));
    EXPECT_EQ(replaceCharsAboveBmp(bmp), bmp);
    EXPECT_NO_THROW(checkNoCharsAboveBmp(bmp));
    try
    {
        checkNoCharsAboveBmp(withEmoji);
        ADD_FAILURE() << "no exception";
    }
    catch (const hol::base::EException& e)
    {
        EXPECT_STREQ(e.what(), "4-byte char strings not avaliable");
        EXPECT_NE(dynamic_cast<const DataValidationException*>(&e), nullptr);
    }
}

TEST(TextUtils, LookAlikes)
{
    // "pokep" typed in Latin and with Cyrillic small letters р, о, к, е.
    EXPECT_EQ(mapText("poker"), "POKER");
    EXPECT_EQ(mapText("\xD1\x80\xD0\xBE\xD0\xBA\xD0\xB5r"), "POKER");
    EXPECT_EQ(mapText("$0@&"), "SOAS");
    EXPECT_EQ(mapText("\xC3\xA9\xC3\x98\xC3\x9F"), "EOB");
    EXPECT_EQ(mapText("a.b"), "A B");
    struct Case
    {
        uint32_t from, to;
    } cases[] = {{0x1000, 0x1000}, {0x1F600, 0x1F600}, {' ', ' '},     {'5', '5'},     {0xA4, 0xA4},
                 {0xDE, 0xDE},     {0x419, 0x418},     {0x439, 0x418}, {0x431, 0x411}, {0x44F, 0x42F},
                 {0x451, 'E'},     {0x401, 'E'},       {0x427, '4'},   {0x417, '3'},   {0x9F, ' '},
                 {0xFF, 'Y'},      {0x0, 0x0},         {0x7F, ' '},    {0x416, 0x416}};
    for (const auto& c : cases)
        EXPECT_EQ(mapCodePoint(c.from), c.to) << std::hex << c.from;
}

TEST(TextUtils, SmallUtilities)
{
    EXPECT_EQ(splitString("a, ,b,", ','), (std::vector<CStringUtf8>{"a", "b"}));
    EXPECT_TRUE(splitString("", ',').empty());
    EXPECT_TRUE(splitString(" ; \t;", ';').empty());
    EXPECT_EQ(splitString("x\xE2\x82\xAC y \xE2\x82\xAC", 0x20AC), (std::vector<CStringUtf8>{"x", "y"}));

    EXPECT_EQ(bgrToRgbOpaque(0x00112233u), 0xFF332211u);
    EXPECT_EQ(boolToText(true), "1");
    EXPECT_EQ(boolToText(false), "0");

    EXPECT_EQ(insertBeforeExtension("res.xml", "ru"), "res.ru.xml");
    EXPECT_EQ(insertBeforeExtension("dir.d/res", "ru"), "dir.ru.d/res");
    EXPECT_EQ(insertBeforeExtension("res", "ru"), "res.ru");
    EXPECT_EQ(insertBeforeExtension("", "ru"), ".ru");
    EXPECT_EQ(insertBeforeExtension("res.xml", ""), "res.xml");

    EXPECT_EQ(maskText("abcdef", 1, 3), "a***ef");
    EXPECT_EQ(maskText("abcdef", 4, 100), "abcd**");
    EXPECT_EQ(maskText("\xC3\xA9\xC3\xA9\xC3\xA9", 1, 1), "\xC3\xA9*\xC3\xA9");
    EXPECT_EQ(maskText("abc", 10, 2), "abc");

    EXPECT_EQ(escapeChars("a'b\"c", "'\""), "a\\'b\\\"c");
    EXPECT_EQ(escapeChars("\xC3\xA9x", "\xC3\xA9"), "\\\xC3\xA9x");
    EXPECT_EQ(escapeChars("abc", ""), "abc");
}

} // namespace
} // namespace Zavez
