#include "cdm/Tables.h"
#include "ModelTime.h"

#include "CacheRecords.h"
#include "cdm/ClientDataModel.h"
#include "cdm/GameServers.h"
#include "cdm/ModelClock.h"
#include "cdm/NotificationType.h"
#include "cdm/ServerCB.h"
#include "support/LogLines.h"
#include "support/PollUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

using hol::base::CStringUtf8;
using Zavez::CTableInfo;
using Zavez::CTablePlayerInfo;
using Zavez::cdm::CTables;
using zavez::test::CLogLines;
using zavez::test::CModelFixture;
using zavez::test::STableRow;
using zavez::test::tableRecord;
using zavez::test::unchangedTable;

namespace
{

std::set<uint32_t> idsOf(const std::vector<CTableInfo>& tables)
{
    std::set<uint32_t> ids;
    for (const CTableInfo& table : tables)
        ids.insert(table.tableId);
    return ids;
}

std::pair<int64_t, int64_t> limits(int64_t minimum, int64_t maximum)
{
    return {minimum, maximum};
}

std::set<uint32_t> allIds(const CTables& tables)
{
    const std::vector<uint32_t> ids = tables.getTableIds();
    return std::set<uint32_t>(ids.begin(), ids.end());
}

// The four values getSitDownConversion writes, preset as the caller does.
struct SConversion
{
    bool useConversion = false;
    uint32_t currency = 0;
    int64_t rate = 100000;
    int32_t precision = 5;
};

SConversion conversionOf(const CTables& tables, uint32_t tableId, SConversion preset = SConversion())
{
    tables.getSitDownConversion(tableId, preset.useConversion, preset.currency, preset.rate,
                                preset.precision);
    return preset;
}

class TablesTest : public ::testing::Test
{
protected:
    CModelFixture fixture;
    CTables& tables = fixture.model->tables();
};

TEST_F(TablesTest, GettersAnswerDefaultsForAbsentTablesAndCreateNothing)
{
    EXPECT_EQ(tables.getTableInfo(5).tableId, 0u);
    EXPECT_EQ(tables.getTableInfo(5).name, "Unnamed table");
    EXPECT_EQ(tables.getTableInfoPermanent(5).tableId, 0u);
    EXPECT_EQ(tables.getTableInfoState(5).tableId, 0u);
    EXPECT_EQ(tables.getTableLimits(5), limits(0, 0));
    EXPECT_TRUE(tables.getTablePassword(5).isEmpty());
    EXPECT_TRUE(tables.getTablePlayers(5).empty());
    EXPECT_TRUE(tables.getTableWaitingPlayers(5).empty());
    EXPECT_TRUE(tables.getTableGames(5).empty());
    EXPECT_FALSE(tables.isPlayerAtTable(5, 1));
    EXPECT_FALSE(tables.isRequestPendingForTable(5, 1));
    EXPECT_EQ(tables.findLastGameId(5, 0, false), 0u);
    // Writers that only touch cached tables leave absent ones absent.
    tables.markTableRemoved(5);
    tables.setTableCashStats(5, 1, 2, 3);
    tables.removeTable(5);
    tables.releaseTableServer(5, 30);
    tables.forgetSitDownConversion(5);
    tables.storeTableInfo(unchangedTable(5));
    tables.addTableGame(0, 1, 7);
    tables.addTableGame(5, 1, 0);
    EXPECT_TRUE(tables.getTableIds().empty());

    const SConversion untouched = conversionOf(tables, 5, SConversion{true, 9, 123, 2});
    EXPECT_TRUE(untouched.useConversion);
    EXPECT_EQ(untouched.currency, 9u);
    EXPECT_EQ(untouched.rate, 123);
    EXPECT_EQ(untouched.precision, 2);
}

TEST_F(TablesTest, SettersCreateAnEntryWhoseRecordIsStillTheDefault)
{
    tables.setTablePassword(3, "secret");
    tables.setTableBuyInLimits(4, 10, 20);
    tables.removeWaitingPlayer(6, 1);
    EXPECT_EQ(allIds(tables), (std::set<uint32_t>{3, 4, 6}));
    EXPECT_EQ(tables.getTableInfoPermanent(3).tableId, 0u);
    EXPECT_EQ(tables.getTablePassword(3), "secret");
    EXPECT_EQ(tables.getTableLimits(4), limits(10, 20));
    // Not a listed cash table until a record arrives: its game type is the
    // default 'H' but its record id 0 is kept.
    EXPECT_EQ(tables.getTableInfo(4).tableId, 0u);
}

// Buy-in limits: the lobby's cash amounts for lobby cash tables, the
// record's own amounts for club tables, nothing for tournament tables.
struct SLimitsCase
{
    const char* name;
    STableRow row;
    int64_t storedMin, storedMax;
    std::pair<int64_t, int64_t> limits;
};

TEST_F(TablesTest, BuyInLimitsFollowTheKindOfTable)
{
    const SLimitsCase cases[] = {
        {"lobby cash table", {1, 'H', 0, 0, 200, 2000}, 0, 0, {200, 2000}},
        {"club table", {2, 'H', 0, 7, 200, 2000}, 300, 3000, {300, 3000}},
        {"tournament table", {3, 'H', 9, 0, 200, 2000}, 0, 0, {0, 0}},
    };
    for (const SLimitsCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTableInfo record = tableRecord(c.row);
        record.minBuyinAmount = c.storedMin;
        record.maxBuyinAmount = c.storedMax;
        tables.storeTableInfo(record);
        EXPECT_EQ(tables.getTableLimits(c.row.id), c.limits);
    }
    // A lobby list's limits never hide a club table's own.
    tables.setTableBuyInLimits(2, 1, 2);
    EXPECT_EQ(tables.getTableLimits(2), limits(300, 3000));
}

TEST_F(TablesTest, StoredStatePartKeepsTheCashAmountsOfTheCache)
{
    tables.storeTableInfo(tableRecord({1, 'H', 0, 0, 200, 2000}));
    tables.setTableCashStats(1, 50, 500, 120);
    CTableInfo update = tableRecord({1, 'H', 0, 0, 7, 8});
    update.plrs = 4;
    tables.storeTableInfoState(update);
    const auto state = tables.getTableInfoState(1);
    EXPECT_EQ(state.plrs, 4u);
    EXPECT_EQ(state.minCash, 50);
    EXPECT_EQ(state.maxCash, 500);
    EXPECT_EQ(state.avgCash, 120);
    // A full record also goes through the state store: the amounts stay,
    // while the lobby's range becomes the buy-in limits.
    tables.storeTableInfo(update);
    EXPECT_EQ(tables.getTableInfoState(1).minCash, 50);
    EXPECT_EQ(tables.getTableLimits(1), limits(7, 8));
}

// The cache before each list: lobby cash tables of two game types, a club
// table, a tournament table and a lobby table already marked removed.
struct SListCase
{
    const char* name;
    std::vector<CTableInfo> list;
    int32_t gameType;
    bool tournamentList;
    std::set<uint32_t> listed;  // getCashTables(0) afterwards
    std::set<uint32_t> entries; // getTableIds afterwards
    size_t warnings;
};

TEST_F(TablesTest, LobbyAndTournamentListsMarkOnlyWhatTheyMayDrop)
{
    const std::set<uint32_t> cached{1, 2, 3, 4, 5};
    const SListCase cases[] = {
        {"empty list of hold'em", {}, 'H', false, {2, 3, 4}, cached, 1},
        {"empty list of every game type", {}, 0, false, {3, 4}, cached, 2},
        {"unchanged record keeps its table", {unchangedTable(1)}, 'H', false, {1, 2, 3, 4}, cached, 0},
        {"removed table comes back", {tableRecord({5, 'H'})}, 'H', false, {2, 3, 4, 5}, cached, 1},
        {"unchanged record of an unknown table", {unchangedTable(99)}, 'H', false, {2, 3, 4}, cached, 1},
        {"new table joins",
         {tableRecord({1, 'H'}), tableRecord({6, 'H'})},
         'H',
         false,
         {1, 2, 3, 4, 6},
         {1, 2, 3, 4, 5, 6},
         0},
        {"tournament list only merges",
         {tableRecord({7, 'H', 9})},
         0,
         true,
         {1, 2, 3, 4, 7},
         {1, 2, 3, 4, 5, 7},
         0},
    };
    for (const SListCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTables fresh(fixture.model.get());
        fresh.storeTableInfo(tableRecord({1, 'H'}));
        fresh.storeTableInfo(tableRecord({2, 'O'}));
        fresh.storeTableInfo(tableRecord({3, 'H', 0, 7}));
        fresh.storeTableInfo(tableRecord({4, 'H', 9}));
        fresh.storeTableInfoMarked(tableRecord({5, 'H'}), true);
        const CLogLines log;
        fresh.applyTablesList(c.list, c.gameType, c.tournamentList);
        std::set<uint32_t> listed = idsOf(fresh.getCashTables(0));
        // Tournament tables are no cash tables: count them in by id.
        for (uint32_t id : fresh.getTableIds())
        {
            if (fresh.getTableInfo(id).tour != 0)
                listed.insert(id);
        }
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(allIds(fresh), c.entries);
        EXPECT_EQ(log.count("Cash table with ID = "), c.warnings);
        EXPECT_EQ(log.count("Applying tables, size = " + std::to_string(c.list.size()) +
                            ", game type = " + std::to_string(c.gameType) +
                            ", is tournament = " + (c.tournamentList ? "1" : "0")),
                  1u);
    }
}

TEST_F(TablesTest, RemovedTableIsAnsweredByIdButNotListed)
{
    tables.storeTableInfo(tableRecord({1, 'H', 0, 0, 200, 2000}));
    tables.setTablePassword(1, "pw");
    tables.applyTablesList({}, 'H', false);
    EXPECT_TRUE(tables.getCashTables('H').empty());
    EXPECT_EQ(tables.getTableInfo(1).tableId, 1u);
    EXPECT_EQ(tables.getTableInfoPermanent(1).name, "Table 1");
    EXPECT_EQ(tables.getTableInfoState(1).tableId, 1u);
    EXPECT_EQ(tables.getTableLimits(1), limits(200, 2000));
    EXPECT_EQ(tables.getTablePassword(1), "pw");
    EXPECT_EQ(allIds(tables), (std::set<uint32_t>{1}));
    // Any store of a part shows it again.
    tables.storeTableInfoPermanent(tableRecord({1, 'H'}));
    EXPECT_EQ(idsOf(tables.getCashTables('H')), (std::set<uint32_t>{1}));
}

TEST_F(TablesTest, ListedCopiesCarryTheFullMarkAndNoAttributes)
{
    CTableInfo record = tableRecord({1, 'H'});
    record.attributes.emplace_back("colour", "red");
    record.gaFlags = 5;
    record.gactivities = {1, 3};
    tables.storeTableInfo(record);
    const std::vector<CTableInfo> listed = tables.getCashTables('H');
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].updateKind, CTableInfo::kFull);
    EXPECT_TRUE(listed[0].attributes.empty());
    EXPECT_EQ(listed[0].gaFlags, 5u);
    EXPECT_EQ(listed[0].gactivities, (std::set<unsigned int>{1, 3}));
    EXPECT_EQ(listed[0].gameServerId, 41u);
    EXPECT_TRUE(tables.getCashTables('O').empty());
}

