#include "RequestFixture.h"

#include "cdm/AccountData.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Clubs.h"
#include "cdm/NewMessage.h"
#include "cdm/Tables.h"
#include "cdm/Tournaments.h"
#include "config/MiniConfig.h"
#include "hol/base/xml/XmlElem.h"
#include "serializer/Message.h"
#include "wire/ClubInfo.h"
#include "wire/ClubOwnerHistoryInfoForTournament.h"
#include "wire/ClubTableParticipationRequestInfo.h"
#include "wire/ClubUnionInfo.h"
#include "wire/ClubUnionMembershipRequestInfo.h"
#include "wire/TableInfo.h"
#include "wire/TournamentInfo.h"
#include "wire/TournamentInfoEx.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::CClubInfo;
using Zavez::CClubUnionInfo;
using Zavez::CMessage;
using Zavez::CTableInfo;
using Zavez::cdm::CNotification;
using Zavez::cdm::NotificationType;
using Zavez::cdm::recordList;
using Zavez::cdm::setField;
using Zavez::cdm::setRecordList;
using Zavez::cdm::setText;
using namespace zavez::test;
using namespace Zavez::cdm;

namespace
{

constexpr uint32_t kPlayer = 1234;
constexpr uint32_t kOtherPlayer = 99;

CClubInfo club(uint32_t id, uint32_t ownerPlayerId)
{
    CClubInfo info;
    info.id = id;
    info.ownerPlayerId = ownerPlayerId;
    info.name = CStringUtf8("Club ") + CStringUtf8::fromUInt32(id);
    return info;
}

CTableInfo clubTable(uint32_t tableId, uint32_t clubId, uint32_t flags, uint32_t gameServerId)
{
    CTableInfo table;
    table.tableId = tableId;
    table.club = clubId;
    table.isClubTable = true;
    table.flags = flags;
    table.gameServerId = gameServerId;
    table.name = CStringUtf8("Table ") + CStringUtf8::fromUInt32(tableId);
    return table;
}

MessagePtr message(int32_t typeId, std::initializer_list<std::pair<const char*, uint32_t>> ids)
{
    MessagePtr m = CRoomServer::create(typeId);
    for (const auto& [name, value] : ids)
        setField(*m, name, static_cast<unsigned int>(value));
    return m;
}

std::vector<uint32_t> idsOf(const std::vector<CClubInfo>& clubs)
{
    std::vector<uint32_t> ids;
    for (const CClubInfo& c : clubs)
        ids.push_back(c.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

MessagePtr resultMessage(int32_t code, const char* text)
{
    MessagePtr answer = CRoomServer::create(msg::kResult);
    setField(*answer, "resultCode", static_cast<int>(code));
    setText(*answer, "text", text);
    return answer;
}

} // namespace

struct ClubHandlersTest : RequestFixture
{
    void SetUp() override
    {
        RequestFixture::SetUp();
        model.accountData().setPlayerId(kPlayer);
    }

    // Pushes the message on the lobby and waits until it was handled.
    void pushAndWait(MessagePtr message)
    {
        const int32_t typeId = message->type().typeId();
        const size_t from = collector.size();
        room.lobby.push(std::move(message));
        ASSERT_NE(collector.waitForMessage(typeId, from), nullptr) << typeId;
    }

    // The club configuration with balance partitioning on or off.
    void loadConfiguration(bool partitioning)
    {
        loadMiniConfig(std::string(R"(<property-bool name="UseBalancePartitioningBetweenClubs" value=")") +
                       (partitioning ? "true" : "false") + R"("/>)");
    }

    // The kinds raised from `from` on, in order.
    std::vector<uint32_t> kindsSince(size_t from)
    {
        std::vector<uint32_t> kinds;
        const std::vector<NotificationPtr> seen = collector.seen();
        for (size_t i = from; i < seen.size(); ++i)
        {
            if (seen[i]->kind != ntMessage)
                kinds.push_back(seen[i]->kind);
        }
        return kinds;
    }

    NotificationPtr raised(uint32_t kind, size_t from)
    {
        return collector.waitFor([kind](const CNotification& n) { return n.kind == kind; }, from,
                                 std::chrono::milliseconds(0));
    }

    // Sends the request, answers it with the message and waits until the
    // answer was handled.
    void answer(int32_t requestType, const std::function<void()>& request, MessagePtr reply)
    {
        const int32_t replyType = reply->type().typeId();
        const size_t from = collector.size();
        request();
        MessagePtr sent = room.lobby.expect(requestType);
        ASSERT_NE(sent, nullptr) << requestType;
        room.lobby.reply(*sent, std::move(reply));
        ASSERT_NE(collector.waitForMessage(replyType, from), nullptr) << replyType;
    }
};

TEST_F(ClubHandlersTest, ClubsListAnswersPruneOnlyTheirOwnHalf)
{
    struct SCase
    {
        const char* name;
        int32_t requestType;
        std::function<void()> request;
        bool resultAnswer;
        std::vector<CClubInfo> listed;
        std::vector<uint32_t> remaining;
    };
    const SCase cases[] = {
        {"owner list",
         msg::kGetOwerClubsList,
         [this] { model.requestOwnerClubsList(true, requester); },
         false,
         {club(1, kPlayer)},
         {1, 3}},
        {"member list",
         msg::kGetPlayerClubsList,
         [this] { model.requestPlayerClubsList(true, requester); },
         false,
         {},
         {1, 2}},
        {"club info",
         msg::kGetPlayerClubInfo,
         [this] { model.requestPlayerClubInfo(4, requester); },
         false,
         {club(4, kOtherPlayer)},
         {1, 2, 4}},
        {"owner list refused",
         msg::kGetOwerClubsList,
         [this] { model.requestOwnerClubsList(true, requester); },
         true,
         {},
         {1, 2, 3}},
    };
    for (const SCase& c : cases)
    {
        model.clubs().resetClubs();
        for (const CClubInfo& info : {club(1, kPlayer), club(2, kPlayer), club(3, kOtherPlayer)})
            model.clubs().storeClubInfo(info);
        MessagePtr reply =
            c.resultAnswer ? resultMessage(13, "refused") : CRoomServer::create(msg::kClubsList);
        if (!c.resultAnswer)
            setRecordList(*reply, "clubs", c.listed);
        // The reset's own notifications are collected before counting.
        ASSERT_TRUE(collector.waitPasses(2));
        const size_t from = collector.size();
        answer(c.requestType, c.request, std::move(reply));
        EXPECT_EQ(idsOf(model.clubs().getClubs(true)), c.remaining) << c.name;
        EXPECT_EQ(raised(ntClubsListUpdated, from) != nullptr, !c.resultAnswer) << c.name;
    }
    // A removed club keeps its data for readers by id.
    EXPECT_EQ(model.clubs().getClubInfo(3).name, "Club 3");
}

TEST_F(ClubHandlersTest, ClubTablesListKeepsServedTablesAndSplitsThemIntoTheTwoLists)
{
    const uint32_t kUnion = CTableInfo::kClubSecondList;
    // Cached before: a union table the list marks unchanged, a club table
    // the list no longer names and another club's table.
    CTableInfo unchangedCached = clubTable(104, 5, kUnion, 1);
    unchangedCached.name = "Cached 104";
    model.tables().storeTableInfo(unchangedCached);
    model.tables().storeTableInfo(clubTable(105, 5, 0, 1));
    model.tables().storeTableInfo(clubTable(106, 6, 0, 1));

    CTableInfo unchanged;
    unchanged.tableId = 104;
    unchanged.updateKind = CTableInfo::kUnchanged;
    MessagePtr list = message(msg::kClubTablesList, {{"clubId", 5}});
    setRecordList(*list, "tables",
                  std::vector<CTableInfo>{clubTable(101, 5, 0, 3), clubTable(102, 5, kUnion, 3),
                                          clubTable(103, 5, 0, 0), unchanged});
    const size_t from = collector.size();
    pushAndWait(std::move(list));

    // Own ids first, then the union's, each in list order.
    EXPECT_EQ(model.clubs().getClubTableIds(5, false), (std::vector<uint32_t>{101, 102, 104}));
    EXPECT_EQ(model.tables().getTableInfo(101).name, "Table 101");
    EXPECT_EQ(model.tables().getTableInfo(102).name, "Table 102");
    EXPECT_EQ(model.tables().getTableInfo(103).tableId, 0u) << "without a game server";
    EXPECT_EQ(model.tables().getTableInfo(104).name, "Cached 104") << "unchanged keeps the cached record";
    EXPECT_EQ(model.tables().getTableInfo(105).tableId, 0u) << "no longer listed";
    EXPECT_EQ(model.tables().getTableInfo(106).tableId, 106u) << "another club's";
    EXPECT_EQ(kindsSince(from),
              (std::vector<uint32_t>{ntTablesListUpdated, ntClubTablesUpdated, ntClubLobbyUpdated}));
    EXPECT_EQ(raised(ntClubTablesUpdated, from)->getObjectId(), 5u);
    EXPECT_EQ(raised(ntClubLobbyUpdated, from)->getObjectId(), 5u);

    // A list without a club changes nothing and raises nothing.
    const size_t before = collector.size();
    MessagePtr orphan = message(msg::kClubTablesList, {{"clubId", 0}});
    setRecordList(*orphan, "tables", std::vector<CTableInfo>{clubTable(107, 0, 0, 3)});
    pushAndWait(std::move(orphan));
    EXPECT_TRUE(kindsSince(before).empty());
    EXPECT_EQ(model.tables().getTableInfo(107).tableId, 0u);
}

TEST_F(ClubHandlersTest, TableUpdateForClubIsStoredOnlyWhenAccepted)
{
    struct SCase
    {
        uint32_t tableId;
        int32_t resultCode;
        bool stored;
    };
    for (const SCase& c : {SCase{60, 0, true}, SCase{61, 13, false}})
    {
        CTableInfo table = clubTable(c.tableId, 5, 0, 3);
        table.name = "Renamed";
        const size_t from = collector.size();
        answer(
            msg::kUpdateTableForClub, [&] { model.requestUpdateTableForClub(table, requester); },
            resultMessage(c.resultCode, ""));
        EXPECT_EQ(model.tables().getTableInfoPermanent(c.tableId).name == "Renamed", c.stored) << c.tableId;
        const NotificationPtr updated = raised(ntTableUpdated, from);
        ASSERT_EQ(updated != nullptr, c.stored) << c.tableId;
        if (updated)
        {
            EXPECT_EQ(updated->getObjectId(), c.tableId);
        }
    }
}

TEST_F(ClubHandlersTest, ParticipationRequestsAreStoredUnderTheirTable)
{
    auto request = [](uint32_t clubId, uint32_t playerId, int64_t buyIn)
    {
        Zavez::CClubTableParticipationRequestInfo r;
        r.id = playerId * 10;
        r.clubId = clubId;
        r.playerId = playerId;
        r.buyIn = buyIn;
        return r;
    };
    model.clubs().storeClubInfo(club(5, kPlayer));

    MessagePtr list = message(msg::kClubTableParticipationRequestList, {{"clubId", 5}, {"tableId", 50}});
    setRecordList(*list, "participationRequests",
                  std::vector<Zavez::CClubTableParticipationRequestInfo>{request(msg::kLogout, 8, 100)});
    size_t from = collector.size();
    pushAndWait(std::move(list));
    auto stored = model.clubs().getTableParticipationRequests(5, 50, true);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].tableId, 50u);
    EXPECT_EQ(raised(ntClubTableParticipationRequestsUpdated, from)->getObjectId(), 5u);

