#include "ConfigTestSupport.h"

#include "config/InsuranceConfig.h"

#include "hol/base/Exception.h"

using configtest::CDocument;
using configtest::fixture;
using configtest::fixtureWith;
using configtest::savedText;
using configtest::thrownMessage;
using Zavez::CInsuranceOdds;
using Zavez::CInsurancePlayersConfig;
using Zavez::CInsuranceSliderStepsConfig;

namespace
{

template <typename Section> std::string sectionElement(const Section& section)
{
    hol::base::xml::CXmlWriter writer;
    section.saveElement(writer);
    return writer.text().c_str();
}

template <typename Section> Section configuredSection(const std::string& text, const char* name)
{
    Section section;
    section.configure(CDocument(text).section(name));
    return section;
}

std::string playerEntries(const CInsurancePlayersConfig& config)
{
    std::string text;
    for (const auto& entry : config.entries())
    {
        text += std::to_string(entry.num) + "/" + std::to_string(entry.maxUsedOuts) + "/" +
                std::to_string(entry.maxAllowedPots) + " ";
    }
    return text;
}

const char* const oddsGolden = R"(<insurance-odds>
  <odds game-type="gt.holdem">
    <item outs="1" odds="30"/>
    <item outs="4" odds="2.5"/>
    <item outs="8" odds="1"/>
  </odds>
  <odds game-type="gt.holdem" allin-or-fold="true">
    <item outs="2" odds="9"/>
  </odds>
  <odds game-type="gt.omaha">
    <item outs="3" odds="0.1"/>
  </odds>
</insurance-odds>)";

} // namespace

TEST(InsuranceOddsTest, OddsOfTheNearestConfiguredOutsAtOrBelow)
{
    const auto odds = configuredSection<CInsuranceOdds>(fixture(), "insurance-odds");
    EXPECT_TRUE(odds.hasOdds('H', false));
    EXPECT_TRUE(odds.hasOdds('H', true));
    EXPECT_TRUE(odds.hasOdds('O', false));
    EXPECT_FALSE(odds.hasOdds('O', true)) << "TRUE in capitals reads false";

    const struct
    {
        int32_t gameType;
        uint32_t outs;
        bool allinOrFold;
        double expected;
    } cases[] = {
        {'H', 0, false, -1.0}, {'H', 1, false, 30.0},          {'H', 3, false, 30.0}, // a later item replaces
        {'H', 4, false, 2.5},  {'H', 7, false, 2.5},           {'H', 8, false, 1.0},
        {'H', 20, false, 1.0}, {'H', 4000000000u, false, 1.0}, {'H', 1, true, -1.0},
        {'H', 2, true, 9.0},   {'S', 5, false, -1.0},          {'O', 3, false, double(0.1f)},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(odds.getOdds(c.gameType, c.outs, c.allinOrFold), c.expected)
            << char(c.gameType) << " " << c.outs << " " << c.allinOrFold;
    }
    EXPECT_NE(odds.getOdds('O', 3, false), 0.1) << "held at single precision";

    EXPECT_EQ(sectionElement(odds), oddsGolden);
    EXPECT_EQ(sectionElement(configuredSection<CInsuranceOdds>(oddsGolden, "insurance-odds")), oddsGolden);
}

TEST(InsuranceOddsTest, SetOddsReplacesOneTable)
{
    CInsuranceOdds odds;
    EXPECT_FALSE(odds.hasOdds('H', false));
    odds.setOdds('H', false, {{4, 2.5}, {8, 1.0}});
    for (uint32_t outs : {0u, 1u, 3u})
    {
        EXPECT_EQ(odds.getOdds('H', outs, false), -1.0) << outs;
    }
    EXPECT_EQ(odds.getOdds('H', 5, false), 2.5);
    odds.setOdds('H', false, {{1, 5.0}});
    EXPECT_EQ(odds.getOdds('H', 8, false), 5.0);
    odds.setOdds('H', false, {{0, 5.0}});
    EXPECT_EQ(odds.getOdds('H', 8, false), -1.0) << "no odds answer for zero outs";
}

TEST(InsuranceOddsTest, ErrorsKeepTheTablesStoredBeforeThem)
{
    const struct
    {
        const char* from;
        const char* to;
        const char* message;
        size_t kept;
    } cases[] = {
        {R"(<odds game-type="gt.omaha")", R"(<odds game-type="gt.no-such")",
         "Unknown game type 'gt.no-such' in odds", 2},
        {R"(outs="2")", R"(outs="-2")", "CStringUtf8 conversion to uint32: '-2' has bad format", 1},
        {R"(odds="9")", R"(odds="9x")", "CStringUtf8 conversion to float: '9x' has bad format", 1},
        {R"(<odds game-type="gt.holdem">)", R"(<odds>)",
         "CXmlElem: Attribute game-type not found in /mini-config/insurance-odds/odds[1/3]", 0},
    };
    for (const auto& c : cases)
    {
        CInsuranceOdds odds;
        EXPECT_EQ(configtest::brokenFixtureError(odds, "insurance-odds", c.from, c.to), c.message);
        EXPECT_EQ(odds.odds().size(), c.kept) << c.to;
    }
}

