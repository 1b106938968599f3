// A seated player's requests and the lobby chat against the loopback lobby
// and game server.
#include "CacheRecords.h"
#include "ModelHarness.h"
#include "TableRoomFixture.h"
#include "catalogue/MessageTypeIds.h"

#include "cdm/ClientDataModel.h"
#include "cdm/Dispatcher.h"
#include "cdm/GameServers.h"
#include "cdm/Games.h"
#include "cdm/ModelClock.h"
#include "cdm/NewMessage.h"
#include "cdm/ServerCB.h"
#include "cdm/Tables.h"
#include "hol/base/logging/BufferAppender.h"
#include "hol/base/logging/LoggingManager.h"
#include "serializer/Message.h"
#include "wire/ChatMessageInfo.h"

#include "support/RoomServer.h"
#include "support/TestPki.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::CChatMessageInfo;
using Zavez::CMessage;
using Zavez::cdm::CClientDataModel;
using Zavez::cdm::CServerAddress;
using Zavez::cdm::CServerCB;
using Zavez::cdm::CServerRef;
using Zavez::cdm::field;
using Zavez::cdm::numberList;
using Zavez::cdm::recordList;
using namespace zavez::test;

namespace
{

constexpr uint32_t kTableId = 77;

bool isGameMessage(const Zavez::cdm::CNotification& n, int32_t typeId)
{
    return TableRoomTest::isGameMessage(n, typeId);
}

// A model greeted by the loopback lobby, with a game-server block serving
// table kTableId held open as a table window holds it.
struct TablePlayTest : ::testing::Test
{
    CLoopbackRoom room;
    CNotificationCollector collector;
    CClientDataModel model{CStringUtf8(testPki().client.combined.c_str()),
                           CStringUtf8(testPki().ca.certificate.c_str())};
    std::unique_ptr<CServerRef> window;
    int requesterTag = 0;
    const void* requester = &requesterTag;

    void SetUp() override
    {
        collector.attach(model);
        model.setLobbyServer(CServerAddress("127.0.0.1", static_cast<uint32_t>(room.lobby.port())));
        ASSERT_NE(collector.waitForMessage(msg::kConnectionOpened), nullptr);
        const size_t from = collector.size();
        CServerCB* game = model.gameServers().createServer(
            CServerAddress("127.0.0.1", static_cast<uint32_t>(room.game.port())), kTableId, true, false);
        window = std::make_unique<CServerRef>(game);
        ASSERT_NE(
            collector.waitFor([](const auto& n) { return isGameMessage(n, msg::kConnectionOpened); }, from),
            nullptr);
    }

    // Whether every lobby request was answered within the time-out. The
    // clock jumps of a test must not time out an answer still on its way.
    bool noPendingLobbyRequest()
    {
        for (int pass = 0; pass < 500 && model.hasPendingRequests(1); ++pass)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return !model.hasPendingRequests(1);
    }