    // A notice replaces the player's request and adds new ones.
    MessagePtr notify = message(msg::kClubTableParticipationRequestNotify, {{"clubId", 5}, {"tableId", 50}});
    setRecordList(*notify, "participationRequests",
                  std::vector<Zavez::CClubTableParticipationRequestInfo>{request(msg::kLogout, 8, 300),
                                                                         request(msg::kLogout, 9, 200)});
    pushAndWait(std::move(notify));
    stored = model.clubs().getTableParticipationRequests(5, 50, true);
    ASSERT_EQ(stored.size(), 2u);
    for (const auto& r : stored)
    {
        EXPECT_EQ(r.tableId, 50u);
        EXPECT_EQ(r.buyIn, r.playerId == 8 ? 300 : 200);
    }

    // For a club that is not cached nothing is stored, yet it is told.
    MessagePtr stranger =
        message(msg::kClubTableParticipationRequestNotify, {{"clubId", 9}, {"tableId", 90}});
    setRecordList(*stranger, "participationRequests",
                  std::vector<Zavez::CClubTableParticipationRequestInfo>{request(msg::kSelectTable, 8, 100)});
    from = collector.size();
    pushAndWait(std::move(stranger));
    EXPECT_TRUE(model.clubs().getTableParticipationRequests(9, 90, true).empty());
    EXPECT_EQ(model.clubs().getClubInfo(9).id, 0u);
    ASSERT_NE(raised(ntClubTableParticipationRequestsUpdated, from), nullptr);
    EXPECT_EQ(raised(ntClubTableParticipationRequestsUpdated, from)->getObjectId(), 9u);
}

