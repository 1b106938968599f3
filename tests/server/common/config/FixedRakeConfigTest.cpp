#include "ConfigTestSupport.h"

#include "config/FixedRakeConfig.h"

#include "hol/base/Exception.h"

#include <cmath>
#include <limits>

using configtest::CDocument;
using configtest::fixture;
using Zavez::CFixedRakeConfig;

namespace
{

using Parts = std::vector<double>;

std::string rakeElement(const CFixedRakeConfig& config)
{
    hol::base::xml::CXmlWriter writer;
    config.saveElement(writer);
    return writer.text().c_str();
}

const char* const goldenRake = R"(<fixed-rake default-rake-part="0.01" default-cap-part="1">
  <rake-entry players-min="2" players-max="6" rake-part="0.05"/>
  <rake-entry players-min="5" players-max="9" rake-part="0.03"/>
  <rake-entry players-min="9" players-max="2" rake-part="0.5"/>
  <cap-entry low-bet-min="-5" low-bet-max="5" cap-part="0.5"/>
  <cap-entry low-bet-min="0" low-bet-max="1000" cap-part="0.25"/>
</fixed-rake>)";

CFixedRakeConfig configuredRake(const std::string& text)
{
    CFixedRakeConfig config;
    config.configure(CDocument(text).section("fixed-rake"));
    return config;
}

} // namespace

TEST(FixedRakeConfigTest, PartsOfEveryMatchingRangeAscendingElseTheDefault)
{
    const CFixedRakeConfig config = configuredRake(fixture());
    const struct
    {
        uint32_t players;
        Parts expected;
    } rakeCases[] = {{5, {0.03, 0.05}}, {2, {0.05}}, {9, {0.03}}, {10, {0.01}}, {1, {0.01}}};
    for (const auto& c : rakeCases)
    {
        EXPECT_EQ(config.getRakeParts(c.players), c.expected) << c.players;
    }
    const struct
    {
        int64_t lowBet;
        Parts expected;
    } capCases[] = {{-3, {0.5}}, {3, {0.25, 0.5}}, {1000, {0.25}}, {1001, {1.0}}, {-6, {1.0}}};
    for (const auto& c : capCases)
    {
        EXPECT_EQ(config.getCapParts(c.lowBet), c.expected) << c.lowBet;
    }

    EXPECT_EQ(rakeElement(config), goldenRake);
    EXPECT_EQ(rakeElement(configuredRake(goldenRake)), goldenRake);
}

TEST(FixedRakeConfigTest, ABrokenSectionLeavesThePreviousConfigurationWhole)
{
    const struct
    {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {R"( default-cap-part="1">)", ">",
         "CXmlElem: Attribute default-cap-part not found in /mini-config/fixed-rake"},
        {R"(players-min="5")", R"(players-min="-5")",
         "CStringUtf8 conversion to uint32: '-5' has bad format"},
        {R"(cap-part="0.25")", R"(cap-part="1/4")", "CStringUtf8 conversion to float: '1/4' has bad format"},
        {R"(low-bet-max="1000")", R"(low-bet-mx="1000")",
         "CXmlElem: Attribute low-bet-max not found in /mini-config/fixed-rake/cap-entry[2/2]"},
    };
    for (const auto& c : cases)
    {
        CFixedRakeConfig config = configuredRake(fixture());
        EXPECT_EQ(configtest::brokenFixtureError(config, "fixed-rake", c.from, c.to), c.message);
        EXPECT_EQ(rakeElement(config), goldenRake) << c.to;
    }
    CFixedRakeConfig config = configuredRake(fixture());
    EXPECT_THROW(config.configure(hol::base::xml::CXmlElem()), hol::base::xml::EXmlNullNode);
    EXPECT_EQ(rakeElement(config), goldenRake);

    config.setDefaults();
    EXPECT_EQ(rakeElement(config), R"(<fixed-rake default-rake-part="0.01" default-cap-part="1"/>)");
    EXPECT_EQ(config.getRakeParts(4), Parts{0.01});
}

TEST(FixedRakeConfigTest, ComputeRakeCapsTheAmountAndSharesTheSecondPart)
{
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        int64_t amount;
        int64_t limit;
        double first;
        double second;
        int64_t total;
        int64_t share;
    } cases[] = {
        {1000, 300, 0.25, 0.25, 300, 15000},
        {9, 100, 0.375, 0.125, 4, 100}, // 4.5 truncates to 4
        {100, 50, 0.0, 0.0, 0, 0},
        {100, 1000, 0.8, 0.7, 100, 4667}, // parts above 1: the amount itself
        {1000, 1000, 0.1, 0.0, 100, 0},
        // Parts from the server that would overflow the amount saturate
        // instead of wrapping; a NaN part gives nothing.
        {max, max, 2.0, 0.0, max, 0},
        {100, 1000, nan, 0.0, 0, 0},
    };
    for (const auto& c : cases)
    {
        int64_t share = -1;
        EXPECT_EQ(CFixedRakeConfig::computeRake(c.amount, c.limit, c.first, c.second, share), c.total)
            << c.amount << " " << c.first << " " << c.second;
        EXPECT_EQ(share, c.share) << c.amount << " " << c.first << " " << c.second;
    }
}