    void TearDown() override
    {
        window.reset();
        model.setExternalWorker(nullptr);
    }
};

std::vector<int> cards(const CMessage& message)
{
    return numberList<int>(message, "cardIndexes");
}

const CChatMessageInfo& chatOf(const CMessage& message)
{
    const std::vector<CChatMessageInfo>& lines = recordList<CChatMessageInfo>(message, "chatMessage");
    EXPECT_EQ(lines.size(), 1u);
    static const CChatMessageInfo none;
    return lines.empty() ? none : lines[0];
}

TEST_F(TablePlayTest, PlayActionsCommandsAndTableChatCarryTheirFields)
{
    struct SCase
    {
        const char* name;
        std::function<void(CClientDataModel&, const void*)> send;
        int32_t typeId;
        std::function<void(const CMessage&)> check;
    };
    const std::vector<SCase> cases = {
        {"action with card positions cut to 32 bits",
         [](CClientDataModel& m, const void* r) {
             m.requestPlayAction(kTableId, 1, 5, 250, {2, 0x100000003LL, -1}, r);
         },
         msg::kPlayEx,
         [](const CMessage& sent)
         {
             EXPECT_EQ(field<unsigned int>(sent, "tableId"), kTableId);
             EXPECT_EQ(field<unsigned int>(sent, "playerEntryIdx"), 1u);
             EXPECT_EQ(field<int>(sent, "action"), 5);
             EXPECT_EQ(field<long long>(sent, "funds"), 250);
             EXPECT_EQ(cards(sent), (std::vector<int>{2, 3, -1}));
         }},
        {"game command with cards",
         [](CClientDataModel& m, const void* r) {
             m.requestPlayerGameCommand(kTableId, 0, 34, {4, 1}, r);
         },
         msg::kPlayerCommand,
         [](const CMessage& sent)
         {
             EXPECT_EQ(field<int>(sent, "command"), 34);
             EXPECT_EQ(cards(sent), (std::vector<int>{4, 1}));
             EXPECT_EQ(field<long long>(sent, "amount1"), 0);
         }},
        {"auto top-up on",
         [](CClientDataModel& m, const void* r) { m.requestTableAutoTopUpEnable(kTableId, 2, 500, 900, r); },
         msg::kPlayerCommand,
         [](const CMessage& sent)
         {
             EXPECT_EQ(field<int>(sent, "command"), 39);
             EXPECT_EQ(field<unsigned int>(sent, "playerEntryIdx"), 2u);
             EXPECT_EQ(field<long long>(sent, "amount1"), 500);
             EXPECT_EQ(field<long long>(sent, "amount2"), 900);
             EXPECT_TRUE(cards(sent).empty());
         }},
        {"auto top-up off",
         [](CClientDataModel& m, const void* r) { m.requestTableAutoTopUpDisable(kTableId, 0, r); }, 161,
         [](const CMessage& sent)
         {
             EXPECT_EQ(field<int>(sent, "command"), 40);
             EXPECT_EQ(field<long long>(sent, "amount1"), 0);
             EXPECT_EQ(field<long long>(sent, "amount2"), 0);
             EXPECT_TRUE(cards(sent).empty());
         }},
        {"table chat",
         [](CClientDataModel& m, const void* r)
         { m.requestPostTableChat(kTableId, 1, "nice hand", "#ff0000", r); },
         0,
         [](const CMessage& sent)
         {
             EXPECT_EQ(field<unsigned int>(sent, "tableId"), kTableId);
             EXPECT_EQ(field<unsigned int>(sent, "playerEntryIdx"), 1u);
             EXPECT_FALSE(field<bool>(sent, "history"));
             CChatMessageInfo expected;
             expected.message = "nice hand";
             expected.mColor = "#ff0000";
             EXPECT_EQ(chatOf(sent), expected);
         }},
        {"fast message",
         [](CClientDataModel& m, const void* r) { m.requestPostFastMessage(kTableId, 0, 12, r); }, 0,
         [](const CMessage& sent)
         {
             EXPECT_EQ(chatOf(sent).messageType, 28);
             EXPECT_EQ(chatOf(sent).message, "12");
         }},
        {"seat emoji", [](CClientDataModel& m, const void* r) { m.requestPostSeatEmoji(kTableId, 0, 3, r); },
         msg::kChat,
         [](const CMessage& sent)
         {
             EXPECT_EQ(chatOf(sent).messageType, 29);
             EXPECT_EQ(chatOf(sent).message, "3");
         }},
        {"insurance decision",
         [](CClientDataModel& m, const void* r) {
             m.requestInsuranceDecision(kTableId, 1, 300, 20, {7, 19}, r);
         },
         msg::kInsuranceDecision,
         [](const CMessage& sent)
         {
             EXPECT_EQ(field<unsigned int>(sent, "potIdx"), 1u);
             EXPECT_EQ(field<long long>(sent, "insuranceAmount"), 300);
             EXPECT_EQ(field<long long>(sent, "subAmount"), 20);
             EXPECT_EQ(numberList<unsigned int>(sent, "outs"), (std::vector<unsigned int>{7, 19}));
         }},
        {"insurance time bank",
         [](CClientDataModel& m, const void* r) { m.requestActivateInsuranceTimeBank(kTableId, 9, -5, r); },
         msg::kActivateInsuranceTimeBank,
         [](const CMessage& sent)
         {
             EXPECT_EQ(field<unsigned int>(sent, "productId"), 9u);
             EXPECT_EQ(field<int>(sent, "time"), -5);
         }},
        {"rabbit hunting",
         [](CClientDataModel& m, const void* r) { m.requestActivateRabbitHunting(kTableId, 4, r); }, 637,
         [](const CMessage& sent) { EXPECT_EQ(field<unsigned int>(sent, "productId"), 4u); }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.send(model, requester);
        MessagePtr sent = room.game.expect(c.typeId);
        ASSERT_NE(sent, nullptr);
        c.check(*sent);
        // Registered with the game dispatcher for the requester.
        double age = 0;
        EXPECT_TRUE(model.gameDispatcher().findRequest(c.typeId, age));
    }
}

TEST_F(TablePlayTest, ATableWithoutAKnownServerGetsOneWarningAndNothingIsSent)
{
    hol::base::logging::CBufferAppender& log = hol::base::logging::CLoggingManager::instance().initBuffer();
    struct SCase
    {
        const char* name;
        std::function<void(CClientDataModel&)> send;
        const char* line;
    };
    const std::vector<SCase> cases = {
        {"time bank", [](CClientDataModel& m) { m.requestActivateInsuranceTimeBank(555, 9, -5, nullptr); },
         "CClientDataModel::requestActivateInsuranceTimeBank( 555, 9, -5 ): "
         "error-message.cant-determine-table"},
        {"seat emoji", [](CClientDataModel& m) { m.requestPostSeatEmoji(555, 0, 3, nullptr); },
         "CClientDataModel::requestPostSeatEmoji( 555 ): error-message.cant-determine-table"},
        {"rabbit hunting", [](CClientDataModel& m) { m.requestActivateRabbitHunting(555, 4, nullptr); },
         "CClientDataModel::requestActivateRabbitHunting( 555, 4 ): error-message.cant-determine-table"},
        {"action", [](CClientDataModel& m) { m.requestPlayAction(555, 0, 3, 0, {}, nullptr); },
         "CClientDataModel::requestPlayAction( 555 ): error-message.cant-determine-table"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        log.clear();
        c.send(model);
        const std::string text = log.text().c_str();
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        EXPECT_EQ(text.find(c.line), text.rfind(c.line)) << "one line";
    }
    EXPECT_FALSE(model.hasPendingRequests(2));
    // Nothing went out: a later request is the next thing the server sees.
    model.requestActivateRabbitHunting(kTableId, 4, nullptr);
    ASSERT_NE(room.game.expect(msg::kActivateRabbitHunting), nullptr);
    for (const int32_t type : room.game.receivedTypes())
        EXPECT_TRUE(type != 636 && type != 0 && type != 307) << type;
    log.clear();
}

TEST_F(TablePlayTest, TheLobbyChatHoldsTheFifthOfFourQuickSends)
{
    struct SCase
    {
        const char* name;
        std::vector<int64_t> sendSeconds;
        bool fifthSent;
    };
    // Nothing left pending that the jumps of the clock below would time out.
    for (const int32_t greeting : {msg::kGetCurrencyList, msg::kGetCurrencyExchangeRateList})
    {
        MessagePtr request = room.lobby.expect(greeting);
        ASSERT_NE(request, nullptr) << greeting;
        room.lobby.reply(*request, CRoomServer::create(msg::kResult));
    }
    ASSERT_TRUE(noPendingLobbyRequest());
    Zavez::cdm::freezeModelClock(true);
    for (const SCase& c :
         {SCase{"four within 8 s", {0, 2, 4, 8}, false}, SCase{"four over 9 s", {0, 3, 6, 9}, true}})
    {
        SCOPED_TRACE(c.name);
        // Far past any earlier case's guard.
        Zavez::cdm::advanceModelClock(1000LL * 1000000);
        const int64_t start = Zavez::cdm::modelClockMicros();
        for (const int64_t at : c.sendSeconds)
        {
            Zavez::cdm::advanceModelClock(start + at * 1000000 - Zavez::cdm::modelClockMicros());
            model.requestChat("hello", "#00ff00", requester);
            MessagePtr sent = room.lobby.expect(msg::kChat);
            ASSERT_NE(sent, nullptr);
            room.lobby.reply(*sent, CRoomServer::create(msg::kResult));
            ASSERT_TRUE(noPendingLobbyRequest());
            EXPECT_EQ(field<unsigned int>(*sent, "tableId"), 0u);
            EXPECT_EQ(field<unsigned int>(*sent, "playerEntryIdx"), 0u);
            EXPECT_EQ(chatOf(*sent).message, "hello");
            EXPECT_EQ(chatOf(*sent).mColor, "#00ff00");
        }
        model.requestChat("one more", "", requester);
        // Whatever went before the marker arrives before it.
        model.requestPlayerStatistic(55, 0);
        MessagePtr marker = room.lobby.expect(msg::kPlayerStatisticRequest);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(field<unsigned int>(*marker, "playerId"), 55u);
        EXPECT_EQ(room.lobby.hasReceived(msg::kChat), c.fifthSent);
        if (c.fifthSent)
        {
            MessagePtr fifth = room.lobby.expect(msg::kChat);
            ASSERT_NE(fifth, nullptr);
            room.lobby.reply(*fifth, CRoomServer::create(msg::kResult));
            ASSERT_TRUE(noPendingLobbyRequest());
        }
    }
    Zavez::cdm::freezeModelClock(false);
}

} // namespace

namespace
{

Zavez::CClientSeat seatOf(uint32_t id, int64_t stack)
{
    Zavez::CClientSeat seat;
    seat.id = id;
    seat.nk = CStringUtf8("p") + CStringUtf8::fromUInt32(id);
    seat.stack = stack;
    seat.flags = Zavez::CBaseSeat::fInHand;
    // One entry, as the lobby's records have by default.
    seat.ec = 1;
    // Sent in full, not as unchanged.
    seat.markChanged();
    return seat;
}

Zavez::CTablePlayerInfo listed(uint32_t id, int64_t cash)
{
    Zavez::CTablePlayerInfo player;
    player.playerId = id;
    player.playerNick = CStringUtf8("p") + CStringUtf8::fromUInt32(id);
    player.cash = cash;
    return player;
}

MessagePtr gameStateMessage(uint32_t gameId, int32_t tableState, std::vector<Zavez::CClientSeat> seats,
                            unsigned long long clientIdx, std::vector<Zavez::CAnimationEvent> events = {})
{
    MessagePtr message = CRoomServer::create(msg::kGameState);
    Zavez::CClientGameState& state = Zavez::cdm::recordField<Zavez::CClientGameState>(*message, "gameState");
    state = Zavez::CClientGameState(seats.size());
    state.seats = std::move(seats);
    state.tableId = kTableId;
    state.gameId = gameId;
    state.tableState = tableState;
    state.clientIdx = clientIdx;
    recordList<Zavez::CAnimationEvent>(*message, "events") = std::move(events);
    return message;
}

MessagePtr tableStateMessage(std::vector<Zavez::CTablePlayerInfo> seats)
{
    MessagePtr message = CRoomServer::create(msg::kTableState);
    Zavez::cdm::setField<unsigned int>(*message, "tableId", kTableId);
    recordList<Zavez::CTablePlayerInfo>(*message, "seats") = std::move(seats);
    return message;
}

struct OpenTableTest : TablePlayTest
{
    // Everything the game server sent before has been handled once the
    // marker's own notification shows up.
    void syncGame()
    {
        const size_t from = collector.size();
        room.game.push(CRoomServer::create(msg::kLobbyState));
        ASSERT_NE(collector.waitFor([](const auto& n) { return isGameMessage(n, msg::kLobbyState); }, from),
                  nullptr);
    }

    size_t countSince(size_t from, uint32_t kind)
    {
        size_t seen = 0;
        const std::vector<NotificationPtr> all = collector.seen();
        for (size_t i = from; i < all.size(); ++i)
            seen += all[i]->kind == kind && all[i]->getObjectId() == kTableId ? 1 : 0;
        return seen;
    }
};

TEST_F(OpenTableTest, OpeningATableFollowsItsHandsAndAsksForItsStateWhenThePlayersChange)
{
    Zavez::CTableInfo table;
    table.tableId = kTableId;
    table.name = "Seventy-seven";
    table.seats = 3;
    model.tables().storeTableInfo(table);

    // The server sends the player to the table; subscribing asks for the
    // table's state, whose answer fills the cache.
    size_t from = collector.size();
    MessagePtr goTo = CRoomServer::create(msg::kGoToTable);
    Zavez::cdm::recordField<Zavez::CTableInfo>(*goTo, "info") = table;
    Zavez::cdm::setField<int>(*goTo, "seatIdx", 2);
    room.game.push(std::move(goTo));
    NotificationPtr jump = collector.waitForKind(Zavez::cdm::ntTableGoto, from);
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->getObjectId(), kTableId);
    EXPECT_EQ(jump->getIntParam(), 2);

    model.requestSubscribeTable(kTableId, 0, "", requester);
    MessagePtr subscribe = room.game.expect(msg::kSubscribeTable);
    ASSERT_NE(subscribe, nullptr);
    EXPECT_EQ(field<unsigned int>(*subscribe, "tableId"), kTableId);
    MessagePtr ask = room.game.expect(msg::kGetTableState);
    ASSERT_NE(ask, nullptr);
    from = collector.size();
    room.game.reply(*ask, tableStateMessage({listed(11, 1000), listed(12, 800)}));
    syncGame();
    EXPECT_EQ(countSince(from, Zavez::cdm::ntTableUpdated), 1u);
    EXPECT_EQ(model.tables().getTablePlayers(kTableId).size(), 2u);
    EXPECT_EQ(model.tables().getTableInfoState(kTableId).maxCash, 1000);

    // The hand: waiting, dealt, the server seats the player (who never
    // asked) at seat 2, another player leaves, results.
    from = collector.size();
    room.game.push(gameStateMessage(501, 0, {seatOf(11, 1000), seatOf(12, 800), {}}, 255));
    room.game.push(gameStateMessage(
        501, 1, {seatOf(11, 950), seatOf(12, 700), {}}, 255,
        {*Zavez::CAnimationEvent::createChangeBet(0, 50), *Zavez::CAnimationEvent::createChangeBet(1, 100)}));
    syncGame();
    EXPECT_EQ(countSince(from, Zavez::cdm::ntGameUpdated), 2u);
    EXPECT_EQ(countSince(from, Zavez::cdm::ntTableUpdated), 0u) << "nothing the lobby shows changed";
    EXPECT_FALSE(room.game.hasReceived(msg::kGetTableState));

    room.game.push(gameStateMessage(501, 1, {seatOf(11, 950), seatOf(12, 700), seatOf(1234, 500)}, 2));
    room.game.push(gameStateMessage(501, 1, {seatOf(11, 950), {}, seatOf(1234, 500)}, 2));
    room.game.push(gameStateMessage(501, 3, {seatOf(11, 1650), {}, seatOf(1234, 500)}, 2));
    syncGame();
    EXPECT_EQ(countSince(from, Zavez::cdm::ntGameUpdated), 5u);
    EXPECT_EQ(countSince(from, Zavez::cdm::ntPlayerSeated), 1u);
    EXPECT_EQ(countSince(from, Zavez::cdm::ntTableUpdated), 3u);
    // One table-state request for both changes: the second found the first
    // still pending.
    MessagePtr again = room.game.expect(msg::kGetTableState);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(field<unsigned int>(*again, "tableId"), kTableId);
    EXPECT_FALSE(room.game.hasReceived(msg::kGetTableState));
    room.game.reply(*again, tableStateMessage({listed(11, 1650), listed(1234, 500)}));
    syncGame();

    const Zavez::cdm::CGameSummary summary = model.games().getGameSummary(501);
    EXPECT_TRUE(summary.started);
    EXPECT_TRUE(summary.finished);
    Zavez::CClientGameState last;
    ASSERT_TRUE(model.games().getLastGameState(501, last, false));
    EXPECT_EQ(last.seats[0].stack, 1650);
    EXPECT_EQ(model.tables().findLastGameId(kTableId, 0, true), 501u);
    const std::vector<Zavez::CTablePlayerInfo> players = model.tables().getTablePlayers(kTableId);
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[1].playerId, 1234u);

    // Standing up, then taking a seat through SitDown: the answer tells the
    // window, the game state does not.
    from = collector.size();
    room.game.push(gameStateMessage(502, 0, {seatOf(11, 1650), {}, {}}, 255));
    syncGame();
    model.requestSitDown(kTableId, 1, 1, 500, "", false, 0, 100000, 5, false, 0, {}, requester);
    MessagePtr sitDown = room.game.expect(msg::kSitDown);
    ASSERT_NE(sitDown, nullptr);
    room.game.push(gameStateMessage(502, 0, {seatOf(11, 1650), seatOf(1234, 500), {}}, 1));
    syncGame();
    EXPECT_EQ(countSince(from, Zavez::cdm::ntPlayerSeated), 0u);
}

} // namespace