TEST_F(ClubHandlersTest, OwnerHistoryAddsOnlyTournamentsTheCacheLacks)
{
    Zavez::CTournamentInfoEx kept;
    kept.id = 70;
    kept.name = "Kept";
    model.tournaments().storeTournamentInfo(kept);

    auto record = [](uint32_t id, const char* name)
    {
        Zavez::CClubOwnerHistoryInfoForTournament r;
        r.tournamentId = id;
        r.tournamentName = name;
        r.clubId = 5;
        r.gameType = 'O';
        r.potType = 'P';
        r.moneyType = 'R';
        r.tourType = 'G';
        return r;
    };
    MessagePtr history = CRoomServer::create(msg::kClubOwnerHistory);
    setRecordList(*history, "tournaments",
                  std::vector<Zavez::CClubOwnerHistoryInfoForTournament>{
                      record(70, "Other"), record(71, "New"), record(0, "Nameless")});
    const size_t from = collector.size();
    pushAndWait(std::move(history));

    EXPECT_EQ(model.tournaments().getTournamentInfo(70).name, "Kept");
    const Zavez::CTournamentInfoEx added = model.tournaments().getTournamentInfo(71);
    EXPECT_EQ(added.id, 71u);
    EXPECT_EQ(added.name, "New");
    EXPECT_EQ(added.club, 5u);
    EXPECT_EQ(added.GT, 'O');
    EXPECT_EQ(added.PT, 'P');
    EXPECT_EQ(added.MT, 'R');
    EXPECT_EQ(added.TT, 'G');
    const std::vector<uint32_t> ids = model.tournaments().getTournamentIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0u), 0);
    EXPECT_TRUE(kindsSince(from).empty());
}

