#include "ConfigDump.h"
#include "ConfigTestSupport.h"

#include "config/MiniConfig.h"
#include "config/OperationFailedException.h"
#include "wire/LevelsConfig.h"
#include "wire/PrizeConfig.h"

#include <atomic>
#include <random>
#include <sstream>
#include <thread>

namespace
{

using configtest::CDocument;
using configtest::CLogLines;
using configtest::dump;
using configtest::listText;
using hol::base::CStringUtf8;
using Zavez::CMiniConfig;

std::string miniFixture()
{
    std::ifstream file(ZAVEZ_TEST_DATA_DIR "/config/mini-config.xml", std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// The fixture with each `from` (which must occur exactly once) replaced.
std::string miniFixtureWith(const std::vector<std::pair<std::string, std::string>>& edits)
{
    std::string text = miniFixture();
    for (const auto& edit : edits)
    {
        const size_t at = text.find(edit.first);
        if (at == std::string::npos || text.find(edit.first, at + 1) != std::string::npos)
        {
            throw std::runtime_error("not exactly one occurrence in the fixture: " + edit.first);
        }
        text.replace(at, edit.first.size(), edit.second);
    }
    return text;
}

void load(CMiniConfig& config, const std::string& text)
{
    const CDocument document(text);
    config.load(document.root());
}

// A source that always draws the same fraction of the range.
CMiniConfig::RandomBetween fixedFraction(double fraction)
{
    return [fraction](double low, double high) { return low < high ? low + (high - low) * fraction : high; };
}

TEST(MiniConfigTest, ConstructionHoldsTheBuiltInDefaults)
{
    const CMiniConfig config;
    EXPECT_EQ(config.getJackpotMoneyType(), 'R');
    EXPECT_EQ(config.getClientAutoLogoutTimeout(), 900u);
    EXPECT_EQ(config.getMaxChatStringLength(), 127u);
    EXPECT_EQ(config.getMaxDbLongStrLength(), 4095u);
    EXPECT_TRUE(config.getEnableGuests());
    EXPECT_FALSE(config.getAutoMuckCards());
    EXPECT_DOUBLE_EQ(config.getClubMaxAnteValueInBB(), 15.0);
    EXPECT_EQ(config.getPrizeDistribution(), 'T');
    EXPECT_EQ(config.getChineseOpenFaceScoringMethod(), 'O');
    EXPECT_EQ(listText(config.getTableAllowedSeats()), "6,");
    EXPECT_EQ(listText(config.getClubTournamentAllowedRebuyTimes()), "1,2,3,0,");
    EXPECT_EQ(listText(config.getTournamentAllowedLevelsBeforeBreak()), "1,2,3,4,5,6,7,8,9,10,");
    EXPECT_EQ(listText(config.getClubTournamentBountyKnockoutParts()), "1/4,1/2,");
    EXPECT_EQ(listText(config.getAllowedChineseScoringMethods()), "79,84,87,");
    EXPECT_EQ(listText(config.getTableAllowedGameTypesForVPIP()), "72,79,");
    EXPECT_TRUE(config.getTournamentTableSwitch());
    EXPECT_TRUE(config.getRateTable().empty());
    EXPECT_TRUE(config.getHttpEndpoints().empty());
}

TEST(MiniConfigTest, FixtureLoadsToKnownValues)
{
    CMiniConfig config;
    load(config, miniFixture());

    EXPECT_EQ(listText(config.getTableAllowedSeats()), "2,6,9,");
    EXPECT_EQ(listText(config.getTableAllowedSpeeds()), "1,3,");
    // An empty list of a kind that keeps its list when empty.
    EXPECT_EQ(listText(config.getTableAllowedBuyInsInBB()), "50,100,150,200,");
    EXPECT_EQ(listText(config.getTableAllowedLowBets()), "5000,20000,");
    EXPECT_EQ(listText(config.getTournamentAllowedBuyIns()), "-50,1000,");
    EXPECT_EQ(config.getJackpotMoneyType(), 'T');
    EXPECT_STREQ(config.getClientTitle().c_str(), "Zavez Room");
    EXPECT_EQ(config.getClientAutoLogoutTimeout(), 1200u);
    EXPECT_STREQ(config.getAvatarUrl().c_str(), "https://avatars.example.com/img/");
    EXPECT_FALSE(config.getEnableGuests());
    EXPECT_TRUE(config.getRegistrationRequireEmail());
    EXPECT_FALSE(config.getRegistrationRequireMinimumFields()) << "only the exact text true is true";
    EXPECT_FALSE(config.getAutoPostBlinds());
    EXPECT_FALSE(config.getAutoMuckCards()) << "a boolean written as a text property is not found";
    EXPECT_EQ(listText(config.getClubTournamentAllowedRebuyTimes()), "3,1,");
    EXPECT_EQ(listText(config.getClubTournamentAllowedAddonMultiplier()), "0.5,2.5,");
    EXPECT_DOUBLE_EQ(config.getClubTournamentDefaultProgressiveKnockoutPart(), 0.25);
    EXPECT_EQ(listText(config.getClubTournamentBountyKnockoutParts()), "1/3,1/10,");
    EXPECT_EQ(config.getDefaultClubsJackpotMinBankToEnable(), -2500);
    EXPECT_EQ(config.getP2PTransferFeeMaxFunds(), 9000000000LL);
    EXPECT_EQ(config.getPrizeDistribution(), 'W');
    EXPECT_EQ(config.getMaxChatStringLength(), 255u);
    EXPECT_EQ(listText(config.getAllowedChineseScoringMethods()), "87,");
    EXPECT_EQ(config.getChineseOpenFaceScoringMethod(), 0) << "an unknown key is value 0";
    EXPECT_EQ(config.getTableChatHistoryLastSeconds(), 600u);
    EXPECT_EQ(listText(config.getTableAllowedRummyPoolEntryFee()), "70,700,");
    EXPECT_EQ(listText(config.getTableAllowedVPIP()), "0.2,0.5,");
    EXPECT_EQ(listText(config.getTableAllowedGameTypesForVPIP()), "79,0,");

    ASSERT_EQ(config.getRateTable().size(), 2u);
    EXPECT_EQ(config.getRateTable()[1].level, 2u);
    EXPECT_EQ(config.getRateTable()[1].amountFrom, 100000);
    EXPECT_STREQ(config.getRateTable()[1].name.c_str(), "Silver");
    EXPECT_EQ(config.getSpinPrizeMaxMultiplier(CStringUtf8("classic")), 12u) << "the later table wins";
    EXPECT_EQ(config.getSpinPrizeMaxMultiplier(CStringUtf8("mega")), 1000u);
    EXPECT_EQ(config.getSpinPrizeMaxMultiplier(CStringUtf8("none")), 0u);
    EXPECT_EQ(listText(config.getReservedEndpoints()), "lobby-a.example.com:4443,lobby-b.example.com:4443,");
    EXPECT_EQ(config.getVpipLimits().size(), 2u);
    EXPECT_EQ(config.getClientAddMoneyLimitsConfig().getItem('R').amountFrom, 1000);

    const auto horse = config.getMixedGamesConfig().getGames(CStringUtf8("HORSE"));
    ASSERT_EQ(horse.size(), 2u);
    EXPECT_EQ(horse[0].gameType, 'H');
    EXPECT_EQ(horse[1].gameType, 'S');
    EXPECT_FALSE(horse[1].straddle) << "stud takes no straddle";
    EXPECT_EQ(horse[1].numRestraddle, 0u);
    ASSERT_EQ(config.getMixedGamesConfig().getGames(CStringUtf8("PLO Mix")).size(), 1u);
    EXPECT_EQ(config.getMixedGamesConfig().getGames(CStringUtf8("PLO Mix"))[0].runItTwiceMode, 'A');

    // No section feeds the prize and level tables: a load leaves them built in.
    EXPECT_EQ(config.getPrizeConfig().tableNames, Zavez::CPrizeConfig().tableNames);
    ASSERT_EQ(config.getLevelsConfig().levelTables.size(), 1u);
    EXPECT_STREQ(config.getLevelsConfig().levelTables[0].name.c_str(), "Default");
}

TEST(MiniConfigTest, DocumentWithOnlyTheRequiredSectionsFallsBackToDefaults)
{
    CMiniConfig config;
    load(config, miniFixture());
    config.setLastSessionAuth(CStringUtf8("session-token"));
    config.setServerTimeOffset(-7);

    const CLogLines log;
    load(config, "<c><custom-options/><rate-table/></c>");

    EXPECT_STREQ(config.getClientTitle().c_str(), "") << "a property left out returns to its default";
    EXPECT_EQ(config.getClientAutoLogoutTimeout(), 900u);
    EXPECT_TRUE(config.getEnableGuests());
    EXPECT_EQ(config.getJackpotMoneyType(), 'R');
    EXPECT_TRUE(config.getTableAllowedSeats().empty());
    EXPECT_TRUE(config.getTableAllowedSpeeds().empty());
    EXPECT_TRUE(config.getTableAllowedLowBets().empty());
    EXPECT_EQ(listText(config.getTournamentAllowedBuyIns()), "-50,1000,") << "kept: the new list is empty";
    EXPECT_EQ(listText(config.getClubTournamentAllowedRebuyTimes()), "3,1,");
    EXPECT_EQ(listText(config.getAllowedChineseScoringMethods()), "79,84,87,")
        << "enum lists take the default";
    EXPECT_TRUE(config.getHttpEndpoints().empty());
    EXPECT_TRUE(config.getReservedEndpoints().empty());
    EXPECT_TRUE(config.getRateTable().empty());
    EXPECT_STREQ(config.getLastSessionAuth().c_str(), "session-token");
    EXPECT_EQ(config.getServerTimeOffset(), -7);

    EXPECT_EQ(log.count("CMiniConfig::loadUIntValue "), 23u);
    EXPECT_EQ(log.count("CMiniConfig::loadBoolValue "), 76u);
    EXPECT_EQ(log.count("CMiniConfig::loadHttpEndpoints "), 1u);
    EXPECT_EQ(log.text().find("session-token"), std::string::npos);
}

TEST(MiniConfigTest, FailedLoadLeavesTheLoadedConfigurationExactlyAsItWas)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<std::string, std::string>> edits;
    };
    const Case cases[] = {
        {"missing rate table", {{"<rate-table>", "<rates>"}, {"</rate-table>", "</rates>"}}},
        {"missing custom options", {{"<custom-options>", "<options>"}, {"</custom-options>", "</options>"}}},
        {"rate item without name", {{"name=\"Silver\"", "title=\"Silver\""}}},
        {"bad number", {{"value=\"1200\"", "value=\"12a\""}}},
        {"negative unsigned",
         {{"name=\"TableChatHistoryLastSeconds\" value=\"600\"",
           "name=\"TableChatHistoryLastSeconds\" value=\"-600\""}}},
        {"unsigned overflow", {{"value=\"255\"", "value=\"4294967296\""}}},
        {"bad money", {{"value=\"-2500\"", "value=\"-25x\""}}},
        {"bad fraction", {{"value=\"0.25\"", "value=\"quarter\""}}},
        {"property without value", {{"name=\"ClientTitle\" value=\"Zavez Room\"", "name=\"ClientTitle\""}}},
        {"list item without value", {{"<item value=\"9\"/>", "<item valu=\"9\"/>"}}},
        {"enum list item without value", {{"<item value=\"gt.omaha\"/>", "<item/>"}}},
        {"reserved endpoint without value",
         {{"<endpoint value=\"lobby-a.example.com:4443\"/>", "<endpoint/>"}}},
        {"bad range", {{"from=\"2\" to=\"6\"", "from=\"1\" to=\"6\""}}},
        {"unknown game type", {{"game-type=\"gt.holdem\"", "game-type=\"gt.no-such-game\""}}},
        {"cash table without default item", {{"name=\"Default\"", "name=\"Other\""}}},
        {"bad re-straddle count", {{"num-restraddle=\"2\"", "num-restraddle=\"two\""}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CMiniConfig config;
        load(config, miniFixture());
        config.setLastSessionAuth(CStringUtf8("auth"));
        config.setServerTimeOffset(3);
        CMiniConfig::HttpEndpointGroup web = config.getHttpEndpointGroup(CStringUtf8("web"));
        web.endpoints[0].probed = true;
        config.updateHttpEndpointGroupState(web);
        const std::string before = dump(config);

        const CDocument broken(miniFixtureWith(c.edits));
        EXPECT_THROW(config.load(broken.root()), hol::base::EException);
        EXPECT_EQ(dump(config), before);
    }
}

TEST(MiniConfigTest, XmlFaultsInsideOptionalSectionsDoNotEndTheLoad)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<std::string, std::string>> edits;
        std::function<void(const CMiniConfig&)> check;
    };
    const Case cases[] = {
        {"spin table without name keeps the tables read before",
         {{"name=\"mega\" ", ""}},
         [](const CMiniConfig& config)
         {
             EXPECT_EQ(config.getSpinPrizeMaxMultiplier(CStringUtf8("classic")), 10u);
             EXPECT_EQ(config.getSpinPrizeTables().size(), 1u);
         }},
        {"vpip range without bound",
         {{"bb-from=\"1000\" ", ""}},
         [](const CMiniConfig& config) { EXPECT_EQ(config.getVpipLimits().size(), 1u); }},
        {"scoring list item without value leaves the step",
         {{"<item value=\"pt.scoring-2-6\"/>", "<item/>"}},
         [](const CMiniConfig& config)
         {
             EXPECT_EQ(listText(config.getAllowedChineseScoringMethods()), "79,84,87,");
             EXPECT_EQ(config.getChineseOpenFaceScoringMethod(), 'O');
         }},
        {"endpoint group without type empties the groups",
         {{"<endpoints type=\"paged\">", "<endpoints>"}},
         [](const CMiniConfig& config)
         {
             EXPECT_TRUE(config.getHttpEndpoints().empty());
             EXPECT_EQ(config.getReservedEndpoints().size(), 2u);
         }},
        {"mixed game without name keeps the mixed games before it",
         {{"<mixed-game name=\"PLO Mix\">", "<mixed-game>"}},
         [](const CMiniConfig& config)
         {
             const auto mixed = config.getMixedGamesConfig().mixedGames();
             ASSERT_EQ(mixed.size(), 1u);
             EXPECT_STREQ(mixed[0].name.c_str(), "HORSE");
         }},
        {"mixed game of a type the rules do not know is stored as game type 0",
         {{"type=\"gt.omaha\"", "type=\"gt.no-such-game\""}},
         [](const CMiniConfig& config)
         {
             const auto games = config.getMixedGamesConfig().getGames(CStringUtf8("PLO Mix"));
             ASSERT_EQ(games.size(), 1u);
             EXPECT_EQ(games[0].gameType, 0);
         }},
        {"enum without value keeps its default",
         {{"name=\"PrizeDistribution\" value=\"td.winner-takes-all\"", "name=\"PrizeDistribution\""}},
         [](const CMiniConfig& config) { EXPECT_EQ(config.getPrizeDistribution(), 'T'); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CMiniConfig config;
        load(config, miniFixtureWith(c.edits));
        EXPECT_EQ(config.getRateTable().size(), 2u);
        c.check(config);
    }
}

TEST(MiniConfigTest, EndpointGroupsFollowThePlatformRuleAndOrder)
{
    CMiniConfig config;
    load(config, miniFixture());
    std::vector<std::string> types;
    for (const auto& group : config.getHttpEndpoints())
    {
        types.push_back(group.type.c_str());
    }
    // This platform's groups first, sorted; then the others not named by it.
    EXPECT_EQ(types, (std::vector<std::string>{"update", "zz-linux-only", "paged", "web"}));
    const auto update = config.getHttpEndpointGroup(CStringUtf8("update"));
    ASSERT_EQ(update.endpoints.size(), 1u);
    EXPECT_STREQ(update.endpoints[0].url.c_str(), "updates.example.com/linux");
    const auto web = config.getEndpointAddresses(CStringUtf8("web"));
    ASSERT_EQ(web.size(), 2u) << "an endpoint without address is left out";
    EXPECT_STREQ(web[0].second.c_str(), "/ping");
    EXPECT_TRUE(config.getHttpEndpointGroup(CStringUtf8("empty")).type.isEmpty());
    EXPECT_TRUE(config.getEndpointAddresses(CStringUtf8("none")).empty());

    // Reserved endpoints come from the platform element when it exists.
    load(config, miniFixtureWith({{"<reserved-endpoints-linux>", "<other>"},
                                  {"</reserved-endpoints-linux>", "</other>"}}));
    EXPECT_EQ(listText(config.getReservedEndpoints()), "any.example.com:4443,");
}

TEST(MiniConfigTest, EndpointFlagsSurviveAReloadOnlyForTheSameAddressAndProbe)
{
    CMiniConfig config;
    load(config, miniFixture());
    auto web = config.getHttpEndpointGroup(CStringUtf8("web"));
    for (auto& endpoint : web.endpoints)
    {
        endpoint.probed = true;
    }
    web.endpoints[1].reachable = true;
    config.updateHttpEndpointStates({web});

    EXPECT_STREQ(config.findEndpoint(CStringUtf8("web"), false).c_str(), "web1.example.com");
    EXPECT_STREQ(config.findEndpoint(CStringUtf8("web"), true).c_str(), "http://web2.example.com/");
    EXPECT_STREQ(config.chooseHttpEndpoint(CStringUtf8("web")).url.c_str(), "http://web2.example.com/");
    EXPECT_STREQ(config.chooseOptionEndpoint(CStringUtf8("CashierURL")).url.c_str(),
                 "http://web2.example.com/");
    EXPECT_TRUE(config.chooseHttpEndpoint(CStringUtf8("none")).url.isEmpty());

    load(config, miniFixture());
    EXPECT_TRUE(config.getHttpEndpointGroup(CStringUtf8("web")).endpoints[1].reachable);

    load(config, miniFixtureWith({{"ping=\"/ping\"", "ping=\"/health\""}}));
    const auto reloaded = config.getHttpEndpointGroup(CStringUtf8("web"));
    EXPECT_FALSE(reloaded.endpoints[0].probed) << "a changed probe path drops the flags";
    EXPECT_TRUE(reloaded.endpoints[1].probed);

    web = config.getHttpEndpointGroup(CStringUtf8("web"));
    web.endpoints[0].probed = true;
    config.updateHttpEndpointState(web, web.endpoints[0]);
    EXPECT_TRUE(config.chooseHttpEndpoint(CStringUtf8("web")).url == CStringUtf8("http://web2.example.com/"));
    web.endpoints[1].reachable = false;
    config.updateHttpEndpointState(web, web.endpoints[1]);
    EXPECT_TRUE(config.chooseHttpEndpoint(CStringUtf8("web")).url.isEmpty())
        << "every endpoint probed, none reachable";
}

TEST(MiniConfigTest, BuildEndpointUrlAndAppendUrlPart)
{
    struct Case
    {
        const char* endpoint;
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"web.example.com/", "cashier", "https://web.example.com/cashier"},
        {"web.example.com", "cashier", "https://web.example.com/cashier"},
        {"web.example.com/", "/cashier", "https://web.example.com/cashier"},
        {"web.example.com", "", "https://web.example.com/"},
        {"web.example.com", "/", "https://web.example.com"},
        {"web.example.com/?a=1", "", "https://web.example.com/?a=1"},
        {"web.example.com?a=1", "page", "https://web.example.com?a=1page"},
        {"web.example.com?a=1", "?b=2", "https://web.example.com?a=1&b=2"},
        {"web.example.com", "&b=2", "https://web.example.com&b=2"},
        {"pages.example.com/%option-path%?skin=blue", "page", "https://pages.example.com/page?skin=blue"},
        {"pages.example.com/%option-path%?skin=blue", "page?lang=en",
         "https://pages.example.com/page?lang=en&skin=blue"},
        {"pages.example.com/%option-path%", "page", "https://pages.example.com/page"},
        {"http://plain.example.com", "page", "http://plain.example.com/page"},
        {"HTTPS://web.example.com", "page", "HTTPS://web.example.com/page"},
        {"web.example.com", "https://other.example.com/x", "https://other.example.com/x"},
        {"", "https://other.example.com/x", "https://other.example.com/x"},
        {"", "page", ""},
        {"1ab://web.example.com", "page", "https://1ab://web.example.com/page"},
        {"://web.example.com", "page", "https://://web.example.com/page"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.endpoint) + " + " + c.path);
        EXPECT_STREQ(CMiniConfig::buildEndpointUrl(CStringUtf8(c.endpoint), CStringUtf8(c.path)).c_str(),
                     c.expected);
    }
}

TEST(MiniConfigTest, OptionUrlsJoinTheOptionPathToItsEndpointGroup)
{
    CMiniConfig config;
    load(config, miniFixture());
    struct Case
    {
        const char* option;
        const char* expected;
    };
    const Case cases[] = {
        {"CashierURL", "https://web1.example.com/cashier"},
        {"RulesURL", "https://pages.example.com/rules?lang=en&skin=blue"},
        {"SupportURL", "https://support.example.com/ticket"},
        {"UpdateURL", "https://updates.example.com/linux"},
        {"NoGroupURL", ""},
        {"NoSuchOption", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.option);
        EXPECT_STREQ(config.getOptionUrl(CStringUtf8(c.option), false).c_str(), c.expected);
    }
    EXPECT_STREQ(config.getOptionUrl(CStringUtf8("CashierURL"), true).c_str(), "") << "nothing reachable yet";

    const auto urls = config.getOptionUrls(CStringUtf8("CashierURL"));
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_STREQ(urls[0].first.c_str(), "https://web1.example.com/cashier");
    EXPECT_STREQ(urls[0].second.c_str(), "https://web1.example.com/ping");
    EXPECT_STREQ(urls[1].first.c_str(), "http://web2.example.com/cashier");
    EXPECT_STREQ(urls[1].second.c_str(), "http://web2.example.com/") << "no probe path: the address itself";
    const auto absolute = config.getOptionUrls(CStringUtf8("SupportURL"));
    ASSERT_EQ(absolute.size(), 1u);
    EXPECT_TRUE(absolute[0].second.isEmpty());
    EXPECT_EQ(config.getOptionEndpointGroup(CStringUtf8("CashierURL")).endpoints.size(), 2u);
}

TEST(MiniConfigTest, AvatarUrlPrefersTheOptionAndEndsInASlash)
{
    struct Case
    {
        const char* property;
        const char* expected;
    };
    const Case cases[] = {
        {"https://avatars.example.com/img", "https://avatars.example.com/img/"},
        {"https://avatars.example.com/img/", "https://avatars.example.com/img/"},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.property);
        CMiniConfig config;
        load(config, miniFixtureWith({{"value=\"https://avatars.example.com/img\"",
                                       std::string("value=\"") + c.property + "\""}}));
        EXPECT_STREQ(config.getAvatarUrl().c_str(), c.expected);
    }
    CMiniConfig config;
    load(config, miniFixtureWith(
                     {{"<option name=\"NoGroupURL\"",
                       "<option name=\"AvatarURL\" value=\"https://a.example.com/\"/><option name=\"X\""}}));
    EXPECT_STREQ(config.getAvatarUrl().c_str(), "https://a.example.com/");
}

