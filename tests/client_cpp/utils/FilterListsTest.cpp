#include "utils/FilterLists.h"
#include "valuetext/ValueTextConverters.h"

#include <gtest/gtest.h>

namespace
{

namespace lists = Zavez::utils::filterlists;

TEST(FilterListsTest, ReadersSkipWhatTheyCannotTake)
{
    const std::pair<const char*, std::vector<int32_t>> ints[] = {
        {"", {}},
        {"1;2;", {1, 2}},
        {"1;2", {1, 2}},
        {";;3;;", {3}},
        {"0;-7;x;2147483647;2147483648;+5; 6;6 ;", {-7, 2147483647, 5, 6}},
        {"12a;;-;", {}},
    };
    for (const auto& [text, values] : ints)
        EXPECT_EQ(lists::readInt32List(text), values) << text;

    const std::pair<const char*, std::vector<uint32_t>> unsignedValues[] = {
        {"300;360;", {300, 360}},
        {"4294967295;4294967296;-1;0;", {4294967295u}},
    };
    for (const auto& [text, values] : unsignedValues)
        EXPECT_EQ(lists::readUInt32List(text), values) << text;

    Zavez::registerValueTextConverters();
    EXPECT_EQ(lists::readKeyList("gt.holdem;default;GT.HOLDEM;gt.omaha-hl;", Zavez::gameTypeConverter),
              (std::vector<int32_t>{'H', 'P'}))
        << "keys compare byte for byte; the default item is 0";
    EXPECT_EQ(lists::readKeyList("pt.none;pt.fixed;", Zavez::potTypeConverter), (std::vector<int32_t>{'F'}));
}

TEST(FilterListsTest, WritersFollowEachElementWithASeparator)
{
    Zavez::registerValueTextConverters();
    EXPECT_EQ(lists::writeKeyList({'O', 'H'}, Zavez::gameTypeConverter), "gt.holdem;gt.omaha;");
    EXPECT_EQ(lists::writeInt32List({-3, 2}), "-3;2;");
    EXPECT_EQ(lists::writeUInt32List(std::set<uint64_t>{6, 9}), "6;9;");
    EXPECT_EQ(lists::writeUInt32List(std::set<uint32_t>{}), "");
    for (const char* text : {"gt.holdem;gt.stud;", "1;2;"})
    {
        const auto values = lists::readKeyList(text, Zavez::gameTypeConverter);
        if (!values.empty())
        {
            EXPECT_EQ(lists::writeKeyList({values.begin(), values.end()}, Zavez::gameTypeConverter), text);
        }
    }
}

} // namespace