TEST_F(TablesTest, ClubListErasesTheClubTablesItNoLongerNames)
{
    tables.storeTableInfo(tableRecord({1, 'H', 0, 7}));
    tables.storeTableInfo(tableRecord({2, 'O', 0, 7}));
    tables.storeTableInfo(tableRecord({3, 'H', 0, 8}));
    tables.storeTableInfo(tableRecord({4, 'H'}));
    tables.storeTableInfo(tableRecord({5, 'H', 9, 7}));
    tables.setSitDownConversion(1, true, 3, 250000, 5);
    tables.applyClubTablesList({unchangedTable(2)}, 0, 7, false);
    EXPECT_EQ(allIds(tables), (std::set<uint32_t>{2, 3, 4, 5}));
    EXPECT_EQ(idsOf(tables.getClubCashTables(7, 0)), (std::set<uint32_t>{2}));
    EXPECT_EQ(idsOf(tables.getClubCashTables(8, 'H')), (std::set<uint32_t>{3}));
    // The erased table's conversion went with it.
    EXPECT_FALSE(conversionOf(tables, 1).useConversion);
    // A lobby list of the game type never marks club tables.
    tables.applyTablesList({}, 'H', false);
    EXPECT_EQ(idsOf(tables.getClubCashTables(8, 'H')), (std::set<uint32_t>{3}));
}

