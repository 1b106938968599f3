#include "utils/LabelStyle.h"
#include "utils/ColorText.h"

#include <gtest/gtest.h>

namespace
{

using hol::base::CStringUtf8;
using Zavez::utils::LabelStyle;
using Zavez::utils::parseHtmlColor;

TEST(HtmlColorTest, ParsedColours)
{
    struct
    {
        const char* text;
        uint32_t color;
    } cases[] = {
        {"#FF0000", 0xFF0000FF},
        {"#80FF0000", 0x800000FF},
        {"#ff8000", 0xFF0080FF},
        {"#00000000", 0x00000000},
        {"#0A0B0C", 0xFF0C0B0A},
        {"FF0000", 0},
        {"#F00", 0},
        {"", 0},
        {"#", 0},
        {"#FF00000", 0},
        {"#GG0000", 0},
        {"#+F0000", 0},
        {"# F0000", 0},
        {"#0x0000", 0},
        {"#FF0000 ", 0},
        {"#\xC3\xA9\xC3\xA9\xC3\xA9", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseHtmlColor(CStringUtf8(c.text)), c.color) << c.text;
    // The text form reads back to the same colour.
    for (const uint32_t color : {0xFF0000FFu, 0x80123456u, 0x01ABCDEFu})
        EXPECT_EQ(parseHtmlColor(Zavez::utils::htmlColor(color, true)), color) << std::hex << color;
    EXPECT_EQ(parseHtmlColor(Zavez::utils::htmlColor(0x80123456u, false)), 0xFF123456u);
}

TEST(LabelStyleTest, ParsedStyles)
{
    struct
    {
        const char* json;
        bool valid;
        uint32_t background;
        uint32_t text;
        bool bold, italic;
        const char* label;
    } cases[] = {
        {R"({"label":"Hot","background-color":"#FF0000","text-color":"#80FFFFFF","is-bold":true,"is-italic":false})",
         true, 0xFF0000FF, 0x80FFFFFF, true, false, "Hot"},
        {R"({"label":"x","unknown":1})", true, 0, 0, false, false, "x"},
        {R"({"background-color":12,"is-bold":"yes","label":5,"is-italic":true})", true, 0, 0, false, true,
         ""},
        {R"({"text-color":"red"})", true, 0, 0, false, false, ""},
        {R"({"label":"Caf\u00e9 \ud83c\udccf"})", true, 0, 0, false, false, "Caf\xC3\xA9 \xF0\x9F\x83\x8F"},
        {"{}", false, 0, 0, false, false, ""},
        {"[]", false, 0, 0, false, false, ""},
        {"[{\"label\":\"a\"}]", false, 0, 0, false, false, ""},
        {"", false, 0, 0, false, false, ""},
        {"{\"label\":", false, 0, 0, false, false, ""},
        {"\"label\"", false, 0, 0, false, false, ""},
        {"{\"label\":\"a\"} trailing", false, 0, 0, false, false, ""},
    };
    for (const auto& c : cases)
    {
        const LabelStyle style{CStringUtf8(c.json)};
        EXPECT_EQ(style.valid, c.valid) << c.json;
        EXPECT_EQ(style.backgroundColor, c.background) << c.json;
        EXPECT_EQ(style.textColor, c.text) << c.json;
        EXPECT_EQ(style.isBold, c.bold) << c.json;
        EXPECT_EQ(style.isItalic, c.italic) << c.json;
        EXPECT_EQ(style.label, CStringUtf8(c.label)) << c.json;
    }
}

TEST(LabelStyleTest, ColoursWithoutAlphaCountAsNone)
{
    LabelStyle style{CStringUtf8(R"({"background-color":"#00FF0000","text-color":"#01000000"})")};
    EXPECT_TRUE(style.valid);
    EXPECT_FALSE(style.hasBackgroundColor());
    EXPECT_TRUE(style.hasTextColor());
    EXPECT_FALSE(style.hasLabel());
    // A parse replaces everything a former one set.
    style.parse(CStringUtf8(R"({"label":"New"})"));
    EXPECT_FALSE(style.hasTextColor());
    EXPECT_TRUE(style.hasLabel());
    style.parse(CStringUtf8("not json"));
    EXPECT_FALSE(style.valid);
    EXPECT_FALSE(style.hasLabel());
}

} // namespace
