#include "CacheRecords.h"
#include "cdm/AccountData.h"
#include "cdm/ClientDataModel.h"
#include "cdm/GameServers.h"
#include "cdm/NewMessage.h"
#include "cdm/Notification.h"
#include "cdm/Tables.h"
#include "cdm/Tournaments.h"
#include "hol/base/SentryEvent.h"
#include "wire/TableInfo.h"
#include "wire/TournamentInfoEx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::CMessage;
using Zavez::CPlayerInTournamentInfo;
using Zavez::CTableInfo;
using Zavez::CTournamentInfoEx;
using Zavez::cdm::CNotification;
using Zavez::cdm::CServerAddress;
using Zavez::cdm::CServerCB;
using Zavez::cdm::field;
using Zavez::cdm::newMessage;
using Zavez::cdm::numberList;
using Zavez::cdm::recordField;
using Zavez::cdm::recordList;
namespace cdm = Zavez::cdm;

namespace
{

using NotificationList = std::vector<std::unique_ptr<CNotification>>;

constexpr uint32_t kPlayer = 1234;
constexpr uint32_t kTournament = 77;

CTournamentInfoEx tournamentRecord(uint32_t id, int32_t state)
{
    CTournamentInfoEx info;
    info.id = id;
    info.state = state;
    info.name = "Sunday";
    info.gameServerId = 9;
    return info;
}

CPlayerInTournamentInfo playerRecord(uint32_t id, uint64_t entry, uint32_t tableId, int64_t cash)
{
    CPlayerInTournamentInfo player;
    player.id = id;
    player.tournamentId = kTournament;
    player.plEntryIdx = entry;
    player.tableId = tableId;
    player.cash = cash;
    player.nick = ("p" + std::to_string(id)).c_str();
    return player;
}

struct TournamentHandlersTest : ::testing::Test, zavez::test::CModelFixture
{
    cdm::CClientDataModel& m = *model;
    int windowTag = 0;
    const void* window = &windowTag;

    void SetUp() override { m.accountData().setPlayerId(kPlayer); }

    NotificationList drain()
    {
        NotificationList list;
        while (CNotification* n = m.notifications().pop())
            list.emplace_back(n);
        return list;
    }

    static std::vector<uint32_t> kinds(const NotificationList& list)
    {
        std::vector<uint32_t> result;
        for (const auto& n : list)
            result.push_back(n->kind);
        return result;
    }

    // A game-server block of the tournament, never connected.
    CServerCB& gameServer()
    {
        return *m.gameServers().createServer(CServerAddress(), kTournament, false, false);
    }