TEST_F(TablesTest, TableOfAGameIsStoredOnlyWhenItsGameIsUnknown)
{
    // Listed by the lobby: kept as it is, not marked, the game added.
    tables.storeTableInfo(tableRecord({1, 'H'}));
    CTableInfo history = tableRecord({1, 0});
    history.name = "From history";
    tables.storeTableOfGame(100, history);
    EXPECT_EQ(tables.getTableInfoPermanent(1).name, "Table 1");
    EXPECT_EQ(idsOf(tables.getCashTables(0)), (std::set<uint32_t>{1}));
    EXPECT_EQ(tables.getTableGameIds(1, 0), (std::vector<uint32_t>{100}));

    // Unknown: stored, known to the windows, never listed.
    history.tableId = 2;
    tables.storeTableOfGame(101, history);
    EXPECT_EQ(tables.getTableInfoPermanent(2).name, "From history");
    EXPECT_TRUE(idsOf(tables.getCashTables(0)).count(2) == 0);

    // A placeholder of game type 0 gives way to the next record of a game.
    tables.storeTableOfGame(102, tableRecord({2, 'O'}));
    EXPECT_EQ(tables.getTableInfoPermanent(2).GT, 'O');
    EXPECT_EQ(tables.getTableGameIds(2, 0), (std::vector<uint32_t>{101, 102}));
}

