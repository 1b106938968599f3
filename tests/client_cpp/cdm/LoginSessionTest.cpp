#include "ModelHarness.h"

#include "cdm/ClientDataModel.h"
#include "cdm/Dispatcher.h"
#include "cdm/Notification.h"
#include "cdm/ServerCB.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"

#include "support/RoomServer.h"
#include "support/TestPki.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

using hol::base::CStringUtf8;
using Zavez::CMessage;
using Zavez::CVHolder;
using Zavez::cdm::CClientDataModel;
using Zavez::cdm::CServerAddress;
using Zavez::cdm::CServerCB;
using Zavez::cdm::CServerRef;
using namespace zavez::test;
using namespace std::chrono_literals;

namespace
{
constexpr int32_t kResult = 1;
constexpr int32_t kConnectionOpened = 3;
constexpr int32_t kLogin = 4;
constexpr int32_t kNotifyFromServer = 32;
constexpr int32_t kClientVersion = 6;
constexpr int32_t kBalance = 37;
constexpr int32_t kLobbyState = 52;
constexpr int32_t kAuthState = 58;
constexpr int32_t kClientPing = 277;
constexpr int32_t kSetDeviceLabel = 358;
constexpr int32_t kCurrencyList = 443;
constexpr int32_t kCurrencyExchangeRateList = 446;
constexpr int32_t kCountries = 474;
constexpr int32_t kSessionDisplayMoneyType = 680;

CStringUtf8 text(const std::string& value)
{
    return CStringUtf8(value.c_str());
}

std::string textOf(const CMessage& message, const char* field)
{
    return message.getHolder<CVHolder<CStringUtf8>>(field).value().c_str();
}

MessagePtr result(int32_t code, const char* resultText)
{
    MessagePtr answer = CRoomServer::create(kResult);
    answer->getHolder<CVHolder<int>>("resultCode").setValue(code);
    answer->getHolder<CVHolder<CStringUtf8>>("text").setValue(CStringUtf8(resultText));
    return answer;
}

// A model greeted by a loopback lobby (and, when a test asks, a game
// server), its notifications collected.
struct LoginSessionTest : ::testing::Test
{
    CLoopbackRoom room;
    CNotificationCollector collector;
    CClientDataModel model{text(testPki().client.combined), text(testPki().ca.certificate)};
    int requesterTag = 0;
    const void* requester = &requesterTag;

    void SetUp() override
    {
        model.setDeviceLabel("Linux, 1 screen, device 5f3a");
        collector.attach(model);
        model.setLobbyServer(CServerAddress("127.0.0.1", static_cast<uint32_t>(room.lobby.port())));
        // A login asked for before the lobby is connected counts as sent
        // but never marks the login pending: the tests start greeted.
        ASSERT_NE(collector.waitForMessage(kConnectionOpened), nullptr);
        sync();
    }

    void TearDown() override { model.setExternalWorker(nullptr); }

    // Logs in on the lobby and answers with the player id.
    void logIn(const char* playerId = "1234")
    {
        const size_t from = collector.size();
        model.requestLogin("player", "pw-1", "", '_', requester);
        MessagePtr login = room.lobby.expect(kLogin);
        ASSERT_NE(login, nullptr);
        room.lobby.reply(*login, result(2, playerId));
        ASSERT_NE(collector.waitForKind(Zavez::cdm::ntAuthorizationStateUpdated, from), nullptr);
    }