TEST(MiniConfigTest, TableSizesAndStakesFollowTheGameType)
{
    CMiniConfig config;
    load(config, miniFixture());
    // Sizes above what the game's rules seat are dropped: hold'em seats 23,
    // stud 8, open-face Chinese 3; a game type the rules do not know none.
    const struct
    {
        int32_t gameType;
        const char* sizes;
    } sizeCases[] = {{'#', "2,6,9,"}, {0, "2,6,9,"}, {'H', "2,6,9,"}, {'S', "2,6,"}, {'I', "2,"}, {'x', ""}};
    for (const auto& c : sizeCases)
    {
        SCOPED_TRACE(c.gameType);
        EXPECT_EQ(listText(config.getTableSizes(c.gameType)), c.sizes);
    }

    struct Case
    {
        int32_t gameType;
        bool practice;
        const char* expected;
    };
    const Case cases[] = {
        {'O', false, "5000,20000,"},
        {'O', true, "5000,20000,"},
        {'W', false, "70,700,"},
        {'W', true, "5,"},
        {'N', true, "10000,"},
        {'A', false, "80,160,400,800,"},
        {'V', true, "50,100,150,200,300,500,"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.gameType);
        EXPECT_EQ(listText(config.getStakesForGameType(c.gameType, c.practice)), c.expected);
    }

    load(config, "<c><custom-options/><rate-table/></c>");
    EXPECT_TRUE(config.getTableSizes('#').empty());
    EXPECT_TRUE(config.getTableSizes('H').empty());
}

