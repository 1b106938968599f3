// The table and game state handlers on a model without a lobby, called the
// way the dispatcher calls them; the notifications are read off the queue.
#include "CacheRecords.h"

#include "cdm/AccountData.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Games.h"
#include "cdm/LobbyChat.h"
#include "cdm/NewMessage.h"
#include "cdm/Notification.h"
#include "cdm/PlayerFoundTables.h"
#include "cdm/Tables.h"
#include "cdm/Tournaments.h"
#include "cdm/Translator.h"
#include "logic/GameReplayInfo.h"
#include "wire/ChatMessageInfo.h"
#include "wire/HandHistoryRec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::CBaseSeat;
using Zavez::CClientGameState;
using Zavez::CClientSeat;
using Zavez::CMessage;
using Zavez::CTableInfo;
using Zavez::CTableInfoState;
using Zavez::CTablePlayerInfo;
using Zavez::cdm::CNotification;
using namespace Zavez::cdm;
using namespace zavez::test;

namespace
{

constexpr uint32_t kTableId = 77;
constexpr uint32_t kTournamentTableId = 78;
constexpr uint32_t kFastFoldTableId = 79;
constexpr uint32_t kTournamentId = 500;

CClientSeat seat(uint32_t id, int64_t stack, uint32_t flags = CBaseSeat::fInHand)
{
    CClientSeat made;
    made.id = id;
    made.nk = CStringUtf8("p") + CStringUtf8::fromUInt32(id);
    made.stack = stack;
    made.flags = flags;
    // One entry, as the lobby's records have by default.
    made.ec = 1;
    return made;
}

CClientGameState gameState(uint32_t tableId, uint32_t gameId, int32_t tableState,
                           std::vector<CClientSeat> seats)
{
    CClientGameState state(seats.size());
    state.seats = std::move(seats);
    state.tableId = tableId;
    state.gameId = gameId;
    state.tableState = tableState;
    return state;
}

CTablePlayerInfo tablePlayer(uint32_t id, int64_t cash, const char* nick = nullptr)
{
    CTablePlayerInfo made;
    made.playerId = id;
    made.cash = cash;
    made.playerNick = nick != nullptr ? CStringUtf8(nick) : CStringUtf8("p") + CStringUtf8::fromUInt32(id);
    return made;
}

struct STableHandlers : ::testing::Test
{
    CModelFixture fixture;
    CClientDataModel& model = *fixture.model;

    void SetUp() override
    {
        model.tables().storeTableInfo(tableRecord({kTableId, 'H', 0, 0, 0, 0}));
        model.tables().storeTableInfo(tableRecord({kTournamentTableId, 'H', kTournamentId, 0, 0, 0}));
        CTableInfo fastFold = tableRecord({kFastFoldTableId, 'H', 0, 0, 0, 0});
        fastFold.flags |= CTableInfo::kFastFold;
        model.tables().storeTableInfo(fastFold);
        drain();
    }

    std::vector<std::unique_ptr<CNotification>> drain()
    {
        std::vector<std::unique_ptr<CNotification>> all;
        while (CNotification* notification = model.notifications().pop())
            all.emplace_back(notification);
        return all;
    }

    std::vector<uint32_t> kinds()
    {
        std::vector<uint32_t> all;
        for (const auto& notification : drain())
            all.push_back(notification->kind);
        return all;
    }

    size_t count(const std::vector<uint32_t>& kinds, uint32_t kind)
    {
        return static_cast<size_t>(std::count(kinds.begin(), kinds.end(), kind));
    }

    void apply(CClientGameState state) { model.applyGameState(state, {}); }

