#pragma once

#include "ModelHarness.h"

#include "catalogue/MessageTypeIds.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Notification.h"
#include "cdm/ServerCB.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "serializer/Serializer.h"
#include "serializer/VecHolder.h"
#include "wire/ServerInfo.h"
#include "wire/TableInfo.h"

#include "support/RoomServer.h"
#include "support/TestPki.h"

#include <gtest/gtest.h>

#include <vector>

namespace zavez::test
{

// The id under which the lobby announces the loopback game server, which
// is also the application server.
constexpr uint32_t kGameServerId = 3;

template <class T> T fieldOf(const Zavez::CMessage& message, const char* name)
{
    return message.getHolder<Zavez::CVHolder<T>>(name).value();
}

template <class R> std::vector<R>& recordsOf(Zavez::CMessage& message, const char* field)
{
    return message.getHolder<Zavez::CVecHolder<R, Zavez::CSerializer<Zavez::ISerializable>>>(field)
        .elements();
}

// A model greeted by a loopback lobby that names the loopback game server
// as its application server; the game server's connection is open.
struct TableRoomTest : ::testing::Test
{
    CLoopbackRoom room;
    CNotificationCollector collector;
    Zavez::cdm::CClientDataModel model{testPki().client.combined.c_str(), testPki().ca.certificate.c_str()};
    int requesterTag = 0;
    const void* requester = &requesterTag;

    void SetUp() override
    {
        collector.attach(model);
        model.setLobbyServer(
            Zavez::cdm::CServerAddress("127.0.0.1", static_cast<uint32_t>(room.lobby.port())));
        ASSERT_NE(collector.waitForMessage(Zavez::msg::kConnectionOpened), nullptr);
        const size_t from = collector.size();
        Zavez::CServerInfo info;
        info.id = kGameServerId;
        info.isAppServer = true;
        info.host = "127.0.0.1";
        info.port = static_cast<unsigned int>(room.game.port());
        info.gameTypes = {'H', 'O'};
        MessagePtr servers = CRoomServer::create(Zavez::msg::kActiveServersList);
        recordsOf<Zavez::CServerInfo>(*servers, "servers") = {info};
        room.lobby.push(std::move(servers));
        ASSERT_NE(collector.waitFor(
                      [](const auto& n) { return isGameMessage(n, Zavez::msg::kConnectionOpened); }, from),
                  nullptr);
        ASSERT_NE(model.appServer(), nullptr);
    }

    void TearDown() override { model.setExternalWorker(nullptr); }

    static bool isGameMessage(const Zavez::cdm::CNotification& n, int32_t typeId)
    {
        return n.kind == Zavez::cdm::ntMessage && n.message && n.message->type().typeId() == typeId &&
               n.getTag() != "lobby";
    }

    // A cash table hosted on the loopback game server.
    static Zavez::CTableInfo hostedTable(uint32_t tableId)
    {
        Zavez::CTableInfo table;
        table.tableId = tableId;
        table.gameServerId = kGameServerId;
        return table;
    }

    // Pushes the message and waits until its handlers have run.
    void pushAndWait(CRoomServer& server, MessagePtr message)
    {
        const int32_t typeId = message->type().typeId();
        const size_t from = collector.size();
        server.push(std::move(message));
        ASSERT_NE(collector.waitForMessage(typeId, from), nullptr) << typeId;
    }
};

} // namespace zavez::test