TEST_F(TablesTest, ResetOfTableStatesKeepsWhatOutlivesTheSession)
{
    EXPECT_EQ(fixture.drainKind(Zavez::cdm::ntTablesListUpdated), 0u);
    tables.resetTableStates();
    EXPECT_EQ(fixture.drainKind(Zavez::cdm::ntTablesListUpdated), 0u) << "empty cache";

    tables.storeTableInfo(tableRecord({1, 'H', 0, 0, 200, 2000}));
    tables.setTableCashStats(1, 5, 6, 7);
    tables.setTablePassword(1, "pw");
    tables.addTableGame(1, 0, 10);
    tables.setTablePlayers(1, {CTablePlayerInfo()});
    tables.addWaitingPlayer(1, 3, "nick", "name");
    tables.markTableRemoved(1);
    tables.resetTableStates();

    EXPECT_EQ(fixture.drainKind(Zavez::cdm::ntTablesListUpdated), 1u);
    const auto state = tables.getTableInfoState(1);
    EXPECT_EQ(state.tableId, 1u);
    EXPECT_EQ(state.gameServerId, 41u);
    EXPECT_EQ(state.minCash, 0);
    EXPECT_TRUE(tables.getTablePlayers(1).empty());
    EXPECT_TRUE(tables.getTableWaitingPlayers(1).empty());
    EXPECT_EQ(tables.getTableInfoPermanent(1).name, "Table 1");
    EXPECT_EQ(tables.getTablePassword(1), "pw");
    EXPECT_EQ(tables.getTableGames(1).size(), 1u);
    EXPECT_EQ(tables.getTableLimits(1), limits(200, 2000));
    EXPECT_TRUE(tables.getCashTables(0).empty()) << "still removed";
}

TEST_F(TablesTest, GamesAreHeldSortedOncePerPair)
{
    tables.addTableGame(1, 2, 7);
    tables.addTableGame(1, 1, 5);
    tables.addTableGame(1, 1, 7);
    tables.addTableGame(1, 2, 7);
    tables.addTableGame(1, 0xFFFFFFFFu, 6);
    const std::vector<CTables::TableGame> games = tables.getTableGames(1);
    const std::vector<CTables::TableGame> expected{{5, 1}, {6, 0xFFFFFFFFu}, {7, 1}, {7, 2}};
    EXPECT_EQ(games, expected);
    EXPECT_EQ(tables.getTableGameIds(1, 1), (std::vector<uint32_t>{5, 7}));
}

// Games of one table: entry 0 holds 10, 11, 12, 13 and entry 1 holds 11;
// the games store knows 10 and 12 as finished.
struct SWalkCase
{
    const char* name;
    uint32_t (*walk)(const CTables&, uint32_t entry, uint32_t gameId, bool finishedOnly);
    uint32_t entry;
    uint32_t gameId;
    bool finishedOnly;
    uint32_t expected;
};