    CServerCB& anyServer() { return model.lobbyServer(); }
};

TEST_F(STableHandlers, AGameStateOfAnUnknownTableCreatesItAndTellsTheLobby)
{
    struct SCase
    {
        const char* name;
        uint32_t tableId;
        uint32_t tournamentId;
    };
    for (const SCase& c : {SCase{"cash table", 901, 0}, SCase{"tournament table", 902, 44}})
    {
        SCOPED_TRACE(c.name);
        CClientGameState state = gameState(c.tableId, 1, 0, {seat(11, 500), seat(0, 0), seat(12, 700)});
        state.tournId = c.tournamentId;
        apply(state);
        EXPECT_EQ(model.tables().getTableInfoPermanent(c.tableId).tableId, c.tableId);
        EXPECT_EQ(model.tables().getTableInfoPermanent(c.tableId).tour, c.tournamentId);
        EXPECT_EQ(model.tables().getTableGameIds(c.tableId, 0), std::vector<uint32_t>{1});
        EXPECT_EQ(model.games().getGameSummary(1).gameId, 1u);
        EXPECT_EQ(kinds(), (std::vector<uint32_t>{ntGameUpdated, ntTableUpdated}));
        EXPECT_EQ(model.tables().getTableInfoState(c.tableId).plrs, 2u);
        EXPECT_EQ(model.tables().getTablePlayers(c.tableId).size(), 2u);
    }
    // A tournament table learnt first without its tournament gets it later.
    apply(gameState(903, 2, 0, {seat(11, 500)}));
    CClientGameState later = gameState(903, 3, 0, {seat(11, 500)});
    later.tournId = 45;
    apply(later);
    EXPECT_EQ(model.tables().getTableInfoPermanent(903).tour, 45u);
}

TEST_F(STableHandlers, TheLobbyListShowsStacksBeforeTheHandAndTheRangeBetweenHands)
{
    struct SCase
    {
        const char* name;
        uint32_t tableId;
        int32_t tableState;
        // Cash the list shows for players 11 (in the hand) and 12 (not).
        int64_t cash11;
        int64_t cash12;
        int64_t minCash;
        int64_t maxCash;
        int64_t avgCash;
        size_t players;
    };
    // Cached before: 11 with 1000, 12 with 800, 13 with 300 (13 leaves).
    // The state: 11 with 600 in the hand, 12 with 750 sitting out, 14 with
    // 900 reserved (flag R, left out of the average). A pool keeps what its
    // last full table state listed and never loses a player.
    for (const SCase& c : {SCase{"running hand", kTableId, 1, 1000, 750, 0, 0, 0, 3},
                           SCase{"between hands", kTableId, 0, 600, 750, 600, 900, 675, 3},
                           SCase{"results shown", kTableId, 3, 600, 750, 600, 900, 675, 3},
                           SCase{"fast-fold pool", kFastFoldTableId, 0, 1000, 800, 0, 0, 0, 4}})
    {
        SCOPED_TRACE(c.name);
        model.tables().setTablePlayers(c.tableId,
                                       {tablePlayer(11, 1000), tablePlayer(12, 800), tablePlayer(13, 300)});
        model.tables().setTableCashStats(c.tableId, 0, 0, 0);
        CTableInfoState before = model.tables().getTableInfoState(c.tableId);
        before.plrs = 3;
        model.tables().storeTableInfoState(before);
        drain();

        apply(gameState(
            c.tableId, 10, c.tableState,
            {seat(11, 600), seat(12, 750, CBaseSeat::fSitOut), seat(14, 900, CBaseSeat::fReserved)}));

        const std::vector<CTablePlayerInfo> listed = model.tables().getTablePlayers(c.tableId);
        ASSERT_EQ(listed.size(), c.players);
        EXPECT_EQ(listed[0].cash, c.cash11);
        EXPECT_EQ(listed[1].cash, c.cash12);
        const CTableInfoState after = model.tables().getTableInfoState(c.tableId);
        EXPECT_EQ(after.minCash, c.minCash);
        EXPECT_EQ(after.maxCash, c.maxCash);
        EXPECT_EQ(after.avgCash, c.avgCash);
        // A fast-fold pool's count is the pool's, never a table's.
        EXPECT_EQ(after.plrs, 3u);
        const std::vector<uint32_t> raised = kinds();
        EXPECT_EQ(count(raised, ntGameUpdated), 1u);
        EXPECT_EQ(count(raised, ntTableUpdated), 1u);
    }
}

TEST_F(STableHandlers, TheTableIsMarkedChangedOnlyWhenWhatTheLobbyShowsChanged)
{
    struct SCase
    {
        const char* name;
        std::vector<CClientSeat> seats;
        int32_t tableState;
        bool updated;
    };
    const std::vector<SCase> cases = {
        {"same players during a hand", {seat(11, 100), seat(12, 200)}, 1, false},
        {"same players, same range between hands", {seat(11, 1000), seat(12, 800)}, 0, false},
        {"same players, new range between hands", {seat(11, 100), seat(12, 200)}, 0, true},
        {"a player left", {seat(11, 100)}, 1, true},
        {"a player came", {seat(11, 100), seat(12, 200), seat(13, 300)}, 1, true},
        {"a nick changed",
         {seat(11, 100),
          []
          {
              CClientSeat s = seat(12, 200);
              s.nk = "renamed";
              return s;
          }()},
         1,
         true},
        {"an entry changed",
         {seat(11, 100),
          []
          {
              CClientSeat s = seat(12, 200);
              s.pei = 1;
              s.ec = 2;
              return s;
          }()},
         1,
         true},
        {"everybody left", {CClientSeat(), CClientSeat()}, 1, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        model.tables().setTablePlayers(kTableId, {tablePlayer(11, 1000), tablePlayer(12, 800)});
        model.tables().setTableCashStats(kTableId, 800, 1000, 900);
        CTableInfoState before = model.tables().getTableInfoState(kTableId);
        before.plrs = 2;
        model.tables().storeTableInfoState(before);
        drain();
        apply(gameState(kTableId, 20, c.tableState, c.seats));
        EXPECT_EQ(count(kinds(), ntTableUpdated), c.updated ? 1u : 0u);
    }
}

TEST_F(STableHandlers, TheServerSeatingThePlayerIsToldOnceOnTheFirstStateThatShowsTheSeat)
{
    struct SStep
    {
        unsigned long long clientIdx;
        uint32_t seatFlags;
        uint32_t gameId;
        size_t seated;
    };
    const std::vector<SStep> steps = {
        {255, CBaseSeat::fInHand, 30, 0}, // watching
        {1, CBaseSeat::fReserved, 30, 0}, // a reserved seat is not taken yet
        {1, CBaseSeat::fInHand, 30, 1},   // taken
        {1, CBaseSeat::fInHand, 30, 0},   // still there
        {1, CBaseSeat::fInHand, 31, 0},   // the next hand
        {255, CBaseSeat::fInHand, 32, 0}, // stood up
        {1, CBaseSeat::fSitOut, 33, 1},   // seated again
        {7, CBaseSeat::fInHand, 34, 0},   // beyond the seats: skipped
    };
    for (size_t i = 0; i < steps.size(); ++i)
    {
        SCOPED_TRACE(i);
        CClientGameState state =
            gameState(kTableId, steps[i].gameId, 1, {seat(11, 100), seat(1234, 200, steps[i].seatFlags)});
        state.clientIdx = steps[i].clientIdx;
        apply(state);
        size_t seated = 0;
        for (const auto& notification : drain())
        {
            if (notification->kind != ntPlayerSeated)
                continue;
            ++seated;
            EXPECT_EQ(notification->getObjectId(), kTableId);
            EXPECT_EQ(notification->getIntParam(), 1);
            EXPECT_EQ(notification->requester, &model);
        }
        EXPECT_EQ(seated, steps[i].seated);
    }
}

TEST_F(STableHandlers, TableStateKeepsTheRangeOfPoolsAndTournamentsAndThePlayersRate)
{
    model.accountData().setPlayerId(1234);
    model.accountData().setPlayerRate(3);
    model.tables().setTableCashStats(kTournamentTableId, 5, 6, 7);
    model.tables().setTableCashStats(kFastFoldTableId, 5, 6, 7);
    model.tables().setTableCashStats(kTableId, 5, 6, 7);
    struct SCase
    {
        const char* name;
        uint32_t tableId;
        int64_t minCash;
        int64_t maxCash;
    };
    for (const SCase& c :
         {SCase{"cash table", kTableId, 200, 900}, SCase{"tournament table", kTournamentTableId, 5, 6},
          SCase{"fast-fold pool", kFastFoldTableId, 5, 6}, SCase{"unknown table", 950, 0, 0}})
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CMessage> message = newMessage(msg::kTableState);
        setField<unsigned int>(*message, "tableId", c.tableId);
        recordList<CTablePlayerInfo>(*message, "seats") = {tablePlayer(11, 900), tablePlayer(12, 200)};
        CTablePlayerInfo me = tablePlayer(1234, 0);
        me.playerRate = 9;
        recordList<CTablePlayerInfo>(*message, "waitList") = {me};
        model.gameDispatcher().dispatch(anyServer(), *message);

        const CTableInfoState state = model.tables().getTableInfoState(c.tableId);
        EXPECT_EQ(state.plrs, 2u);
        EXPECT_EQ(state.minCash, c.minCash);
        EXPECT_EQ(state.maxCash, c.maxCash);
        EXPECT_EQ(model.tables().getTablePlayers(c.tableId).size(), 2u);
        EXPECT_EQ(model.tables().getTableWaitingPlayers(c.tableId).size(), 1u);
        std::vector<std::unique_ptr<CNotification>> raised = drain();
        ASSERT_FALSE(raised.empty());
        // The rate changes once: told with the first table only.
        const bool first = c.tableId == kTableId;
        ASSERT_EQ(raised.size(), first ? 2u : 1u);
        if (first)
        {
            EXPECT_EQ(raised[0]->kind, ntAccountUpdated);
            EXPECT_EQ(raised[0]->getTag(), "tableState");
        }
        EXPECT_EQ(raised.back()->kind, ntTableUpdated);
        EXPECT_EQ(raised.back()->getObjectId(), c.tableId);
    }
    EXPECT_EQ(model.accountData().getPlayerRate(), 9);
}

TEST_F(STableHandlers, ARefusedTableStateRequestTakesTheTableOffTheLobby)
{
    struct SCase
    {
        const char* name;
        int32_t answerType;
        CStringUtf8 text;
        bool removed;
    };
    for (const SCase& c :
         {SCase{"time-out", msg::kResult, translate("error-message.request-timeout-expired"), false},
          SCase{"the table's own state", msg::kTableState, CStringUtf8(), false},
          SCase{"table closed", msg::kResult, CStringUtf8("no such table"), true}})
    {
        SCOPED_TRACE(c.name);
        model.tables().storeTableInfo(tableRecord({kTableId, 'O', 0, 0, 0, 0}));
        model.tournaments().setTournamentTableIds(kTournamentId, {kTableId, 3});
        drain();
        std::unique_ptr<CMessage> request = newMessage(msg::kGetTableState);
        setField<unsigned int>(*request, "tableId", kTableId);
        std::unique_ptr<CMessage> answer = newMessage(c.answerType);
        if (c.answerType == msg::kResult)
            setField<CStringUtf8>(*answer, "text", c.text);
        fixture.respondTo(model.gameDispatcher(), anyServer(), *request, *answer, nullptr);

        EXPECT_EQ(model.tournaments().getTournamentTableIds(kTournamentId).size(), c.removed ? 1u : 2u);
        const std::vector<CTableInfo> listed = model.tables().getCashTables('O');
        EXPECT_EQ(listed.size(), c.removed ? 0u : 1u);
        std::vector<std::unique_ptr<CNotification>> raised = drain();
        // A TableState answer runs the TableState handler too, which tells of
        // the table itself.
        raised.erase(std::remove_if(raised.begin(), raised.end(),
                                    [](const std::unique_ptr<CNotification>& n)
                                    { return n->kind == ntTableUpdated; }),
                     raised.end());
        ASSERT_EQ(raised.size(), c.removed ? 1u : 0u);
        if (c.removed)
        {
            EXPECT_EQ(raised[0]->kind, ntTablesListUpdated);
            EXPECT_EQ(raised[0]->getIntParam(), 'O');
        }
    }
}

TEST_F(STableHandlers, FindPlayerAnswersAreStoredAndToldPerTableThenPerRequest)
{
    model.playerFoundTables().addRequest(601);
    struct SCase
    {
        const char* name;
        std::vector<uint32_t> tableIds;
        std::vector<unsigned int> entries;
        std::vector<uint32_t> toldTables;
    };
    for (const SCase& c : {SCase{"lists of different lengths", {40, 41}, {0}, {}},
                           SCase{"answer", {41, 40, 41}, {0, 0, 1}, {40, 41}}})
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CMessage> message = newMessage(msg::kPlayerTables);
        setField<unsigned int>(*message, "srcMsgId", 601);
        setField<unsigned int>(*message, "playerId", 55);
        for (const uint32_t id : c.tableIds)
            recordList<CTableInfo>(*message, "tables").push_back(tableRecord({id, 'H', 0, 0, 0, 0}));
        numberList<unsigned int>(*message, "playerEntryIdxs") = c.entries;
        model.gameDispatcher().dispatch(anyServer(), *message);

        std::vector<std::unique_ptr<CNotification>> raised = drain();
        if (c.toldTables.empty())
        {
            EXPECT_TRUE(raised.empty());
            EXPECT_EQ(model.playerFoundTables().getPlayerFoundTables(601).playerId, 0u);
            EXPECT_EQ(model.tables().getTableInfoPermanent(40).tableId, 0u);
            continue;
        }
        ASSERT_EQ(raised.size(), c.toldTables.size() + 1);
        for (size_t i = 0; i < c.toldTables.size(); ++i)
        {
            EXPECT_EQ(raised[i]->kind, ntTableUpdated);
            EXPECT_EQ(raised[i]->getObjectId(), c.toldTables[i]);
        }
        EXPECT_EQ(raised.back()->kind, ntPlayerFoundTablesUpdated);
        EXPECT_EQ(raised.back()->getObjectId(), 601u);
        EXPECT_EQ(raised.back()->getParamAsObjectId("playerId"), 55u);
        const CPlayerFoundTables::Entry entry = model.playerFoundTables().getPlayerFoundTables(601);
        EXPECT_EQ(entry.playerId, 55u);
        EXPECT_EQ(entry.tables, (std::vector<CPlayerFoundTables::Table>{{41, {0, 1}}, {40, {0}}}));
        EXPECT_EQ(model.tables().getTableInfoPermanent(40).tableId, 40u);
    }
}

