#include "TableRoomFixture.h"

#include "catalogue/MessageTypeIds.h"
#include "cdm/Clubs.h"
#include "cdm/Dispatcher.h"
#include "cdm/ModelClock.h"
#include "cdm/NewMessage.h"
#include "cdm/Tables.h"
#include "cdm/Tournaments.h"
#include "serializer/SelfHolder.h"
#include "support/LogLines.h"
#include "wire/TableEvent.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::CMessage;
using Zavez::CTableInfo;
using Zavez::CTableInfoPermanent;
using Zavez::CTournamentInfo;
using Zavez::CTournamentInfoEx;
using namespace Zavez::cdm;
using namespace zavez::test;

namespace
{
constexpr size_t kListSize = 2000;

MessagePtr result(int32_t code)
{
    MessagePtr answer = CRoomServer::create(msg::kResult);
    answer->getHolder<Zavez::CVHolder<int>>("resultCode").setValue(code);
    return answer;
}

CTournamentInfo tournament(uint32_t id, uint32_t club = 0, unsigned int flags = 0)
{
    CTournamentInfo info;
    info.id = id;
    info.club = club;
    info.flags = flags;
    info.gameServerId = kGameServerId;
    return info;
}

CTournamentInfo unchangedTournament(uint32_t id)
{
    CTournamentInfo info;
    info.id = id;
    info.updateKind = CTournamentInfo::kUnchanged;
    return info;
}

// (kind, object id) of the notifications a closing raises, in order.
using Raised = std::vector<std::pair<uint32_t, uint32_t>>;

Raised closingNotifications(const std::vector<NotificationPtr>& seen, size_t from)
{
    const std::set<uint32_t> kinds{ntClubTablesUpdated, ntTournamentUpdated, ntTableClosed,
                                   ntTablesListUpdated};
    Raised raised;
    for (size_t i = from; i < seen.size(); ++i)
    {
        if (kinds.count(seen[i]->kind))
            raised.emplace_back(seen[i]->kind, seen[i]->getObjectId());
    }
    return raised;
}

bool isListed(const std::vector<uint32_t>& ids, uint32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

struct LobbyListsTest : TableRoomTest
{
    // Sends a request the model files with the lobby dispatcher, as its
    // builders do.
    void sendToLobby(MessagePtr request)
    {
        model.lobbyDispatcher().registerRequest(CServerRef(&model.lobbyServer()), *request, requester);
        model.lobbyServer().send(request.release());
    }

    NotificationPtr waitForEnd(size_t from)
    {
        return collector.waitFor(
            [&](const CNotification& n) { return n.kind == ntEndRequest && n.requester == requester; }, from);
    }
};

TEST_F(LobbyListsTest, ATablesListOfTwoThousandTablesIsMergedAndAnnounced)
{
    CTableInfo kept = hostedTable(9000);
    kept.GT = 'O';
    kept.name = "Kept";
    model.tables().storeTableInfo(kept);

    model.requestTablesList('O', true, requester);
    MessagePtr request = room.game.expect(msg::kGetTablesList);
    ASSERT_NE(request, nullptr);
    MessagePtr answer = CRoomServer::create(msg::kTablesList);
    std::vector<CTableInfo>& tables = recordsOf<CTableInfo>(*answer, "tables");
    for (uint32_t id = 1; id <= kListSize; ++id)
    {
        CTableInfo table = hostedTable(id);
        table.GT = 'O';
        table.name = CStringUtf8("Table ") + CStringUtf8::fromUInt32(id);
        tables.push_back(table);
    }
    // No game server hosts it: left out with a warning.
    CTableInfo orphan = hostedTable(2001);
    orphan.GT = 'O';
    orphan.gameServerId = 0;
    tables.push_back(orphan);
    // Unchanged records carry no game server and keep the cached table.
    CTableInfo unchanged;
    unchanged.tableId = 9000;
    unchanged.updateKind = CTableInfo::kUnchanged;
    tables.push_back(unchanged);

    CLogLines lines;
    const size_t from = collector.size();
    room.game.reply(*request, std::move(answer));
    NotificationPtr updated = collector.waitForKind(ntTablesListUpdated, from);
    ASSERT_NE(updated, nullptr);
    EXPECT_EQ(updated->getObjectId(), 0u);
    EXPECT_EQ(updated->getIntParam(), 'O');

    EXPECT_EQ(model.tables().getCashTables('O').size(), kListSize + 1);
    EXPECT_EQ(model.tables().getTableInfo(1234).name, "Table 1234");
    EXPECT_EQ(model.tables().getTableInfo(9000).name, "Kept");
    EXPECT_EQ(model.tables().getTableInfo(2001).tableId, 0u);
    EXPECT_EQ(lines.count("Applying tables: ignore table ID = 2001, game server ID = 0"), 1u) << lines.text();
    EXPECT_EQ(lines.count("Applying tables: ignore"), 1u);

    // An answer of another type changes nothing and announces nothing.
    model.requestTablesList('O', true, requester);
    MessagePtr second = room.game.expect(msg::kGetTablesList);
    ASSERT_NE(second, nullptr);
    const size_t beforeRefusal = collector.size();
    room.game.reply(*second, result(0));
    ASSERT_NE(waitForEnd(beforeRefusal), nullptr);
    collector.waitPasses(2);
    EXPECT_EQ(collector.waitForKind(ntTablesListUpdated, beforeRefusal, std::chrono::milliseconds(0)),
              nullptr);
    EXPECT_EQ(model.tables().getCashTables('O').size(), kListSize + 1);
}

TEST_F(LobbyListsTest, ATournamentsListRemovesOnlyTheTournamentsOfItsScope)
{
    // A club's tournament and a complete one, which is only hidden.
    model.tournaments().applyTournamentInfo(tournament(5000, 9));
    CTournamentInfoEx complete;
    static_cast<CTournamentInfo&>(complete) = tournament(3000);
    model.tournaments().storeTournamentInfo(complete);

    std::vector<CTournamentInfo> general;
    for (uint32_t id = 1; id <= kListSize; ++id)
        general.push_back(tournament(id));
    general.push_back(tournament(3000));

    auto pushList = [&](const std::vector<CTournamentInfo>& list)
    {
        MessagePtr message = CRoomServer::create(msg::kTournamentsList);
        recordsOf<CTournamentInfo>(*message, "tournaments") = list;
        const size_t from = collector.size();
        room.lobby.push(std::move(message));
        ASSERT_NE(collector.waitForKind(ntTournamentsListUpdated, from), nullptr);
    };
    pushList(general);
    std::vector<uint32_t> ids = model.tournaments().getTournamentIds();
    EXPECT_EQ(ids.size(), kListSize + 2);

    // Neither 1 nor 3000 nor the club's tournament is listed any longer.
    general.erase(general.begin());
    general.pop_back();
    pushList(general);
    ids = model.tournaments().getTournamentIds();
    EXPECT_EQ(ids.size(), kListSize);
    EXPECT_FALSE(isListed(ids, 1));
    EXPECT_EQ(model.tournaments().getTournamentInfo(1).id, 0u);
    EXPECT_FALSE(isListed(ids, 3000));
    EXPECT_EQ(model.tournaments().getTournamentInfo(3000).id, 3000u);
    EXPECT_TRUE(isListed(ids, 5000));

    // A later list that names the hidden one shows it again, even unchanged.
    general.push_back(unchangedTournament(3000));
    pushList(general);
    EXPECT_TRUE(isListed(model.tournaments().getTournamentIds(), 3000));

    // A club's list speaks only for that club, and sorts by the second-list
    // flag.
    model.clubs().storeClubTournamentIds(9, {5000, 7}, {});
    model.applyTournamentsList({tournament(5001, 9, 0x04000000), tournament(5002, 9)}, 9);
    ids = model.tournaments().getTournamentIds();
    EXPECT_FALSE(isListed(ids, 5000));
    EXPECT_TRUE(isListed(ids, 7));
    EXPECT_TRUE(isListed(ids, 5001));
    EXPECT_EQ(model.clubs().getClubTournamentIds(9, false), (std::vector<uint32_t>{5002, 5001}));
}

struct SCloseCase
{
    const char* name;
    bool fromLobby;
    uint32_t tableId;
    int eventType; // 0: TableClosed
    Raised raised;
};

TEST_F(LobbyListsTest, ClosingATableTakesItOutOfTheListsInOrder)
{
    CTableInfo tournamentTable = hostedTable(700);
    tournamentTable.tour = 77;
    model.tables().storeTableInfo(tournamentTable);
    model.tournaments().applyTournamentInfo(tournament(77));
    model.tournaments().setTournamentTableIds(77, {700});
    CTableInfo clubTable = hostedTable(701);
    clubTable.club = 5;
    model.tables().storeTableInfo(clubTable);
    model.clubs().storeClubTableIds(5, {701}, {});
    for (uint32_t id : {702u, 703u, 704u})
        model.tables().storeTableInfo(hostedTable(id));

    const SCloseCase cases[] = {
        {"tournament table",
         true,
         700,
         0,
         {{ntTournamentUpdated, 77}, {ntTableClosed, 700}, {ntTablesListUpdated, 77}}},
        {"club table",
         true,
         701,
         0,
         {{ntClubTablesUpdated, 5}, {ntTableClosed, 701}, {ntTablesListUpdated, 0}}},
        {"closed event", false, 702, 1, {{ntTableClosed, 702}, {ntTablesListUpdated, 0}}},
        {"disbanded event", false, 703, 21, {{ntTableClosed, 703}, {ntTablesListUpdated, 0}}},
        {"other event", false, 704, 2, {}},
    };
    for (const SCloseCase& c : cases)
    {
        MessagePtr message;
        if (c.eventType == 0)
        {
            message = CRoomServer::create(msg::kTableClosed);
            message->getHolder<Zavez::CVHolder<unsigned int>>("tableId").setValue(c.tableId);
        }
        else
        {
            message = CRoomServer::create(msg::kTableEvent);
            Zavez::CTableEvent& event =
                message->getHolder<Zavez::CSelfHolder<Zavez::CTableEvent>>("event").value();
            event.tableId = c.tableId;
            event.eventType = c.eventType;
        }
        const size_t from = collector.size();
        pushAndWait(c.fromLobby ? room.lobby : room.game, std::move(message));
        EXPECT_EQ(closingNotifications(collector.seen(), from), c.raised) << c.name;
        // A closed table stays readable by id but leaves the lists.
        const std::vector<CTableInfo> cash = model.tables().getCashTables(0);
        const bool listed = std::any_of(cash.begin(), cash.end(),
                                        [&](const CTableInfo& t) { return t.tableId == c.tableId; });
        EXPECT_EQ(model.tables().getTableInfo(c.tableId).tableId, c.tableId) << c.name;
        EXPECT_EQ(listed, c.raised.empty()) << c.name;
    }
    EXPECT_TRUE(model.tournaments().getTournamentTableIds(77).empty());
    EXPECT_TRUE(model.clubs().getClubTableIds(5, false).empty());
}

TEST_F(LobbyListsTest, TableEventsTellWhetherTheTableIsAFastFoldPool)
{
    CTableInfo pool = hostedTable(710);
    pool.flags |= CTableInfoPermanent::kFastFold;
    model.tables().storeTableInfo(pool);
    model.tables().storeTableInfo(hostedTable(711));
    const std::pair<uint32_t, int32_t> cases[] = {{710, 1}, {711, 0}, {712, 0}};
    for (const auto& [tableId, fastFold] : cases)
    {
        MessagePtr message = CRoomServer::create(msg::kTableEvent);
        Zavez::CTableEvent& event =
            message->getHolder<Zavez::CSelfHolder<Zavez::CTableEvent>>("event").value();
        event.tableId = tableId;
        event.eventType = 2;
        const size_t from = collector.size();
        room.game.push(std::move(message));
        NotificationPtr seen =
            collector.waitFor([](const auto& n) { return isGameMessage(n, msg::kTableEvent); }, from);
        ASSERT_NE(seen, nullptr) << tableId;
        EXPECT_EQ(seen->getParamAsInt("isFastFoldTable"), fastFold) << tableId;
    }
}

TEST_F(LobbyListsTest, SatellitesComeOnlyFromTheirAnswer)
{
    model.tournaments().applyTournamentInfo(tournament(77));
    // A tournament hidden while its window is open.
    CTournamentInfoEx hidden;
    static_cast<CTournamentInfo&>(hidden) = tournament(83);
    model.tournaments().storeTournamentInfo(hidden);
    model.tournaments().removeTournament(83);
    auto ask = [&]
    {
        MessagePtr request = newMessage(msg::kGrantTicketTournamentSatteliteRequest);
        request->getHolder<Zavez::CVHolder<unsigned int>>("tournamentId").setValue(77);
        sendToLobby(std::move(request));
        MessagePtr received = room.lobby.expect(msg::kGrantTicketTournamentSatteliteRequest);
        EXPECT_NE(received, nullptr);
        return received;
    };

    MessagePtr refused = ask();
    ASSERT_NE(refused, nullptr);
    size_t from = collector.size();
    room.lobby.reply(*refused, result(0));
    ASSERT_NE(waitForEnd(from), nullptr);
    EXPECT_EQ(collector.waitForKind(ntTournamentSatellitesUpdated, from, std::chrono::milliseconds(0)),
              nullptr);
    EXPECT_TRUE(model.tournaments().getSatelliteTournaments(77).empty());

    MessagePtr asked = ask();
    ASSERT_NE(asked, nullptr);
    MessagePtr answer = CRoomServer::create(msg::kGrantTicketTournamentSatteliteResponse);
    CTournamentInfo renamed = tournament(83);
    renamed.name = "Renamed";
    recordsOf<CTournamentInfo>(*answer, "tournaments") = {tournament(81), tournament(82), renamed};
    from = collector.size();
    room.lobby.reply(*asked, std::move(answer));
    NotificationPtr satellites = collector.waitForKind(ntTournamentSatellitesUpdated, from);
    ASSERT_NE(satellites, nullptr);
    EXPECT_EQ(satellites->getObjectId(), 77u);
    EXPECT_NE(collector.waitForKind(ntTournamentsListUpdated, from, std::chrono::milliseconds(0)), nullptr);
    std::vector<uint32_t> ids;
    for (const CTournamentInfo& satellite : model.tournaments().getSatelliteTournaments(77))
        ids.push_back(satellite.id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{81, 82}));
    // Merged, but a satellites answer brings no hidden tournament back.
    EXPECT_EQ(model.tournaments().getTournamentInfo(83).name, "Renamed");
    EXPECT_FALSE(isListed(model.tournaments().getTournamentIds(), 83));
}

TEST_F(LobbyListsTest, TournamentWindowsHearOfTheirServersConnection)
{
    model.tournaments().applyTournamentInfo(tournament(88));
    CTournamentInfo elsewhere = tournament(89);
    elsewhere.gameServerId = kGameServerId + 1;
    model.tournaments().applyTournamentInfo(elsewhere);
    // A stopped clock keeps the lost connection from coming back.
    freezeModelClock(true);
    const size_t from = collector.size();
    room.game.closeConnections();
    NotificationPtr copy = collector.waitFor(
        [](const CNotification& n) { return n.kind == ntDisconnected && n.getObjectId() == 88; }, from);
    freezeModelClock(false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getParamAsInt("firstDisconnect"), 1);
    EXPECT_TRUE(copy->list.empty());
    EXPECT_EQ(copy->getParam("referenceCount"), "");
    EXPECT_EQ(collector.waitFor([](const CNotification& n)
                                { return n.kind == ntDisconnected && n.getObjectId() == 89; },
                                from, std::chrono::milliseconds(0)),
              nullptr);
    NotificationPtr own = collector.waitFor(
        [](const CNotification& n) {
            return n.kind == ntDisconnected && n.getObjectId() == 0 &&
                   !n.getParam("referenceCount").isEmpty();
        },
        from, std::chrono::milliseconds(0));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(copy->getTag(), own->getTag());
}

} // namespace
