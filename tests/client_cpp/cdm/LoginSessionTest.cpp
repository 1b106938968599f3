#include "LoopbackSession.h"
#include "ModelHarness.h"
#include "ModelTime.h"
#include "catalogue/MessageTypeIds.h"

#include "cdm/AccountData.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Clubs.h"
#include "cdm/Dispatcher.h"
#include "cdm/GameServers.h"
#include "cdm/ModelClock.h"
#include "cdm/Notification.h"
#include "cdm/ServerCB.h"
#include "cdm/ServerList.h"
#include "cdm/Servers.h"
#include "config/MiniConfig.h"
#include "datetime/DateTime.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "serializer/SelfHolder.h"
#include "serializer/VecHolder.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/CashInfo.h"
#include "wire/LevelsConfig.h"
#include "wire/PrizeConfig.h"
#include "wire/ServerInfo.h"

#include "support/ConvertersXml.h"
#include "support/RoomServer.h"
#include "support/TestPki.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::CCashInfo;
using Zavez::CMessage;
using Zavez::CServerInfo;
using Zavez::CVHolder;
using Zavez::cdm::CClientDataModel;
using Zavez::cdm::CServerAddress;
using Zavez::cdm::CServerCB;
using Zavez::cdm::CServerRef;
using namespace zavez::test;
using namespace std::chrono_literals;

