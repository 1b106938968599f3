#include "cdm/Countries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using hol::base::CStringUtf8;
using Zavez::CCountryInfo;
using Zavez::cdm::CCountries;

namespace
{

CCountryInfo country(uint32_t id, const char* iso, const char* name)
{
    CCountryInfo info;
    info.id = id;
    info.isoCode = CStringUtf8(iso);
    info.name = CStringUtf8(name);
    info.minAgeToPlay = 21;
    info.dialCode = id * 10;
    return info;
}

void fill(CCountries& countries)
{
    countries.setCountries({
        country(49, "de", "Germany"),
        country(33, "FR", "France"),
        country(7, "", "Nowhere"),
        country(8, "xx", ""),
        country(44, "gb", "United Kingdom"),
        country(44, "GB", "Britain"),
        country(90, "tr", "T\xc3\xbcrkiye"),
    });
}

TEST(CountriesTest, EmptyCacheAnswersTheDefaultRecord)
{
    const CCountries countries;
    EXPECT_TRUE(countries.isEmpty());
    EXPECT_TRUE(countries.getCountries().empty());
    const CCountryInfo unknown = countries.getCountryInfo(49);
    EXPECT_EQ(unknown.id, 0u);
    EXPECT_EQ(unknown.minAgeToPlay, 18u);
    EXPECT_TRUE(unknown.name.isEmpty());
    EXPECT_STREQ(CCountries::unknownCode.c_str(), "??");
}

TEST(CountriesTest, LookupsByIdCodeAndName)
{
    CCountries countries;
    fill(countries);
    std::vector<uint32_t> ids;
    for (const CCountryInfo& info : countries.getCountries())
    {
        ids.push_back(info.id);
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{7, 33, 44, 49, 90})) << "no name: left out; id order";
    EXPECT_STREQ(countries.getCountryInfo(44).name.c_str(), "Britain") << "the later record wins";
    EXPECT_EQ(countries.getCountryInfo(49).dialCode, 490u);

    struct Case
    {
        const char* text;
        uint32_t byCode;
        uint32_t byName;
    };
    const Case cases[] = {
        {"de", 49, 0},
        {"De", 49, 0},
        {"GeRmAnY", 0, 49},
        {"gB", 44, 0},
        {"britain", 0, 44},
        {"Nowhere", 0, 0}, // found by id only: it has no code
        {"xx", 0, 0},      // no name: not stored at all
        {"T\xc3\xbcrkiye", 0, 90},
        {"T\xc3\x9cRKIYE", 0, 0}, // letters outside ASCII match byte for byte only
        {"??", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(countries.getCountryInfoByCode(CStringUtf8(c.text)).id, c.byCode);
        EXPECT_EQ(countries.getCountryInfoByName(CStringUtf8(c.text)).id, c.byName);
    }
    EXPECT_EQ(countries.getCountryInfoByName(CStringUtf8("united kingdom")).id, 44u)
        << "a replaced record leaves its earlier name behind";
    EXPECT_EQ(countries.getCountryInfoByCode(CStringUtf8("zz")).minAgeToPlay, 18u);
}

TEST(CountriesTest, ANewListReplacesTheOldOne)
{
    CCountries countries;
    fill(countries);
    countries.setCountries({country(1, "aa", "Aland")});
    EXPECT_EQ(countries.getCountries().size(), 1u);
    EXPECT_EQ(countries.getCountryInfoByCode(CStringUtf8("de")).id, 0u);
    countries.setCountries({});
    EXPECT_TRUE(countries.isEmpty());
}

TEST(CountriesTest, CompareByName)
{
    CCountries countries;
    fill(countries);
    struct Case
    {
        uint32_t a;
        uint32_t b;
        bool before;
    };
    const Case cases[] = {
        {0, 5, true},    {5, 0, false},  {7, 7, false},  {0, 0, false},   {5, 6, true},   {6, 5, false},
        {5, 49, true},   {49, 5, false}, {33, 49, true}, {49, 33, false}, {44, 33, true}, // Britain < France
        {90, 44, false}, {7, 90, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        EXPECT_EQ(countries.compareByName(c.a, c.b), c.before);
    }
}

} // namespace