TEST(InsuranceSliderStepsTest, FirstRangeHoldingTheAmountGivesTheStep)
{
    auto steps = configuredSection<CInsuranceSliderStepsConfig>(fixture(), "insurance-slider-steps");
    const std::pair<int64_t, int64_t> cases[] = {{60, 5},   {0, 5},   {100, 5}, {150, 10},
                                                 {200, 10}, {300, 0}, {-1, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(steps.getStep(c.first), c.second) << c.first;
    }
    const std::string golden = R"(<insurance-slider-steps>
  <item min="0" max="100" step="5"/>
  <item min="50" max="200" step="10"/>
</insurance-slider-steps>)";
    EXPECT_EQ(sectionElement(steps), golden);

    // Reading appends to the steps held.
    steps.configure(CDocument(golden).root());
    EXPECT_EQ(steps.steps().size(), 4u);
    EXPECT_THROW(steps.configure(CDocument(R"(<s><item min="1" max="2" step="x"/></s>)").root()),
                 hol::base::EConversionException);
    EXPECT_EQ(steps.steps().size(), 4u);
    steps.setDefaults();
    EXPECT_EQ(sectionElement(steps), "<insurance-slider-steps/>");
}

TEST(InsurancePlayersTest, PropertyErrorsAreAbsorbedIntoBuiltInLimits)
{
    CInsurancePlayersConfig players;
    EXPECT_EQ(playerEntries(players), "2/14/1 3/14/1 ");
    EXPECT_EQ(players.getMaxUsedOuts(2), 14u);
    EXPECT_EQ(players.getMaxUsedOuts(4), 0u);
    players.setMaxAllowedPots(3, 5);
    players.setMaxUsedOuts(9, 2);
    players.setMaxUsedOuts(7, 8);
    EXPECT_EQ(playerEntries(players), "2/9/1 3/14/1 5/14/3 8/7/1 ");

    players.configure(CDocument(fixture()).section("insurance-players"));
    EXPECT_EQ(playerEntries(players), "2/10/2 4/14/1 5/8/1 6/14/1 7/14/1 2/1/1 ");
    EXPECT_EQ(players.getMaxUsedOuts(2), 10u) << "the first entry of a number answers";
    EXPECT_EQ(players.getMaxAllowedPots(2), 2u);
    EXPECT_EQ(players.getMaxAllowedPots(9), 0u);

    const std::string golden = R"(<insurance-players>
  <players num="2">
    <property-uint name="MaxUsedOuts" value="10"/>
    <property-uint name="MaxAllowedPots" value="2"/>
  </players>
  <players num="4">
    <property-uint name="MaxUsedOuts" value="14"/>
    <property-uint name="MaxAllowedPots" value="1"/>
  </players>
  <players num="5">
    <property-uint name="MaxUsedOuts" value="8"/>
    <property-uint name="MaxAllowedPots" value="1"/>
  </players>
  <players num="6">
    <property-uint name="MaxUsedOuts" value="14"/>
    <property-uint name="MaxAllowedPots" value="1"/>
  </players>
  <players num="7">
    <property-uint name="MaxUsedOuts" value="14"/>
    <property-uint name="MaxAllowedPots" value="1"/>
  </players>
  <players num="2">
    <property-uint name="MaxUsedOuts" value="1"/>
    <property-uint name="MaxAllowedPots" value="1"/>
  </players>
</insurance-players>)";
    EXPECT_EQ(sectionElement(players), golden);
    EXPECT_EQ(sectionElement(configuredSection<CInsurancePlayersConfig>(golden, "insurance-players")),
              golden);
}

TEST(InsurancePlayersTest, OnlyTheNumberOfPlayersFailsTheSection)
{
    CInsurancePlayersConfig players;
    const CDocument broken(fixtureWith(R"(<players num="5">)", R"(<players num="five">)"));
    EXPECT_EQ(thrownMessage<hol::base::EConversionException>(
                  [&] { players.configure(broken.section("insurance-players")); }),
              "CStringUtf8 conversion to uint32: 'five' has bad format");
    EXPECT_EQ(playerEntries(players), "2/10/2 4/14/1 ");

    const CDocument missing(fixtureWith(R"(<players num="4"/>)", "<players/>"));
    EXPECT_THROW(players.configure(missing.section("insurance-players")), hol::base::xml::EAttributeNotFound);
    EXPECT_EQ(playerEntries(players), "2/10/2 ");
    EXPECT_THROW(players.configure(hol::base::xml::CXmlElem()), hol::base::xml::EXmlNullNode);
    EXPECT_EQ(playerEntries(players), "");
}