namespace
{
using zavez::test::kSecond;

std::string textOf(const CMessage& message, const char* field)
{
    return message.getHolder<CVHolder<CStringUtf8>>(field).value().c_str();
}

// A login the model sends by itself: the stored credentials, the
// authorization text and no second factor.
void expectAutomaticLogin(const CMessage& login, const char* oldAuth)
{
    EXPECT_EQ(textOf(login, "login"), "player");
    EXPECT_EQ(textOf(login, "password"), "pw-1");
    EXPECT_EQ(textOf(login, "oldAuth"), oldAuth);
    EXPECT_EQ(textOf(login, "tfaAuth"), "");
    EXPECT_EQ(login.getHolder<CVHolder<int>>("tfaType").value(), 95);
}

template <class R> std::vector<R>& records(CMessage& message, const char* field)
{
    return message.getHolder<Zavez::CVecHolder<R, Zavez::CSerializer<Zavez::ISerializable>>>(field)
        .elements();
}

// The configuration document of the configuration tests, set to take the
// player's phone number as login name.
std::string miniConfigXml()
{
    std::ifstream file(ZAVEZ_TEST_DATA_DIR "/config/mini-config.xml", std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    std::string text = content.str();
    const std::string root = "<client-configuration>";
    text.insert(text.find(root) + root.size(),
                R"(<property-bool name="UsePhoneAsLoginAtAuthentication" value="true"/>)");
    return text;
}

MessagePtr configureClient(const std::string& miniConfig, const CStringUtf8& serverTime)
{
    MessagePtr message = CRoomServer::create(msg::kConfigureClient);
    message->getHolder<CVHolder<CStringUtf8>>("convertersXML").setValue(text(convertersXml()));
    message->getHolder<CVHolder<CStringUtf8>>("miniConfigXML").setValue(text(miniConfig));
    message->getHolder<CVHolder<CStringUtf8>>("serverUTCTime").setValue(serverTime);
    return message;
}

MessagePtr goodConfiguration()
{
    return configureClient(miniConfigXml(), Zavez::utcNowAsString());
}

struct LoginSessionTest : CLoopbackSessionTest
{
};

TEST_F(LoginSessionTest, GreetingThenLoginHoldsRequestsUntilTheAnswer)
{
    // The greeting comes first and carries the client's identity.
    MessagePtr hello = room.lobby.expect(msg::kClientVersion);
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(textOf(*hello, "clientVersion"), "DovovudaVavaz");
    EXPECT_EQ(textOf(*hello, "skinName"), "dovovudavavaz");
    EXPECT_EQ(hello->getHolder<CVHolder<unsigned int>>("protocolVersion").value(), 235u);
    for (int32_t type : {msg::kGetCurrencyList, msg::kGetCurrencyExchangeRateList,
                         msg::kSetSessionDisplayMoneyType, msg::kGetCountries})
        EXPECT_NE(room.lobby.expect(type), nullptr) << type;
    MessagePtr label = room.lobby.expect(msg::kSetDeviceLabel);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(textOf(*label, "deviceLabel"), "Linux, 1 screen, device 5f3a");

    room.lobby.push(
        []
        {
            MessagePtr auth = CRoomServer::create(msg::kAuthState);
            auth->getHolder<CVHolder<CStringUtf8>>("auth").setValue("token-1");
            return auth;
        }());
    sync();
    model.requestLogin("player", "pw-1", "", '_', requester);
    model.requestBalance(requester);
    MessagePtr login = room.lobby.expect(msg::kLogin);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(textOf(*login, "login"), "player");
    EXPECT_EQ(textOf(*login, "password"), "pw-1");
    EXPECT_EQ(login->getHolder<CVHolder<int>>("tfaType").value(), '_');
    // Held behind the login.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(room.lobby.hasReceived(msg::kGetBalance));

    const size_t from = collector.size();
    room.lobby.reply(*login, result(2, "1234"));
    EXPECT_NE(room.lobby.expect(msg::kGetBalance), nullptr);
    ASSERT_NE(collector.waitForKind(Zavez::cdm::ntAuthorizationStateUpdated, from), nullptr);
    EXPECT_EQ(model.accountData().getPlayerId(), 1234u);
    EXPECT_TRUE(model.servers().isLoggedIn());
    EXPECT_TRUE(model.lobbyServer().isLoggedIn());

    // A game server met later in the session is logged in on its own,
    // with the lobby's authorization text, and holds requests until then.
    CServerCB* game = model.gameServers().createServer(
        CServerAddress("127.0.0.1", static_cast<uint32_t>(room.game.port())), 0, false, false);
    CServerRef window(game);
    game->send(CRoomServer::create(msg::kClientPing).release());
    EXPECT_NE(room.game.expect(msg::kClientVersion), nullptr);
    MessagePtr gameLogin = room.game.expect(msg::kLogin);
    ASSERT_NE(gameLogin, nullptr);
    expectAutomaticLogin(*gameLogin, "token-1");
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(room.game.hasReceived(msg::kClientPing));
    room.game.reply(*gameLogin, result(2, "1234"));
    EXPECT_NE(room.game.expect(msg::kClientPing), nullptr);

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
             MessagePtr notice = CRoomServer::create(msg::kNotifyFromServer);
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
    MessagePtr login = room.lobby.expect(msg::kLogin);
    ASSERT_NE(login, nullptr);
    room.lobby.reply(*login, result(2, "not-a-number"));
    sync();
    EXPECT_FALSE(model.servers().isLoggedIn());
    EXPECT_FALSE(model.lobbyServer().isLoggedIn());
    EXPECT_FALSE(model.lobbyServer().getLoginState());
    EXPECT_EQ(model.accountData().getPlayerId(), 0u);
    EXPECT_EQ(collector.waitForKind(Zavez::cdm::ntAuthorizationStateUpdated, from, 100ms), nullptr);
    // The request held behind the login went with it.
    EXPECT_FALSE(room.lobby.hasReceived(msg::kGetBalance));
}

TEST_F(LoginSessionTest, SuccessfulLoginRemovesTheOldHandHistoryFiles)
{
    char pattern[] = "/tmp/zavez-login-hh-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string root = pattern;
    const std::string folder = root + "/player/";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::string old = folder + "HH20231201 Oak (#77) - $0.50-$1 - Real Money No Limit Hold'em.txt";
    const std::string recent = folder + "HH20240104 Oak (#77) - $0.50-$1 - Real Money No Limit Hold'em.txt";
    std::ofstream(old) << "x";
    std::ofstream(recent) << "x";
    model.setHandHistoryClock([] { return CStringUtf8("2024-01-05 09:05:00"); });
    model.setHandHistoryOptions(true, text(root), 30);
    auto exists = [](const std::string& path) { return std::ifstream(path).good(); };

    model.requestLogin("player", "pw-1", "", '_', requester);
    MessagePtr login = room.lobby.expect(msg::kLogin);
    ASSERT_NE(login, nullptr);
    room.lobby.reply(*login, result(2, "not-a-number"));
    sync();
    EXPECT_TRUE(exists(old)) << "a failed login removes nothing";

    logIn();
    sync();
    EXPECT_FALSE(exists(old));
    EXPECT_TRUE(exists(recent));
    std::system(("rm -rf '" + root + "'").c_str());
}

TEST_F(LoginSessionTest, LogoutForgetsTheSessionWhileNotLoggedIn)
{
    model.servers().setStartFunds('R', 100);
    model.requestLogout(requester);
    EXPECT_TRUE(model.servers().getLoginName().isEmpty());
    EXPECT_FALSE(model.servers().hasStartFunds('R'));
    double age = 0;
    EXPECT_FALSE(model.lobbyDispatcher().findRequest(msg::kLogout, age)); // no Logout without a login
}

TEST_F(LoginSessionTest, ProtocolInconsistenceEndsEveryConnection)
{
    logIn();
    CServerCB* game = connectGame();
    CServerRef window(game);
    const size_t from = collector.size();
    room.lobby.push(result(9, "protocol 235 is not served here"));
    const NotificationPtr warning = collector.waitForKind(Zavez::cdm::ntServerProtocolInconsistence, from);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->getTag(), "protocol 235 is not served here");
    EXPECT_TRUE(room.lobby.waitForNoConnection());
    EXPECT_TRUE(room.game.waitForNoConnection());
    EXPECT_FALSE(model.lobbyServer().getConnectionState());
    EXPECT_FALSE(game->getConnectionState());
}

struct SGameResultCase
{
    int32_t code;
    bool lobbyLoginPending;
    bool loggedIn;
    bool loginPending;
    bool heldSent;
    bool heldKept;
};

// A logged-in session logs in on a newly opened game server and holds its
// requests; the server's Result decides what becomes of them.
TEST_F(LoginSessionTest, GameServerResultCodes)
{
    const SGameResultCase cases[] = {
        {2, false, true, false, true, false},  {4, true, false, false, false, false},
        {4, false, false, false, false, true}, {16, true, false, false, false, false},
        {3, false, false, false, false, true}, {6, false, false, true, false, true},
        {1, true, false, true, false, true},
    };
    logIn();
    for (const SGameResultCase& c : cases)
    {
        SCOPED_TRACE(c.code);
        CServerCB* game = connectGame();
        CServerRef window(game);
        ASSERT_NE(room.game.expect(msg::kLogin), nullptr);
        game->send(CRoomServer::create(msg::kClientPing).release());
        model.lobbyServer().setLoginState(c.lobbyLoginPending);

        const size_t from = collector.size();
        room.game.push(result(c.code, ""));
        ASSERT_NE(collector.waitFor([](const auto& n) { return isGameMessage(n, msg::kResult); }, from),
                  nullptr);
        EXPECT_EQ(game->isLoggedIn(), c.loggedIn);
        EXPECT_EQ(game->getLoginState(), c.loginPending);
        EXPECT_EQ(room.game.expect(msg::kClientPing, c.heldSent ? 10s : 200ms) != nullptr, c.heldSent);
        EXPECT_EQ(game->hasOutgoingMessages(), c.heldKept);

        model.lobbyServer().setLoginState(false);
        game->disconnect();
        ASSERT_TRUE(room.game.waitForNoConnection());
    }
}

TEST_F(LoginSessionTest, LoginScenarioReachesTheApplicationServerAndTheAccount)
{
    // Before the configuration, lobby states ask for a game server, one
    // request at a time.
    MessagePtr ask = room.lobby.expect(msg::kGetGameServer);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->getHolder<CVHolder<int>>("gameType").value(), 0);
    sync();
    EXPECT_FALSE(room.lobby.hasReceived(msg::kGetGameServer));