TEST_F(ClubHandlersTest, BalancesChangeOnlyCachedEntries)
{
    CClubInfo cached = club(5, kPlayer);
    cached.balanceList = {{'R', 100}};
    cached.unionBalanceList = {{'R', 200}};
    cached.playerBalanceList = {{'R', 300}};
    model.clubs().storeClubInfo(cached);
    Zavez::CClubTablePlayerInfoEx member;
    member.playerId = 8;
    member.balances = {{'R', 400}};
    model.clubs().storeClubMembers(5, {member});
    CClubUnionInfo unionInfo;
    unionInfo.id = 7;
    unionInfo.balanceList = {{'R', 500}};
    model.clubs().storeUnionInfo(unionInfo);

    auto clubBalance = [](int mt, int64_t amount, int64_t unionAmount)
    {
        MessagePtr m = message(msg::kClubBalance, {{"clubId", 5}});
        setField(*m, "mt", mt);
        setField(*m, "mtAmount", static_cast<long long>(amount));
        setField(*m, "mtUnionAmount", static_cast<long long>(unionAmount));
        return m;
    };
    size_t from = collector.size();
    pushAndWait(clubBalance('P', 1, 2));
    EXPECT_EQ(model.clubs().getClubInfo(5).balanceList.count('P'), 0u) << "no money type added";
    EXPECT_NE(raised(ntClubBalanceUpdated, from), nullptr);
    pushAndWait(clubBalance('R', 110, 210));
    EXPECT_EQ(model.clubs().getClubBalance(5, 'R'), 110);
    EXPECT_EQ(model.clubs().getClubUnionBalance(5, 'R'), 210);

    for (const int32_t type : {msg::kClubUnionBalance, msg::kClubUnionJackpotBalance})
    {
        MessagePtr m = message(type, {{"unionId", 7}});
        setField(*m, "mt", static_cast<int>('R'));
        setField(*m, "mtAmount", 510LL);
        pushAndWait(std::move(m));
    }
    EXPECT_EQ(model.clubs().getUnionBalance(7, 'R'), 510);
    EXPECT_EQ(model.clubs().getUnionJackpotBalance(7), 510);

    struct SCase
    {
        const char* name;
        bool partitioning;
        uint32_t playerId;
        int cmt;
        int64_t account;
        int64_t own;
        int64_t member8;
    };
    const SCase cases[] = {
        {"other player without club amount", true, 8, '_', 0, 300, 400},
        {"own, option off", false, kPlayer, 'R', 1000, 300, 400},
        {"own, option on", true, kPlayer, 'R', 1001, 1501, 400},
        {"other player, option on", true, 8, 'R', 1001, 1501, 1508},
        {"other player, option off", false, 8, 'R', 1001, 1501, 1508},
    };
    for (const SCase& c : cases)
    {
        loadConfiguration(c.partitioning);
        MessagePtr m = message(msg::kClubPlayerBalance, {{"clubId", 5}, {"playerId", c.playerId}});
        setField(*m, "mt", static_cast<int>('R'));
        setField(*m, "mtAmount", static_cast<long long>(c.account == 0 ? 7 : c.account));
        setField(*m, "cmt", c.cmt);
        setField(*m, "cmtAmount", static_cast<long long>(1500 + (c.playerId == kPlayer ? 1 : 8)));
        from = collector.size();
        pushAndWait(std::move(m));
        EXPECT_EQ(model.accountData().getBalance('R'), c.account) << c.name;
        EXPECT_EQ(model.clubs().getClubPlayerBalance(5, 'R'), c.own) << c.name;
        EXPECT_EQ(model.clubs().getClubMemberBalance(5, 8, 'R'), c.member8) << c.name;
        EXPECT_NE(raised(ntClubPlayerBalanceUpdated, from), nullptr) << c.name;
    }
}