uint32_t last(const CTables& t, uint32_t entry, uint32_t, bool finished)
{
    return t.findLastGameId(1, entry, finished);
}
uint32_t first(const CTables& t, uint32_t entry, uint32_t, bool finished)
{
    return t.findFirstGameId(1, entry, finished);
}
uint32_t next(const CTables& t, uint32_t entry, uint32_t gameId, bool finished)
{
    return t.findNextGameId(1, entry, gameId, finished);
}
uint32_t previous(const CTables& t, uint32_t entry, uint32_t gameId, bool finished)
{
    return t.findPreviousGameId(1, entry, gameId, finished);
}

TEST_F(TablesTest, GameWalksAnswerTheNearestGameOfTheEntry)
{
    for (uint32_t id : {10u, 11u, 12u, 13u})
        tables.addTableGame(1, 0, id);
    tables.addTableGame(1, 1, 11);
    std::vector<uint32_t> asked;
    tables.setGameFinishedLookup(
        [&asked](uint32_t gameId)
        {
            asked.push_back(gameId);
            return gameId == 10 || gameId == 12;
        });
    const SWalkCase cases[] = {
        {"newest at once", last, 0, 0, false, 13},
        {"newest finished", last, 0, 0, true, 12},
        {"newest of another entry", last, 1, 0, false, 11},
        {"nothing finished for the entry", last, 1, 0, true, 0},
        {"unknown entry", last, 5, 0, false, 0},
        {"first", first, 0, 0, false, 10},
        {"first finished", first, 0, 0, true, 10},
        {"next", next, 0, 10, false, 11},
        {"next finished", next, 0, 10, true, 12},
        {"next of the last", next, 0, 13, false, 0},
        {"next of an unlisted game", next, 0, 99, false, 0},
        {"next of a game under another entry", next, 1, 10, false, 0},
        {"previous", previous, 0, 13, false, 12},
        {"previous finished", previous, 0, 12, true, 10},
        {"previous of the first element", previous, 0, 10, false, 0},
        {"previous of a game whose earlier games are another entry's", previous, 1, 11, false, 0},
    };
    for (const SWalkCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.walk(tables, c.entry, c.gameId, c.finishedOnly), c.expected);
    }
    // Without the flag the store is never asked.
    asked.clear();
    tables.findLastGameId(1, 0, false);
    EXPECT_TRUE(asked.empty());
}

TEST_F(TablesTest, WithoutAGamesStoreNoGameCountsAsFinished)
{
    tables.addTableGame(1, 0, 10);
    EXPECT_EQ(tables.findLastGameId(1, 0, true), 0u);
    EXPECT_EQ(tables.findLastGameId(1, 0, false), 10u);
}

CTablePlayerInfo player(uint32_t id, uint64_t entryIdx, const char* nick, int64_t cash)
{
    CTablePlayerInfo info;
    info.playerId = id;
    info.playerEntryIdx = entryIdx;
    info.entryCnt = 2;
    info.playerNick = nick;
    info.cash = cash;
    return info;
}

TEST_F(TablesTest, MergedPlayersUpdateTheirProfileAndKeepTheirSeat)
{
    tables.mergeTablePlayers(1, {player(7, 0, "a", 100), player(8, 0, "b", 200)});
    ASSERT_EQ(tables.getTablePlayers(1).size(), 2u) << "an empty list takes the whole list";

    CTablePlayerInfo renamed = player(7, 0, "a2", 999);
    renamed.playerRate = 4;
    renamed.seatIdx = 3;
    // Entry 1 of player 7 and an entry beyond the entry count are other entries.
    CTablePlayerInfo beyond = player(7, 0, "c", 50);
    beyond.entryCnt = 0;
    tables.mergeTablePlayers(1, {renamed, player(7, 1, "a", 300), beyond});

    const std::vector<CTablePlayerInfo> seated = tables.getTablePlayers(1);
    ASSERT_EQ(seated.size(), 4u);
    EXPECT_EQ(seated[0].playerNick, "a2");
    EXPECT_EQ(seated[0].playerRate, 4u);
    EXPECT_EQ(seated[0].cash, 100) << "cash stays as cached";
    EXPECT_EQ(seated[0].seatIdx, 255u) << "seat stays as cached";
    EXPECT_EQ(seated[1].playerId, 8u) << "a player who left stays until the next full list";
    EXPECT_EQ(seated[2].playerEntryIdx, 1u);
    EXPECT_EQ(seated[3].playerNick, "c");
    EXPECT_TRUE(tables.isPlayerAtTable(1, 8));

    tables.setTablePlayers(1, {player(9, 0, "d", 1)});
    EXPECT_FALSE(tables.isPlayerAtTable(1, 8));
}

