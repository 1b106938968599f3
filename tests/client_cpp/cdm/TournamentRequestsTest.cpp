#include "LoopbackSession.h"
#include "ModelTime.h"

#include "catalogue/MessageTypeIds.h"
#include "cdm/Dispatcher.h"
#include "cdm/ModelClock.h"
#include "cdm/NewMessage.h"
#include "cdm/PlayerFoundTables.h"
#include "cdm/Tournaments.h"
#include "wire/TableInfo.h"
#include "wire/TournamentInfoEx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <thread>
#include <vector>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::CMessage;
using Zavez::CTournamentInfoEx;
using namespace zavez::test;
using Zavez::cdm::field;
using Zavez::cdm::numberList;
using Zavez::cdm::recordField;
using Zavez::cdm::recordList;
using namespace std::chrono_literals;
namespace cdm = Zavez::cdm;

namespace
{

constexpr uint32_t kTournament = 77;
constexpr uint32_t kUnknownTournament = 888;
using zavez::test::kSecond;

uint32_t u32(const CMessage& message, const char* name)
{
    return field<unsigned int>(message, name);
}

struct TournamentRequestsTest : CLoopbackSessionTest
{
    int otherTag = 0;
    const void* other = &otherTag;

    // Whatever the server was sent before the marker has arrived once the
    // marker has; true when none of it is of the type.
    bool nothingOfTypeBefore(CRoomServer& server, cdm::CServerCB& block, int32_t typeId)
    {
        block.send(CRoomServer::create(msg::kClientPing).release());
        EXPECT_NE(server.expect(msg::kClientPing), nullptr);
        const std::vector<int32_t> types = server.receivedTypes();
        return std::find(types.begin(), types.end(), typeId) == types.end();
    }

    void cacheTournament(char gpsRestrictionMode = '_')
    {
        CTournamentInfoEx info;
        info.id = kTournament;
        info.state = 'R';
        info.gpsRestrictionMode = gpsRestrictionMode;
        model.tournaments().storeTournamentInfo(info);
    }