TEST(MiniConfigTest, IntervalOptionsSpreadOverTheirRange)
{
    struct Case
    {
        const char* option;
        int32_t defaultValue;
        double fraction;
        int32_t expected;
    };
    const Case cases[] = {
        {"TablesListUpdateInterval", 30, 0.0, 100},
        {"TablesListUpdateInterval", 30, 1.0, 125},
        {"TournamentsListUpdateInterval", 30, 0.0, 30},
        {"TournamentsListUpdateInterval", 30, 1.0, 38},
        {"TournamentTablesUpdateInterval", 20, 1.0, 25},
        {"TournamentTablesUpdateInterval", 0, 1.0, 5},
        {"TournamentTablesUpdateInterval", 20, 0.5, 23},
        {"ChestsRequestInterval", 300, 1.0, 600},
        {"NoSuchOption", 7, 1.0, 7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.option) + " " + std::to_string(c.fraction));
        CMiniConfig config(fixedFraction(c.fraction));
        load(config, miniFixture());
        EXPECT_EQ(config.getIntOption(CStringUtf8(c.option), c.defaultValue), c.expected);
    }

    CMiniConfig config(fixedFraction(1.0));
    load(config, miniFixture());
    // The custom options answer the default for a text that is no number.
    EXPECT_EQ(config.getIntOption(CStringUtf8("LobbyStatsUpdateInterval"), 30), 38);
    EXPECT_EQ(config.getIntOptionAttribute(CStringUtf8("webApiUrl"), CStringUtf8("refresh"), 1), 45);
    EXPECT_STREQ(config.getOptionValue(CStringUtf8("ChestsRequestInterval")).c_str(), "600");
}

