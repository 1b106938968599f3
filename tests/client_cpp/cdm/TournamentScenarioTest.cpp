#include "LoopbackSession.h"

#include "cdm/GameServers.h"
#include "cdm/NewMessage.h"
#include "cdm/Tables.h"
#include "cdm/Tournaments.h"
#include "wire/PlayerInTournamentInfo.h"
#include "wire/TableInfo.h"
#include "wire/TournamentInfo.h"
#include "wire/TournamentInfoEx.h"

#include <gtest/gtest.h>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::CMessage;
using Zavez::CPlayerInTournamentInfo;
using Zavez::CTableInfo;
using Zavez::CTournamentInfoEx;
using namespace zavez::test;
using Zavez::cdm::field;
using Zavez::cdm::recordField;
using Zavez::cdm::recordList;
using Zavez::cdm::numberList;
namespace cdm = Zavez::cdm;

namespace {

constexpr uint32_t kPlayerId = 1234;
constexpr uint32_t kScenarioTournament = 77;
constexpr uint32_t kServerId = 9;
constexpr uint32_t kTable = 501;

CTournamentInfoEx tournament(int32_t state, uint32_t gameServerId) {
  CTournamentInfoEx info;
  info.id = kScenarioTournament;
  info.name = "Evening freezeout";
  info.state = state;
  info.TT = 'M';
  info.gameServerId = gameServerId;
  info.numEntries = 3;
  info.numPlayersLeft = 3;
  info.playerRegistered = true;
  return info;
}

CPlayerInTournamentInfo player(uint32_t id, uint32_t tableId, int64_t cash) {
  CPlayerInTournamentInfo entry;
  entry.id = id;
  entry.tournamentId = kScenarioTournament;
  entry.nick = ("player-" + std::to_string(id)).c_str();
  entry.tableId = tableId;
  entry.cash = cash;
  return entry;
}

CTableInfo table() {
  CTableInfo info;
  info.tableId = kTable;
  info.tour = kScenarioTournament;
  info.name = "Evening freezeout 1";
  info.gameServerId = kServerId;
  return info;
}

struct TournamentScenarioTest : CLoopbackSessionTest {
  int windowTag = 0;
  const void *window = &windowTag;