    // Answers the request on the game server and waits until its answer was
    // handled.
    void answerOnGame(const CMessage& request, MessagePtr answer)
    {
        const size_t from = collector.size();
        room.game.reply(request, std::move(answer));
        ASSERT_NE(collector.waitForKind(cdm::ntEndRequest, from), nullptr);
    }
};

TEST_F(TournamentRequestsTest, SubscriptionsAskTheServerForTheFirstWindowAndAfterTheLast)
{
    cdm::CServerCB* game = connectGame(kTournament);
    model.requestSubscribeTournament(kTournament, requester);
    MessagePtr subscribe = room.game.expect(msg::kSubscribeTournament);
    ASSERT_NE(subscribe, nullptr);
    EXPECT_EQ(u32(*subscribe, "tournamentId"), kTournament);
    // The window counts once the server agrees.
    EXPECT_TRUE(model.getTournamentSubscribers(kTournament).empty());
    answerOnGame(*subscribe, result(0));
    EXPECT_EQ(model.getTournamentSubscribers(kTournament), (std::set<const void*>{requester}));

    model.requestSubscribeTournament(kTournament, other);
    EXPECT_EQ(model.getTournamentSubscribers(kTournament), (std::set<const void*>{requester, other}));
    EXPECT_TRUE(nothingOfTypeBefore(room.game, *game, msg::kSubscribeTournament));

    // Forced: asked again although followed.
    model.requestSubscribeTournament(kTournament, other, true);
    MessagePtr forced = room.game.expect(msg::kSubscribeTournament);
    ASSERT_NE(forced, nullptr);
    answerOnGame(*forced, result(0));

    model.requestUnsubscribeTournament(kTournament, requester);
    EXPECT_TRUE(nothingOfTypeBefore(room.game, *game, msg::kUnsubscribeTournament));
    model.requestUnsubscribeTournament(kTournament, other);
    MessagePtr unsubscribe = room.game.expect(msg::kUnsubscribeTournament);
    ASSERT_NE(unsubscribe, nullptr);
    EXPECT_EQ(u32(*unsubscribe, "tournamentId"), kTournament);
    EXPECT_TRUE(model.getTournamentSubscribers(kTournament).empty());

    // A window that never subscribed, a refused subscription, a tournament
    // whose server is unknown: nothing to tell the server, nobody recorded.
    model.requestUnsubscribeTournament(kTournament, requester);
    model.requestSubscribeTournament(kTournament, requester);
    MessagePtr refused = room.game.expect(msg::kSubscribeTournament);
    ASSERT_NE(refused, nullptr);
    answerOnGame(*refused, result(5));
    EXPECT_TRUE(model.getTournamentSubscribers(kTournament).empty());
    model.requestSubscribeTournament(kUnknownTournament, requester);
    EXPECT_TRUE(nothingOfTypeBefore(room.game, *game, msg::kUnsubscribeTournament));
    EXPECT_TRUE(nothingOfTypeBefore(room.game, *game, msg::kSubscribeTournament));
}

struct SRequestCase
{
    const char* name;
    int32_t typeId;
    std::function<void(cdm::CClientDataModel&, uint32_t tournamentId, const void* requester)> call;
    std::function<void(CMessage&)> check;
};

TEST_F(TournamentRequestsTest, PlayRequestsGoToTheTournamentServerOrNowhere)
{
    cdm::CServerCB* game = connectGame(kTournament);
    cacheTournament();
    const SRequestCase cases[] = {
        {"confirm", msg::kTournamentConfirm,
         [](auto& m, uint32_t t, const void* r) { m.requestTournamentConfirm(t, 2, r); },
         [](CMessage& s) { EXPECT_EQ(u32(s, "playerEntryIdx"), 2u); }},
        {"status", msg::kPlayerInTournamentStatusRequest,
         [](auto& m, uint32_t t, const void* r) { m.requestPlayerInTournamentStatus(t, 1, r); },
         [](CMessage& s) { EXPECT_EQ(u32(s, "playerEntryIdx"), 1u); }},
        {"command", msg::kTournamentPlayerCommand,
         [](auto& m, uint32_t t, const void* r) { m.requestTournamentPlayerCommand(t, 1, 5, r); },
         [](CMessage& s) { EXPECT_EQ(u32(s, "command"), 5u); }},
        {"add-on", msg::kRebuyRequest,
         [](auto& m, uint32_t t, const void* r) { m.requestRebuy(t, 3, 'A', r); },
         [](CMessage& s)
         {
             EXPECT_EQ(field<int>(s, "type"), 'A');
             EXPECT_EQ(field<long long>(s, "chipsAmount"), 0);
             EXPECT_EQ(u32(s, "playerEntryIdx"), 3u);
         }},
        {"leave", msg::kLeaveTournament,
         [](auto& m, uint32_t t, const void* r) { m.requestLeaveTournament(t, 1, r); }, nullptr},
        {"lobby info", msg::kGetLobbyTournamentInfo,
         [](auto& m, uint32_t t, const void* r) { m.requestLobbyTournamentInfoFromServer(t, r); }, nullptr},
        {"prizes", msg::kTournamentPrizeDistributionRequest,
         [](auto& m, uint32_t t, const void* r) { m.requestTournamentPrizeDistributionFromServer(t, r); },
         nullptr},
    };
    for (const SRequestCase& c : cases)
    {
        c.call(model, kUnknownTournament, requester);
        c.call(model, kTournament, requester);
        MessagePtr sent = room.game.expect(c.typeId);
        ASSERT_NE(sent, nullptr) << c.name;
        EXPECT_EQ(u32(*sent, "tournamentId"), kTournament) << c.name;
        if (c.check)
            c.check(*sent);
    }
    // The prize distribution is asked once while its answer is pending.
    model.requestTournamentPrizeDistributionFromServer(kTournament, requester);
    EXPECT_TRUE(nothingOfTypeBefore(room.game, *game, 195));
    EXPECT_FALSE(room.lobby.hasReceived(msg::kTournamentPrizeDistributionRequest));
}

TEST_F(TournamentRequestsTest, LobbyRequestsCarryTheirFields)
{
    CTournamentInfoEx clubTournament;
    clubTournament.id = 5;
    clubTournament.club = 44;
    CTournamentInfoEx roomTournament;
    roomTournament.id = 6;
    logIn("1234");
    const SRequestCase cases[] = {
        {"register", msg::kRegisterInTournament,
         [](auto& m, uint32_t t, const void* r)
         { m.requestRegisterInTournament(t, 1, "pw", 9, r, true, 3, 123456, 5, 44); },
         [](CMessage& s)
         {
             EXPECT_EQ(field<CStringUtf8>(s, "password"), "pw");
             EXPECT_EQ(u32(s, "grantTicketId"), 9u);
             EXPECT_TRUE(field<bool>(s, "useCurrencyConversion"));
             EXPECT_EQ(field<long long>(s, "acceptedExchangeRate"), 123456);
             EXPECT_EQ(u32(s, "paymentClubId"), 44u);
         }},
        {"unregister", msg::kUnregisterInTournament,
         [](auto& m, uint32_t t, const void* r) { m.requestUnregisterInTournament(t, 2, r); },
         [](CMessage& s) { EXPECT_EQ(u32(s, "playerEntryIdx"), 2u); }},
        {"spin", msg::kRegisterInSpinTournamentsRequest,
         [](auto& m, uint32_t, const void* r) { m.requestRegisterInSpinTournaments(500, 2, 'R', "Spin", r); },
         [](CMessage& s)
         {
             EXPECT_EQ(field<long long>(s, "buyInFrom"), 500);
             EXPECT_EQ(field<long long>(s, "buyInTo"), 500);
             EXPECT_EQ(u32(s, "numberOfTournaments"), 2u);
         }},
        {"club tournament", msg::kCreateTournamentForClub,
         [&](auto& m, uint32_t, const void* r) { m.requestCreateTournament(clubTournament, "pw", r); },
         [](CMessage& s)
         {
             EXPECT_EQ(recordField<CTournamentInfoEx>(s, "tournament").id, 5u);
             EXPECT_EQ(u32(s, "clubId"), 44u);
             EXPECT_EQ(u32(s, "creatorPlayerId"), 1234u);
         }},
        {"room tournament", msg::kCreateTournament,
         [&](auto& m, uint32_t, const void* r) { m.requestCreateTournament(roomTournament, "pw", r); },
         [](CMessage& s) { EXPECT_EQ(recordField<CTournamentInfoEx>(s, "tournament").id, 6u); }},
        {"manager register", msg::kTournamentManagerRegister,
         [](auto& m, uint32_t t, const void* r)
         { m.requestTournamentManagerRegister(t, 8, 1, "eve", true, r); },
         [](CMessage& s)
         {
             EXPECT_EQ(u32(s, "playerId"), 8u);
             EXPECT_EQ(field<CStringUtf8>(s, "nickName"), "eve");
             EXPECT_TRUE(field<bool>(s, "withoutPayment"));
         }},
        {"player tournaments", msg::kGetPlayerTournaments,
         [](auto& m, uint32_t, const void* r) { m.requestPlayerTournaments(8, r); },
         [](CMessage& s) { EXPECT_EQ(u32(s, "playerId"), 8u); }},
        {"tickets of a tournament", msg::kGrantTicketListForTournamentRequest,
         [](auto& m, uint32_t t, const void* r) { m.requestGrantTicketListForTournament(t, r); }, nullptr},
    };
    for (const SRequestCase& c : cases)
    {
        c.call(model, kTournament, requester);
        MessagePtr sent = room.lobby.expect(c.typeId);
        ASSERT_NE(sent, nullptr) << c.name;
        if (c.check)
            c.check(*sent);
    }

    // Asked once while the answer is pending, again after it.
    EXPECT_FALSE(model.requestTournamentsListForGrantTicket(3, requester));
    EXPECT_TRUE(model.requestTournamentsListForGrantTicket(3, requester));
    EXPECT_FALSE(model.requestTournamentsListForGrantTicket(4, requester));
    MessagePtr forTicket = room.lobby.expect(msg::kGetTournamentsListForGrantTicket);
    ASSERT_NE(forTicket, nullptr);
    const size_t from = collector.size();
    room.lobby.reply(*forTicket, result(0));
    ASSERT_NE(collector.waitForKind(cdm::ntEndRequest, from), nullptr);
    EXPECT_FALSE(model.requestTournamentsListForGrantTicket(3, requester));

    model.requestTournamentPrizeDistribution(kTournament, requester);
    model.requestTournamentPrizeDistribution(kTournament, requester);
    model.requestTournamentPrizeDistribution(kTournament + 1, requester);
    MessagePtr first = room.lobby.expect(msg::kTournamentPrizeDistributionRequest);
    MessagePtr second = room.lobby.expect(msg::kTournamentPrizeDistributionRequest);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(u32(*second, "tournamentId"), kTournament + 1);
}

TEST_F(TournamentRequestsTest, TournamentsListsWaitForTheIntervalAndFallBackOnTheLobby)
{
    model.requestTournamentsList('S', requester);
    model.requestTournamentsList('S', requester);
    model.requestTournamentsList('M', requester);
    MessagePtr first = room.lobby.expect(msg::kGetTournamentsList);
    MessagePtr second = room.lobby.expect(msg::kGetTournamentsList);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(field<int>(*first, "tournamentType"), 'S');
    EXPECT_EQ(field<int>(*second, "tournamentType"), 'M');

    // Once the application server is connected the lists come from it,
    // under the same rule on its own dispatcher.
    cdm::CServerCB* app = connectGame();
    app->setAppServer(true);
    model.requestTournamentsList('S', requester);
    model.requestTournamentsList('S', requester);
    MessagePtr fromApp = room.game.expect(msg::kGetTournamentsList);
    ASSERT_NE(fromApp, nullptr);
    EXPECT_TRUE(nothingOfTypeBefore(room.game, *app, msg::kGetTournamentsList));

    // A pending list older than the interval no longer holds a new one back.
    cdm::advanceModelClock(45 * kSecond);
    model.requestTournamentsList('S', requester);
    EXPECT_NE(room.game.expect(msg::kGetTournamentsList), nullptr);
    EXPECT_FALSE(room.lobby.hasReceived(msg::kGetTournamentsList));
}

TEST_F(TournamentRequestsTest, ConfirmationSendsTheLocationWhereTheTournamentAsksForIt)
{
    cdm::CServerCB* game = connectGame(kTournament);
    model.setLocation(48.2, 16.4);
    cacheTournament('_');
    model.requestTournamentConfirm(kTournament, 0, requester);
    ASSERT_NE(room.game.expect(msg::kTournamentConfirm), nullptr);
    EXPECT_TRUE(nothingOfTypeBefore(room.game, *game, msg::kSetDeviceGPSCoordinates));

    cacheTournament('E');
    model.requestTournamentConfirm(kTournament, 0, requester);
    MessagePtr toGame = room.game.expect(msg::kSetDeviceGPSCoordinates);
    ASSERT_NE(toGame, nullptr);
    EXPECT_DOUBLE_EQ(field<double>(*toGame, "latitude"), 48.2);
    EXPECT_NE(room.lobby.expect(msg::kSetDeviceGPSCoordinates), nullptr);
    // The coordinates come before the confirmation.
    EXPECT_NE(room.game.expect(msg::kTournamentConfirm), nullptr);

    // Without a tournament server not even the location is sent.
    model.requestTournamentConfirm(kUnknownTournament, 0, requester);
    EXPECT_TRUE(nothingOfTypeBefore(room.game, *game, msg::kSetDeviceGPSCoordinates));
    EXPECT_FALSE(room.lobby.hasReceived(msg::kSetDeviceGPSCoordinates));
}

TEST_F(TournamentRequestsTest, RebuyAnswersAskForTheEntryStatusAgain)
{
    connectGame(kTournament);
    cacheTournament();
    model.requestRebuy(kTournament, 1, 'R', requester);
    MessagePtr rebuy = room.game.expect(msg::kRebuyRequest);
    ASSERT_NE(rebuy, nullptr);
    MessagePtr answer = CRoomServer::create(msg::kRebuyNotification);
    Zavez::cdm::setField(*answer, "tournamentId", kTournament);
    Zavez::cdm::setField(*answer, "playerEntryIdx", 1u);
    Zavez::cdm::setField(*answer, "success", false);
    Zavez::cdm::setField(*answer, "cause", static_cast<int>('N'));
    Zavez::cdm::setField(*answer, "type", static_cast<int>('R'));
    const size_t from = collector.size();
    room.game.reply(*rebuy, std::move(answer));
    NotificationPtr failed = collector.waitForKind(cdm::ntTournamentRebuyNotEnoughMoney, from);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->requester, requester);
    EXPECT_EQ(failed->getUIntParam(), 1u);
    // The answer is handled once: by the response handler, not as a notice.
    MessagePtr status = room.game.expect(msg::kPlayerInTournamentStatusRequest);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(u32(*status, "playerEntryIdx"), 1u);
    size_t rebuyNotices = 0;
    for (const NotificationPtr& n : collector.seen())
        rebuyNotices += n->kind == cdm::ntTournamentRebuyNotEnoughMoney ? 1 : 0;
    EXPECT_EQ(rebuyNotices, 1u);