TEST_F(ClubHandlersTest, UnionListsMembersAndRequests)
{
    auto unionWithId = [](uint32_t id)
    {
        CClubUnionInfo u;
        u.id = id;
        u.name = CStringUtf8("Union ") + CStringUtf8::fromUInt32(id);
        return u;
    };
    // A union without id ends the list and the notification.
    MessagePtr list = CRoomServer::create(msg::kClubUnionList);
    setRecordList(*list, "unions",
                  std::vector<CClubUnionInfo>{unionWithId(7), unionWithId(0), unionWithId(9)});
    size_t from = collector.size();
    pushAndWait(std::move(list));
    EXPECT_EQ(model.clubs().getUnionInfo(7).name, "Union 7");
    EXPECT_EQ(model.clubs().getUnionInfo(9).id, 0u);
    EXPECT_TRUE(kindsSince(from).empty());

    MessagePtr empty = CRoomServer::create(msg::kClubUnionList);
    from = collector.size();
    pushAndWait(std::move(empty));
    EXPECT_NE(raised(ntClubUnionListUpdated, from), nullptr);

    MessagePtr members = message(msg::kClubUnionMembersList, {{"unionId", 8}});
    setText(*members, "localNow", "2026-12-17 05:00:00");
    setRecordList(*members, "members", std::vector<CClubInfo>{club(5, kPlayer), club(6, kOtherPlayer)});
    from = collector.size();
    pushAndWait(std::move(members));
    CStringUtf8 localNow;
    EXPECT_EQ(idsOf(model.clubs().getUnionMembers(8, localNow)), (std::vector<uint32_t>{5, 6}));
    EXPECT_EQ(localNow, "2026-12-17 05:00:00");
    EXPECT_EQ(raised(ntClubUnionMembersUpdated, from)->getObjectId(), 8u);

    Zavez::CClubUnionMembershipRequestInfo joining;
    joining.id = 1;
    joining.unionId = 8;
    joining.clubId = 6;
    MessagePtr requests = message(msg::kClubUnionMembershipRequestList, {{"unionId", 8}});
    setRecordList(*requests, "membershipRequests",
                  std::vector<Zavez::CClubUnionMembershipRequestInfo>{joining});
    from = collector.size();
    pushAndWait(std::move(requests));
    EXPECT_EQ(model.clubs().getUnionMembershipRequests(8, true).size(), 1u);
    EXPECT_EQ(raised(ntClubUnionMembershipRequestsUpdated, from)->getObjectId(), 8u);

    // Without a union id neither list is kept nor told.
    from = collector.size();
    pushAndWait(message(msg::kClubUnionMembersList, {{"unionId", 0}}));
    pushAndWait(message(msg::kClubUnionMembershipRequestList, {{"unionId", 0}}));
    EXPECT_TRUE(kindsSince(from).empty());
}