TEST_F(STableHandlers, GoToTableSeatReservedJackpotAndReplaySeats)
{
    model.accountData().setPlayerId(1234);
    model.tables().addWaitingPlayer(kTableId, 1234, "me", "");
    model.tables().addWaitingPlayer(kTableId, 12, "p12", "");
    drain();

    std::unique_ptr<CMessage> goTo = newMessage(msg::kGoToTable);
    recordField<CTableInfo>(*goTo, "info") = tableRecord({88, 'O', 0, 0, 0, 0});
    setField<int>(*goTo, "seatIdx", 3);
    setField<unsigned int>(*goTo, "playerEntryIdx", 1);
    model.gameDispatcher().dispatch(anyServer(), *goTo);
    EXPECT_EQ(model.tables().getTableInfoPermanent(88).GT, 'O');

    std::unique_ptr<CMessage> reserved = newMessage(msg::kSeatReserved);
    setField<unsigned int>(*reserved, "tableId", kTableId);
    setField<int>(*reserved, "seatIdx", 2);
    setField<int>(*reserved, "timeout", 30);
    setField<unsigned int>(*reserved, "playerEntryIdx", 1);
    model.gameDispatcher().dispatch(anyServer(), *reserved);
    const std::vector<CTablePlayerInfo> waiting = model.tables().getTableWaitingPlayers(kTableId);
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].playerId, 12u);

    std::unique_ptr<CMessage> jackpot = newMessage(msg::kJackpotAwarded);
    setField<unsigned int>(*jackpot, "tableId", kTableId);
    setField<CStringUtf8>(*jackpot, "message", "bad beat");
    model.gameDispatcher().dispatch(anyServer(), *jackpot);

    std::vector<std::unique_ptr<CNotification>> raised = drain();
    ASSERT_EQ(raised.size(), 5u);
    EXPECT_EQ(raised[0]->kind, ntTableUpdated);
    EXPECT_EQ(raised[0]->getObjectId(), 88u);
    EXPECT_EQ(raised[1]->kind, ntTableGoto);
    EXPECT_EQ(raised[1]->getUIntParam(), 1u);
    EXPECT_EQ(raised[1]->getIntParam(), 3);
    EXPECT_EQ(raised[2]->kind, ntTableUpdated);
    EXPECT_EQ(raised[3]->kind, ntTableSeatReserved);
    EXPECT_EQ(raised[3]->getIntParam(), 2);
    EXPECT_EQ(raised[3]->getParamAsUInt("playerEntryIdx"), 1u);
    EXPECT_EQ(raised[3]->getParamAsInt("timeout"), 30);
    EXPECT_EQ(raised[4]->kind, ntJackpotAwarded);
    EXPECT_EQ(raised[4]->getTag(), "bad beat");

    // The cards of a seat that mucked show in the alternative states once
    // the game's next state arrives.
    apply(gameState(kTableId, 40, 2, {seat(11, 100), seat(12, 100)}));
    std::unique_ptr<CMessage> seats = newMessage(msg::kClientSeatsForReplay);
    setField<unsigned int>(*seats, "gameId", 40);
    CClientSeat shown = seat(12, 100);
    shown.cards.setCards({12, 25});
    recordList<CClientSeat, Zavez::CSerializerAsNonObject>(*seats, "seats") = {seat(11, 100), shown};
    model.gameDispatcher().dispatch(anyServer(), *seats);
    CClientGameState next = gameState(kTableId, 40, 3, {seat(11, 100), seat(12, 100)});
    const int kMuck = 11;
    model.applyGameState(next, {*Zavez::CAnimationEvent::createPlayerAction(1, kMuck, 0, false)});
    CClientGameState last;
    ASSERT_TRUE(model.games().getLastGameState(40, last, true));
    EXPECT_EQ(last.seats[1].cards.cardsCount(), 2u);
    ASSERT_TRUE(model.games().getLastGameState(40, last, false));
    EXPECT_EQ(last.seats[1].cards.cardsCount(), 0u);
}