TEST_F(TablesTest, WaitListAddsEachPlayerOnceAndRemovesTheFirstRecord)
{
    tables.addWaitingPlayer(1, 7, "nick", "Name");
    tables.addWaitingPlayer(1, 7, "other", "Other");
    tables.addWaitingPlayer(1, 8, "n8", "N8");
    std::vector<CTablePlayerInfo> waiting = tables.getTableWaitingPlayers(1);
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].playerNick, "nick");
    EXPECT_EQ(waiting[0].displayName, "Name");
    EXPECT_EQ(waiting[0].cash, 0);
    EXPECT_TRUE(tables.isRequestPendingForTable(1, 7));

    tables.setTableWaitingPlayers(1, {player(8, 0, "x", 0), player(7, 0, "y", 0), player(7, 1, "z", 0)});
    tables.removeWaitingPlayer(1, 7);
    waiting = tables.getTableWaitingPlayers(1);
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].playerNick, "x");
    EXPECT_EQ(waiting[1].playerNick, "z");
}

TEST_F(TablesTest, SitDownConversionIsOverwrittenAndForgotten)
{
    tables.setSitDownConversion(1, true, 3, 250000, 5);
    tables.setSitDownConversion(1, true, 4, 1, 0);
    const SConversion stored = conversionOf(tables, 1);
    EXPECT_TRUE(stored.useConversion);
    EXPECT_EQ(stored.currency, 4u);
    EXPECT_EQ(stored.rate, 1);
    EXPECT_EQ(stored.precision, 0);
    tables.forgetSitDownConversion(1);
    EXPECT_EQ(conversionOf(tables, 1).currency, 0u);
}

// A table's server is held while the player waits for a seat; on release
// it stays up for the seconds the release names, however the last
// reference goes.
class TableServerHoldTest : public TablesTest
{
protected:
    TableServerHoldTest() { Zavez::cdm::freezeModelClock(true); }
    ~TableServerHoldTest() override { Zavez::cdm::freezeModelClock(false); }

    uint32_t references()
    {
        uint32_t count = 0;
        for (Zavez::cdm::CServerCB* block : fixture.model->gameServers().getServers())
            count += block->getReferenceCount();
        return count;
    }
    size_t blocks() { return fixture.model->gameServers().getServers().size(); }
    // The model thread closes idle blocks on its own passes.
    bool closedWithin(std::chrono::milliseconds timeout)
    {
        return zavez::test::pollUntil([this] { return blocks() == 0; }, timeout);
    }
};

using zavez::test::kSecond;

TEST_F(TableServerHoldTest, HoldIsTakenOnceAndReleasedWithItsPostponement)
{
    tables.holdTableServer(1);
    tables.holdTableServer(1);
    EXPECT_EQ(blocks(), 1u);
    EXPECT_EQ(references(), 1u);

    tables.releaseTableServer(2, 30);
    EXPECT_EQ(references(), 1u) << "a release without a hold changes nothing";

    tables.releaseTableServer(1, 30);
    EXPECT_EQ(references(), 0u);
    Zavez::cdm::advanceModelClock(40 * kSecond);
    EXPECT_FALSE(closedWithin(std::chrono::milliseconds(200))) << "30 s postponed, then 15 s idle";
    Zavez::cdm::advanceModelClock(6 * kSecond);
    EXPECT_TRUE(closedWithin(std::chrono::seconds(10)));
}

TEST_F(TableServerHoldTest, ReleaseWithoutPostponementClosesAfterTheIdleTime)
{
    tables.holdTableServer(1);
    tables.releaseTableServer(1, 0);
    Zavez::cdm::advanceModelClock(16 * kSecond);
    EXPECT_TRUE(closedWithin(std::chrono::seconds(10)));
}

TEST_F(TableServerHoldTest, RemovedTableKeepsItsHoldUntilAllAreReleased)
{
    tables.storeTableInfo(tableRecord({1, 'H'}));
    tables.holdTableServer(1);
    tables.holdTableServer(2);
    tables.removeTable(1);
    EXPECT_EQ(references(), 2u);
    tables.releaseAllTableServers();
    EXPECT_EQ(references(), 0u);
}

} // namespace