TEST_F(ClubHandlersTest, UnionDecisionNoticeCarriesTheMessage)
{
    struct SCase
    {
        uint32_t unionId;
        uint32_t clubId;
        bool raisedIt;
    };
    for (const SCase& c : {SCase{7, 5, true}, SCase{7, 0, true}, SCase{0, 5, false}})
    {
        MessagePtr notice = message(msg::kClubUnionMembershipRequestDecisionNotify,
                                    {{"unionId", c.unionId}, {"clubId", c.clubId}});
        Zavez::CClubUnionMembershipRequestInfo decided;
        decided.id = 3;
        decided.clubId = 5;
        decided.reviewed = true;
        setRecordList(*notice, "unionMembershipRequests",
                      std::vector<Zavez::CClubUnionMembershipRequestInfo>{decided});
        const size_t from = collector.size();
        pushAndWait(std::move(notice));
        const NotificationPtr decision = raised(ntClubUnionMembershipRequestDecision, from);
        ASSERT_EQ(decision != nullptr, c.raisedIt) << c.unionId << "/" << c.clubId;
        if (!decision)
            continue;
        EXPECT_EQ(decision->getObjectId(), c.clubId);
        ASSERT_NE(decision->message, nullptr);
        EXPECT_EQ(decision->message->type().typeId(), msg::kClubUnionMembershipRequestDecisionNotify);
        const auto& carried =
            recordList<Zavez::CClubUnionMembershipRequestInfo>(*decision->message, "unionMembershipRequests");
        ASSERT_EQ(carried.size(), 1u);
        EXPECT_TRUE(carried[0].reviewed);
    }
}

TEST_F(ClubHandlersTest, ClubTableNoticesNeedAClubAndATable)
{
    struct SKind
    {
        int32_t typeId;
        NotificationType kind;
    };
    struct SIds
    {
        uint32_t clubId;
        uint32_t unionId;
        uint32_t tableId;
        bool raisedIt;
    };
    const SKind kinds[] = {{msg::kClubGameDoneNotification, ntClubGameDone},
                           {msg::kClubCashToTableNotification, ntClubCashToTable},
                           {msg::kClubCashFromTableNotification, ntClubCashFromTable}};
    const SIds ids[] = {{5, 7, 50, true}, {5, 0, 50, true}, {5, 7, 0, false}, {0, 7, 50, false}};
    for (const SKind& k : kinds)
    {
        for (const SIds& i : ids)
        {
            const size_t from = collector.size();
            pushAndWait(
                message(k.typeId, {{"clubId", i.clubId}, {"unionId", i.unionId}, {"tableId", i.tableId}}));
            const NotificationPtr notice = raised(k.kind, from);
            ASSERT_EQ(notice != nullptr, i.raisedIt) << k.typeId << ": " << i.clubId << "/" << i.tableId;
            if (!notice)
                continue;
            EXPECT_EQ(notice->getParamAsObjectId("clubId"), i.clubId);
            EXPECT_EQ(notice->getParamAsObjectId("unionId"), i.unionId);
            EXPECT_EQ(notice->getParamAsObjectId("tableId"), i.tableId);
            EXPECT_EQ(notice->getObjectId(), 0u);
        }
    }
}