    std::unique_ptr<CMessage> result(int code)
    {
        std::unique_ptr<CMessage> answer = newMessage(msg::kResult);
        Zavez::cdm::setField(*answer, "resultCode", code);
        return answer;
    }
};

TEST(LobbyTournamentInfoUseTest, DecisionTable)
{
    struct SRow
    {
        bool unchanged, infoInPlay, cached, cachedInPlay, fromLobby, connected;
        bool store, lists;
    };
    const SRow rows[] = {
        // Full record, not in play: always used whole.
        {false, false, false, false, true, true, true, true},
        {false, false, true, true, true, true, true, true},
        // Full record in play, from the game server.
        {false, true, true, true, false, true, true, true},
        {false, true, false, false, false, false, true, true},
        // Full record in play from the lobby while the game server is connected.
        {false, true, true, true, true, true, false, false},
        {false, true, true, false, true, true, false, false},
        {false, true, false, false, true, true, true, false},
        // ... and while it is not.
        {false, true, true, true, true, false, true, true},
        {false, true, false, false, true, false, true, true},
        // Unchanged record: the cache keeps its copy; lists unless the
        // connected game server has fresher ones.
        {true, false, false, false, true, true, false, true},
        {true, false, true, false, true, true, false, true},
        {true, false, true, true, false, true, false, true},
        {true, false, true, true, true, true, false, false},
        {true, false, true, true, true, false, false, true},
    };
    for (const SRow& r : rows)
    {
        const cdm::CLobbyTournamentInfoUse use = cdm::lobbyTournamentInfoUse(
            r.unchanged, r.infoInPlay, r.cached, r.cachedInPlay, r.fromLobby, r.connected);
        EXPECT_EQ(use.store, r.store)
            << r.unchanged << r.infoInPlay << r.cached << r.cachedInPlay << r.fromLobby << r.connected;
        EXPECT_EQ(use.lists, r.lists)
            << r.unchanged << r.infoInPlay << r.cached << r.cachedInPlay << r.fromLobby << r.connected;
    }
}

TEST_F(TournamentHandlersTest, LobbyTournamentInfoAppliesListsAndRaisesInOrder)
{
    std::unique_ptr<CMessage> info = newMessage(msg::kLobbyTournamentInfo);
    recordField<CTournamentInfoEx>(*info, "info") = tournamentRecord(kTournament, 'R');
    CTableInfo table = zavez::test::tableRecord({501, 'H', kTournament, 0, 100, 900});
    recordList<CTableInfo>(*info, "tables") = {table, zavez::test::unchangedTable(502)};
    recordList<CPlayerInTournamentInfo>(*info, "players") = {playerRecord(kPlayer, 0, 501, 500),
                                                             playerRecord(8, 0, 0, 300)};
    // From the tournament's game server: everything is used.
    m.gameDispatcher().dispatch(gameServer(), *info);
    EXPECT_EQ(kinds(drain()),
              (std::vector<uint32_t>{cdm::ntTournamentPlayersUpdated, cdm::ntTournamentShootoutRoundsUpdated,
                                     cdm::ntTablesListUpdated, cdm::ntTournamentUpdated}));
    EXPECT_EQ(m.tournaments().getTournamentInfo(kTournament).state, 'R');
    EXPECT_EQ(m.tournaments().getTournamentTableIds(kTournament), (std::vector<uint32_t>{501, 502}));
    EXPECT_EQ(m.tables().getTableInfo(501).maxCash, 900);
    // Seated at a table: the entry counts as confirmed; the table got its player.
    EXPECT_TRUE(m.hasConfirmedTournamentEntry(kTournament));
    ASSERT_EQ(m.tables().getTablePlayers(501).size(), 1u);
    EXPECT_EQ(m.tables().getTablePlayers(501)[0].playerId, kPlayer);

    // An unchanged record of a registering tournament applies the lists
    // and leaves the cached record alone.
    m.tournaments().setTournamentState(kTournament, 'G');
    recordField<CTournamentInfoEx>(*info, "info").updateKind = CTournamentInfoEx::kUnchanged;
    recordList<CPlayerInTournamentInfo>(*info, "players") = {playerRecord(8, 0, 501, 300)};
    m.lobbyDispatcher().dispatch(m.lobbyServer(), *info);
    EXPECT_EQ(kinds(drain()).size(), 4u);
    EXPECT_EQ(m.tournaments().getTournamentInfo(kTournament).state, 'G');
    EXPECT_EQ(m.tournaments().getTournamentInfo(kTournament).name, "Sunday");
}

TEST_F(TournamentHandlersTest, TournamentPlayersConfirmOnlySeatedEntriesOfThePlayer)
{
    m.tournaments().storeTournamentInfo(tournamentRecord(kTournament, 'R'));
    struct SCase
    {
        CPlayerInTournamentInfo player;
        bool confirmed;
    };
    CPlayerInTournamentInfo unchanged = playerRecord(kPlayer, 2, 501, 0);
    unchanged.updateKind = CPlayerInTournamentInfo::kUnchanged;
    const SCase cases[] = {
        {playerRecord(kPlayer, 0, 0, 100), false},
        {playerRecord(99, 0, 501, 100), false},
        {unchanged, false},
        {playerRecord(kPlayer, 1, 501, 100), true},
    };
    for (const SCase& c : cases)
    {
        std::unique_ptr<CMessage> players = newMessage(msg::kTournamentPlayers);
        Zavez::cdm::setField(*players, "tournamentId", kTournament);
        recordList<CPlayerInTournamentInfo>(*players, "players") = {c.player};
        m.lobbyDispatcher().dispatch(m.lobbyServer(), *players);
        EXPECT_EQ(kinds(drain()),
                  (std::vector<uint32_t>{cdm::ntTournamentPlayersUpdated, cdm::ntTournamentUpdated}));
        EXPECT_EQ(m.hasConfirmedTournamentEntry(kTournament), c.confirmed) << c.player.id;
    }
}

TEST_F(TournamentHandlersTest, RebuiltTablePlayersKeepTheAvatarTheTableShows)
{
    Zavez::CTablePlayerInfo seated;
    seated.playerId = 8;
    seated.playerAvatar = 41;
    m.tables().setTablePlayers(501, {seated});
    CPlayerInTournamentInfo player = playerRecord(8, 0, 501, 300);
    player.avatar = 7;
    CPlayerInTournamentInfo other = playerRecord(9, 1, 502, 200);
    other.avatar = 3;
    m.tournaments().setTournamentPlayers(kTournament, {player, other, playerRecord(10, 0, 0, 1)});
    m.rebuildTournamentTablePlayers(kTournament);
    ASSERT_EQ(m.tables().getTablePlayers(501).size(), 1u);
    EXPECT_EQ(m.tables().getTablePlayers(501)[0].playerAvatar, 41u);
    EXPECT_EQ(m.tables().getTablePlayers(501)[0].cash, 300);
    ASSERT_EQ(m.tables().getTablePlayers(502).size(), 1u);
    EXPECT_EQ(m.tables().getTablePlayers(502)[0].playerAvatar, 3u);
    EXPECT_EQ(m.tables().getTablePlayers(502)[0].playerEntryIdx, 1u);
}

TEST_F(TournamentHandlersTest, LevelBlockStoresBigBlindsTwiceTheSmallOnes)
{
    std::unique_ptr<CMessage> state = newMessage(msg::kTournamentState);
    Zavez::cdm::setField(*state, "tournamentId", kTournament);
    Zavez::cdm::setField(*state, "level", 4);
    Zavez::cdm::setField(*state, "currentBlind", 50LL);
    Zavez::cdm::setField(*state, "currentAnte", 5LL);
    Zavez::cdm::setField(*state, "nextBlind", 100LL);
    Zavez::cdm::setField(*state, "nextAnte", 10LL);
    Zavez::cdm::setField(*state, "levelTime", 300);
    m.gameDispatcher().dispatch(gameServer(), *state);
    const cdm::CTournamentLevelState level = m.tournaments().getTournamentLevelState(kTournament);
    EXPECT_EQ(level.level, 4);
    EXPECT_EQ(level.currentBigBlind, 100);
    EXPECT_EQ(level.nextBigBlind, 200);
    EXPECT_EQ(level.nextAnte, 10);
    EXPECT_NE(level.received, 0);
    NotificationList raised = drain();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0]->kind, cdm::ntTournamentLevelUpdate);
    EXPECT_EQ(raised[0]->getObjectId(), kTournament);
}

