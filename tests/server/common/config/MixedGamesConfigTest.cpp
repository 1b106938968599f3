#include "ConfigTestSupport.h"

#include "config/MixedGamesConfig.h"

#include "hol/base/Exception.h"

using configtest::brokenFixtureError;
using configtest::CDocument;
using configtest::CLogLines;
using configtest::fixture;
using Zavez::CMixedGamesConfig;

namespace
{

CMixedGamesConfig configuredMixedGames(const std::string& text)
{
    CMixedGamesConfig config;
    config.configure(CDocument(text).section("mixed-games"));
    return config;
}

std::string names(const CMixedGamesConfig& config)
{
    std::string text;
    for (const auto& mixedGame : config.mixedGames())
    {
        text += std::string(mixedGame.name.c_str()) + "(" + std::to_string(mixedGame.games.size()) + ") ";
    }
    return text;
}

const char* const sample = R"(  <!-- <mixed-game name="Example">
      <game type="gt.holdem" pot-type="pt.pot-limit" allin-or-fold="false" straddle="true" num-restraddle="1" run-it-twice="rit.always-on"/>
    </mixed-game>
 -->
)";

const std::string goldenMixedGames = std::string(R"(<mixed-games>
  <mixed-game name="HORSE">
    <game type="gt.holdem" pot-type="pt.fixed"/>
    <game type="gt.omaha-hl" pot-type="pt.fixed"/>
    <game type="gt.razz" pot-type="pt.fixed"/>
    <game type="gt.stud" pot-type="pt.fixed"/>
    <game type="gt.stud-hl" pot-type="pt.fixed"/>
  </mixed-game>
  <mixed-game name="PLO Mix">
    <game type="gt.omaha" pot-type="pt.pot-limit" allin-or-fold="true" straddle="true" num-restraddle="1" run-it-twice="rit.always-on"/>
    <game type="gt.omaha-5" pot-type="pt.pot-limit"/>
    <game type="gt.omaha" pot-type="pt.fixed"/>
    <game type="gt.holdem" pot-type="pt.unlimited"/>
  </mixed-game>
  <mixed-game name="Empty"/>
  <mixed-game name="HORSE">
    <game type="gt.holdem" pot-type="pt.unlimited"/>
  </mixed-game>
)") + sample + "</mixed-games>";

} // namespace

TEST(MixedGamesConfigTest, UnsupportedOptionsAreSwitchedOffWithAWarningEach)
{
    const CLogLines log;
    const CMixedGamesConfig config = configuredMixedGames(fixture());
    const std::string channel = "[Zavez.Config.MixedGames] ";
    const struct
    {
        std::string line;
        size_t count;
    } warnings[] = {
        {"Straddle used for unsupported mixed game: type=gt.stud, pot=pt.fixed", 1},
        {"numRestraddle used without straddle: type=gt.stud, pot=pt.fixed", 1},
        {"Allin or fold used for unsupported mixed game: type=gt.omaha-5, pot=pt.pot-limit", 1},
        {"runItTwiceMode used for unsupported mixed game: type=gt.omaha, pot=pt.fixed", 1},
        {"numRestraddle used without straddle: type=gt.holdem, pot=pt.unlimited", 1},
        {"runItTwiceMode used for unsupported mixed game: type=gt.holdem", 0},
    };
    for (const auto& w : warnings)
    {
        EXPECT_EQ(log.count(channel + w.line + "\n"), w.count) << w.line;
    }
    EXPECT_LT(log.text().find("Straddle used"),
              log.text().find("numRestraddle used without straddle: type=gt.stud"));

    EXPECT_EQ(names(config), "HORSE(5) PLO Mix(4) Empty(0) HORSE(1) ");
    const auto stud = config.getGames("HORSE")[3];
    EXPECT_EQ(stud.gameType, 'S');
    EXPECT_FALSE(stud.straddle);
    EXPECT_EQ(stud.numRestraddle, 0u);

    const auto plo = config.getGames("PLO Mix");
    ASSERT_EQ(plo.size(), 4u);
    EXPECT_TRUE(plo[0].allinOrFold && plo[0].straddle);
    EXPECT_EQ(plo[0].numRestraddle, 1u);
    EXPECT_EQ(plo[0].runItTwiceMode, 'A');
    EXPECT_EQ(plo[0].potType, 'P');
    EXPECT_FALSE(plo[1].allinOrFold);
    EXPECT_EQ(plo[2].runItTwiceMode, '_');
    EXPECT_TRUE(config.getGames("Empty").empty());
    EXPECT_TRUE(config.getGames("horse").empty());
}

TEST(MixedGamesConfigTest, SaveWritesOnlyOptionsThatAreOnAndASampleComment)
{
    const CMixedGamesConfig config = configuredMixedGames(fixture());
    EXPECT_EQ(std::string(config.toXml().c_str()), goldenMixedGames);

    const CLogLines log;
    EXPECT_EQ(std::string(configuredMixedGames(goldenMixedGames).toXml().c_str()), goldenMixedGames);
    EXPECT_EQ(log.count("[Zavez.Config.MixedGames]"), 0u) << "what was written reads back without warnings";

    EXPECT_EQ(std::string(CMixedGamesConfig().toXml().c_str()),
              std::string("<mixed-games>\n") + sample + "</mixed-games>");
}