TEST(MiniConfigTest, JitterStaysInRangeAndClampsLargeValues)
{
    std::mt19937 generator(1234);
    const CMiniConfig::RandomBetween seeded = [&generator](double low, double high)
    { return low < high ? std::uniform_real_distribution<double>(low, high)(generator) : high; };
    for (int i = 0; i < 200; ++i)
    {
        const int32_t value = CMiniConfig::jitterInterval(30, 7.5, seeded);
        EXPECT_GE(value, 30);
        EXPECT_LE(value, 38);
    }
    const int32_t top = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(CMiniConfig::jitterInterval(top, 0.25 * top, fixedFraction(1.0)), top);
    EXPECT_EQ(CMiniConfig::jitterInterval(top - 1, 5.0, fixedFraction(1.0)), top);
    EXPECT_EQ(CMiniConfig::jitterInterval(-10, 5.0, fixedFraction(0.5)), -8) << "halves away from zero";
    EXPECT_EQ(CMiniConfig::jitterInterval(10, 5.0, fixedFraction(0.5)), 13);
}

TEST(MiniConfigTest, SmallLookups)
{
    CMiniConfig config;
    load(config, miniFixture());
    EXPECT_TRUE(config.isChineseScoringMethodAllowed('W'));
    EXPECT_FALSE(config.isChineseScoringMethodAllowed('O'));
    EXPECT_TRUE(config.isGameTypeAllowedForVpip('O'));
    EXPECT_FALSE(config.isGameTypeAllowedForVpip('H'));
    EXPECT_EQ(config.getAddMoneyFrom('R'), 1000) << "the first item of the money type";
    EXPECT_EQ(config.getAddMoneyLimit('R'), 50000);
    EXPECT_EQ(config.getAddMoneyStep('R'), 500);
    EXPECT_EQ(config.getAddMoneyStep('P'), 0);

    struct Case
    {
        int64_t bigBlind;
        bool inside;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{50, true}, Case{51, false}, Case{1000, true},
                          Case{5000, true}, Case{5001, false}})
    {
        EXPECT_EQ(config.isInVpipLimits(c.bigBlind), c.inside) << c.bigBlind;
    }
    load(config, "<c><custom-options/><rate-table/></c>");
    EXPECT_FALSE(config.isInVpipLimits(2));

    EXPECT_EQ(CMiniConfig::roundUpToAllowed(7, {2, 6, 9}), 9u);
    EXPECT_EQ(CMiniConfig::roundUpToAllowed(6, {2, 6, 9}), 6u);
    EXPECT_EQ(CMiniConfig::roundUpToAllowed(10, {2, 6, 9}), 9u);
    EXPECT_EQ(CMiniConfig::roundUpToAllowed(7, {}), 7u);
}