    // The configuration, with a server clock one hour behind.
    size_t from = collector.size();
    const auto sent = Zavez::utcNowAsString();
    room.lobby.push(configureClient(miniConfigXml(), Zavez::addSecondsToDateTime(sent, -3600)));
    ASSERT_NE(collector.waitForKind(Zavez::cdm::ntReady, from), nullptr);
    // The model reads its own clock when the configuration arrives, which on
    // a loaded machine can be seconds after it was sent.
    const int32_t inTransit = hol::base::timeDiff(Zavez::utcNowAsString(), sent);
    EXPECT_GE(model.miniConfig().getServerTimeOffset(), 3600);
    EXPECT_LE(model.miniConfig().getServerTimeOffset(), 3600 + inTransit);
    EXPECT_TRUE(model.isConfigurationReceived());
    EXPECT_TRUE(model.servers().isConfigured());
    EXPECT_TRUE(model.miniConfig().getUsePhoneAsLoginAtAuthentication());
    // Configured: lobby states ask no more.
    sync();
    EXPECT_FALSE(room.lobby.hasReceived(msg::kGetGameServer));

    // The lobby names the application server, which the model connects
    // to and greets.
    from = collector.size();
    MessagePtr named = CRoomServer::create(msg::kGameServer);
    named->getHolder<Zavez::CSelfHolder<CServerInfo>>("info").value() = serverInfo(7, true, room.game.port());
    room.lobby.reply(*ask, std::move(named));
    const NotificationPtr updated = collector.waitForKind(Zavez::cdm::ntServerUpdated, from);
    ASSERT_NE(updated, nullptr);
    EXPECT_EQ(updated->getObjectId(), 7u);
    ASSERT_NE(room.game.expect(msg::kClientVersion), nullptr);
    ASSERT_NE(collector.waitFor([](const auto& n) { return isGameMessage(n, msg::kConnectionOpened); }, from),
              nullptr);
    CServerCB* app = model.appServer();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->getAddress(), gameAddress());
    EXPECT_TRUE(app->isAppServer());
    EXPECT_EQ(app->getGameTypes(), (std::vector<int32_t>{'H', 'O'}));
    EXPECT_EQ(model.serverList().getServerInfoById(7).role, "game");
    double age = 0;
    EXPECT_FALSE(model.lobbyDispatcher().findRequest(msg::kGetGameServer, age));

    // Logging in on the lobby logs in on the application server too.
    logIn("1234");
    MessagePtr appLogin = room.game.expect(msg::kLogin);
    ASSERT_NE(appLogin, nullptr);
    expectAutomaticLogin(*appLogin, "");
    room.game.reply(*appLogin, result(2, "1234"));

    // The account details, then the balance with table stacks of the first
    // money type.
    MessagePtr details = CRoomServer::create(msg::kUserDetails);
    details->getHolder<CVHolder<CStringUtf8>>("nickName").setValue("anna");
    details->getHolder<CVHolder<CStringUtf8>>("phoneNumber").setValue("+3531234");
    details->getHolder<CVHolder<int>>("tfaType").setValue('S');
    details->getHolder<CVHolder<unsigned int>>("playerRate").setValue(3);
    details->getHolder<CVHolder<bool>>("lobbyShopActionBlocked").setValue(true);
    records<CCashInfo>(*details, "cashInfoList") = {CCashInfo('R', 5000), CCashInfo('P', 100)};
    Zavez::CPlayerFeatureInfo feature;
    feature.FT = 'R';
    feature.param = 1;
    Zavez::CPlayerFeatureInfo replaced = feature;
    replaced.param = 2;
    records<Zavez::CPlayerFeatureInfo>(*details, "playerFeatures") = {feature, replaced};
    MessagePtr secondDetails(details->clone());
    from = collector.size();
    room.lobby.push(std::move(details));
    const NotificationPtr account = collector.waitForKind(Zavez::cdm::ntAccountUpdated, from);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->getIntParam(), 1);
    Zavez::cdm::CAccountData& data = model.accountData();
    EXPECT_EQ(data.getPlayerId(), 1234u);
    EXPECT_EQ(data.getPlayerProfile().nickName, "anna");
    EXPECT_EQ(data.getPlayerProfile().tfaType, 'S');
    EXPECT_EQ(data.getBalance('R'), 5000);
    EXPECT_EQ(data.getBalance('P'), 100);
    EXPECT_EQ(data.getPlayerRate(), 3);
    EXPECT_TRUE(data.isLobbyShopActionBlocked());
    Zavez::CPlayerFeatureInfo stored;
    ASSERT_TRUE(data.getPlayerFeature('R', stored));
    EXPECT_EQ(stored.param, 2u);
    EXPECT_EQ(model.servers().getLoginName(), "+3531234");

    MessagePtr balanceRequest = room.lobby.expect(msg::kGetPlayerBalanceWithTableStacks);
    ASSERT_NE(balanceRequest, nullptr);
    EXPECT_EQ(balanceRequest->getHolder<CVHolder<int>>("moneyType").value(), 'R');
    EXPECT_EQ(balanceRequest->getHolder<CVHolder<unsigned int>>("playerId").value(), 0u);
    MessagePtr balance = CRoomServer::create(msg::kPlayerBalanceWithTableStacks);
    balance->getHolder<CVHolder<long long>>("balance").setValue(6000);
    balance->getHolder<CVHolder<long long>>("tableStacks").setValue(700);
    records<CCashInfo>(*balance, "cashInfoList") = {CCashInfo('P', 40)};
    from = collector.size();
    room.lobby.reply(*balanceRequest, std::move(balance));
    const NotificationPtr stacks = collector.waitFor(
        [](const auto& n) { return n.kind == Zavez::cdm::ntAccountUpdated && n.getTag() == "tableStacks"; },
        from);
    ASSERT_NE(stacks, nullptr);
    EXPECT_EQ(data.getBalance('R'), 6000);
    EXPECT_EQ(data.getTableStacks('R'), 700);
    EXPECT_EQ(data.getTableStacks('P'), 40);
    EXPECT_EQ(model.servers().getStartFunds('R'), 6700);

    // A second answer for the same money type keeps the start funds.
    model.requestPlayerBalanceWithTableStacks('R', requester);
    balanceRequest = room.lobby.expect(msg::kGetPlayerBalanceWithTableStacks);
    ASSERT_NE(balanceRequest, nullptr);
    balance = CRoomServer::create(msg::kPlayerBalanceWithTableStacks);
    balance->getHolder<CVHolder<long long>>("balance").setValue(1);
    from = collector.size();
    room.lobby.reply(*balanceRequest, std::move(balance));
    ASSERT_NE(collector.waitForKind(Zavez::cdm::ntAccountUpdated, from), nullptr);
    EXPECT_EQ(data.getBalance('R'), 1);
    EXPECT_EQ(model.servers().getStartFunds('R'), 6700);

    // Later details of the same session are not the first.
    from = collector.size();
    room.lobby.push(std::move(secondDetails));
    const NotificationPtr again = collector.waitForKind(Zavez::cdm::ntAccountUpdated, from);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getIntParam(), 0);
}