TEST_F(TournamentHandlersTest, RebuyKindsAndAnswersAreLeftToTheResponseHandler)
{
    struct SCase
    {
        uint32_t srcMsgId;
        bool success;
        int cause;
        uint32_t kind; // 0: nothing raised
    };
    const SCase cases[] = {
        {0, true, 'N', cdm::ntTournamentRebuySucceeded},
        {0, false, 'N', cdm::ntTournamentRebuyNotEnoughMoney},
        {0, false, 'X', cdm::ntTournamentRebuyFailed},
        {0, false, 0, cdm::ntTournamentRebuyFailed},
        {12, true, 0, 0},
    };
    for (const SCase& c : cases)
    {
        std::unique_ptr<CMessage> rebuy = newMessage(msg::kRebuyNotification);
        Zavez::cdm::setField(*rebuy, "srcMsgId", c.srcMsgId);
        Zavez::cdm::setField(*rebuy, "tournamentId", kTournament);
        Zavez::cdm::setField(*rebuy, "playerEntryIdx", 2u);
        Zavez::cdm::setField(*rebuy, "success", c.success);
        Zavez::cdm::setField(*rebuy, "cause", c.cause);
        Zavez::cdm::setField(*rebuy, "type", static_cast<int>('A'));
        Zavez::cdm::setField(*rebuy, "text", CStringUtf8("add-on"));
        m.gameDispatcher().dispatch(gameServer(), *rebuy);
        NotificationList raised = drain();
        if (c.kind == 0)
        {
            EXPECT_TRUE(raised.empty());
            continue;
        }
        // The kind, then the fresh status request of the entry.
        ASSERT_EQ(kinds(raised), (std::vector<uint32_t>{c.kind, cdm::ntBeginRequest})) << c.cause;
        EXPECT_EQ(raised[1]->requester, &m);
        EXPECT_EQ(raised[0]->kind, c.kind) << c.cause;
        EXPECT_EQ(raised[0]->getObjectId(), kTournament);
        EXPECT_EQ(raised[0]->getUIntParam(), 2u);
        EXPECT_EQ(raised[0]->getIntParam(), 'A');
        EXPECT_EQ(raised[0]->getTag(), "add-on");
    }

    // The status notification: stored unless it answers a request.
    for (uint32_t srcMsgId : {12u, 0u})
    {
        std::unique_ptr<CMessage> status = newMessage(msg::kPlayerInTournamentStatusNotification);
        Zavez::cdm::setField(*status, "srcMsgId", srcMsgId);
        Zavez::cdm::setField(*status, "tournamentId", kTournament);
        Zavez::cdm::setField(*status, "playerEntryIdx", 1u);
        Zavez::cdm::setField(*status, "numberOfRebuyAllowed", 3u);
        Zavez::cdm::setField(*status, "isRebuyPeriodActive", true);
        m.gameDispatcher().dispatch(gameServer(), *status);
        const cdm::CPlayerInTournamentStatus stored =
            m.tournaments().getPlayerInTournamentStatus(kTournament, 1);
        EXPECT_EQ(stored.numberOfRebuyAllowed, srcMsgId == 0 ? 3u : 1u);
        EXPECT_EQ(stored.isRebuyPeriodActive, srcMsgId == 0);
        EXPECT_EQ(drain().size(), srcMsgId == 0 ? 1u : 0u);
    }
}

