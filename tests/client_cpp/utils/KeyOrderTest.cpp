#include "utils/KeyOrder.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using Zavez::utils::lessNumericOrText;

bool keyLess(const char* a, const char* b)
{
    return lessNumericOrText(CStringUtf8(a), CStringUtf8(b));
}

TEST(KeyOrderTest, NumbersByValueTextsByBytes)
{
    EXPECT_TRUE(keyLess("9", "10"));
    EXPECT_FALSE(keyLess("10", "9"));
    EXPECT_FALSE(keyLess("007", "7"));
    EXPECT_FALSE(keyLess("7", "007"));
    EXPECT_TRUE(keyLess("a", "b"));
    EXPECT_TRUE(keyLess("10", "9a"));
    EXPECT_TRUE(keyLess("5", "99999999999"));
    EXPECT_FALSE(keyLess("99999999999", "5"));
    EXPECT_TRUE(keyLess("5", "123"));
    EXPECT_TRUE(keyLess("", "0"));
    EXPECT_TRUE(keyLess("", "a"));
    EXPECT_FALSE(keyLess("", ""));
    // Beyond 64 bits the value still decides.
    EXPECT_TRUE(keyLess("99999999999999999999", "100000000000000000000"));
    EXPECT_TRUE(keyLess("Z", "a"));
    EXPECT_TRUE(keyLess("a", "\xC3\xA9"));

    std::map<CStringUtf8, int, decltype(&lessNumericOrText)> map(&lessNumericOrText);
    map[CStringUtf8("007")] = 1;
    map[CStringUtf8("7")] = 2;
    map[CStringUtf8("10")] = 3;
    map[CStringUtf8("name")] = 4;
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map.begin()->second, 2);
    EXPECT_EQ(map.rbegin()->first, CStringUtf8("name"));
}

// The three keys that made a cycle in a plain "numbers by value, else
// bytes" order ("10" < "1a" < "9" < "10"), and random keys from a small
// alphabet, checked for irreflexivity, asymmetry, transitivity and the
// transitivity of equivalence: the requirements of an ordered map.
TEST(KeyOrderTest, StrictWeakOrderingOverRandomKeys)
{
    std::vector<CStringUtf8> keys = {CStringUtf8("10"),        CStringUtf8("1a"), CStringUtf8("9"),
                                     CStringUtf8(""),          CStringUtf8("0"),  CStringUtf8("00"),
                                     CStringUtf8("4294967296")};
    std::mt19937 random(16124);
    const char alphabet[] = "0019a_";
    std::uniform_int_distribution<int> length(0, 5);
    std::uniform_int_distribution<int> letter(0, 5);
    while (keys.size() < 60)
    {
        std::string key;
        for (int n = length(random); n > 0; --n)
            key += alphabet[letter(random)];
        keys.push_back(CStringUtf8(key.c_str()));
    }
    const auto less = [](const CStringUtf8& a, const CStringUtf8& b) { return lessNumericOrText(a, b); };
    const auto equivalent = [&](const CStringUtf8& a, const CStringUtf8& b)
    { return !less(a, b) && !less(b, a); };
    for (const auto& a : keys)
    {
        EXPECT_FALSE(less(a, a)) << a.c_str();
        for (const auto& b : keys)
        {
            if (less(a, b))
            {
                EXPECT_FALSE(less(b, a)) << a.c_str() << " " << b.c_str();
            }
            for (const auto& c : keys)
            {
                if (less(a, b) && less(b, c))
                {
                    EXPECT_TRUE(less(a, c)) << a.c_str() << " " << b.c_str() << " " << c.c_str();
                }
                if (equivalent(a, b) && equivalent(b, c))
                {
                    EXPECT_TRUE(equivalent(a, c)) << a.c_str() << " " << b.c_str() << " " << c.c_str();
                }
            }
        }
    }
}

} // namespace