TEST_F(LoginSessionTest, LobbyLossLogsInAgainAfterTheNextConfiguration)
{
    pushAndWait(goodConfiguration());
    logIn();
    MessagePtr auth = CRoomServer::create(msg::kAuthState);
    auth->getHolder<CVHolder<CStringUtf8>>("auth").setValue("token-2");
    pushAndWait(std::move(auth));

    size_t from = collector.size();
    room.lobby.closeConnections();
    ASSERT_NE(collector.waitForKind(Zavez::cdm::ntAuthorizationStateUpdated, from), nullptr);
    EXPECT_EQ(model.accountData().getPlayerId(), 0u);
    EXPECT_FALSE(model.servers().isConfigured());

    // The new connection is greeted without a login: the session ended.
    from = collector.size();
    Zavez::cdm::advanceModelClock(1 * kSecond);
    ASSERT_NE(collector.waitForMessage(msg::kConnectionOpened, from), nullptr);
    sync();
    EXPECT_FALSE(room.lobby.hasReceived(msg::kLogin));

    // The configuration of the new connection brings the stored login back.
    pushAndWait(goodConfiguration());
    MessagePtr login = room.lobby.expect(msg::kLogin);
    ASSERT_NE(login, nullptr);
    expectAutomaticLogin(*login, "token-2");
    EXPECT_TRUE(model.lobbyServer().getLoginState());
    from = collector.size();
    room.lobby.reply(*login, result(2, "1234"));
    ASSERT_NE(collector.waitForKind(Zavez::cdm::ntAuthorizationStateUpdated, from), nullptr);
    EXPECT_EQ(model.accountData().getPlayerId(), 1234u);
}