TEST_F(TournamentHandlersTest, SeatNotificationsParkTheirOwnTableRecords)
{
    m.tournaments().storeTournamentInfo(tournamentRecord(kTournament, 'R'));
    std::vector<std::unique_ptr<CNotification>> sitDowns;
    for (uint32_t tableId : {601u, 602u})
    {
        std::unique_ptr<CMessage> seated = newMessage(msg::kTournamentSeatedDown);
        Zavez::cdm::setField(*seated, "tournamentId", kTournament);
        Zavez::cdm::setField(*seated, "playerEntryIdx", 1u);
        recordField<CTableInfo>(*seated, "info") = zavez::test::tableRecord({tableId, 'H', kTournament});
        m.gameDispatcher().dispatch(gameServer(), *seated);
        NotificationList raised = drain();
        ASSERT_EQ(kinds(raised), (std::vector<uint32_t>{cdm::ntTableUpdated, cdm::ntTournamentSitDown}));
        EXPECT_EQ(raised[1]->getObjectId(), tableId);
        EXPECT_EQ(raised[1]->getUIntParam(), 1u);
        sitDowns.push_back(std::move(raised[1]));
    }
    EXPECT_EQ(m.tournaments().getTournamentTableIds(kTournament), (std::vector<uint32_t>{601, 602}));

    // The window takes the second record first; the table it names was
    // dropped from the cache meanwhile and is stored again.
    m.tables().removeTable(602);
    Zavez::CTableInfoPermanent taken;
    ASSERT_TRUE(m.takeParkedTableInfo(sitDowns[1].get(), taken));
    EXPECT_EQ(taken.tableId, 602u);
    EXPECT_EQ(taken.tour, kTournament);
    EXPECT_EQ(m.tables().getTableInfo(602).tableId, 602u);
    EXPECT_FALSE(m.takeParkedTableInfo(sitDowns[1].get(), taken));
    ASSERT_TRUE(m.takeParkedTableInfo(sitDowns[0].get(), taken));
    EXPECT_EQ(taken.tableId, 601u);
    EXPECT_FALSE(m.takeParkedTableInfo(nullptr, taken));
}

TEST_F(TournamentHandlersTest, RegistrationAnswers)
{
    struct SCase
    {
        const char* name;
        int32_t requestType;
        int answerType;
        int code;
        uint32_t playerId;
        std::vector<uint32_t> registrations;
        bool raised;
    };
    const SCase cases[] = {
        {"registered", msg::kRegisterInTournament, msg::kResult, 0, kPlayer, {kTournament}, true},
        {"registration refused", msg::kRegisterInTournament, msg::kResult, 6, kPlayer, {}, false},
        {"registration timed out", msg::kRegisterInTournament, msg::kResult, 1, kPlayer, {}, false},
        {"registered while not logged in", msg::kRegisterInTournament, msg::kResult, 0, 0, {}, true},
        {"unregistered", msg::kUnregisterInTournament, msg::kResult, 0, kPlayer, {}, true},
        {"unregistration refused",
         msg::kUnregisterInTournament,
         msg::kResult,
         6,
         kPlayer,
         {kTournament},
         false},
    };
    for (const SCase& c : cases)
    {
        m.accountData().setPlayerId(c.playerId);
        m.tournaments().setPlayerTournamentIds(kPlayer, c.requestType == msg::kUnregisterInTournament
                                                            ? std::vector<uint32_t>{kTournament}
                                                            : std::vector<uint32_t>{});
        std::unique_ptr<CMessage> request = newMessage(c.requestType);
        Zavez::cdm::setField(*request, "tournamentId", kTournament);
        std::unique_ptr<CMessage> answer = result(c.code);
        respondTo(m.lobbyDispatcher(), m.lobbyServer(), *request, *answer, window);
        EXPECT_EQ(m.tournaments().getPlayerTournamentIds(kPlayer), c.registrations) << c.name;
        NotificationList raised = drain();
        ASSERT_EQ(raised.size(), c.raised ? 1u : 0u) << c.name;
        if (c.raised)
        {
            EXPECT_EQ(raised[0]->kind, cdm::ntPlayerTournamentsUpdated) << c.name;
            EXPECT_EQ(raised[0]->getObjectId(), c.playerId) << c.name;
        }
    }
}