// A reader on another thread sees either the whole first document or the
// whole second one, never a mix (the ThreadSanitizer run checks the locking).
TEST(MiniConfigTest, ReadersNeverSeeAHalfLoadedConfiguration)
{
    CMiniConfig config;
    const std::string first = miniFixture();
    const std::string second =
        miniFixtureWith({{"name=\"Bronze\"", "name=\"Bronze2\""}, {"name=\"Silver\"", "name=\"Silver2\""}});
    load(config, first);
    std::atomic<bool> done{false};
    std::atomic<int> mixed{0};
    std::atomic<int> reads{0};
    std::thread reader(
        [&]
        {
            while (!done || reads == 0)
            {
                const auto rates = config.getRateTable();
                const auto options = config.getCustomOptionsConfig();
                const bool firstNames = rates.size() == 2 && rates[0].name == CStringUtf8("Bronze") &&
                                        rates[1].name == CStringUtf8("Silver");
                const bool secondNames = rates.size() == 2 && rates[0].name == CStringUtf8("Bronze2") &&
                                         rates[1].name == CStringUtf8("Silver2");
                if (!firstNames && !secondNames)
                {
                    ++mixed;
                }
                ++reads;
            }
        });
    for (int i = 0; i < 20; ++i)
    {
        load(config, i % 2 == 0 ? second : first);
    }
    done = true;
    reader.join();
    EXPECT_EQ(mixed, 0);
}

} // namespace