// The application server's configuration brings the stored login back to a
// lobby that was lost, like the lobby's own does. Its handler runs on the
// game dispatch, which holds the game-server set, while the lobby's handlers
// take the set under the lobby's dispatcher: the login is filed on the lobby
// only after the game dispatch, never inside it (the ThreadSanitizer build
// reports the other order as a lock-order inversion).
TEST_F(LoginSessionTest, TheApplicationServersConfigurationLogsInAgainOnALostLobby)
{
    pushAndWait(goodConfiguration());
    logIn();
    size_t from = collector.size();
    pushAndWait(activeServers({serverInfo(3, true, room.game.port())}));
    ASSERT_NE(collector.waitFor([](const auto& n) { return isGameMessage(n, msg::kConnectionOpened); }, from),
              nullptr);
    MessagePtr gameLogin = room.game.expect(msg::kLogin);
    ASSERT_NE(gameLogin, nullptr);
    room.game.reply(*gameLogin, result(2, "1234"));

    from = collector.size();
    room.lobby.closeConnections();
    ASSERT_NE(collector.waitForKind(Zavez::cdm::ntAuthorizationStateUpdated, from), nullptr);
    from = collector.size();
    Zavez::cdm::advanceModelClock(1 * kSecond);
    ASSERT_NE(collector.waitFor(
                  [](const Zavez::cdm::CNotification& n)
                  {
                      return n.kind == Zavez::cdm::ntMessage && n.message &&
                             n.message->type().typeId() == msg::kConnectionOpened && n.getTag() == "lobby";
                  },
                  from),
              nullptr);
    sync();
    EXPECT_FALSE(room.lobby.hasReceived(msg::kLogin));

    room.game.push(goodConfiguration());
    MessagePtr login = room.lobby.expect(msg::kLogin);
    ASSERT_NE(login, nullptr);
    expectAutomaticLogin(*login, model.sessionAuth().c_str());
    from = collector.size();
    room.lobby.reply(*login, result(2, "1234"));
    ASSERT_NE(collector.waitForKind(Zavez::cdm::ntAuthorizationStateUpdated, from), nullptr);
    EXPECT_EQ(model.accountData().getPlayerId(), 1234u);
}