TEST_F(TournamentHandlersTest, TableAndTournamentCommandAnswers)
{
    // Passwords of private tables.
    struct SPasswordCase
    {
        int32_t requestType;
        const char* password;
        int answerType;
        int code;
        const char* remembered;
    };
    const SPasswordCase passwords[] = {
        {msg::kSubscribeTable, "", msg::kResult, 0, ""},
        {msg::kSubscribeTable, "secret", msg::kResult, 0, "secret"},
        {msg::kSubscribeTable, "secret", msg::kResult, 5, ""},
        {msg::kSelectTable, "secret", msg::kResult, 0, ""},
        {msg::kSelectTable, "secret", msg::kGoToTable, 0, "secret"},
        {msg::kSelectTable, "", msg::kGoToTable, 0, ""},
    };
    uint32_t tableId = 700;
    for (const SPasswordCase& c : passwords)
    {
        ++tableId;
        std::unique_ptr<CMessage> request = newMessage(c.requestType);
        Zavez::cdm::setField(*request, "tableId", tableId);
        Zavez::cdm::setField(*request, "password", CStringUtf8(c.password));
        std::unique_ptr<CMessage> answer =
            c.answerType == msg::kResult ? result(c.code) : newMessage(c.answerType);
        respondTo(m.gameDispatcher(), gameServer(), *request, *answer, window);
        EXPECT_EQ(m.tables().getTablePassword(tableId), c.remembered) << c.requestType << c.password;
    }
    // The answers about passwords raise nothing; a GoToTable answer runs its
    // own handler too, which tells of the table and the move to it.
    for (const auto& told : drain())
        EXPECT_TRUE(told->kind == cdm::ntTableUpdated || told->kind == cdm::ntTableGoto) << told->kind;

    // Tournament commands report the request's command either way.
    for (int code : {0, 7})
    {
        std::unique_ptr<CMessage> request = newMessage(msg::kTournamentPlayerCommand);
        Zavez::cdm::setField(*request, "tournamentId", kTournament);
        Zavez::cdm::setField(*request, "playerEntryIdx", 2u);
        Zavez::cdm::setField(*request, "command", 5u);
        respondTo(m.gameDispatcher(), gameServer(), *request, *result(code), window);
        NotificationList raised = drain();
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0]->kind,
                  code == 0 ? cdm::ntTournamentPlayerCommandSucceeded : cdm::ntTournamentPlayerCommandFailed);
        EXPECT_EQ(raised[0]->getIntParam(), 5);
        EXPECT_EQ(raised[0]->getUIntParam(), 2u);
        EXPECT_EQ(raised[0]->requester, window);
    }

    // A seat reservation counts only when granted; the time-out answer
    // (code 1) raises nothing.
    for (int code : {1, 0})
    {
        std::unique_ptr<CMessage> request = newMessage(msg::kReserveSeat);
        Zavez::cdm::setField(*request, "tableId", 800u);
        Zavez::cdm::setField(*request, "seatIdx", 3);
        respondTo(m.gameDispatcher(), gameServer(), *request, *result(code), window);
        NotificationList raised = drain();
        ASSERT_EQ(raised.size(), code == 0 ? 1u : 0u);
        if (code == 0)
        {
            EXPECT_EQ(raised[0]->kind, cdm::ntTableReserveSeatResponse);
            EXPECT_EQ(raised[0]->getIntParam(), 3);
        }
    }

    // Wait lists: joined once however often the server agrees.
    cdm::CPlayerProfile profile;
    profile.nickName = "anna";
    m.accountData().setPlayerProfile(profile);
    for (bool join : {true, true, false})
    {
        std::unique_ptr<CMessage> request = newMessage(msg::kJoinWaitList);
        Zavez::cdm::setField(*request, "tableId", 900u);
        Zavez::cdm::setField(*request, "join", join);
        respondTo(m.gameDispatcher(), gameServer(), *request, *result(0), window);
        const auto waiting = m.tables().getTableWaitingPlayers(900);
        ASSERT_EQ(waiting.size(), join ? 1u : 0u);
        if (join)
        {
            EXPECT_EQ(waiting[0].playerNick, "anna");
        }
        NotificationList raised = drain();
        const auto updated = std::find_if(raised.begin(), raised.end(),
                                          [](const auto& n) { return n->kind == cdm::ntTableUpdated; });
        ASSERT_NE(updated, raised.end());
        EXPECT_EQ((*updated)->getObjectId(), 900u);
        EXPECT_EQ((*updated)->requester, window);
    }
}