TEST(MixedGamesConfigTest, AllinOrFoldIsForHoldemAndOmahaWhateverThePotType)
{
    const struct
    {
        const char* game;
        bool allinOrFold;
        bool straddle;
        char runItTwice;
    } cases[] = {
        {R"(type="gt.holdem" pot-type="pt.fixed" allin-or-fold="true")", true, false, '_'},
        {R"(type="gt.omaha" pot-type="pt.fixed" allin-or-fold="true")", true, false, '_'},
        {R"(type="gt.omaha-5" pot-type="pt.pot-limit" allin-or-fold="true")", false, false, '_'},
        {R"(type="gt.holdem" pot-type="pt.unlimited" allin-or-fold="TRUE")", false, false, '_'},
        {R"(type="gt.badugi" pot-type="pt.fixed" straddle="true")", false, true, '_'},
        {R"(type="gt.razz" pot-type="pt.fixed" straddle="true")", false, false, '_'},
        {R"(type="gt.27sd" pot-type="pt.fixed" straddle="true")", false, true, '_'},
        {R"(type="gt.triton-holdem" pot-type="pt.unlimited" run-it-twice="rit.player-decision")", false,
         false, 'P'},
        {R"(type="gt.badugi" pot-type="pt.pot-limit" run-it-twice="rit.always-ask")", false, false, '_'},
        {R"(type="gt.omaha" pot-type="pt.fixed" run-it-twice="rit.off")", false, false, '_'},
        // An unknown key is the value 0, which is not "off" and goes through the check.
        {R"(type="gt.holdem" pot-type="pt.unlimited" run-it-twice="rit.nope")", false, false, '\0'},
        {R"(type="gt.stud" pot-type="pt.fixed" run-it-twice="rit.nope")", false, false, '_'},
    };
    for (const auto& c : cases)
    {
        const CMixedGamesConfig config =
            configuredMixedGames(std::string(R"(<mixed-games><mixed-game name="m"><game )") + c.game +
                                 "/></mixed-game></mixed-games>");
        const auto games = config.getGames("m");
        ASSERT_EQ(games.size(), 1u) << c.game;
        EXPECT_EQ(games[0].allinOrFold, c.allinOrFold) << c.game;
        EXPECT_EQ(games[0].straddle, c.straddle) << c.game;
        EXPECT_EQ(games[0].runItTwiceMode, c.runItTwice) << c.game;
    }
}

TEST(MixedGamesConfigTest, AnErrorKeepsTheMixedGamesReadBeforeIt)
{
    const struct
    {
        const char* from;
        const char* to;
        const char* message;
        const char* kept;
    } cases[] = {
        {R"(<mixed-game name="Empty"/>)", "<mixed-game/>",
         "CXmlElem: Attribute name not found in /mini-config/mixed-games/mixed-game[3/4]",
         "HORSE(5) PLO Mix(4) "},
        {R"(num-restraddle="1")", R"(num-restraddle="one")",
         "CStringUtf8 conversion to uint32: 'one' has bad format", "HORSE(5) "},
        {R"(<game type="gt.razz" pot-type="pt.fixed"/>)", R"(<game type="gt.razz"/>)",
         "CXmlElem: Attribute pot-type not found in /mini-config/mixed-games/mixed-game[1/4]/game[3/5]", ""},
    };
    for (const auto& c : cases)
    {
        CMixedGamesConfig config = configuredMixedGames(fixture());
        EXPECT_EQ(brokenFixtureError(config, "mixed-games", c.from, c.to), c.message);
        EXPECT_EQ(names(config), c.kept) << c.to;
    }

    CMixedGamesConfig config = configuredMixedGames(fixture());
    EXPECT_THROW(config.configure(hol::base::xml::CXmlElem()), hol::base::xml::EXmlNullNode);
    EXPECT_EQ(names(config), "");
}

TEST(MixedGamesConfigTest, SetMixedGamesCopiesTheList)
{
    CMixedGamesConfig config = configuredMixedGames(fixture());
    CMixedGamesConfig other;
    other.setMixedGames(config.mixedGames());
    EXPECT_EQ(names(other), names(config));
    other.setMixedGames(other.mixedGames());
    EXPECT_EQ(names(other), names(config));
    other.setDefaults();
    EXPECT_EQ(names(other), "");
}

TEST(MixedGamesConfigTest, AGameTypeTheGameLogicCannotHandleIsReportedAndStillStored)
{
    const CLogLines log;
    const CMixedGamesConfig config = configuredMixedGames(
        R"(<mixed-games><mixed-game name="m"><game type="gt.no-such" pot-type="pt.fixed"/></mixed-game></mixed-games>)");
    const auto games = config.getGames("m");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].gameType, 0);
    EXPECT_EQ(games[0].potType, 'F');
    EXPECT_EQ(log.count("Exception caught in CGameParameters::initBy(): "), 1u) << log.text();
}
