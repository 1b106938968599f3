#pragma once

#include "ModelHarness.h"

#include "catalogue/MessageTypeIds.h"
#include "cdm/ClientDataModel.h"
#include "cdm/GameServers.h"
#include "cdm/NewMessage.h"
#include "cdm/Notification.h"
#include "cdm/ServerCB.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/ServerInfo.h"

#include "support/RoomServer.h"
#include "support/TestPki.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zavez::test
{

inline hol::base::CStringUtf8 text(const std::string& value)
{
    return hol::base::CStringUtf8(value.c_str());
}

// A "Result" with the code and text.
inline MessagePtr result(int32_t code, const char* resultText = "")
{
    MessagePtr answer = CRoomServer::create(Zavez::msg::kResult);
    answer->getHolder<Zavez::CVHolder<int>>("resultCode").setValue(code);
    answer->getHolder<Zavez::CVHolder<hol::base::CStringUtf8>>("text").setValue(
        hol::base::CStringUtf8(resultText));
    return answer;
}

// A game server of the room on the loopback address.
inline Zavez::CServerInfo serverInfo(uint32_t id, bool isAppServer, int port)
{
    Zavez::CServerInfo info;
    info.id = id;
    info.isAppServer = isAppServer;
    info.host = "127.0.0.1";
    info.port = static_cast<unsigned int>(port);
    info.gameTypes = {'H', 'O'};
    return info;
}

// The lobby's list of the room's game servers.
inline MessagePtr activeServers(const std::vector<Zavez::CServerInfo>& servers)
{
    MessagePtr message = CRoomServer::create(Zavez::msg::kActiveServersList);
    Zavez::cdm::recordList<Zavez::CServerInfo>(*message, "servers") = servers;
    return message;
}

// A message of the type received from a game server.
inline bool isGameMessage(const Zavez::cdm::CNotification& n, int32_t typeId)
{
    return n.kind == Zavez::cdm::ntMessage && n.message && n.message->type().typeId() == typeId &&
           n.getTag() == "game";
}

// A model greeted by a loopback lobby (and, when a test asks, a game
// server), its notifications collected.
struct CLoopbackSessionTest : ::testing::Test
{

    CLoopbackRoom room;
    CNotificationCollector collector;
    Zavez::cdm::CClientDataModel model{text(testPki().client.combined), text(testPki().ca.certificate)};
    int requesterTag = 0;
    const void* requester = &requesterTag;

    void SetUp() override
    {
        // The built-in texts the configuration's sections name their keys by.
        Zavez::registerValueTextConverters();
        model.setDeviceLabel("Linux, 1 screen, device 5f3a");
        collector.attach(model);
        model.setLobbyServer(
            Zavez::cdm::CServerAddress("127.0.0.1", static_cast<uint32_t>(room.lobby.port())));
        // A login asked for before the lobby is connected counts as sent
        // but never marks the login pending: the tests start greeted.
        ASSERT_NE(collector.waitForMessage(Zavez::msg::kConnectionOpened), nullptr);
        sync();
    }

    void TearDown() override { model.setExternalWorker(nullptr); }

    // Logs in on the lobby and answers with the player id.
    void logIn(const char* playerId = "1234")
    {
        const size_t from = collector.size();
        model.requestLogin("player", "pw-1", "", '_', requester);
        MessagePtr login = room.lobby.expect(Zavez::msg::kLogin);
        ASSERT_NE(login, nullptr);
        room.lobby.reply(*login, result(2, playerId));
        ASSERT_NE(collector.waitForKind(Zavez::cdm::ntAuthorizationStateUpdated, from), nullptr);
    }

    // Everything the lobby sent before the marker has been handled once
    // the marker's own notification shows up.
    void sync()
    {
        const size_t from = collector.size();
        room.lobby.push(CRoomServer::create(Zavez::msg::kLobbyState));
        ASSERT_NE(collector.waitForMessage(Zavez::msg::kLobbyState, from), nullptr);
    }

    // Pushes the message on the lobby and waits until it was handled.
    void pushAndWait(MessagePtr message)
    {
        const int32_t typeId = message->type().typeId();
        const size_t from = collector.size();
        room.lobby.push(std::move(message));
        ASSERT_NE(collector.waitForMessage(typeId, from), nullptr) << typeId;
    }

    Zavez::cdm::CServerAddress gameAddress() const
    {
        return Zavez::cdm::CServerAddress("127.0.0.1", static_cast<uint32_t>(room.game.port()));
    }

    // A game-server block on the loopback game server for the object (a
    // table or tournament id, 0 for none), greeted.
    Zavez::cdm::CServerCB* connectGame(uint32_t objectId = 0)
    {
        const size_t from = collector.size();
        Zavez::cdm::CServerCB* game = model.gameServers().createServer(gameAddress(), objectId, true, false);
        EXPECT_NE(collector.waitFor(
                      [](const auto& n) { return isGameMessage(n, Zavez::msg::kConnectionOpened); }, from),
                  nullptr);
        return game;
    }
};

} // namespace zavez::test