TEST_F(STableHandlers, LobbyChatReplaysAndHandHistoriesReachTheirStores)
{
    model.accountData().setPlayerId(1234);
    auto chat = [](uint32_t tableId, const char* text)
    {
        std::unique_ptr<CMessage> message = newMessage(msg::kChat);
        setField<unsigned int>(*message, "tableId", tableId);
        Zavez::CChatMessageInfo line;
        line.creationTime = "2026-12-17 05:00:00";
        line.authorId = 12;
        line.message = text;
        recordList<Zavez::CChatMessageInfo>(*message, "chatMessage").push_back(line);
        return message;
    };
    model.lobbyDispatcher().dispatch(anyServer(), *chat(12, "at a table"));
    model.lobbyDispatcher().dispatch(anyServer(), *chat(0, "in the lobby"));
    ASSERT_EQ(model.lobbyChat().getMessageCount(), 1u);
    EXPECT_EQ(model.lobbyChat().getMessage(0).message, "in the lobby");
    EXPECT_EQ(model.lobbyChat().getUnreadCount(), 1u);

    // A replay without snapshots is nothing; one with snapshots is stored.
    std::unique_ptr<CMessage> empty = newMessage(msg::kGameReplay);
    recordField<Zavez::CGameReplayInfo>(*empty, "replay").gameId = 70;
    model.lobbyDispatcher().dispatch(anyServer(), *empty);
    EXPECT_TRUE(drain().empty());
    EXPECT_EQ(model.games().getGameSummary(70).gameId, 0u);

    std::unique_ptr<CMessage> replay = newMessage(msg::kGameReplay);
    Zavez::CGameReplayInfo& info = recordField<Zavez::CGameReplayInfo>(*replay, "replay");
    info.gameId = 71;
    info.tableInfo = tableRecord({kTableId, 'H', 0, 0, 0, 0});
    Zavez::CGameReplayInfo::Snapshot snapshot;
    snapshot.state = gameState(kTableId, 71, 3, {seat(11, 100), seat(12, 100)});
    info.snapshots = {snapshot, snapshot};
    model.lobbyDispatcher().dispatch(anyServer(), *replay);
    std::vector<std::unique_ptr<CNotification>> raised = drain();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0]->kind, ntGameReplayReceived);
    EXPECT_EQ(raised[0]->getObjectId(), 71u);
    EXPECT_EQ(raised[0]->getTag(), CStringUtf8::fromUInt32(kTableId));
    EXPECT_EQ(model.tables().getTableGameIds(kTableId, 0), std::vector<uint32_t>{71});
    EXPECT_TRUE(model.games().getGameSummary(71).finished);

    // A hand of a table the cache does not know creates it by its name.
    std::unique_ptr<CMessage> history = newMessage(msg::kHandsHistory);
    Zavez::CHandHistoryRec rec;
    rec.gameId = 72;
    rec.tableId = 960;
    rec.tableName = "Old table";
    rec.gameType = 'O';
    rec.replayReady = true;
    recordList<Zavez::CHandHistoryRec>(*history, "recs") = {rec};
    model.lobbyDispatcher().dispatch(anyServer(), *history);
    const Zavez::CTableInfoPermanent table = model.tables().getTableInfoPermanent(960);
    EXPECT_EQ(table.tableId, 960u);
    EXPECT_EQ(table.name, "Old table");
    EXPECT_EQ(table.GT, 0);
    EXPECT_EQ(model.tables().getTableGameIds(960, 0), std::vector<uint32_t>{72});
    EXPECT_TRUE(model.games().getGameSummary(72).finished);
    // The tables cache now counts it as a finished game.
    EXPECT_EQ(model.tables().findLastGameId(960, 0, true), 72u);
    EXPECT_EQ(model.tables().findLastGameId(kTableId, 0, true), 71u);
}

} // namespace