  // Pushes the message from the game server and waits for the
  // notification it raises.
  NotificationPtr pushOnGame(MessagePtr message, uint32_t kind) {
    const size_t from = collector.size();
    room.game.push(std::move(message));
    return collector.waitForKind(kind, from);
  }
};

// A registered player follows a tournament from the lobby's list to the end
// of the player's run: the list from the application server, the
// registration, the start that binds the tournament's server (a window's
// placeholder merged, its held subscription sent), the seat at a tournament
// table, a level change and the bust-out.
TEST_F(TournamentScenarioTest, ListRegisterStartSeatLevelAndBustOut) {
  // The game server accepts every login of the session: the block
  // announces its opening again whenever another block merges into it.
  room.game.respondTo(msg::kLogin, [](CRoomServer& server, int connection, const CMessage& login)
                      { server.reply(login, result(2, "1234"), connection); });
  logIn("1234");
  // The room's game server, also the application server.
  const size_t beforeServers = collector.size();
  pushAndWait(activeServers({serverInfo(kServerId, true, room.game.port())}));
  ASSERT_NE(collector.waitFor([](const auto& n) { return isGameMessage(n, msg::kConnectionOpened); },
                              beforeServers),
            nullptr);

  // List: asked of the application server.
  model.requestTournamentsList('M', window);
  MessagePtr listRequest = room.game.expect(msg::kGetTournamentsList);
  ASSERT_NE(listRequest, nullptr);
  MessagePtr list = CRoomServer::create(msg::kTournamentsList);
  Zavez::CTournamentInfo listed = tournament('G', 0);
  listed.playerRegistered = false;
  recordList<Zavez::CTournamentInfo>(*list, "tournaments") = {listed};
  size_t from = collector.size();
  room.game.reply(*listRequest, std::move(list));
  ASSERT_NE(collector.waitForKind(cdm::ntTournamentsListUpdated, from),
            nullptr);
  EXPECT_EQ(model.tournaments().getTournamentInfo(kScenarioTournament).state, 'G');

  // Register.
  model.requestRegisterInTournament(kScenarioTournament, 0, "", 0, window);
  MessagePtr registration = room.lobby.expect(msg::kRegisterInTournament);
  ASSERT_NE(registration, nullptr);
  from = collector.size();
  room.lobby.reply(*registration, result(0));
  NotificationPtr registered =
      collector.waitForKind(cdm::ntPlayerTournamentsUpdated, from);
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(registered->getObjectId(), kPlayerId);
  EXPECT_TRUE(model.isRegisteredInTournament(kScenarioTournament));

  // The tournament window opens before the room has placed the
  // tournament: its subscription waits in a placeholder.
  cdm::CServerRef tournamentWindow(model.gameServers().getOrCreateServerForTournament(kScenarioTournament));
  ASSERT_TRUE(tournamentWindow);
  EXPECT_TRUE(tournamentWindow->getAddress().isEmpty());
  model.requestSubscribeTournament(kScenarioTournament, window);

  // Start: the lobby names the server; the placeholder merges into the
  // connected block of that server and the subscription goes out.
  MessagePtr started = CRoomServer::create(msg::kTournamentStarted);
  recordField<CTournamentInfoEx>(*started, "info") = tournament('S', kServerId);
  from = collector.size();
  room.lobby.push(std::move(started));
  NotificationPtr startedNotice =
      collector.waitForKind(cdm::ntTournamentStarted, from);
  ASSERT_NE(startedNotice, nullptr);
  EXPECT_EQ(startedNotice->getObjectId(), kScenarioTournament);
  EXPECT_NE(collector.waitForKind(cdm::ntTournamentServerReceived, from,
                                  std::chrono::milliseconds(0)),
            nullptr);
  MessagePtr subscribe = room.game.expect(msg::kSubscribeTournament);
  ASSERT_NE(subscribe, nullptr);
  EXPECT_EQ(field<unsigned int>(*subscribe, "tournamentId"), kScenarioTournament);
  EXPECT_EQ(model.gameServers().getServerForTournament(kScenarioTournament),
            model.gameServers().getAppServer());
  from = collector.size();
  room.game.reply(*subscribe, result(0));
  ASSERT_NE(collector.waitForKind(cdm::ntEndRequest, from), nullptr);
  EXPECT_EQ(model.getTournamentSubscribers(kScenarioTournament).count(window), 1u);

  // Seat at a tournament table: the window takes the parked record.
  MessagePtr seated = CRoomServer::create(msg::kTournamentSeatedDown);
  Zavez::cdm::setField(*seated, "tournamentId", kScenarioTournament);
  Zavez::cdm::setField(*seated, "playerEntryIdx", 0u);
  recordField<CTableInfo>(*seated, "info") = table();
  NotificationPtr sitDown =
      pushOnGame(std::move(seated), cdm::ntTournamentSitDown);
  ASSERT_NE(sitDown, nullptr);
  EXPECT_EQ(sitDown->getObjectId(), kTable);
  Zavez::CTableInfoPermanent parked;
  ASSERT_TRUE(model.takeParkedTableInfo(sitDown.get(), parked));
  EXPECT_EQ(parked.tableId, kTable);
  EXPECT_EQ(parked.tour, kScenarioTournament);
  EXPECT_EQ(model.tournaments().getTournamentTableIds(kScenarioTournament), std::vector<uint32_t>{kTable});
  EXPECT_EQ(model.gameServers().getServerForTable(kTable),
            model.gameServers().getAppServer());

  // The game server's own tournament information: running, with its
  // players at the table.
  MessagePtr info = CRoomServer::create(msg::kLobbyTournamentInfo);
  recordField<CTournamentInfoEx>(*info, "info") = tournament('R', kServerId);
  recordList<CTableInfo>(*info, "tables") = {table()};
  recordList<CPlayerInTournamentInfo>(*info, "players") = {
      player(kPlayerId, kTable, 4000), player(8, kTable, 9000),
      player(9, kTable, 2000)};
  ASSERT_NE(pushOnGame(std::move(info), cdm::ntTournamentPlayersUpdated),
            nullptr);
  EXPECT_TRUE(model.hasConfirmedTournamentEntry(kScenarioTournament));
  EXPECT_EQ(model.tables().getTablePlayers(kTable).size(), 3u);

  // Level change.
  MessagePtr level = CRoomServer::create(msg::kTournamentState);
  Zavez::cdm::setField(*level, "tournamentId", kScenarioTournament);
  Zavez::cdm::setField(*level, "level", 3);
  Zavez::cdm::setField(*level, "currentBlind", 100LL);
  Zavez::cdm::setField(*level, "nextBlind", 150LL);
  Zavez::cdm::setField(*level, "levelTime", 600);
  ASSERT_NE(pushOnGame(std::move(level), cdm::ntTournamentLevelUpdate),
            nullptr);
  cdm::CTournamentStatistics statistics = model.getTournamentStatistics(kScenarioTournament, 0);
  EXPECT_EQ(statistics.level, 3);
  EXPECT_EQ(statistics.bigBlind, 200);
  EXPECT_EQ(statistics.nextBigBlind, 300);
  EXPECT_EQ(statistics.playerPosition, 2);
  EXPECT_EQ(statistics.activePlayers, 3u);
  EXPECT_FALSE(statistics.playerOut);

  // Bust-out.
  MessagePtr ended = CRoomServer::create(msg::kPlayerEndTournamentNotification);
  Zavez::cdm::setField(*ended, "tableId", kTable);
  Zavez::cdm::setField(*ended, "withPrize", false);
  Zavez::cdm::setField(*ended, "text",
                       CStringUtf8("You finished in 3rd place"));
  CTournamentInfoEx after = tournament('R', kServerId);
  after.numPlayersLeft = 2;
  recordField<CTournamentInfoEx>(*ended, "tournament") = after;
  CPlayerInTournamentInfo out = player(kPlayerId, 0, 0);
  out.outLevel = 3;
  out.place = 3;
  recordField<CPlayerInTournamentInfo>(*ended, "playerInTournament") = out;
  from = collector.size();
  room.game.push(std::move(ended));
  NotificationPtr bustOut =
      collector.waitForKind(cdm::ntPlayerEndTournament, from);
  ASSERT_NE(bustOut, nullptr);
  EXPECT_EQ(bustOut->getObjectId(), kTable);
  EXPECT_EQ(bustOut->getParam("text"), "You finished in 3rd place");
  statistics = model.getTournamentStatistics(kScenarioTournament, 0);
  EXPECT_TRUE(statistics.playerOut);
  EXPECT_EQ(statistics.playerPosition, 3);
  EXPECT_EQ(statistics.playersLeft, 2u);
  EXPECT_EQ(statistics.activePlayers, 2u);

  // The window closes: the server is told the last subscriber left.
  model.requestUnsubscribeTournament(kScenarioTournament, window);
  EXPECT_NE(room.game.expect(msg::kUnsubscribeTournament), nullptr);
}

} // namespace