    // The status answer reaches the window that asked.
    MessagePtr statusAnswer = CRoomServer::create(msg::kPlayerInTournamentStatusNotification);
    Zavez::cdm::setField(*statusAnswer, "tournamentId", kTournament);
    Zavez::cdm::setField(*statusAnswer, "playerEntryIdx", 1u);
    Zavez::cdm::setField(*statusAnswer, "numberOfRebuyAllowed", 2u);
    const size_t beforeStatus = collector.size();
    room.game.reply(*status, std::move(statusAnswer));
    NotificationPtr updated = collector.waitForKind(cdm::ntTournamentPlayerStatusUpdated, beforeStatus);
    ASSERT_NE(updated, nullptr);
    EXPECT_EQ(updated->requester, requester);
    EXPECT_EQ(model.tournaments().getPlayerInTournamentStatus(kTournament, 1).numberOfRebuyAllowed, 2u);
}

// The find-player searches file their entry under the message id they
// return, and the answer to that id fills it.
TEST_F(TournamentRequestsTest, FindPlayerSearchesFileTheirEntryUnderTheSentMessageId)
{
    connectGame(kTournament);
    cacheTournament();
    EXPECT_EQ(model.requestPlayerTables(kUnknownTournament, 42, requester), 0u);
    EXPECT_EQ(model.playerFoundTables().size(), 0u);

    const uint32_t inTournament = model.requestPlayerTables(kTournament, 42, requester);
    MessagePtr sent = room.game.expect(msg::kGetPlayerTables);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->messageId(), inTournament);
    EXPECT_EQ(u32(*sent, "playerId"), 42u);

    const uint32_t byNick = model.requestPlayerTablesByNick("Ann", requester);
    const uint32_t byId = model.requestPlayerTablesByPlayerId(42, requester);
    MessagePtr nickSent = room.lobby.expect(msg::kGetPlayerTablesByNick);
    MessagePtr idSent = room.lobby.expect(msg::kGetPlayerTablesByPlayerId);
    ASSERT_NE(nickSent, nullptr);
    ASSERT_NE(idSent, nullptr);
    EXPECT_EQ(nickSent->messageId(), byNick);
    EXPECT_EQ(field<CStringUtf8>(*nickSent, "nick"), CStringUtf8("Ann"));
    EXPECT_FALSE(field<bool>(*nickSent, "synchronous"));
    EXPECT_EQ(idSent->messageId(), byId);
    EXPECT_EQ(u32(*idSent, "playerId"), 42u);
    EXPECT_FALSE(field<bool>(*idSent, "synchronous"));
    for (const uint32_t id : {inTournament, byNick, byId})
    {
        EXPECT_NE(id, 0u);
        EXPECT_EQ(model.playerFoundTables().getPlayerFoundTables(id).requestId, id);
        EXPECT_EQ(model.playerFoundTables().getPlayerFoundTables(id).playerId, 0u);
    }
    EXPECT_EQ(model.playerFoundTables().size(), 3u);

    MessagePtr answer = CRoomServer::create(msg::kPlayerTables);
    Zavez::CTableInfo table;
    table.tableId = 5;
    table.gameServerId = 1;
    recordList<Zavez::CTableInfo>(*answer, "tables") = {table};
    numberList<unsigned int>(*answer, "playerEntryIdxs") = {1};
    answer->getHolder<Zavez::CVHolder<unsigned int>>("playerId").setValue(42);
    const size_t from = collector.size();
    room.lobby.reply(*nickSent, std::move(answer));
    ASSERT_NE(collector.waitForKind(cdm::ntPlayerFoundTablesUpdated, from), nullptr);
    const cdm::CPlayerFoundTables::Entry found = model.playerFoundTables().getPlayerFoundTables(byNick);
    EXPECT_EQ(found.playerId, 42u);
    ASSERT_EQ(found.tables.size(), 1u);
    EXPECT_EQ(found.tables[0].tableId, 5u);
    EXPECT_EQ(model.playerFoundTables().getPlayerFoundTables(byId).playerId, 0u);
}

} // namespace
