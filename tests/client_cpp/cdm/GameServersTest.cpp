#include "cdm/GameServers.h"
#include "ModelTime.h"
#include "catalogue/MessageTypeIds.h"
#include "catalogue/ProtocolCatalogue.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Dispatcher.h"
#include "cdm/ModelClock.h"
#include "cdm/Notification.h"
#include "cdm/ServerCB.h"
#include "cdm/ServerList.h"
#include "cdm/Servers.h"
#include "cdm/Translator.h"
#include "hol/base/Exception.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::CMessage;
using Zavez::CVHolder;
using Zavez::cdm::CClientDataModel;
using Zavez::cdm::CGameServers;
using Zavez::cdm::CHostedObject;
using Zavez::cdm::CServerAddress;
using Zavez::cdm::CServerCB;
using Zavez::cdm::CServerRef;
using Zavez::cdm::CServers;

namespace
{
using zavez::test::kSecond;

std::unique_ptr<CMessage> createMessage(int32_t typeId)
{
    return std::unique_ptr<CMessage>(Zavez::messageRegistry().createMessage(nullptr, typeId));
}

Zavez::CServerInfo gameServerInfo(uint32_t id)
{
    Zavez::CServerInfo info;
    info.id = id;
    return info;
}

// A game-server set of its own over a model without connections: the
// model's loop never walks it, so the test decides when blocks go.
struct GameServersTest : ::testing::Test
{
    CClientDataModel model{CStringUtf8(), CStringUtf8()};
    CGameServers servers{&model};

    // Addresses on a port nothing listens on: blocks get a connection
    // object but never come up.
    const CServerAddress first{"127.0.0.1", 1};
    const CServerAddress second{"127.0.0.1", 2};

    void TearDown() override { servers.destroyAll(); }

    bool lobbyHasPending(int32_t typeId)
    {
        double age = 0;
        return model.lobbyDispatcher().findRequest(typeId, age);
    }
};

TEST_F(GameServersTest, TournamentPlaceholderIsMergedIntoTheServerThatHostsIt)
{
    model.serverList().updateServer(gameServerInfo(7), "game", first);
    CServerCB* existing = servers.createServer(first, 0, false, false);

    CServerCB* placeholder = servers.getOrCreateServerForTournament(500);
    ASSERT_NE(placeholder, existing);
    EXPECT_EQ(servers.findByObjectId(500), placeholder);
    CServerRef lobbyWindow(placeholder);
    placeholder->send(createMessage(msg::kClientPing).release()); // held: no address yet

    EXPECT_EQ(servers.setTournamentServer(500, 7, false, false), existing);
    EXPECT_EQ(servers.findByObjectId(500), nullptr);
    EXPECT_EQ(lobbyWindow.get(), existing); // the handle follows the merge
    EXPECT_EQ(existing->getReferenceCount(), 1u);
    std::vector<uint32_t> held;
    existing->dropPendingMessages(&held);
    EXPECT_EQ(held.size(), 1u);
    EXPECT_EQ(servers.getServerForTournament(500), nullptr); // no cache knows it yet
}

TEST_F(GameServersTest, PlaceholderGetsTheAddressWhenNoBlockHasIt)
{
    model.serverList().updateServer(gameServerInfo(8), "game", second);
    CServerCB* placeholder = servers.getOrCreateServerForTournament(600);
    EXPECT_EQ(servers.setTournamentServer(600, 8, false, false), placeholder);
    EXPECT_EQ(placeholder->getAddress(), second);
    EXPECT_EQ(servers.findByAddress(second), placeholder);
}

TEST_F(GameServersTest, MergingRules)
{
    CServerCB* block = servers.createServer(first, 0, false, false);
    servers.mergeServers(block, block);
    EXPECT_EQ(servers.getServers().size(), 1u);

    CServerCB stranger(&model, "game");
    try
    {
        servers.mergeServers(&stranger, block);
        FAIL() << "merged a block of no set";
    }
    catch (const hol::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "error-message.merge-unknown");
    }
}

TEST_F(GameServersTest, TablesFindTheirServerThroughTheCachesAndTheServerList)
{
    model.serverList().updateServer(gameServerInfo(3), "game", first);
    servers.setTableLookup(
        [](uint32_t id)
        {
            CHostedObject table;
            if (id == 10)
                table = {10, 0, 3}; // a cash table on server 3
            else if (id == 11)
                table = {11, 900, 0}; // a table of tournament 900
            else if (id == 12345)
                table = {12345, 0, 99}; // a server the list does not know
            return table;
        });
    CServerCB* cash = servers.getOrCreateServerForTable(10);
    EXPECT_EQ(cash->getAddress(), first);
    EXPECT_EQ(servers.getServerForTable(10), cash);

    CServerCB* tournament = servers.getOrCreateServerForTournament(900);
    EXPECT_EQ(servers.getServerForTable(11), tournament);

    struct CTableTexts : Zavez::cdm::ITranslator
    {
        CStringUtf8 translate(const CStringUtf8& key) const override
        {
            return key == "error-message.cant-determine-table" ? CStringUtf8("No server for table %1") : key;
        }
    };
    Zavez::cdm::setTranslator(std::make_shared<CTableTexts>());
    try
    {
        servers.requireServerForTable(12345);
        ADD_FAILURE() << "no server for the table";
    }
    catch (const hol::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "No server for table 12345");
    }
    Zavez::cdm::setTranslator(nullptr);
    // An unknown table gets an address-less block and one request for the
    // active servers, however often it is asked for.
    EXPECT_FALSE(lobbyHasPending(msg::kGetActiveServers));
    CServerCB* unknown = servers.getOrCreateServerForTable(4242);
    EXPECT_TRUE(unknown->getAddress().isEmpty());
    EXPECT_TRUE(lobbyHasPending(msg::kGetActiveServers));
    servers.getOrCreateAppServer();
    EXPECT_EQ(servers.getAppServer()->isAppServer(), true);
    EXPECT_FALSE(servers.getAppServerState());
}