TEST_F(LoginSessionTest, ConfigurationIsTakenFromTheLobbyAndTheApplicationServerOnly)
{
    // A game server that is not the application server is not listened to.
    CServerCB* game = connectGame();
    CServerRef window(game);
    size_t from = collector.size();
    room.game.push(goodConfiguration());
    ASSERT_NE(collector.waitFor([](const auto& n) { return isGameMessage(n, msg::kConfigureClient); }, from),
              nullptr);
    EXPECT_FALSE(model.isConfigurationReceived());

    // A broken first configuration from the application server drops it and
    // the lobby, so both come back with a new one.
    pushAndWait(activeServers({serverInfo(3, true, room.game.port())}));
    ASSERT_EQ(model.appServer(), game);
    from = collector.size();
    room.game.push(configureClient("<client-configuration>", Zavez::utcNowAsString()));
    ASSERT_NE(collector.waitFor([](const auto& n) { return isGameMessage(n, msg::kConfigureClient); }, from),
              nullptr);
    EXPECT_FALSE(model.isConfigurationReceived());
    EXPECT_TRUE(room.game.waitForNoConnection());
    EXPECT_TRUE(room.lobby.waitForNoConnection());
}

TEST_F(LoginSessionTest, BrokenConfigurationAfterAGoodOneOnlyLogs)
{
    pushAndWait(goodConfiguration());
    ASSERT_TRUE(model.isConfigurationReceived());
    const uint32_t tableSizes = static_cast<uint32_t>(model.miniConfig().getTableAllowedSeats().size());
    for (const std::string& broken : {std::string("<client-configuration"), std::string("not xml at all")})
        pushAndWait(configureClient(broken, Zavez::utcNowAsString()));
    pushAndWait(configureClient(miniConfigXml(), "yesterday"));
    sync();
    EXPECT_TRUE(model.lobbyServer().getConnectionState());
    EXPECT_EQ(room.lobby.openCount(), 1);
    EXPECT_EQ(model.miniConfig().getTableAllowedSeats().size(), tableSizes);
}