TEST_F(TournamentHandlersTest, PlayerTournamentsAndPrizeDistributions)
{
    std::unique_ptr<CMessage> list = newMessage(msg::kPlayerTournaments);
    Zavez::cdm::setField(*list, "playerId", kPlayer);
    numberList<int>(*list, "tournaments") = {5, 7, 5};
    m.lobbyDispatcher().dispatch(m.lobbyServer(), *list);
    EXPECT_EQ(m.tournaments().getPlayerTournamentIds(kPlayer), (std::vector<uint32_t>{5, 7}));
    numberList<int>(*list, "tournaments").clear();
    m.lobbyDispatcher().dispatch(m.lobbyServer(), *list);
    EXPECT_TRUE(m.tournaments().getPlayerTournamentIds(kPlayer).empty());
    // The tournaments list it asks for goes nowhere without a connection:
    // nothing registered, nothing held.
    EXPECT_EQ(kinds(drain()),
              (std::vector<uint32_t>{cdm::ntPlayerTournamentsUpdated, cdm::ntPlayerTournamentsUpdated}));
    EXPECT_FALSE(m.lobbyServer().hasOutgoingMessages());

    // Not cached: nothing stored, still told.
    std::unique_ptr<CMessage> prizes = newMessage(msg::kTournamentPrizeDistribution);
    Zavez::cdm::setField(*prizes, "tournamentId", 55u);
    Zavez::CTournamentPrizeDistribution row;
    row.placeFrom = 1;
    row.placeTo = 3;
    row.mainPrizeAmount = 100;
    recordList<Zavez::CTournamentPrizeDistribution>(*prizes, "distributionTable") = {row};
    m.gameDispatcher().dispatch(gameServer(), *prizes);
    EXPECT_TRUE(m.tournaments().getTournamentFinishList(55).empty());
    NotificationList raised = drain();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0]->kind, cdm::ntTournamentPrizeDistributionUpdated);
    EXPECT_EQ(raised[0]->getTag(), "game");

    // A Result answering the request changes nothing; the real answer is
    // filed for the request's tournament.
    m.tournaments().storeTournamentInfo(tournamentRecord(55, 'R'));
    std::unique_ptr<CMessage> request = newMessage(msg::kTournamentPrizeDistributionRequest);
    Zavez::cdm::setField(*request, "tournamentId", 55u);
    respondTo(m.lobbyDispatcher(), m.lobbyServer(), *request, *result(0), window);
    EXPECT_TRUE(drain().empty());
    std::unique_ptr<CMessage> answer = newMessage(msg::kTournamentPrizeDistributionResponse);
    recordList<Zavez::CTournamentPrizeDistribution>(*answer, "distributionTable") = {row};
    respondTo(m.lobbyDispatcher(), m.lobbyServer(), *request, *answer, window);
    EXPECT_EQ(m.tournaments().getTournamentFinishList(55).size(), 1u);
    raised = drain();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0]->getTag(), "lobby");
}

TEST_F(TournamentHandlersTest, PlayersAwaitingRebuyAndTheEndOfTheTournament)
{
    m.tables().storeTableInfo(zavez::test::tableRecord({501, 'H', kTournament}));
    std::unique_ptr<CMessage> awaiting = newMessage(msg::kPlayersAwaitingRebuy);
    Zavez::cdm::setField(*awaiting, "tableId", 501u);
    Zavez::cdm::setField(*awaiting, "secondsLeft", 30u);
    numberList<unsigned int>(*awaiting, "playerIdxs") = {2, 2, 5};
    numberList<unsigned int>(*awaiting, "playersEntryIdxs") = {0, 1};
    m.gameDispatcher().dispatch(gameServer(), *awaiting);
    EXPECT_TRUE(drain().empty());
    EXPECT_TRUE(m.tournaments().getPlayersAwaitingRebuy(kTournament, 501).players.empty());
    numberList<unsigned int>(*awaiting, "playersEntryIdxs") = {0, 1, 0};
    m.gameDispatcher().dispatch(gameServer(), *awaiting);
    const cdm::CPlayersAwaitingRebuy stored = m.tournaments().getPlayersAwaitingRebuy(kTournament, 501);
    EXPECT_EQ(stored.players, (std::map<uint32_t, std::vector<uint32_t>>{{2, {0, 1}}, {5, {0}}}));
    EXPECT_EQ(stored.secondsLeft, 30u);
    EXPECT_EQ(kinds(drain()), std::vector<uint32_t>{cdm::ntPlayersAwaitingRebuy});

    std::unique_ptr<CMessage> ended = newMessage(msg::kPlayerEndTournamentNotification);
    Zavez::cdm::setField(*ended, "tableId", 501u);
    Zavez::cdm::setField(*ended, "withPrize", true);
    Zavez::cdm::setField(*ended, "text", CStringUtf8("You finished 3rd"));
    recordField<CTournamentInfoEx>(*ended, "tournament").id = kTournament;
    recordField<CTournamentInfoEx>(*ended, "tournament").updateKind = CTournamentInfoEx::kUnchanged;
    recordField<CPlayerInTournamentInfo>(*ended, "playerInTournament").updateKind =
        CPlayerInTournamentInfo::kUnchanged;
    m.gameDispatcher().dispatch(gameServer(), *ended);
    NotificationList raised = drain();
    ASSERT_EQ(kinds(raised), std::vector<uint32_t>{cdm::ntPlayerEndTournament});
    EXPECT_EQ(raised[0]->getObjectId(), 501u);
    EXPECT_EQ(raised[0]->getParamAsInt("withPrize"), 1);
    EXPECT_EQ(raised[0]->getParam("text"), "You finished 3rd");

    recordField<CTournamentInfoEx>(*ended, "tournament") = tournamentRecord(kTournament, 'R');
    CPlayerInTournamentInfo out = playerRecord(kPlayer, 0, 0, 0);
    out.outLevel = 6;
    out.place = 3;
    m.tournaments().setTournamentPlayers(kTournament, {playerRecord(kPlayer, 0, 501, 100)});
    recordField<CPlayerInTournamentInfo>(*ended, "playerInTournament") = out;
    m.gameDispatcher().dispatch(gameServer(), *ended);
    EXPECT_EQ(kinds(drain()),
              (std::vector<uint32_t>{cdm::ntTournamentUpdated, cdm::ntTournamentPlayersUpdated,
                                     cdm::ntPlayerEndTournament}));
    EXPECT_EQ(m.tournaments().getTournamentPlayer(kTournament, kPlayer, 0).place, 3);
}

