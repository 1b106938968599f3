#include "../gui/GuiTestSupport.h"
#include "LobbyListsFixture.h"
#include "TablesListGridSink.h"

#include "cdm/Tables.h"
#include "utils/TablesListPresentation.h"
#include "utils/ZavezFormatter.h"

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace zavez::test
{

using hol::base::CStringUtf8;
using Zavez::CTableInfo;
using Zavez::utils::STablesListSortKey;
using Zavez::utils::TablesListPresentationManager;
using Zavez::utils::TablesListPresentationManagerItemComparator;
using Zavez::utils::TablesListSortParams;

namespace
{

CStringUtf8 moneyText(int64_t amount, int moneyType)
{
    return Zavez::utils::ZavezFormatter::formatMoney(amount, moneyType);
}

} // namespace

// A dialog's strings with the patterns of a lobby skin, the room's clock at
// the fixture's now, and a tables cache with the buy-in limits of table 7.
class TablesListTest : public CLobbyListsFixture
{
protected:
    void SetUp() override
    {
        CLobbyListsFixture::SetUp();
        guitest::fill(skin.skinDictionary(),
                      {"common-string.none-value:=-",
                       "dlg.player-search.not-found:=Nobody found",
                       "common-string.table-stakes-fmt:=%1/%2",
                       "common-string.table-stakes-chinese-fmt-ext:=%1 a point",
                       "common-string.table-stakes-ante-only-fmt:=Ante %1",
                       "common-string.table-stakes-chinese-fmt:=%1/pt",
                       "common-string.table-players-fmt:=%1 of %2",
                       "gt-mixed.potType:=Mixed limits",
                       "common-string.table-game.gt.omaha:=Omaha!",
                       "common-string.waiting-players:=%1 waiting",
                       "common-string.table-game-pot.gt.holdem.pt.unlimited:=NL Hold'em",
                       "common-string.table-sub-type-anonymous:=Anonymous",
                       "common-string.table-sub-type-straddle:=Straddle",
                       "common-string.table-sub-type-private:=Private",
                       "common-string.table-sub-type-all-in-or-fold:=",
                       "common-format.date-time-period-no-days:=%02d:%02d:%02d",
                       "common-format.date-time-period-no-mins:=%d sec",
                       "common-format.date-time-period-now:=now",
                       "common-format.date-time-period-no-days-only-hours:=%d hours",
                       "common-format.date-time-period-no-days-no-secs:=%dh %02dm",
                       "common-format.date-time-period-only-days:=%d days"});
        CTableInfo cached = makeTable(7, "Cached");
        tables.storeTableInfo(cached);
        tables.setTableBuyInLimits(7, 4000, 20000);
        parts = Zavez::utils::lobbyModelParts();
        parts.tables = &tables;
        Zavez::utils::setLobbyModelParts(&parts);
        TablesListPresentationManager::searchedNick = CStringUtf8();
    }

    void TearDown() override
    {
        TablesListPresentationManager::searchedNick = CStringUtf8();
        CLobbyListsFixture::TearDown();
    }

    CStringUtf8 cell(const CTableInfo& table, const char* column) const
    {
        const CStringUtf8 id(column);
        return TablesListPresentationManager(&table, &id, &skin);
    }

    guitest::CGlobalStrings global;
    guitest::CSkinStrings skin;
    Zavez::cdm::CTables tables{nullptr};
    Zavez::utils::SLobbyModelParts parts;
};

TEST_F(TablesListTest, CellTextsByColumn)
{
    struct SCase
    {
        const char* what;
        std::function<void(CTableInfo&)> change;
        const char* column;
        CStringUtf8 text;
    };
    const CStringUtf8 sb = moneyText(100, 'R');
    const CStringUtf8 bb = moneyText(200, 'R');
    const SCase cases[] = {
        {"control", {}, "control", ""},
        {"icons", {}, "icons", ""},
        {"name", {}, "name", "Table <7>"},
        {"stakes", {}, "stakes", sb + CStringUtf8("/") + bb},
        {"Chinese stakes", [](CTableInfo& t) { t.GT = 'N'; }, "stakes", sb + CStringUtf8(" a point")},
        {"ante-only stakes", [](CTableInfo& t) { t.GT = 'K'; }, "stakes", CStringUtf8("Ante ") + sb},
        {"money", {}, "money", "Money 1"},
        {"players", {}, "players", "3 of 6"},
        {"fast-fold players", [](CTableInfo& t) { t.flags |= CTableInfo::kFastFold; }, "players", "3"},
        {"tournament players", [](CTableInfo& t) { t.tour = 12; }, "players", "3"},
        {"pot", {}, "pot", "NL"},
        {"scoring method of classic Chinese", [](CTableInfo& t) { t.GT = 'N', t.PType = 'O'; },
         "scoringMethod", "1-6"},
        {"open-face Chinese has no pot", [](CTableInfo& t) { t.GT = 'F'; }, "pot", "-"},
        {"mixed pot", [](CTableInfo& t) { t.GT = '#'; }, "pot", "Mixed limits"},
        {"rummy has no pot", [](CTableInfo& t) { t.GT = 'A'; }, "pot", "-"},
        {"speed", {}, "speed", "Normal"},
        {"hands per hour", [](CTableInfo& t) { t.hhr = 77; }, "hhr", "77"},
        {"average pot", [](CTableInfo& t) { t.avgPot = 1234; }, "avg-pot", moneyText(1234, 'R')},
        {"min cash", [](CTableInfo& t) { t.minCash = 5; }, "min_cash", moneyText(5, 'R')},
        {"max cash", [](CTableInfo& t) { t.maxCash = 50000; }, "max_cash", moneyText(50000, 'R')},
        {"average cash", [](CTableInfo& t) { t.avgCash = 700; }, "avg_cash", moneyText(700, 'R')},
        {"game by the converter", {}, "game", "Hold'em"},
        {"game by the skin", [](CTableInfo& t) { t.GT = 'O'; }, "game", "Omaha!"},
        {"mixed game with a name",
         [](CTableInfo& t) { t.GT = '#', t.mixedGameTypeName = CStringUtf8("HORSE <i>"); }, "game",
         "HORSE <i>"},
        {"mixed game without a name", [](CTableInfo& t) { t.GT = '#'; }, "game", "Mixed"},
        {"nobody waiting", {}, "waiting", ""},
        {"waiting", [](CTableInfo& t) { t.numAwaitingPlrs = 4; }, "waiting", "4 waiting"},
        {"unit cost", [](CTableInfo& t) { t.GT = 'N'; }, "unit-cost", sb + CStringUtf8("/pt")},
        {"unit limit of a cached table", [](CTableInfo& t) { t.tableId = 7; }, "unit-limit", "40"},
        {"unit limit of an unknown table", {}, "unit-limit", "0"},
        {"unit limit without a small blind", [](CTableInfo& t) { t.tableId = 7, t.smallBlind = 0; },
         "unit-limit", "0"},
        {"buy-in", [](CTableInfo& t) { t.tableId = 7; }, "buy-in",
         moneyText(4000, 'R') + CStringUtf8("/") + moneyText(20000, 'R')},
        {"fee", [](CTableInfo& t) { t.tableId = 7; }, "fee", moneyText(4000, 'R')},
        {"game-pot by the skin", {}, "game-pot", "NL Hold'em"},
        {"game-pot by the literal pattern", [](CTableInfo& t) { t.PType = 'P'; }, "game-pot", "Hold'em PL"},
        {"game-pot of fixed-limit Omaha", [](CTableInfo& t) { t.GT = 'O', t.PType = 'F'; }, "game-pot",
         "Omaha F"},
        {"game-pot of open-face Chinese", [](CTableInfo& t) { t.GT = 'F'; }, "game-pot", "Openface Chinese"},
        {"game-pot of a named mixed game",
         [](CTableInfo& t) { t.GT = '#', t.mixedGameTypeName = CStringUtf8("8-Game"); }, "game-pot",
         "8-Game"},
        {"game-pot of an unnamed mixed game", [](CTableInfo& t) { t.GT = '#'; }, "game-pot", "Mixed"},
        {"start of a table never resumed", {}, "start", "-"},
        {"start of a resumed table without a time", [](CTableInfo& t) { t.doneManualResume = true; }, "start",
         "-"},
        {"style", [](CTableInfo& t) { t.style = CStringUtf8("{\"label\":\"New\"}"); }, "style", ""},
        {"rummy cards", [](CTableInfo& t) { t.GT = 'V', t.rummyCardsOnHand = 10; }, "cards", "10"},
        {"cards of poker", {}, "cards", "0"},
        {"rummy deals", [](CTableInfo& t) { t.GT = 'W', t.rummyNumDeals = 2; }, "deals", "2"},
        {"deals of poker", {}, "deals", "0"},
        {"prize pool", [](CTableInfo& t) { t.rummyPrizePool = 900; }, "prizepool", moneyText(900, 'R')},
        {"unknown column", {}, "no-such-column", ""},
        {"sub-type of a private straddle table",
         [](CTableInfo& t) { t.flags = CTableInfo::kPrivate | CTableInfo::kStraddle; }, "sub-type",
         "Straddle, Private"},
        {"sub-type: a missing key and an empty text add nothing",
         [](CTableInfo& t)
         {
             t.runItTwiceMode = 'P';
             t.flags = CTableInfo::kAllInOrFold | CTableInfo::kAnonymous | CTableInfo::kPrivate;
         },
         "sub-type", "Anonymous, Private"},
        {"no sub-type", [](CTableInfo& t) { t.flags = 0; }, "sub-type", ""},
        {"no table: every column but a few", [](CTableInfo& t) { t.tableId = 0; }, "stakes", "-"},
        {"no table: name", [](CTableInfo& t) { t.tableId = 0; }, "name", "-"},
        {"no table: control", [](CTableInfo& t) { t.tableId = 0; }, "control", ""},
    };
    for (const SCase& c : cases)
    {
        CTableInfo table = makeTable(3, "Table <7>");
        if (c.change)
            c.change(table);
        EXPECT_EQ(cell(table, c.column), c.text) << c.what;
    }
}

TEST_F(TablesListTest, SearchedNickAndServerNamesArePlainText)
{
    CTableInfo table = makeTable(0, "<b>x</b>");
    EXPECT_EQ(cell(table, "nick"), CStringUtf8());
    TablesListPresentationManager::searchedNick = CStringUtf8("<i>Ann</i>");
    EXPECT_EQ(cell(table, "nick"), CStringUtf8("<i>Ann</i>"));
    TablesListPresentationManager::searchedNick = CStringUtf8("#no_nick#");
    EXPECT_EQ(cell(table, "nick"), CStringUtf8("Nobody found"));
    table.tableId = 5;
    // A name with markup and place markers comes back as it is.
    table.name = CStringUtf8("<b>x</b> %1 %2");
    EXPECT_EQ(cell(table, "name"), CStringUtf8("<b>x</b> %1 %2"));
}

TEST_F(TablesListTest, ChinesePotTextsFromTheSkin)
{
    guitest::fill(skin.skinDictionary(), {"gt-chinese.potType:=Scoring", "common-string.none-value:=-"});
    for (int gameType : {'N', 'F', 'I', 'L', 'M', 'U'})
        EXPECT_EQ(cell(makeTable(3, "C", gameType), "pot"), CStringUtf8("Scoring")) << char(gameType);
    EXPECT_EQ(cell(makeTable(3, "C", 'H'), "pot"), CStringUtf8("NL"));
}

TEST_F(TablesListTest, ResumeTimesAndTimeToEnd)
{
    // The fixture's now is 2026-06-01 12:00:00.
    struct SCase
    {
        const char* what;
        unsigned long long limit;
        const char* resumed;
        int32_t clockLead;
        const char* text;
    };
    const SCase cases[] = {
        {"no limit", 0, "2026-06-01 11:00:00", 0, "-"},
        {"never resumed: the whole limit", 7200, nullptr, 0, "2 hours"},
        {"an hour left", 7200, "2026-06-01 11:00:00", 0, "1 hours"},
        {"the local clock a minute ahead of the room's", 7200, "2026-06-01 11:00:00", 60, "1h 01m"},
        {"exactly at its end", 7200, "2026-06-01 10:00:00", 0, "now"},
        {"run out", 7200, "2026-06-01 09:59:59", 0, "-"},
        {"an unreadable resume time counts as none", 7200, "not a date", 0, "2 hours"},
        {"rounded to minutes from an hour on", 3600 + 125, "2026-06-01 12:00:00", 0, "1h 02m"},
        {"rounded to days from a week on", 8 * 86400 + 7000, "2026-06-01 12:00:00", 0, "8 days"},
    };
    for (const SCase& c : cases)
    {
        config.setServerTimeOffset(c.clockLead);
        CTableInfo table = makeTable(3, "T");
        table.playTimeLimit = c.limit;
        if (c.resumed != nullptr)
        {
            table.doneAutoResumeByNumPlayers = true;
            table.resumeStamp = CStringUtf8(c.resumed);
        }
        EXPECT_EQ(cell(table, "time-to-end"), CStringUtf8(c.text)) << c.what;
    }
    config.setServerTimeOffset(0);
    CTableInfo resumed = makeTable(3, "T");
    resumed.doneManualResume = true;
    resumed.resumeStamp = CStringUtf8("2026-06-01 11:00:00");
    EXPECT_EQ(cell(resumed, "start"), skin.formatSpecialDateTime(resumed.resumeStamp));
    EXPECT_FALSE(cell(resumed, "start").isEmpty());
}

// ---- order ----

namespace
{

std::vector<uint32_t> sortedIds(std::vector<CTableInfo> rows, const TablesListSortParams& params)
{
    Zavez::utils::TTContainer<CTableInfo> list;
    for (const CTableInfo& row : rows)
        list.Add(row, Zavez::utils::LabelStyle());
    Zavez::utils::sortTablesList(list, params);
    std::vector<uint32_t> ids;
    for (const CTableInfo& row : list.m_vInfo)
        ids.push_back(row.tableId);
    return ids;
}

} // namespace

TEST_F(TablesListTest, StakesAndPlayersOrders)
{
    const CStringUtf8 stakes("stakes");
    // Equal stakes: more players first, then more seats, then names, ids.
    const std::vector<CTableInfo> rows = {
        makeTable(1, "b", 'H', 100, 2, 6), makeTable(2, "a", 'H', 100, 4, 6),
        makeTable(3, "a", 'H', 100, 4, 9), makeTable(4, "a", 'H', 50, 1, 6),
        makeTable(5, "b", 'H', 100, 2, 6), makeTable(6, "a", 'H', 100, 2, 6),
    };
    EXPECT_EQ(sortedIds(rows, TablesListSortParams(stakes, true, skin)),
              (std::vector<uint32_t>{4, 3, 2, 6, 1, 5}));
    // Descending turns the stakes, names and ids round, not players or seats.
    EXPECT_EQ(sortedIds(rows, TablesListSortParams(stakes, false, skin)),
              (std::vector<uint32_t>{3, 2, 5, 1, 6, 4}));

    const CStringUtf8 players("players");
    const std::vector<CTableInfo> seated = {
        makeTable(1, "e", 'H', 100, 0, 6), makeTable(2, "e", 'H', 200, 0, 9),
        makeTable(3, "e", 'H', 200, 0, 6), makeTable(4, "f", 'H', 100, 3, 9),
        makeTable(5, "f", 'H', 100, 3, 6), makeTable(6, "f", 'H', 200, 3, 6),
        makeTable(7, "g", 'H', 100, 5, 6),
    };
    // Empty tables: higher stakes first, then fewer seats; equal players:
    // fewer seats first, then higher stakes.
    EXPECT_EQ(sortedIds(seated, TablesListSortParams(players, true, skin)),
              (std::vector<uint32_t>{3, 2, 1, 6, 5, 4, 7}));
    EXPECT_EQ(sortedIds(seated, TablesListSortParams(players, false, skin)),
              (std::vector<uint32_t>{7, 4, 5, 6, 1, 2, 3}));
}

TEST_F(TablesListTest, FavouritesFirstByEveryColumnBothWays)
{
    const char* const columns[] = {
        "id",     "name",     "stakes",   "unit-cost",   "money",    "players", "pot",           "speed",
        "hhr",    "avg-pot",  "max_cash", "min_cash",    "avg_cash", "game",    "waiting",       "unit-limit",
        "buy-in", "game-pot", "start",    "time-to-end", "sub-type", "style",   "no-such-column"};
    std::vector<CTableInfo> rows;
    for (uint32_t id = 1; id <= 12; ++id)
    {
        CTableInfo row =
            makeTable(id, ("t" + std::to_string(id % 5)).c_str(), id % 2 ? 'H' : 'O', 50 * id, id % 4);
        row.hhr = id;
        row.playTimeLimit = 1000 * id;
        row.doneManualResume = id % 3 == 0;
        row.resumeStamp = CStringUtf8("2026-06-01 11:00:00");
        rows.push_back(row);
    }
    for (const char* column : columns)
    {
        for (bool ascending : {true, false})
        {
            const CStringUtf8 id(column);
            const std::vector<uint32_t> ids =
                sortedIds(rows, TablesListSortParams(id, ascending, skin, {6, 11}));
            std::vector<uint32_t> head(ids.begin(), ids.begin() + 2);
            std::sort(head.begin(), head.end());
            EXPECT_EQ(head, (std::vector<uint32_t>{6, 11})) << column << (ascending ? " up" : " down");
        }
    }
}

TEST_F(TablesListTest, StartKeepsResumedTablesFirstByResumeTime)
{
    std::vector<CTableInfo> rows = {makeTable(1, "a"), makeTable(2, "b"), makeTable(3, "c"),
                                    makeTable(4, "d")};
    rows[1].doneManualResume = true;
    rows[1].resumeStamp = CStringUtf8("2026-06-01 11:00:00");
    rows[3].doneAutoResumeByNumPlayers = true;
    rows[3].resumeStamp = CStringUtf8("2026-06-01 10:00:00");
    const CStringUtf8 start("start");
    EXPECT_EQ(sortedIds(rows, TablesListSortParams(start, true, skin)), (std::vector<uint32_t>{4, 2, 1, 3}));
    EXPECT_EQ(sortedIds(rows, TablesListSortParams(start, false, skin)), (std::vector<uint32_t>{4, 2, 3, 1}));
    // Time to end: the smaller remaining time first in both directions
    // (the fixture's now is 12:00:00).
    rows[0].playTimeLimit = 50;
    rows[1].playTimeLimit = 7200;
    rows[2].playTimeLimit = 10;
    rows[3].playTimeLimit = 7300;
    const CStringUtf8 end("time-to-end");
    for (bool ascending : {true, false})
        EXPECT_EQ(sortedIds(rows, TablesListSortParams(end, ascending, skin)),
                  (std::vector<uint32_t>{3, 1, 4, 2}));
}

TEST_F(TablesListTest, CompareAgreesWithTheSortAndTheNameStep)
{
    const CStringUtf8 name("name");
    const CTableInfo a = makeTable(2, "same");
    const CTableInfo b = makeTable(9, "same");
    const CTableInfo c = makeTable(1, "zeta");
    const TablesListSortParams up(name, true, skin);
    const TablesListSortParams down(name, false, skin);
    EXPECT_TRUE(TablesListPresentationManagerItemComparator::compare(up, a, b));
    EXPECT_FALSE(TablesListPresentationManagerItemComparator::compare(up, b, a));
    EXPECT_TRUE(TablesListPresentationManagerItemComparator::compare(up, b, c));
    EXPECT_TRUE(TablesListPresentationManagerItemComparator::compare(down, c, b));
    EXPECT_TRUE(TablesListPresentationManagerItemComparator::compare(down, b, a));
    EXPECT_FALSE(TablesListPresentationManagerItemComparator::compare(up, a, a));
    EXPECT_TRUE(TablesListPresentationManagerItemComparator(true, a, c).compareByNameAndId());
    const CStringUtf8 unknown("no-such-column");
    EXPECT_FALSE(TablesListPresentationManagerItemComparator::compare(
        TablesListSortParams(unknown, true, skin), a, c));
    EXPECT_FALSE(TablesListPresentationManagerItemComparator::compare(
        TablesListSortParams(unknown, true, skin), c, a));
}

// The order the lobby sorts 10,000 rows with must be a strict weak order for
// every column, also where fast-fold and ordinary tables with equal players
// and stakes mix: sorted, the rows fall into runs of equal rows, every pair
// within a run compares equal both ways and every pair across runs is
// ordered the way the runs are.
TEST_F(TablesListTest, EveryColumnIsAStrictWeakOrderOverMixedRows)
{
    std::mt19937 random(52);
    std::vector<CTableInfo> rows;
    for (uint32_t i = 0; i < 10000; ++i)
    {
        CTableInfo row = makeTable(1 + random() % 9000, ("n" + std::to_string(random() % 40)).c_str(),
                                   "HO#NFK"[random() % 6], 50 * int64_t(random() % 3), random() % 4,
                                   6 + 3 * (random() % 2));
        if (random() % 2 == 0)
            row.flags |= CTableInfo::kFastFold;
        row.PType = "UPF"[random() % 3];
        row.MT = random() % 2 ? 'R' : 'P';
        row.numAwaitingPlrs = random() % 3;
        row.playTimeLimit = random() % 3 * 600;
        row.doneManualResume = random() % 4 == 0;
        row.resumeStamp = random() % 2 ? CStringUtf8("2026-06-01 11:50:00") : CStringUtf8("bad");
        row.flags |= random() % 2 ? CTableInfo::kPrivate : 0;
        row.style = random() % 3 == 0 ? CStringUtf8("{\"label\":\"L\"}") : CStringUtf8();
        rows.push_back(row);
    }
    const char* const columns[] = {
        "id",     "name",     "stakes",   "unit-cost",   "money",    "players", "pot",           "speed",
        "hhr",    "avg-pot",  "max_cash", "min_cash",    "avg_cash", "game",    "waiting",       "unit-limit",
        "buy-in", "game-pot", "start",    "time-to-end", "sub-type", "style",   "scoringMethod", "other"};
    for (const char* column : columns)
    {
        for (bool ascending : {true, false})
        {
            SCOPED_TRACE(std::string(column) + (ascending ? " up" : " down"));
            const CStringUtf8 id(column);
            const TablesListSortParams params(id, ascending, skin, {17, 4001});
            Zavez::utils::CTablesListSortKeys maker(params);
            std::vector<STablesListSortKey> keys(rows.size());
            for (size_t i = 0; i < rows.size(); ++i)
                maker.makeKey(rows[i], keys[i]);
            std::vector<size_t> order(rows.size());
            for (size_t i = 0; i < order.size(); ++i)
                order[i] = i;
            std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
            // Run numbers of the sorted rows.
            std::vector<size_t> run(order.size(), 0);
            for (size_t i = 1; i < order.size(); ++i)
            {
                ASSERT_FALSE(keys[order[i]] < keys[order[i - 1]]) << i;
                run[i] = run[i - 1] + (keys[order[i - 1]] < keys[order[i]] ? 1 : 0);
            }
            for (int pair = 0; pair < 20000; ++pair)
            {
                const size_t i = random() % order.size();
                const size_t j = random() % order.size();
                const STablesListSortKey& a = keys[order[i]];
                const STablesListSortKey& b = keys[order[j]];
                ASSERT_EQ(a < b, run[i] < run[j]) << i << " " << j;
                ASSERT_EQ(b < a, run[j] < run[i]) << i << " " << j;
            }
            // The comparison of two rows says what their keys say.
            for (int pair = 0; pair < 50; ++pair)
            {
                const size_t i = random() % rows.size();
                const size_t j = random() % rows.size();
                ASSERT_EQ(TablesListPresentationManagerItemComparator::compare(params, rows[i], rows[j]),
                          keys[i] < keys[j]);
            }
        }
    }
}

TEST_F(TablesListTest, SortingAViewReordersOnlyTheView)
{
    Zavez::utils::TTContainer<CTableInfo> list;
    for (uint32_t id : {5u, 3u, 9u, 1u})
        list.Add(makeTable(id, ("t" + std::to_string(id)).c_str()), Zavez::utils::LabelStyle());
    list.m_vOrder = {0, 2, 3};
    const CStringUtf8 id("id");
    Zavez::utils::sortTablesList(list, TablesListSortParams(id, false, skin));
    EXPECT_EQ(list.m_vOrder, (std::vector<uint64_t>{2, 0, 3}));
    EXPECT_EQ(list.m_vInfo[1].tableId, 3u);
}

} // namespace zavez::test