    // Everything the lobby sent before the marker has been handled once
    // the marker's own notification shows up.
    void sync()
    {
        const size_t from = collector.size();
        room.lobby.push(CRoomServer::create(kLobbyState));
        ASSERT_NE(collector.waitForMessage(kLobbyState, from), nullptr);
    }
};

TEST_F(LoginSessionTest, GreetingThenLoginHoldsRequestsUntilTheAnswer)
{
    // The greeting comes first and carries the client's identity.
    MessagePtr hello = room.lobby.expect(kClientVersion);
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(textOf(*hello, "clientVersion"), "DovovudaVavaz");
    EXPECT_EQ(textOf(*hello, "skinName"), "dovovudavavaz");
    EXPECT_EQ(hello->getHolder<CVHolder<unsigned int>>("protocolVersion").value(), 235u);
    for (int32_t type : {kCurrencyList, kCurrencyExchangeRateList, kSessionDisplayMoneyType, kCountries})
        EXPECT_NE(room.lobby.expect(type), nullptr) << type;
    MessagePtr label = room.lobby.expect(kSetDeviceLabel);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(textOf(*label, "deviceLabel"), "Linux, 1 screen, device 5f3a");

    room.lobby.push(
        []
        {
            MessagePtr auth = CRoomServer::create(kAuthState);
            auth->getHolder<CVHolder<CStringUtf8>>("auth").setValue("token-1");
            return auth;
        }());
    sync();
    model.requestLogin("player", "pw-1", "", '_', requester);
    model.requestBalance(requester);
    MessagePtr login = room.lobby.expect(kLogin);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(textOf(*login, "login"), "player");
    EXPECT_EQ(textOf(*login, "password"), "pw-1");
    EXPECT_EQ(login->getHolder<CVHolder<int>>("tfaType").value(), '_');
    // Held behind the login.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(room.lobby.hasReceived(kBalance));

    const size_t from = collector.size();
    room.lobby.reply(*login, result(2, "1234"));
    EXPECT_NE(room.lobby.expect(kBalance), nullptr);
    ASSERT_NE(collector.waitForKind(Zavez::cdm::ntAuthorizationStateUpdated, from), nullptr);
    EXPECT_EQ(model.playerId(), 1234u);
    EXPECT_TRUE(model.servers().isLoggedIn());
    EXPECT_TRUE(model.lobbyServer().isLoggedIn());

    // A game server met later in the session is logged in on its own,
    // with the lobby's authorization text, and holds requests until then.
    CServerCB* game = model.gameServers().createServer(
        CServerAddress("127.0.0.1", static_cast<uint32_t>(room.game.port())), 0, false, false);
    CServerRef window(game);
    game->send(CRoomServer::create(kClientPing).release());
    EXPECT_NE(room.game.expect(kClientVersion), nullptr);
    MessagePtr gameLogin = room.game.expect(kLogin);
    ASSERT_NE(gameLogin, nullptr);
    EXPECT_EQ(textOf(*gameLogin, "login"), "player");
    EXPECT_EQ(textOf(*gameLogin, "password"), "pw-1");
    EXPECT_EQ(textOf(*gameLogin, "oldAuth"), "token-1");
    EXPECT_EQ(textOf(*gameLogin, "tfaAuth"), "");
    EXPECT_EQ(gameLogin->getHolder<CVHolder<int>>("tfaType").value(), 95);
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(room.game.hasReceived(kClientPing));
    room.game.reply(*gameLogin, result(2, "1234"));
    EXPECT_NE(room.game.expect(kClientPing), nullptr);

    // Losing the lobby ends the session and keeps its token for the next login.
    const size_t beforeLoss = collector.size();
    room.lobby.closeConnections();
    ASSERT_NE(collector.waitForKind(Zavez::cdm::ntAuthorizationStateUpdated, beforeLoss), nullptr);
    EXPECT_FALSE(model.servers().isLoggedIn());
    EXPECT_EQ(model.sessionAuth(), "token-1");
}

struct SResultCase
{
    int32_t code;
    const char* text;
    bool loggedIn;
    bool credentialsKept;
};

TEST_F(LoginSessionTest, LobbyResultCodes)
{
    const SResultCase cases[] = {
        {3, "", false, true},  {7, "", false, true}, {16, "", false, true}, {4, "", false, false},
        {5, "", false, false}, {6, "", true, true},  {8, "", true, true},   {12, "", true, true},
        {13, "", true, true},  {0, "", true, true},  {-1, "", true, true},  {17, "", true, true},
    };
    for (const SResultCase& c : cases)
    {
        logIn();
        room.lobby.push(result(c.code, c.text));
        sync();
        EXPECT_EQ(model.servers().isLoggedIn(), c.loggedIn) << c.code;
        EXPECT_EQ(model.servers().getLoginName() == "player", c.credentialsKept) << c.code;
        EXPECT_EQ(model.servers().getLoginPassword().isEmpty(), !c.credentialsKept) << c.code;
        model.resetSession();
    }
}

// Whatever ends the login empties the clubs cache, so the next account
// starts without the last one's clubs, unions or paying clubs.
TEST_F(LoginSessionTest, TheEndOfALoginEmptiesTheClubsCache)
{
    Zavez::CClubUnionInfo unionInfo;
    unionInfo.id = 7;
    auto fillClubs = [&]
    {
        model.clubs().storeClubTableIds(5, {50}, {});
        model.clubs().storeUnionInfo(unionInfo);
        model.clubs().setTablePaymentClub(50, 5);
    };
    auto expectEmptied = [&](size_t from, const char* name)
    {
        ASSERT_NE(collector.waitForKind(Zavez::cdm::ntClubsListUpdated, from), nullptr) << name;
        NotificationPtr club = collector.waitForKind(Zavez::cdm::ntClubTablesUpdated, from, 0ms);
        ASSERT_NE(club, nullptr) << name;
        EXPECT_EQ(club->getObjectId(), 5u) << name;
        EXPECT_EQ(model.clubs().getClubInfo(5).id, 0u) << name;
        EXPECT_EQ(model.clubs().getUnionInfo(7).id, 0u) << name;
        EXPECT_EQ(model.clubs().getTablePaymentClub(50), 0u) << name;
    };
    struct SEnd
    {
        const char* name;
        std::function<MessagePtr()> message;
    };
    const SEnd ends[] = {
        {"refused login", [] { return result(3, ""); }},
        {"logged out by the server",
         []
         {
             MessagePtr notice = CRoomServer::create(kNotifyFromServer);
             notice->getHolder<CVHolder<int>>("resultCode").setValue(4);
             return notice;
         }},
    };
    for (const SEnd& end : ends)
    {
        logIn();
        fillClubs();
        const size_t from = collector.size();
        room.lobby.push(end.message());
        expectEmptied(from, end.name);
    }

    logIn();
    fillClubs();
    const size_t from = collector.size();
    room.lobby.closeConnections();
    expectEmptied(from, "lobby lost");
}

TEST_F(LoginSessionTest, LoginAnswerWithoutAPlayerIdIsAFailedLogin)
{
    const size_t from = collector.size();
    model.requestLogin("player", "pw-1", "", '_', requester);
    model.requestBalance(requester);
    MessagePtr login = room.lobby.expect(kLogin);
    ASSERT_NE(login, nullptr);
    room.lobby.reply(*login, result(2, "not-a-number"));
    sync();
    EXPECT_FALSE(model.servers().isLoggedIn());
    EXPECT_FALSE(model.lobbyServer().isLoggedIn());
    EXPECT_FALSE(model.lobbyServer().getLoginState());
    EXPECT_EQ(model.playerId(), 0u);
    EXPECT_EQ(collector.waitForKind(Zavez::cdm::ntAuthorizationStateUpdated, from, 100ms), nullptr);
    // The request held behind the login went with it.
    EXPECT_FALSE(room.lobby.hasReceived(kBalance));
}

TEST_F(LoginSessionTest, LogoutForgetsTheSessionWhileNotLoggedIn)
{
    model.servers().setStartFunds('R', 100);
    model.requestLogout(requester);
    EXPECT_TRUE(model.servers().getLoginName().isEmpty());
    EXPECT_FALSE(model.servers().hasStartFunds('R'));
    double age = 0;
    EXPECT_FALSE(model.lobbyDispatcher().findRequest(5, age)); // no Logout without a login
}

} // namespace
