#include "LobbyListsFixture.h"

#include "utils/LabelStyle.h"
#include "utils/TTContainer.h"
#include "utils/TTFilterTables.h"
#include "wire/TableInfo.h"

#include <functional>
#include <string>
#include <vector>

namespace
{

using Zavez::CTableInfo;
using Zavez::utils::LabelStyle;
using Zavez::utils::TTContainer;
using Zavez::utils::TTFilter;
using Zavez::utils::TTFilterPlayerTables;
using Zavez::utils::TTFilterTables;

struct STableSpec
{
    uint32_t id;
    const char* name;
    int gameType;
    int moneyType;
    int potType;
    long long smallBlind;
    long long bigBlind;
    unsigned long long seats;
    unsigned long long players;
    unsigned int speed;
    unsigned int flags;
    unsigned int tournament;
    const char* style;
    const char* cashTableName;
};

constexpr unsigned int kPrivate = Zavez::CTableInfoPermanent::kPrivate;

// The lobby's cash and tournament tables, one for each rule the filters test.
const STableSpec kTables[] = {
    {1, "Sb 600 full", 'H', 'R', 'U', 600, 1200, 6, 6, 5, 0, 0, "", ""},
    {2, "Sb 601", 'H', 'R', 'U', 601, 1202, 6, 5, 5, 0, 0, "", ""},
    {3, "Omaha empty", 'O', 'R', 'P', 25, 50, 9, 0, 3, 0, 0, "", ""},
    {4, "Play money", 'H', 'P', 'F', 100, 200, 6, 3, 5, 0, 0, "", ""},
    {5, "Chinese scoring", 'N', 'R', 'O', 10, 20, 3, 1, 5, 0, 0, "", ""},
    {6, "Private hold'em", 'H', 'R', 'U', 50, 100, 6, 2, 5, kPrivate, 0, "", ""},
    {7, "Badugi", 'B', 'R', 'F', 10, 20, 6, 2, 5, 0, 0, "", ""},
    {8, "Unknown currency", 'H', 'E', 'U', 10, 20, 6, 2, 5, 0, 0, "", ""},
    {4120, "Final table", 'H', 'T', 'U', 1000, 2000, 9, 9, 5, 0, 77, "", ""},
    {3120, "Berlin", 'H', 'R', 'U', 1, 2, 6, 1, 5, 0, 0, "", ""},
    {10, "Москва", 'H', 'R', 'U', 5, 10, 6, 1, 8, 0, 0, "", ""},
    {11, "Labelled", 'H', 'R', 'U', 5, 10, 6, 1, 5, 0, 0, R"({"label": "Turbo 12"})", ""},
    {12, "Deep stack", 'H', 'R', 'U', 50, 100, 6, 1, 5, 0, 0, "", "Deep"},
    {13, "Bb 1201", 'H', 'R', 'U', 600, 1201, 6, 1, 5, 0, 0, "", ""},
    {14, "Bb 51", 'H', 'R', 'U', 25, 51, 6, 1, 5, 0, 0, "", ""},
    {15, "Free", 'H', 'R', 'U', 0, 0, 6, 1, 5, 0, 0, "", ""},
    {16, "Stud", 'S', 'R', 'F', 200, 400, 8, 1, 5, 0, 0, "", ""},
    {17, "Heads-up", 'H', 'R', 'U', 5, 10, 2, 1, 5, 0, 0, "", ""},
    {18, "Huge", 'H', 'R', 'U', 1000000, 2000000, 6, 1, 5, 0, 0, "", ""},
};

CTableInfo tableOf(const STableSpec& spec)
{
    CTableInfo table;
    table.tableId = spec.id;
    table.name = spec.name;
    table.GT = spec.gameType;
    table.MT = spec.moneyType;
    table.PType = spec.potType;
    table.smallBlind = spec.smallBlind;
    table.bigBlind = spec.bigBlind;
    table.seats = spec.seats;
    table.plrs = spec.players;
    table.speed = spec.speed;
    table.flags = spec.flags;
    table.tour = spec.tournament;
    table.style = spec.style;
    table.cashTableName = spec.cashTableName;
    return table;
}

// Group activity 3 (bit 2) on a table that asks for the group filter, and a
// table that belongs to none but does not ask.
std::vector<CTableInfo> allTables()
{
    std::vector<CTableInfo> tables;
    for (const STableSpec& spec : kTables)
        tables.push_back(tableOf(spec));
    CTableInfo grouped = tableOf({20, "Group three", 'H', 'R', 'U', 5, 10, 6, 1, 5, 0, 0, "", ""});
    grouped.useGroupActivityFilter = true;
    grouped.gaFlags = 1u << 2;
    tables.push_back(grouped);
    CTableInfo otherGroup = tableOf({21, "Group one", 'H', 'R', 'U', 5, 10, 6, 1, 5, 0, 0, "", ""});
    otherGroup.useGroupActivityFilter = true;
    otherGroup.gaFlags = 1u;
    tables.push_back(otherGroup);
    return tables;
}

template <typename Filter> std::vector<uint32_t> shownTableIds(Filter& filter)
{
    TTContainer<CTableInfo> list;
    for (const CTableInfo& table : allTables())
        list.Add(table, LabelStyle(table.style));
    list.ApplyFilter(&filter);
    std::vector<uint32_t> ids;
    for (size_t row = 0; row < list.m_vOrder.size(); ++row)
        ids.push_back(list.FltAt(row).tableId);
    return ids;
}

using Ids = std::vector<uint32_t>;

class TableFiltersTest : public zavez::test::CLobbyListsFixture
{
};

TEST_F(TableFiltersTest, MatchTableByCriteria)
{
    struct SCase
    {
        const char* what;
        std::function<void(TTFilterTables&)> set;
        Ids shown;
    };
    const Ids everyKnownCurrency = {1,  2,  3,  4,  5,  6,  7,  4120, 3120, 10,
                                    11, 12, 13, 14, 15, 16, 17, 18,   20,   21};
    const SCase cases[] = {
        {"nothing chosen: every active currency and chips, not 'E'", [](TTFilterTables&) {},
         everyKnownCurrency},
        {"a stored money type with the criterion off lets all through",
         [](TTFilterTables& f) { f.m_moneyType = 'R'; },
         {1, 2, 3, 4, 5, 6, 7, 8, 4120, 3120, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21}},
        {"play money only",
         [](TTFilterTables& f)
         {
             f.m_useMoneyType = true;
             f.m_moneyType = 'P';
         },
         {4}},
        {"ultra: small blind above 600", [](TTFilterTables& f) { f.addStakeType(1); }, {2, 4120, 18}},
        {"high: 600 itself", [](TTFilterTables& f) { f.addStakeType(2); }, {1, 13, 16}},
        {"free", [](TTFilterTables& f) { f.addStakeType(5); }, {15}},
        {"low and medium",
         [](TTFilterTables& f)
         {
             f.addStakeType(4);
             f.addStakeType(3);
         },
         {3, 4, 5, 6, 7, 3120, 10, 11, 12, 14, 17, 20, 21}},
        {"only private", [](TTFilterTables& f) { f.m_privateType = 1; }, {6}},
        {"no private one",
         [](TTFilterTables& f) { f.m_privateType = 2; },
         {1, 2, 3, 4, 5, 7, 4120, 3120, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21}},
        {"a private mode out of range", [](TTFilterTables& f) { f.m_privateType = 3; }, {}},
        {"pot type pot-limit", [](TTFilterTables& f) { f.addPotType('P'); }, {3}},
        {"advanced without game types: badugi and Chinese poker go",
         [](TTFilterTables& f) { f.m_useAdvancedOptions = true; },
         {1, 2, 3, 4, 6, 4120, 3120, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21}},
        {"advanced hides play money",
         [](TTFilterTables& f)
         {
             f.m_useAdvancedOptions = true;
             f.m_hidePlayMoney = 1;
             f.addGameType('O');
         },
         {3}},
        {"advanced seats and speed",
         [](TTFilterTables& f)
         {
             f.m_useAdvancedOptions = true;
             f.addMaxPlayers(6);
             f.addBaseTimeout(8);
         },
         {10}},
        {"hide switches are ignored while advanced options are off",
         [](TTFilterTables& f)
         {
             f.m_hideFull = f.m_hideEmpty = f.m_hidePrivate = true;
             f.m_baseStake = 5;
         },
         everyKnownCurrency},
        {"hide full: 6 of 6 goes, 5 of 6 stays",
         [](TTFilterTables& f)
         {
             f.m_useAdvancedOptions = true;
             f.m_hideFull = true;
             f.addGameType('H');
             f.addStakeType(1);
             f.addStakeType(2);
         },
         {2, 13, 18}},
        {"hide empty and private",
         [](TTFilterTables& f)
         {
             f.m_useAdvancedOptions = true;
             f.m_hideEmpty = f.m_hidePrivate = true;
             f.m_baseStake = 25;
             f.addGameType('O');
             f.addGameType('H');
         },
         {14}},
        {"advanced exact pot type",
         [](TTFilterTables& f)
         {
             f.m_useAdvancedOptions = true;
             f.m_potTypeAdvanced = 'F';
         },
         {4, 16}},
        // Bounds with no rate: 52, 202, 1202. "Deep" asks 40 big blinds, so
        // its big blind 100 is a minimum buy-in of 4000.
        {"minimum buy-in class 1 (unbounded)",
         [](TTFilterTables& f) { f.addMinBuyInType(1); },
         {2, 4120, 12, 18}},
        {"minimum buy-in class 2", [](TTFilterTables& f) { f.addMinBuyInType(2); }, {1, 13, 16}},
        {"minimum buy-in class 4",
         [](TTFilterTables& f) { f.addMinBuyInType(4); },
         {3, 7, 3120, 10, 11, 14, 15, 17, 20, 21}},
        {"a class outside 1..4 matches nothing", [](TTFilterTables& f) { f.addMinBuyInType(7); }, {}},
        {"group activity 3: tables that ask for it must have it",
         [](TTFilterTables& f)
         {
             f.m_groupActivity = 3;
             f.addStakeType(4);
             f.m_searchText = "Group";
         },
         {20}},
        // A tournament table by its number; cash tables only by name or label.
        {"search 12", [](TTFilterTables& f) { f.m_searchText = "12"; }, {4120, 11, 13}},
        {"search in Cyrillic, other case", [](TTFilterTables& f) { f.m_searchText = "москва"; }, {10}},
        {"search by label, other case", [](TTFilterTables& f) { f.m_searchText = "TURBO"; }, {11}},
    };
    for (const SCase& c : cases)
    {
        TTFilterTables filter("", false, '_', 0, false, false);
        c.set(filter);
        EXPECT_EQ(shownTableIds(filter), c.shown) << c.what;
    }
}

TEST_F(TableFiltersTest, StakeClassesAtTheirLimits)
{
    const std::pair<long long, int32_t> tables[] = {{601, 1}, {600, 2}, {101, 2}, {100, 3}, {26, 3},
                                                    {25, 4},  {1, 4},   {0, 5},   {-3, 5}};
    for (const auto& [smallBlind, stakes] : tables)
        EXPECT_EQ(TTFilter::tableStakesType(smallBlind), stakes) << smallBlind;
    const std::pair<long long, int32_t> tournaments[] = {{10000, 1}, {9999, 2}, {2000, 2}, {1999, 3},
                                                         {500, 3},   {499, 4},  {1, 4},    {0, 5}};
    for (const auto& [buyIn, stakes] : tournaments)
        EXPECT_EQ(TTFilter::tournamentStakesType(buyIn), stakes) << buyIn;
}

TEST_F(TableFiltersTest, OpenFaceTablesWithAClassSelectedAreRejected)
{
    TTFilterTables filter("", false, '_', 0, false, false);
    for (int32_t type = 1; type <= 4; ++type)
    {
        filter.setMinBuyInType(type);
        filter.prepare();
        EXPECT_FALSE(filter.matchTable(tableOf(kTables[4]), LabelStyle())) << type;
    }
}

TEST_F(TableFiltersTest, PlayerTablesShowOnlyTheirIds)
{
    TTFilterPlayerTables filter("", false, '_', 0, false, false);
    EXPECT_EQ(shownTableIds(filter), Ids{}) << "no player tables: nothing";
    filter.setPlayerTables(std::vector<uint32_t>{3, 4120, 3, 99});
    EXPECT_EQ(shownTableIds(filter), (Ids{3, 4120}));
    filter.addStakeType(1);
    EXPECT_EQ(shownTableIds(filter), Ids{4120});
}

TEST_F(TableFiltersTest, SetFamiliesFollowOneRule)
{
    TTFilterTables filter("", false, '_', 0, false, false);
    EXPECT_TRUE(filter.hasPotType(0)) << "an empty set has 0";
    EXPECT_TRUE(filter.acceptsPotType('U')) << "an empty set accepts anything";
    EXPECT_EQ(filter.potType(), 0);
    filter.addPotType('U');
    filter.addPotType('F');
    EXPECT_EQ(filter.potType(), 'F') << "the smallest";
    EXPECT_FALSE(filter.hasPotType(0));
    EXPECT_FALSE(filter.acceptsPotType('P'));
    filter.removePotType(0);
    EXPECT_EQ(filter.m_potTypes.size(), 2u) << "removing 0 is ignored";
    filter.addPotType(0);
    EXPECT_TRUE(filter.m_potTypes.empty()) << "adding 0 clears";
    filter.setMaxPlayers(6);
    filter.setMaxPlayers(9);
    EXPECT_EQ(filter.m_maxPlayers, (std::set<uint64_t>{9}));
    filter.setMaxPlayers(0);
    EXPECT_TRUE(filter.m_maxPlayers.empty());

    EXPECT_FALSE(filter.hasAdvancedOptions());
    filter.addMinBuyInType(2);
    filter.m_groupActivity = 4;
    EXPECT_FALSE(filter.hasAdvancedOptions()) << "classes and group activity apply in both modes";
    filter.m_baseStake = 10;
    EXPECT_TRUE(filter.hasAdvancedOptions());
    filter.m_hideFull = true;
    filter.reset();
    EXPECT_TRUE(filter.m_minBuyInTypes.empty());
    EXPECT_EQ(filter.m_baseStake, 0);
    EXPECT_EQ(filter.m_groupActivity, 0u);
    EXPECT_TRUE(filter.m_hideFull) << "the hide switches stay";
    EXPECT_TRUE(filter.m_useAdvancedOptions);
}

} // namespace