struct STextCase
{
    const char* name;
    int32_t type;
    const char* message;
    bool raised;
    uint32_t objectId;
    uint32_t tournamentId;
    int32_t flags;
    const char* tag;
};

TEST_F(TournamentHandlersTest, LobbyTextsBecomeEscapedRichText)
{
    const STextCase cases[] = {
        {"bare text element with a link", 1911,
         R"(<text objectId="12" tournamentId="77" timeout="30" lobby="true">Join <link type="tournament" id="77" parentId="3" gt="H">Sunday</link> now</text>)",
         true, 12, 77, 0x10000 | 30, R"(Join <a href="zavez://tournament/77/3/H">Sunday</a> now)"},
        {"wrapped text, absent link attributes written as 0", 1911,
         R"(<msg><text table="true"><link type="cashier">cashier</link></text></msg>)", true, 0, 0, 0x20000,
         R"(<a href="zavez://cashier/0/0/0">cashier</a>)"},
        {"neither target: both; only the exact word true counts", 1911, R"(<text table="TRUE">hi</text>)",
         true, 0, 0, 0x30000, "hi"},
        {"type 1912: tables and its own mark, whatever lobby says", 1912,
         R"(<text lobby="true" timeout="70000">x</text>)", true, 0, 0, 0x60000 | (70000 & 0xFFFF), "x"},
        {"no blank after a line feed, one after a letter", 1911,
         "<text>line&#10;<b>bold</b>word<i>it</i></text>", true, 0, 0, 0x30000, "line\nbold word it"},
        {"markup in text and attributes is escaped", 1911,
         R"(<text>a &lt;script&gt;alert(1)&lt;/script&gt; &amp; "q" <b>&lt;img src=x&gt;</b></text>)", true,
         0, 0, 0x30000, "a &lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;q&quot; &lt;img src=x&gt;"},
        {"a link whose id is not digits keeps only its text", 1911,
         R"(<text><link type="table" id="1&quot; onclick=&quot;x">open</link></text>)", true, 0, 0, 0x30000,
         "open"},
        {"a link kind outside the allowed words keeps only its text", 1911,
         R"x(<text><link type="javascript:alert(1)" id="1">go &amp; see</link></text>)x", true, 0, 0, 0x30000,
         "go &amp; see"},
        {"a game type outside the codes keeps only its text", 1911,
         R"(<text><link type="table" id="1" gt="&lt;x&gt;">t</link></text>)", true, 0, 0, 0x30000, "t"},
        {"a link without a type is an XML error", 1911, R"(<text><link id="1">x</link></text>)", false, 0, 0,
         0, ""},
        {"two levels of wrapping are an XML error", 1911, R"(<a><b><text>x</text></b></a>)", false, 0, 0, 0,
         ""},
        {"broken XML", 1911, R"(<text>unclosed)", false, 0, 0, 0, ""},
        {"no element at all", 1911, "just text", false, 0, 0, 0, ""},
        {"unsupported type", 1913, R"(<text>x</text>)", false, 0, 0, 0, ""},
    };
    hol::base::CSentryEvent::initialize();
    for (const STextCase& c : cases)
    {
        hol::base::CSentryEvent::clearSentReports();
        std::unique_ptr<CMessage> text = newMessage(msg::kLobbyCustomTextMessage);
        Zavez::cdm::setField(*text, "type", c.type);
        Zavez::cdm::setField(*text, "message", CStringUtf8(c.message));
        m.lobbyDispatcher().dispatch(m.lobbyServer(), *text);
        NotificationList raised = drain();
        ASSERT_EQ(raised.size(), c.raised ? 1u : 0u) << c.name;
        if (!c.raised)
        {
            const auto reports = hol::base::CSentryEvent::sentReports();
            ASSERT_EQ(reports.size(), 1u) << c.name;
            EXPECT_EQ(reports[0].message, c.type == 1913
                                              ? "LobbyCustomText message of unsupported type received"
                                              : "Error parsing XML of LobbyCustomText")
                << c.name;
            continue;
        }
        EXPECT_EQ(raised[0]->kind, cdm::ntLobbyCustomTextMessage);
        EXPECT_EQ(raised[0]->getObjectId(), c.objectId) << c.name;
        EXPECT_EQ(raised[0]->getParamAsObjectId("tournamentId"), c.tournamentId) << c.name;
        EXPECT_EQ(raised[0]->getIntParam(), c.flags) << c.name;
        EXPECT_EQ(raised[0]->getTag(), c.tag) << c.name;
    }
    hol::base::CSentryEvent::shutdown();

    std::unique_ptr<CMessage> plain = newMessage(msg::kCustomTextMessage);
    Zavez::cdm::setField(*plain, "tableId", 501u);
    Zavez::cdm::setField(*plain, "type", 4);
    Zavez::cdm::setField(*plain, "message", CStringUtf8("<b>as sent</b>"));
    m.gameDispatcher().dispatch(gameServer(), *plain);
    NotificationList raised = drain();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0]->kind, cdm::ntCustomTextMessage);
    EXPECT_EQ(raised[0]->getTag(), "<b>as sent</b>");
    EXPECT_EQ(raised[0]->getIntParam(), 4);
}