TEST_F(GameServersTest, AtMostOneIdleBlockGoesPerPass)
{
    servers.createServer(first, 0, false, false);
    CServerCB* kept = servers.createServer(second, 0, false, false);
    CServerRef window(kept);
    servers.getOrCreateServerForTournament(1);
    Zavez::cdm::advanceModelClock(16 * kSecond);
    servers.killIdleConnections();
    EXPECT_EQ(servers.getServers().size(), 2u);
    servers.killIdleConnections();
    ASSERT_EQ(servers.getServers().size(), 1u);
    EXPECT_EQ(servers.getServers().front(), kept); // referenced: never idle
    servers.killIdleConnections();
    EXPECT_EQ(servers.getServers().size(), 1u);
}

TEST_F(GameServersTest, DestroyingTheSetDetachesHandlesThatOutliveIt)
{
    CServerRef window(servers.createServer(first, 0, false, false));
    servers.destroyAll();
    EXPECT_FALSE(window);
    EXPECT_TRUE(servers.getServers().empty());
}

TEST_F(GameServersTest, LoginsOnGameServersSkipBlocksThatAreNotConnected)
{
    servers.createServer(first, 0, true, false);
    servers.loginAll("player", "secret", "auth", nullptr);
    double age = 0;
    EXPECT_FALSE(model.gameDispatcher().findRequest(msg::kLogin, age));
}

struct ServerCBLoginTest : GameServersTest
{
};

TEST_F(ServerCBLoginTest, LoginIsRegisteredHeldAndNeverShowsTheSecret)
{
    CServerCB block(&model, "game");
    Zavez::cdm::CDispatcher dispatcher(&model);
    int requesterTag = 0;
    block.sendLogin(dispatcher, "player", "s3cret-pw", "123456", 'G', "old-token", &requesterTag, false);
    double age = 0;
    EXPECT_TRUE(dispatcher.findRequest(msg::kLogin, age));
    block.send(createMessage(msg::kClientPing).release());
    std::vector<uint32_t> held;
    block.dropPendingMessages(&held);
    EXPECT_EQ(held.size(), 2u); // Login and the later message, in order
    block.sendLogin(dispatcher, "player", "s3cret-pw", "", 95, "", nullptr, true);
    block.dropPendingMessages(&held);
    EXPECT_TRUE(held.empty()); // direct: lost without a connection, not held

    std::unique_ptr<CMessage> login = createMessage(msg::kLogin);
    login->getHolder<CVHolder<CStringUtf8>>("login").setValue("player");
    login->getHolder<CVHolder<CStringUtf8>>("password").setValue("s3cret-pw");
    login->getHolder<CVHolder<CStringUtf8>>("oldAuth").setValue("old-token");
    login->getHolder<CVHolder<CStringUtf8>>("tfaAuth").setValue("123456");
    const std::string text = login->toString(235).c_str();
    for (const char* secret : {"s3cret-pw", "old-token", "123456"})
        EXPECT_EQ(text.find(secret), std::string::npos) << text;
    EXPECT_NE(text.find("login=player"), std::string::npos) << text;
    dispatcher.clear();
}

TEST_F(ServerCBLoginTest, PostponementOutlastsTheReleaseOfTheLastReference)
{
    CServerCB block(&model, "game");
    block.postponeIdle(60);
    {
        CServerRef held(&block);
    }
    Zavez::cdm::advanceModelClock(30 * kSecond);
    EXPECT_FALSE(block.isIdle());
    Zavez::cdm::advanceModelClock(46 * kSecond);
    EXPECT_TRUE(block.isIdle());
}

TEST(ServersTest, SessionState)
{
    CClientDataModel model{CStringUtf8(), CStringUtf8()};
    CServers& session = model.servers();
    EXPECT_EQ(session.getServerUpTime(), 0);
    Zavez::cdm::CLobbyState state;
    state.upTime = 1000;
    session.setLobbyState(state);
    Zavez::cdm::advanceModelClock(90 * kSecond);
    EXPECT_EQ(session.getServerUpTime(), 1090);
    session.resetLobbySession();
    EXPECT_EQ(session.getServerUpTime(), 90);

    session.markLoggedIn();
    Zavez::cdm::advanceModelClock(5 * kSecond);
    session.markLoggedIn();
    EXPECT_EQ(session.getSecondsSinceLogin(), 5);
    session.setStartFunds('R', 500);
    session.resetLoginSession();
    EXPECT_EQ(session.getSecondsSinceLogin(), 0);
    EXPECT_FALSE(session.hasStartFunds('R'));
    session.markLoggedIn();
    EXPECT_EQ(session.getSecondsSinceLogin(), 0);

    session.setLoginName("player");
    session.setLoginPassword("pw");
    session.wipeCredentials();
    EXPECT_TRUE(session.getLoginName().isEmpty());
    EXPECT_TRUE(session.getLoginPassword().isEmpty());
}

} // namespace
