// Taking a seat while a SitDown of the table is on its way to the loopback
// room's game server, and after it is answered.

#include "ModelHarness.h"

#include "catalogue/MessageTypeIds.h"
#include "cdm/ClientDataModel.h"
#include "cdm/GameServers.h"
#include "cdm/ServerCB.h"
#include "gui/table/GameDataHelperBase.h"
#include "logic/ClientGameState.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"

#include "support/PollUntil.h"
#include "support/RoomServer.h"
#include "support/TestPki.h"

#include <gtest/gtest.h>

#include <memory>

using hol::base::CStringUtf8;
using Zavez::CBaseSeat;
using Zavez::gui::CGameDataHelperBase;
using zavez::test::CLoopbackRoom;
using zavez::test::CNotificationCollector;
using zavez::test::CRoomServer;
using zavez::test::MessagePtr;
using zavez::test::pollUntil;
using zavez::test::testPki;

namespace
{

constexpr uint32_t kSeatTable = 78;

struct GameDataHelperSeatRoom : ::testing::Test
{
    CLoopbackRoom room;
    CNotificationCollector collector;
    Zavez::cdm::CClientDataModel model{CStringUtf8(testPki().client.combined.c_str()),
                                       CStringUtf8(testPki().ca.certificate.c_str())};
    std::unique_ptr<Zavez::cdm::CServerRef> window;
    int requesterTag = 0;

    void SetUp() override
    {
        collector.attach(model);
        model.setLobbyServer(
            Zavez::cdm::CServerAddress("127.0.0.1", static_cast<uint32_t>(room.lobby.port())));
        ASSERT_NE(collector.waitForMessage(Zavez::msg::kConnectionOpened), nullptr);
        const size_t from = collector.size();
        Zavez::cdm::CServerCB* game = model.gameServers().createServer(
            Zavez::cdm::CServerAddress("127.0.0.1", static_cast<uint32_t>(room.game.port())), kSeatTable, true,
            false);
        window = std::make_unique<Zavez::cdm::CServerRef>(game);
        ASSERT_NE(collector.waitFor(
                      [](const Zavez::cdm::CNotification& n)
                      {
                          return n.kind == Zavez::cdm::ntMessage && n.message &&
                                 n.message->type().typeId() == Zavez::msg::kConnectionOpened &&
                                 n.getTag() != "lobby";
                      },
                      from),
                  nullptr);
    }

    void TearDown() override
    {
        window.reset();
        model.setExternalWorker(nullptr);
    }

    bool sitDownPending()
    {
        return model.isRequestPendingByField(Zavez::msg::kSitDown, static_cast<int32_t>(kSeatTable), "tableId", 0);
    }
};

Zavez::CTableInfoPermanent seatTable(unsigned int tournamentId)
{
    Zavez::CTableInfoPermanent table;
    table.tableId = kSeatTable;
    table.seats = 6;
    table.tour = tournamentId;
    return table;
}

TEST_F(GameDataHelperSeatRoom, FreeSeatIsRefusedWhileASitDownForTheTableIsPending)
{
    CGameDataHelperBase helper(seatTable(0), 0, &model, false, false);
    auto state = std::make_shared<Zavez::CClientGameState>(6);
    state->tableId = kSeatTable;
    state->seats[2].id = 501;
    state->seats[3].id = 502;
    state->seats[3].flags = CBaseSeat::fDisconnected;
    helper.setGameState(state, 0, 0);

    EXPECT_TRUE(helper.canTakeSeat(1));
    EXPECT_FALSE(helper.canTakeSeat(2));
    // A seat whose player is gone counts as free.
    EXPECT_TRUE(helper.canTakeSeat(3));
    EXPECT_FALSE(helper.canTakeSeat(255));
    EXPECT_THROW(helper.canTakeSeat(6), std::out_of_range);

    model.requestSitDown(kSeatTable, 1, 1, 500, "", false, 0, 100000, 5, false, 0, {}, &requesterTag);
    MessagePtr sitDown = room.game.expect(Zavez::msg::kSitDown);
    ASSERT_NE(sitDown, nullptr);
    ASSERT_TRUE(sitDownPending());
    EXPECT_FALSE(helper.canTakeSeat(1));
    EXPECT_FALSE(helper.canTakeSeat(3));

    MessagePtr answer = CRoomServer::create(Zavez::msg::kResult);
    answer->getHolder<Zavez::CVHolder<int>>("resultCode").setValue(0);
    room.game.reply(*sitDown, std::move(answer));
    ASSERT_TRUE(pollUntil([&] { return !sitDownPending(); }));
    EXPECT_TRUE(helper.canTakeSeat(1));
    EXPECT_TRUE(helper.canTakeSeat(3));

    // A seated client or a tournament table takes no other seat.
    auto seated = std::make_shared<Zavez::CClientGameState>(*state);
    seated->clientIdx = 2;
    helper.setGameState(seated, 0, 0);
    EXPECT_FALSE(helper.canTakeSeat(1));
    CGameDataHelperBase tournament(seatTable(900), 0, &model, false, false);
    EXPECT_FALSE(tournament.canTakeSeat(1));
}

} // namespace