TEST_F(LoginSessionTest, ApplicationServerMovesWithTheServerLists)
{
    CRoomServer other;
    size_t from = collector.size();
    room.lobby.push(
        activeServers({serverInfo(1, false, other.port()), serverInfo(2, true, room.game.port())}));
    ASSERT_NE(collector.waitForKind(Zavez::cdm::ntGameServerReceived, from), nullptr);
    CServerCB* first = model.appServer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getAddress(), gameAddress());
    EXPECT_EQ(model.serverList().getServerInfoById(1).role, "game");
    EXPECT_FALSE(model.serverList().getServerInfoById(1).info.isAppServer);
    // A server listed without the mark gets no block of its own.
    EXPECT_EQ(model.gameServers().getServers().size(), 1u);

    // A new application server at another address while the old one keeps
    // its address: a second block.
    pushAndWait(activeServers({serverInfo(1, true, other.port())}));
    CServerCB* second = model.appServer();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getAddress().port, static_cast<uint32_t>(other.port()));
    EXPECT_FALSE(first->isAppServer());
    EXPECT_TRUE(second->isAppServer());
    EXPECT_EQ(model.gameServers().getServers().size(), 2u);
    EXPECT_FALSE(model.serverList().getServerInfoById(2).info.isAppServer);

    // A list without an application server forgets it.
    pushAndWait(activeServers({}));
    EXPECT_EQ(model.appServer(), nullptr);
    EXPECT_FALSE(second->isAppServer());

    // ServerDown from the application server forgets it too; from another
    // server it changes nothing.
    pushAndWait(activeServers({serverInfo(2, true, room.game.port())}));
    ASSERT_EQ(model.appServer(), first);
    from = collector.size();
    other.push(CRoomServer::create(msg::kServerDown));
    ASSERT_NE(collector.waitFor([](const auto& n) { return isGameMessage(n, msg::kServerDown); }, from),
              nullptr);
    EXPECT_EQ(model.appServer(), first);
    from = collector.size();
    room.game.push(CRoomServer::create(msg::kServerDown));
    ASSERT_NE(collector.waitFor([](const auto& n) { return isGameMessage(n, msg::kServerDown); }, from),
              nullptr);
    EXPECT_EQ(model.appServer(), nullptr);
    EXPECT_FALSE(first->isAppServer());
}