TEST_F(ClubHandlersTest, ClubTournamentsListGoesThroughTheTournamentsCache)
{
    auto tournament = [](uint32_t id, uint32_t clubId, uint32_t flags)
    {
        Zavez::CTournamentInfo t;
        t.id = id;
        t.club = clubId;
        t.flags = flags;
        t.name = CStringUtf8("Tournament ") + CStringUtf8::fromUInt32(id);
        return t;
    };
    struct SCase
    {
        uint32_t clubId;
        std::vector<Zavez::CTournamentInfo> listed;
        std::vector<uint32_t> clubIds;
    };
    const SCase cases[] = {
        {5, {tournament(80, 5, 0x04000000), tournament(81, 5, 0)}, {81, 80}},
        // Without a club the list is the general one; it is told all the same.
        {0, {tournament(82, 0, 0)}, {81, 80}},
    };
    for (const SCase& c : cases)
    {
        MessagePtr list = message(msg::kClubTournamentsList, {{"clubId", c.clubId}});
        setRecordList(*list, "tournaments", c.listed);
        const size_t from = collector.size();
        pushAndWait(std::move(list));
        for (const Zavez::CTournamentInfo& t : c.listed)
            EXPECT_EQ(model.tournaments().getTournamentInfo(t.id).name, t.name) << c.clubId;
        EXPECT_EQ(model.clubs().getClubTournamentIds(5, false), c.clubIds) << c.clubId;
        EXPECT_EQ(kindsSince(from), (std::vector<uint32_t>{ntTournamentsListUpdated, ntClubTournamentsUpdated,
                                                           ntClubLobbyUpdated}))
            << c.clubId;
        EXPECT_EQ(raised(ntClubTournamentsUpdated, from)->getObjectId(), c.clubId);
        EXPECT_EQ(raised(ntClubLobbyUpdated, from)->getObjectId(), c.clubId);
    }
}

// The way a club member's lobby fills: the clubs, a club's tables, a
// balance moving and the union's answer to the club's request.
TEST_F(ClubHandlersTest, ClubScenario)
{
    CClubInfo member = club(5, kOtherPlayer);
    member.balanceList = {{'R', 100}};
    member.unionId = 7;
    MessagePtr clubs = CRoomServer::create(msg::kClubsList);
    setRecordList(*clubs, "clubs", std::vector<CClubInfo>{member});
    answer(
        msg::kGetPlayerClubsList, [this] { model.requestPlayerClubsList(false, requester); },
        std::move(clubs));
    ASSERT_EQ(idsOf(model.clubs().getClubs(false)), (std::vector<uint32_t>{5}));

    MessagePtr tables = message(msg::kClubTablesList, {{"clubId", 5}});
    setRecordList(
        *tables, "tables",
        std::vector<CTableInfo>{clubTable(51, 5, 0, 3), clubTable(52, 5, CTableInfo::kClubSecondList, 3)});
    size_t from = collector.size();
    answer(
        msg::kGetClubTablesList, [this] { model.requestClubTablesList(5, false, requester); },
        std::move(tables));
    EXPECT_EQ(model.clubs().getClubTableIds(5, false), (std::vector<uint32_t>{51, 52}));
    ASSERT_EQ(model.tables().getClubCashTables(5, 0).size(), 2u);
    ASSERT_NE(collector.waitForKind(ntEndRequest, from), nullptr) << "the list answered its request";

    MessagePtr balance = message(msg::kClubBalance, {{"clubId", 5}});
    setField(*balance, "mt", static_cast<int>('R'));
    setField(*balance, "mtAmount", 75LL);
    setField(*balance, "mtUnionAmount", 0LL);
    from = collector.size();
    pushAndWait(std::move(balance));
    EXPECT_EQ(model.clubs().getClubBalance(5, 'R'), 75);
    EXPECT_NE(raised(ntClubBalanceUpdated, from), nullptr);

    from = collector.size();
    pushAndWait(message(msg::kClubUnionMembershipRequestDecisionNotify, {{"unionId", 7}, {"clubId", 5}}));
    const NotificationPtr decision = raised(ntClubUnionMembershipRequestDecision, from);
    ASSERT_NE(decision, nullptr);
    EXPECT_EQ(decision->getObjectId(), 5u);
}
