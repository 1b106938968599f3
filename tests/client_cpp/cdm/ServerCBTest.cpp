#include "cdm/ServerCB.h"
#include "ModelTime.h"
#include "catalogue/MessageTypeIds.h"
#include "catalogue/ProtocolCatalogue.h"
#include "cdm/ClientDataModel.h"
#include "cdm/ModelClock.h"
#include "cdm/Notification.h"
#include "cdm/ServerList.h"
#include "serializer/Message.h"

#include <gtest/gtest.h>

#include <memory>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::cdm::CClientDataModel;
using Zavez::cdm::CServerAddress;
using Zavez::cdm::CServerCB;
using Zavez::cdm::CServerList;
using Zavez::cdm::CServerRef;

namespace
{
using zavez::test::kSecond;

struct ServerCBTest : ::testing::Test
{
    CClientDataModel model{CStringUtf8(), CStringUtf8()};
    CServerCB block{&model, "game"};
};

TEST_F(ServerCBTest, ReferencesCountEachHandleOnce)
{
    CServerRef first(&block);
    CServerRef second(first);
    EXPECT_EQ(block.getReferenceCount(), 2u);
    block.addRef(&first); // the same handle again
    EXPECT_EQ(block.getReferenceCount(), 2u);

    CServerCB other(&model, "game");
    second = CServerRef(&other);
    EXPECT_EQ(block.getReferenceCount(), 1u);
    EXPECT_EQ(other.getReferenceCount(), 1u);
    second = second; // same block: nothing changes
    EXPECT_EQ(other.getReferenceCount(), 1u);
    second.reset();
    EXPECT_EQ(other.getReferenceCount(), 0u);
    CServerRef empty(nullptr);
    EXPECT_FALSE(empty);
}

TEST_F(ServerCBTest, IdleFifteenSecondsAfterTheLastReferenceWent)
{
    {
        CServerRef held(&block);
        Zavez::cdm::advanceModelClock(60 * kSecond);
        EXPECT_FALSE(block.isIdle()); // referenced, however old
    }
    Zavez::cdm::advanceModelClock(15 * kSecond);
    EXPECT_FALSE(block.isIdle());
    Zavez::cdm::advanceModelClock(1 * kSecond);
    EXPECT_TRUE(block.isIdle());
    block.postponeIdle(30);
    Zavez::cdm::advanceModelClock(40 * kSecond);
    EXPECT_FALSE(block.isIdle());
    Zavez::cdm::advanceModelClock(6 * kSecond);
    EXPECT_TRUE(block.isIdle());
}

TEST_F(ServerCBTest, MessagesAreHeldWhileNoConnectionCanCarryThem)
{
    block.send(Zavez::messageRegistry().createMessage(nullptr, msg::kClientPing));
    block.send(Zavez::messageRegistry().createMessage(nullptr, msg::kGetLobbyState));
    EXPECT_TRUE(block.isBusy());
    EXPECT_EQ(block.getConnection(), nullptr); // no address: nothing to connect to
    EXPECT_FALSE(block.hasOutgoingMessages()); // counted only with a connection

    // Without a connection a direct send is lost.
    block.sendIfConnected(Zavez::messageRegistry().createMessage(nullptr, msg::kClientVersion));
    std::vector<uint32_t> ids;
    block.dropPendingMessages(&ids);
    EXPECT_EQ(ids.size(), 2u);
    // Flags need a connected connection.
    block.setReady(true);
    block.setLoggedIn(true);
    EXPECT_FALSE(block.isReady());
    EXPECT_FALSE(block.isLoggedIn());
    EXPECT_FALSE(block.getLoginState());
}

TEST_F(ServerCBTest, ConnectIgnoresEmptyAddressesAndKeepsTheLiveConnection)
{
    block.connect({"", 20001}, false);
    block.connect({"127.0.0.1", 0}, false);
    EXPECT_EQ(block.getConnection(), nullptr);

    block.connect({"127.0.0.1", 1}, true);
    const auto first = block.getConnection();
    ASSERT_NE(first, nullptr);
    block.connect({"127.0.0.1", 1}, true);
    EXPECT_EQ(block.getConnection(), first);
    block.connect({"127.0.0.1", 2}, true);
    EXPECT_NE(block.getConnection(), first);
    EXPECT_EQ(block.getAddress(), (CServerAddress{"127.0.0.1", 2}));
    EXPECT_EQ(block.toString().startsWith("CServerCB[CConnection["), true);

    block.disconnect();
    EXPECT_EQ(block.getConnection(), nullptr);
    EXPECT_TRUE(block.getAddress().isEmpty());
}

TEST(ServerList, LookupsAnswerCopiesOrTheEmptyEntry)
{
    CServerList list;
    Zavez::CServerInfo lobby;
    list.updateServer(lobby, "lobby", {"lobby.example", 20001});
    Zavez::CServerInfo game;
    game.id = 7;
    game.isAppServer = true;
    game.gameTypes = {72, 79};
    list.updateServer(game, "game", {"10.0.0.7", 20002});
    list.setConnectionState({"10.0.0.7", 20002}, 4);

    EXPECT_STREQ(list.getServerInfoByRole("lobby").address.host.c_str(), "lobby.example");
    EXPECT_EQ(list.getServerInfoById(7).connectionState, 4);
    EXPECT_EQ(list.getServerInfoById(8).info.id, 0u);
    EXPECT_EQ(list.getServerInfoByAddress({"10.0.0.7", 20002}).info.id, 7u);
    EXPECT_EQ(list.getGameServerInfoForGameType(79).info.id, 7u);
    EXPECT_EQ(list.getGameServerInfoForGameType(80).info.id, 0u);
    EXPECT_EQ(list.getFirstGameServerInfo().info.id, 7u);

    // A refresh keeps the connection state.
    game.upTime = 99;
    list.updateServer(game, "game", {"10.0.0.7", 20002});
    EXPECT_EQ(list.getServerInfoById(7).connectionState, 4);
    EXPECT_EQ(list.getServerInfoById(7).info.upTime, 99u);

    list.clearAppServerFlags();
    EXPECT_EQ(list.getFirstGameServerInfo().info.id, 0u);
    list.keepOnlyLobby();
    EXPECT_EQ(list.getServerInfoById(7).info.id, 0u);
    EXPECT_EQ(list.getServerInfoByRole("lobby").role, "lobby");
}

TEST(ModelConstruction, PingIntervalSpread)
{
    struct SCase
    {
        int32_t seconds;
        double r;
        int32_t spread;
    };
    for (const SCase c : {SCase{30, 0.0, 30}, SCase{30, 1.0, 38}, SCase{30, 0.5, 34}, SCase{0, 0.7, 0},
                          SCase{31, 0.0, 31}, SCase{-8, 0.5, -10}})
        EXPECT_EQ(CClientDataModel::spreadPingInterval(c.seconds, c.r), c.spread) << c.seconds << " " << c.r;
}

TEST(ModelConstruction, WithoutALobbyTheLoopRunsAndSendsNothing)
{
    CClientDataModel model{CStringUtf8(), CStringUtf8()};
    EXPECT_GE(model.clientPingInterval(), 30);
    EXPECT_LE(model.clientPingInterval(), 38);
    model.setClientPingEnabled(true);
    model.setLobbyServer({"", 20001});
    model.setLobbyServer({"127.0.0.1", 0});
    EXPECT_EQ(model.lobbyServer().getConnection(), nullptr);
    EXPECT_EQ(model.serverList().getServerInfoByRole("lobby").role, "");
    // Notifications left queued at the end are deleted undelivered.
    model.notifications().push(new Zavez::cdm::CNotification(Zavez::cdm::ntMessage));
}

} // namespace