TEST_F(LoginSessionTest, RulesConfigReplacesTheLevelTablesFromTheLobbyOnly)
{
    const auto rules = []
    {
        MessagePtr message = CRoomServer::create(msg::kRulesConfig);
        Zavez::CLevelsConfig& levels =
            message->getHolder<Zavez::CSelfHolder<Zavez::CLevelsConfig>>("levelsConfig").value();
        levels.levelTables = {{"Turbo", {{10, 0}, {20, 5}}}};
        return message;
    };
    CServerCB* game = connectGame();
    CServerRef window(game);
    size_t from = collector.size();
    room.game.push(rules());
    ASSERT_NE(collector.waitFor([](const auto& n) { return isGameMessage(n, msg::kRulesConfig); }, from),
              nullptr);
    EXPECT_NE(model.miniConfig().getLevelsConfig().levelTables.front().name, "Turbo");

    from = collector.size();
    room.lobby.push(rules());
    ASSERT_NE(collector.waitForKind(Zavez::cdm::ntConfigUpdated, from), nullptr);
    const Zavez::CLevelsConfig stored = model.miniConfig().getLevelsConfig();
    ASSERT_EQ(stored.levelTables.size(), 1u);
    EXPECT_EQ(stored.levelTables[0].name, "Turbo");
    EXPECT_EQ(stored.levelTables[0].levels.size(), 2u);
    EXPECT_EQ(stored.levelTables[0].levels[1].ante, 5);
}

TEST_F(LoginSessionTest, RegistrationAndPlayerLimitsCarryTheirFixedFields)
{
    Zavez::cdm::CPlayerProfile profile;
    profile.nickName = "anna";
    profile.eMail = "anna@example.org";
    profile.countryId = 372;
    profile.gender = 'F';
    profile.proColor = 0x123456;
    profile.tfaType = 'E';
    profile.sendInfoNotifications = false;
    profile.sendSystemNotifications = false;
    model.requestRegister(profile, "pw-9", 77, requester);
    MessagePtr registration = room.lobby.expect(msg::kRegister);
    ASSERT_NE(registration, nullptr);
    EXPECT_EQ(textOf(*registration, "nickName"), "anna");
    EXPECT_EQ(textOf(*registration, "eMail"), "anna@example.org");
    EXPECT_EQ(textOf(*registration, "password"), "pw-9");
    EXPECT_EQ(registration->getHolder<CVHolder<unsigned int>>("referrerPlayerId").value(), 77u);
    EXPECT_EQ(registration->getHolder<CVHolder<unsigned int>>("countryId").value(), 372u);
    EXPECT_EQ(registration->getHolder<CVHolder<int>>("gender").value(), 'F');
    EXPECT_EQ(registration->getHolder<CVHolder<int>>("proColor").value(), 0x123456);
    EXPECT_EQ(registration->getHolder<CVHolder<int>>("tfaType").value(), 'E');
    EXPECT_TRUE(registration->getHolder<CVHolder<bool>>("sendInfoNotifications").value());
    EXPECT_TRUE(registration->getHolder<CVHolder<bool>>("sendSystemNotifications").value());
    for (const char* empty :
         {"tag2", "skinKey", "callbackParam", "legalState", "legalZipCode", "legalCity", "legalAddress"})
        EXPECT_EQ(textOf(*registration, empty), "") << empty;
    EXPECT_EQ(std::string(registration->toString(235).c_str()).find("pw-9"), std::string::npos);

    model.accountData().setPlayerId(55);
    model.requestPlayerLimits(requester);
    model.requestClientChangePlayerLimits(3, true, 25000, requester);
    MessagePtr limits = room.lobby.expect(msg::kGetPlayerLimits);
    ASSERT_NE(limits, nullptr);
    EXPECT_EQ(limits->getHolder<CVHolder<unsigned int>>("playerId").value(), 55u);
    EXPECT_EQ(limits->getHolder<CVHolder<int>>("moneyType").value(), 'R');
    MessagePtr change = room.lobby.expect(msg::kClientChangePlayerLimits);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->getHolder<CVHolder<int>>("operation").value(), 3);
    EXPECT_TRUE(change->getHolder<CVHolder<bool>>("active").value());
    EXPECT_EQ(change->getHolder<CVHolder<long long>>("value").value(), 25000);
    EXPECT_EQ(change->getHolder<CVHolder<int>>("moneyType").value(), 'R');
}

} // namespace