TEST_F(TournamentHandlersTest, StatisticsOfAnEntry)
{
    const cdm::CTournamentStatistics unknown = m.getTournamentStatistics(kTournament, 0);
    EXPECT_EQ(unknown.playerPosition, -1);
    EXPECT_EQ(unknown.level, -1);
    EXPECT_EQ(unknown.secondsToNextLevel, -1);
    EXPECT_FALSE(unknown.inPlay);

    CTournamentInfoEx info = tournamentRecord(kTournament, 'R');
    info.playerRegistered = true;
    info.numEntries = 5;
    info.numPlayersLeft = 3;
    m.tournaments().storeTournamentInfo(info);
    CPlayerInTournamentInfo out = playerRecord(kPlayer, 1, 0, 0);
    out.outLevel = 3;
    out.place = 5;
    m.tournaments().setTournamentPlayers(kTournament,
                                         {playerRecord(8, 0, 501, 300), playerRecord(kPlayer, 0, 501, 900),
                                          out, playerRecord(9, 0, 502, 150)});
    cdm::CTournamentLevelState level;
    level.level = 2;
    level.currentBlind = 20;
    level.currentBigBlind = 40;
    level.levelTime = 600;
    level.received = cdm::epochSecondsNow() - 100;
    m.tournaments().setTournamentLevelState(kTournament, level);
    Zavez::CTournamentPrizeDistribution row;
    row.placeFrom = 1;
    row.placeTo = 2;
    row.mainPrizeAmount = 100;
    m.tournaments().setTournamentPrizeDistribution(kTournament, {row}, {});

    cdm::CTournamentStatistics s = m.getTournamentStatistics(kTournament, 0);
    EXPECT_TRUE(s.inPlay);
    EXPECT_TRUE(s.showsBlinds);
    EXPECT_FALSE(s.showsUnitCost);
    EXPECT_TRUE(s.playerInTournament);
    EXPECT_FALSE(s.playerOut);
    EXPECT_EQ(s.playerPosition, 1);
    EXPECT_EQ(s.activePlayers, 3u);
    EXPECT_EQ(s.players, 5u);
    EXPECT_EQ(s.playersLeft, 3u);
    EXPECT_EQ(s.placesPaid, 2u);
    EXPECT_EQ(s.level, 2);
    EXPECT_EQ(s.bigBlind, 40);
    EXPECT_NEAR(s.secondsToNextLevel, 500, 3);
    EXPECT_EQ(s.totalStack, 1350);
    EXPECT_EQ(s.averageStack, 450);
    EXPECT_EQ(s.minStack, 150);
    EXPECT_EQ(s.maxStack, 900);

    // The busted entry; on a break the level clock stands.
    info.flags |= Zavez::CTournamentInfo::kOnBreak;
    m.tournaments().storeTournamentInfo(info);
    s = m.getTournamentStatistics(kTournament, 1);
    EXPECT_TRUE(s.playerOut);
    EXPECT_EQ(s.playerPosition, 4);
    EXPECT_EQ(s.secondsToNextLevel, 600);

    // Without players still in, the stacks are 0; a hold'em tournament of
    // dealer's-choice antes and an open-face one.
    info.state = 'D';
    info.gameAnteType = 'D';
    m.tournaments().storeTournamentInfo(info);
    m.tournaments().setTournamentPlayers(kTournament, {out});
    s = m.getTournamentStatistics(kTournament, 1);
    EXPECT_FALSE(s.showsBlinds);
    EXPECT_EQ(s.minStack, 0);
    EXPECT_EQ(s.maxStack, 0);
    EXPECT_EQ(s.averageStack, 0);
    EXPECT_EQ(s.level, -1);
    EXPECT_EQ(s.placesPaid, 2u);
    info.GT = 'F';
    m.tournaments().storeTournamentInfo(info);
    EXPECT_TRUE(m.getTournamentStatistics(kTournament, 1).showsUnitCost);
    // A game type the rules do not know still gives the summary.
    info.GT = '~';
    m.tournaments().storeTournamentInfo(info);
    EXPECT_FALSE(m.getTournamentStatistics(kTournament, 1).showsUnitCost);
}

} // namespace
