#include "ClubsFixture.h"

#include "cdm/NotificationType.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Zavez::cdm;
using Zavez::CClubInfo;
using zavez::test::clubRecord;
using zavez::test::clubResetKinds;
using zavez::test::drain;
using zavez::test::memberRecord;
using zavez::test::sorted;
using zavez::test::sortedIds;
using zavez::test::SRaised;

namespace
{

struct ClubsTest : ::testing::Test, zavez::test::CClubsFixture
{
};

// One kind of content a club can hold; any one of them makes the reset
// announce the club.
struct SContentCase
{
    const char* name;
    std::function<void(CClubs&, uint32_t clubId)> fill;
};

TEST_F(ClubsTest, ResetAnnouncesEveryClubThatHeldContentThenTheListAndDestroysAllClubs)
{
    Zavez::CClubTableParticipationRequestInfo seat;
    seat.clubId = 5;
    seat.tableId = 70;
    seat.playerId = 9;
    Zavez::CClubTournamentRegistrationRequestInfo entry;
    entry.clubId = 5;
    entry.tournamentId = 80;
    entry.playerId = 9;
    Zavez::CClubMembershipRequestInfo join;
    join.clubId = 5;
    join.playerId = 9;
    const SContentCase cases[] = {
        {"tables", [](CClubs& c, uint32_t id) { c.storeClubTableIds(id, {1}, {}); }},
        {"union tables", [](CClubs& c, uint32_t id) { c.storeClubTableIds(id, {}, {1}); }},
        {"tournaments", [](CClubs& c, uint32_t id) { c.storeClubTournamentIds(id, {1}, {}); }},
        {"union tournaments", [](CClubs& c, uint32_t id) { c.storeClubTournamentIds(id, {}, {1}); }},
        {"members", [](CClubs& c, uint32_t id) { c.storeClubMembers(id, {memberRecord(9)}); }},
        {"membership requests", [&](CClubs& c, uint32_t id) { c.storeMembershipRequests(id, {join}); }},
        {"participation requests", [&](CClubs& c, uint32_t) { c.applyTableParticipationRequest(seat); }},
        {"registration requests", [&](CClubs& c, uint32_t) { c.applyTournamentRegistrationRequest(entry); }},
    };
    for (const SContentCase& c : cases)
    {
        clubs.storeClubInfo(clubRecord(5));
        clubs.storeClubInfo(clubRecord(6)); // no content: deleted without a word
        c.fill(clubs, 5);
        drain(queue);

        clubs.resetClubs();
        std::vector<SRaised> expected = clubResetKinds(5);
        expected.push_back({ntClubsListUpdated, 0});
        EXPECT_EQ(drain(queue), expected) << c.name;
        for (uint32_t id : {5u, 6u})
            EXPECT_EQ(clubs.getClubInfo(id).id, 0u) << c.name;
        EXPECT_TRUE(clubs.getClubs(true).empty()) << c.name;
        EXPECT_TRUE(clubs.getClubTableIds(0, true).empty()) << c.name;
        EXPECT_TRUE(clubs.getClubMembers(5).empty()) << c.name;
    }
}

TEST_F(ClubsTest, ResetWithoutClubsOrContentRaisesTheListKindOnly)
{
    clubs.resetClubs();
    EXPECT_EQ(drain(queue), (std::vector<SRaised>{{ntClubsListUpdated, 0}}));

    clubs.storeClubInfo(clubRecord(3));
    clubs.storeClubTableIds(4, {}, {});
    clubs.storeTableParticipationRequests(4, 40, {}); // an empty list leaves no slot
    clubs.resetClubs();
    EXPECT_EQ(drain(queue), (std::vector<SRaised>{{ntClubsListUpdated, 0}}));
    EXPECT_EQ(clubs.getClubInfo(4).id, 0u);
}

TEST_F(ClubsTest, ResetAnnouncesEachClubWithContentOnce)
{
    for (uint32_t id : {11u, 12u, 13u})
        clubs.storeClubTableIds(id, {id * 10}, {id * 10 + 1});
    clubs.storeClubMembers(12, {memberRecord(1)});
    clubs.resetClubs();
    const std::vector<SRaised> raised = drain(queue);
    ASSERT_EQ(raised.size(), 22u);
    EXPECT_EQ(raised.back(), (SRaised{ntClubsListUpdated, 0}));
    std::vector<uint32_t> announced;
    for (size_t club = 0; club < 3; ++club)
    {
        const uint32_t id = raised[club * 7].objectId;
        announced.push_back(id);
        EXPECT_EQ(std::vector<SRaised>(raised.begin() + club * 7, raised.begin() + club * 7 + 7),
                  clubResetKinds(id));
    }
    EXPECT_EQ(sorted(announced), (std::vector<uint32_t>{11, 12, 13}));
}

TEST_F(ClubsTest, ResetEndsTheLoginsUnionsReferralsAndPayingClubs)
{
    Zavez::CClubUnionInfo unionInfo;
    unionInfo.id = 7;
    clubs.storeUnionInfo(unionInfo);
    clubs.storeUnionMembers("2026-01-02 03:04:05", 8, {clubRecord(1)});
    Zavez::CReferalInfo link;
    link.rrplr = 100;
    link.rlplr = 200;
    clubs.storeReferal(100, link);
    clubs.storeReferrer(200, link);
    clubs.setTablePaymentClub(70, 5);
    clubs.setTournamentPaymentClub(80, 5);

    clubs.resetClubs();
    EXPECT_EQ(drain(queue), (std::vector<SRaised>{{ntClubsListUpdated, 0}}));
    EXPECT_TRUE(clubs.getUnions().empty());
    EXPECT_EQ(clubs.getUnionInfo(7).id, 0u);
    hol::base::CStringUtf8 localNow("kept");
    EXPECT_TRUE(clubs.getUnionMembers(8, localNow).empty());
    EXPECT_EQ(localNow, "kept");
    EXPECT_TRUE(clubs.getReferals(100).empty());
    EXPECT_TRUE(clubs.getReferrers(200).empty());
    EXPECT_EQ(clubs.getTablePaymentClub(70), 0u);
    EXPECT_EQ(clubs.getTournamentPaymentClub(80), 0u);
}

TEST_F(ClubsTest, ClubListLeavesOutRemovedClubsAndHiddenRolesUnlessAllRolesAreAsked)
{
    clubs.storeClubInfo(clubRecord(1, 'M'));
    clubs.storeClubInfo(clubRecord(2, 'U'));
    clubs.storeClubInfo(clubRecord(3, 'O'));
    clubs.storeClubInfo(clubRecord(4, 'u')); // letters are case-sensitive
    clubs.markClubRemoved(3);
    clubs.storeClubTableIds(5, {50}, {}); // a list store makes a bare entry
    clubs.markClubRemoved(99);            // nothing to mark, nothing made

    EXPECT_EQ(sortedIds(clubs.getClubs(false), &CClubInfo::id), (std::vector<uint32_t>{1, 4, 5}));
    EXPECT_EQ(sortedIds(clubs.getClubs(true), &CClubInfo::id), (std::vector<uint32_t>{1, 2, 4, 5}));

    const CClubInfo bare = clubs.getClubInfo(5);
    EXPECT_EQ(bare.id, 5u);
    EXPECT_EQ(bare.playerRole, 'X');
    EXPECT_EQ(bare.unionId, 0u);
    EXPECT_TRUE(bare.balanceList.empty());

    // A removed club still answers by id, whole.
    EXPECT_EQ(clubs.getClubInfo(3).playerRole, 'O');
    const CClubInfo unknown = clubs.getClubInfo(99);
    EXPECT_EQ(unknown.id, 0u);
    EXPECT_EQ(unknown.playerRole, 'X');

    // Back through a store, or through restore; restore needs an entry.
    clubs.markClubRemoved(1);
    clubs.storeClubInfo(clubRecord(1, 'A'));
    EXPECT_TRUE(clubs.restoreClub(3));
    EXPECT_FALSE(clubs.restoreClub(99));
    EXPECT_EQ(sortedIds(clubs.getClubs(false), &CClubInfo::id), (std::vector<uint32_t>{1, 3, 4, 5}));
    EXPECT_EQ(clubs.getClubInfo(1).playerRole, 'A');
    EXPECT_TRUE(drain(queue).empty()); // only the reset raises anything itself
}

TEST_F(ClubsTest, StoringTheRecordKeepsTheClubsListsMembersAndRequests)
{
    clubs.storeClubTableIds(1, {10, 11}, {12});
    clubs.storeClubMembers(1, {memberRecord(9)});
    CClubInfo record = clubRecord(1, 'O', 4);
    record.setBalance('R', 500);
    clubs.storeClubInfo(record);
    EXPECT_EQ(clubs.getClubTableIds(1, false), (std::vector<uint32_t>{10, 11, 12}));
    EXPECT_EQ(clubs.getClubMembers(1).size(), 1u);
    EXPECT_EQ(clubs.getClubInfo(1), record);
}

// Both kinds of id lists follow the same rules.
struct SIdLists
{
    const char* name;
    std::function<void(CClubs&, uint32_t, const std::vector<uint32_t>&, const std::vector<uint32_t>&)> store;
    std::function<std::vector<uint32_t>(CClubs&, uint32_t, bool)> get;
    std::function<void(CClubs&, uint32_t, uint32_t, bool)> add;
    std::function<uint32_t(CClubs&, uint32_t)> remove;
};

const SIdLists kIdLists[] = {
    {"tables",
     [](CClubs& c, uint32_t id, const auto& own, const auto& shared)
     { c.storeClubTableIds(id, own, shared); },
     [](CClubs& c, uint32_t id, bool withUnion) { return c.getClubTableIds(id, withUnion); },
     [](CClubs& c, uint32_t id, uint32_t item, bool shared) { c.addClubTableId(id, item, shared); },
     [](CClubs& c, uint32_t item) { return c.removeTableFromClubs(item); }},
    {"tournaments",
     [](CClubs& c, uint32_t id, const auto& own, const auto& shared)
     { c.storeClubTournamentIds(id, own, shared); },
     [](CClubs& c, uint32_t id, bool withUnion) { return c.getClubTournamentIds(id, withUnion); },
     [](CClubs& c, uint32_t id, uint32_t item, bool shared) { c.addClubTournamentId(id, item, shared); },
     [](CClubs& c, uint32_t item) { return c.removeTournamentFromClubs(item); }},
};

struct ClubIdLists : ::testing::TestWithParam<SIdLists>, zavez::test::CClubsFixture
{
};

// What a club asks for: its own part in order (own ids, then its shared
// ids), then the shared ids of other clubs in any order.
struct SCollectCase
{
    uint32_t clubId;
    bool withUnion;
    std::vector<uint32_t> ownPart;
    std::vector<uint32_t> otherClubs;
};

TEST_P(ClubIdLists, ClubsCollectTheirOwnIdsAndTheSharedIdsOfListedClubsOfTheirUnion)
{
    const SIdLists& lists = GetParam();
    clubs.storeClubInfo(clubRecord(1, 'M', 7));
    clubs.storeClubInfo(clubRecord(2, 'M', 7));
    clubs.storeClubInfo(clubRecord(3, 'M', 7)); // removed below
    clubs.storeClubInfo(clubRecord(4, 'M', 8));
    clubs.storeClubInfo(clubRecord(5, 'U', 7)); // hidden role, still listed for ids
    clubs.storeClubInfo(clubRecord(6));         // no union
    lists.store(clubs, 1, {10, 11, 10}, {12});
    lists.store(clubs, 2, {20}, {21, 22});
    lists.store(clubs, 3, {30}, {31});
    lists.store(clubs, 4, {40}, {41});
    lists.store(clubs, 5, {50}, {51});
    lists.store(clubs, 6, {60}, {61});
    clubs.markClubRemoved(3);

    const SCollectCase cases[] = {
        {1, false, {10, 11, 10, 12}, {}},
        {1, true, {10, 11, 10, 12}, {21, 22, 51}},
        {2, true, {20, 21, 22}, {12, 51}},
        {3, true, {30, 31}, {12, 21, 22, 51}}, // removed: its own lists still answer
        {4, true, {40, 41}, {}},
        {6, true, {60, 61}, {}},
        {99, true, {}, {}},
        {0, false, {}, {10, 11, 10, 12, 20, 21, 22, 40, 41, 50, 51, 60, 61}},
        {0, true, {}, {10, 11, 10, 12, 20, 21, 22, 40, 41, 50, 51, 60, 61}},
    };
    for (const SCollectCase& c : cases)
    {
        const std::vector<uint32_t> ids = lists.get(clubs, c.clubId, c.withUnion);
        ASSERT_EQ(ids.size(), c.ownPart.size() + c.otherClubs.size()) << lists.name << " " << c.clubId;
        EXPECT_EQ(std::vector<uint32_t>(ids.begin(), ids.begin() + c.ownPart.size()), c.ownPart)
            << lists.name << " " << c.clubId;
        EXPECT_EQ(sorted(std::vector<uint32_t>(ids.begin() + c.ownPart.size(), ids.end())),
                  sorted(c.otherClubs))
            << lists.name << " " << c.clubId;
    }
}

TEST_P(ClubIdLists, AddingKeepsOneOccurrencePerListAndNeedsACachedClub)
{
    const SIdLists& lists = GetParam();
    lists.add(clubs, 1, 10, false); // not cached: nothing, and no entry
    EXPECT_EQ(clubs.getClubInfo(1).id, 0u);

    clubs.storeClubInfo(clubRecord(1));
    lists.add(clubs, 1, 10, false);
    lists.add(clubs, 1, 10, false);
    lists.add(clubs, 1, 11, false);
    lists.add(clubs, 1, 10, true);
    EXPECT_EQ(lists.get(clubs, 1, false), (std::vector<uint32_t>{10, 11, 10}));
}

TEST_P(ClubIdLists, RemovingTakesTheFirstOccurrenceOfOneClubAtATime)
{
    const SIdLists& lists = GetParam();
    lists.store(clubs, 1, {5, 9, 5}, {5});
    lists.store(clubs, 2, {7}, {5});
    clubs.markClubRemoved(2); // removed clubs are searched too

    std::vector<uint32_t> answered;
    for (int i = 0; i < 5; ++i)
        answered.push_back(lists.remove(clubs, 5));
    // Club 1 holds the id three times, club 2 once; which club comes first
    // is the map's order, but each call takes one occurrence.
    EXPECT_EQ(answered.back(), 0u);
    EXPECT_EQ(sorted(std::vector<uint32_t>(answered.begin(), answered.end() - 1)),
              (std::vector<uint32_t>{1, 1, 1, 2}));
    EXPECT_EQ(lists.get(clubs, 1, false), (std::vector<uint32_t>{9}));
    EXPECT_EQ(lists.get(clubs, 2, false), (std::vector<uint32_t>{7}));
    EXPECT_EQ(lists.remove(clubs, 77), 0u);
}

TEST_P(ClubIdLists, RemovingSearchesTheOwnListBeforeTheSharedOneAndKeepsTheOrder)
{
    const SIdLists& lists = GetParam();
    lists.store(clubs, 1, {4, 5, 6, 5}, {5, 8});
    EXPECT_EQ(lists.remove(clubs, 5), 1u);
    EXPECT_EQ(lists.get(clubs, 1, false), (std::vector<uint32_t>{4, 6, 5, 5, 8}));
    EXPECT_EQ(lists.remove(clubs, 5), 1u);
    EXPECT_EQ(lists.remove(clubs, 5), 1u);
    EXPECT_EQ(lists.get(clubs, 1, false), (std::vector<uint32_t>{4, 6, 8}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClubIdLists, ::testing::ValuesIn(kIdLists),
                         [](const auto& info) { return std::string(info.param.name); });

// Every balance of the cache: a setter replaces an amount the list already
// holds and never adds a money type.
struct SBalanceKind
{
    const char* name;
    // Stores the owner with 'R' 100 in the balance list.
    std::function<void(CClubs&)> storeOwner;
    std::function<int64_t(CClubs&, uint32_t ownerId, uint32_t moneyType)> get;
    std::function<void(CClubs&, uint32_t ownerId, uint32_t moneyType, int64_t)> set;
};

const SBalanceKind kBalanceKinds[] = {
    {"club",
     [](CClubs& c)
     {
         CClubInfo club = clubRecord(1);
         club.setBalance('R', 100);
         c.storeClubInfo(club);
     },
     [](CClubs& c, uint32_t id, uint32_t mt) { return c.getClubBalance(id, mt); },
     [](CClubs& c, uint32_t id, uint32_t mt, int64_t amount) { c.setClubBalance(id, mt, amount); }},
    {"club union",
     [](CClubs& c)
     {
         CClubInfo club = clubRecord(1);
         club.setUnionBalance('R', 100);
         c.storeClubInfo(club);
     },
     [](CClubs& c, uint32_t id, uint32_t mt) { return c.getClubUnionBalance(id, mt); },
     [](CClubs& c, uint32_t id, uint32_t mt, int64_t amount) { c.setClubUnionBalance(id, mt, amount); }},
    {"club player",
     [](CClubs& c)
     {
         CClubInfo club = clubRecord(1);
         club.setPlayerBalance('R', 100);
         c.storeClubInfo(club);
     },
     [](CClubs& c, uint32_t id, uint32_t mt) { return c.getClubPlayerBalance(id, mt); },
     [](CClubs& c, uint32_t id, uint32_t mt, int64_t amount) { c.setClubPlayerBalance(id, mt, amount); }},
    {"member",
     [](CClubs& c)
     {
         Zavez::CClubTablePlayerInfoEx member = memberRecord(1);
         member.balances['R'] = 100;
         c.storeClubMembers(1, {member});
     },
     [](CClubs& c, uint32_t id, uint32_t mt) { return c.getClubMemberBalance(id, 1, mt); },
     [](CClubs& c, uint32_t id, uint32_t mt, int64_t amount) { c.setClubMemberBalance(id, 1, mt, amount); }},
    {"union",
     [](CClubs& c)
     {
         Zavez::CClubUnionInfo unionInfo;
         unionInfo.id = 1;
         unionInfo.setBalance('R', 100);
         c.storeUnionInfo(unionInfo);
     },
     [](CClubs& c, uint32_t id, uint32_t mt) { return c.getUnionBalance(id, mt); },
     [](CClubs& c, uint32_t id, uint32_t mt, int64_t amount) { c.setUnionBalance(id, mt, amount); }},
};

struct ClubBalances : ::testing::TestWithParam<SBalanceKind>, zavez::test::CClubsFixture
{
};

TEST_P(ClubBalances, SettersReplaceListedMoneyTypesOnly)
{
    const SBalanceKind& kind = GetParam();
    kind.set(clubs, 1, 'R', 5); // nothing cached: nothing made
    EXPECT_EQ(kind.get(clubs, 1, 'R'), 0);

    kind.storeOwner(clubs);
    EXPECT_EQ(kind.get(clubs, 1, 'R'), 100);
    kind.set(clubs, 1, 'R', -250);
    EXPECT_EQ(kind.get(clubs, 1, 'R'), -250);
    kind.set(clubs, 1, 'P', 40); // not listed: not added
    EXPECT_EQ(kind.get(clubs, 1, 'P'), 0);
    kind.set(clubs, 1, 'r', 40); // letters are case-sensitive
    EXPECT_EQ(kind.get(clubs, 1, 'r'), 0);
    EXPECT_EQ(kind.get(clubs, 1, 'R'), -250);
    EXPECT_EQ(kind.get(clubs, 2, 'R'), 0);
}

INSTANTIATE_TEST_SUITE_P(Lists, ClubBalances, ::testing::ValuesIn(kBalanceKinds),
                         [](const auto& info)
                         {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(ClubsTest, PayingClubsAreRememberedPerTableAndTournament)
{
    EXPECT_EQ(clubs.getTablePaymentClub(70), 0u);
    EXPECT_EQ(clubs.getTournamentPaymentClub(70), 0u);
    clubs.setTablePaymentClub(70, 5);
    clubs.setTablePaymentClub(70, 6);
    clubs.setTournamentPaymentClub(70, 7);
    EXPECT_EQ(clubs.getTablePaymentClub(70), 6u);
    EXPECT_EQ(clubs.getTournamentPaymentClub(70), 7u);
    EXPECT_EQ(clubs.getTablePaymentClub(71), 0u);
}

} // namespace
