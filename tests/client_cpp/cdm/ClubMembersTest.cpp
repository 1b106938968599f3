#include "ClubsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Zavez::cdm;
using Zavez::CClubMembershipRequestInfo;
using Zavez::CClubTableParticipationRequestInfo;
using Zavez::CClubTablePlayerInfoEx;
using Zavez::CClubTournamentRegistrationRequestInfo;
using zavez::test::clubRecord;
using zavez::test::drain;
using zavez::test::memberRecord;
using zavez::test::sortedIds;
using zavez::test::SRaised;

namespace
{

struct ClubMembersTest : ::testing::Test, zavez::test::CClubsFixture
{
};

TEST_F(ClubMembersTest, AStoredListReplacesTheMembersAndALaterRecordOfAPlayerWins)
{
    CClubTablePlayerInfoEx first = memberRecord(9, 'M');
    CClubTablePlayerInfoEx later = memberRecord(9, 'O');
    clubs.storeClubMembers(4, {memberRecord(8), first, later});
    // The club's entry was made with a bare record.
    EXPECT_EQ(clubs.getClubInfo(4).id, 4u);
    EXPECT_EQ(clubs.getClubInfo(4).playerRole, 'X');
    EXPECT_EQ(sortedIds(clubs.getClubMembers(4), &CClubTablePlayerInfoEx::playerId),
              (std::vector<uint32_t>{8, 9}));
    EXPECT_EQ(clubs.getClubMemberRole(4, 9), 'O');

    clubs.storeClubMembers(4, {memberRecord(7)});
    EXPECT_EQ(sortedIds(clubs.getClubMembers(4), &CClubTablePlayerInfoEx::playerId),
              (std::vector<uint32_t>{7}));
    clubs.storeClubMembers(4, {});
    EXPECT_TRUE(clubs.getClubMembers(4).empty());
}

TEST_F(ClubMembersTest, GettersOfPlayersWhoAreNoMembersAnswerDefaultsAndAddNobody)
{
    CClubTablePlayerInfoEx member = memberRecord(9, 'M', 3, "agent3");
    member.clubCanApproveMemberRequests = true;
    member.clubSumOnTable = 700;
    member.clubSumInTournament = 55;
    clubs.storeClubMembers(4, {member});

    struct SAsk
    {
        uint32_t clubId;
        uint32_t playerId;
        char role;
        int64_t chips;
        bool canApprove;
        uint32_t agentId;
    };
    const SAsk cases[] = {
        {4, 9, 'M', 755, true, 3}, // the member
        {4, 8, 'X', 0, false, 0},  // no member
        {5, 9, 'X', 0, false, 0},  // no club
    };
    for (const SAsk& c : cases)
    {
        EXPECT_EQ(clubs.getClubMemberRole(c.clubId, c.playerId), c.role) << c.clubId << "/" << c.playerId;
        EXPECT_EQ(clubs.getClubMemberChipsInPlay(c.clubId, c.playerId), c.chips)
            << c.clubId << "/" << c.playerId;
        EXPECT_EQ(clubs.getClubMemberCanApprove(c.clubId, c.playerId), c.canApprove)
            << c.clubId << "/" << c.playerId;
        EXPECT_EQ(clubs.getClubMemberAgentId(c.clubId, c.playerId), c.agentId)
            << c.clubId << "/" << c.playerId;
    }
    EXPECT_EQ(clubs.getClubMembers(4).size(), 1u);
    EXPECT_EQ(clubs.getClubInfo(5).id, 0u);
}

TEST_F(ClubMembersTest, SingleMemberOperationsNeedTheClubAndSettersNeedTheMember)
{
    clubs.storeClubMember(4, memberRecord(9)); // no club: nothing, no entry
    EXPECT_EQ(clubs.getClubInfo(4).id, 0u);

    clubs.storeClubInfo(clubRecord(4));
    clubs.storeClubMember(4, memberRecord(9, 'M'));
    clubs.storeClubMember(4, memberRecord(9, 'O')); // replaces
    EXPECT_EQ(clubs.getClubMemberRole(4, 9), 'O');

    // Setters for a player without a member record leave the list alone.
    clubs.setClubMemberRole(4, 8, 'M');
    clubs.setClubMemberCanApprove(4, 8, true);
    clubs.setClubMemberAgent(4, 8, 3, "agent3");
    clubs.setClubMemberBalance(4, 8, 'R', 10);
    EXPECT_EQ(clubs.getClubMembers(4).size(), 1u);

    clubs.setClubMemberCanApprove(4, 9, true);
    clubs.setClubMemberAgent(4, 9, 3, "agent3");
    EXPECT_TRUE(clubs.getClubMemberCanApprove(4, 9));
    EXPECT_EQ(clubs.getClubMemberAgentId(4, 9), 3u);

    const CClubTablePlayerInfoEx taken = clubs.takeClubMember(4, 9);
    EXPECT_EQ(taken.playerId, 9u);
    EXPECT_EQ(taken.clubAgentPlayerNick, "agent3");
    EXPECT_TRUE(clubs.getClubMembers(4).empty());
    EXPECT_EQ(clubs.takeClubMember(4, 9).playerId, 0u);
    EXPECT_EQ(clubs.takeClubMember(5, 9).playerId, 0u);
}

// An agent's players lose their link when the agent's role changes, to any
// role; other agents' players keep theirs.
struct SRoleCase
{
    char oldRole;
    char newRole;
    bool linksCleared;
};

TEST_F(ClubMembersTest, AnAgentsRoleChangeClearsItsPlayersAgentLinks)
{
    const SRoleCase cases[] = {
        {'A', 'M', true}, {'A', 'A', true}, {'A', 'X', true}, {'M', 'A', false}, {'a', 'M', false},
    };
    for (const SRoleCase& c : cases)
    {
        clubs.storeClubMembers(4, {memberRecord(3, c.oldRole), memberRecord(10, 'X', 3, "three"),
                                   memberRecord(11, 'X', 3, "three"), memberRecord(5, 'A'),
                                   memberRecord(12, 'X', 5, "five")});
        clubs.setClubMemberRole(4, 3, c.newRole);
        EXPECT_EQ(clubs.getClubMemberRole(4, 3), c.newRole);
        for (const CClubTablePlayerInfoEx& member : clubs.getClubMembers(4))
        {
            const std::string label =
                std::string(1, c.oldRole) + "->" + c.newRole + " member " + std::to_string(member.playerId);
            if (member.playerId == 10 || member.playerId == 11)
            {
                EXPECT_EQ(member.clubAgentPlayerId, c.linksCleared ? 0u : 3u) << label;
                EXPECT_EQ(member.clubAgentPlayerNick, c.linksCleared ? "" : "three") << label;
            }
            else if (member.playerId == 12)
            {
                EXPECT_EQ(member.clubAgentPlayerId, 5u) << label;
                EXPECT_EQ(member.clubAgentPlayerNick, "five") << label;
            }
        }
    }
}

CClubMembershipRequestInfo joinRequest(uint32_t clubId, uint32_t playerId, bool reviewed)
{
    CClubMembershipRequestInfo request;
    request.id = playerId * 100;
    request.clubId = clubId;
    request.playerId = playerId;
    request.reviewed = reviewed;
    return request;
}

TEST_F(ClubMembersTest, MembershipRequestsCountAndListReviewedOnesOnlyWhenAsked)
{
    clubs.storeMembershipRequests(4, {joinRequest(4, 1, false), joinRequest(4, 2, true),
                                      joinRequest(4, 3, false), joinRequest(4, 3, true)});
    EXPECT_EQ(clubs.getClubInfo(4).id, 4u);

    struct SCountCase
    {
        uint32_t clubId;
        bool includeReviewed;
        std::vector<uint32_t> players;
    };
    const SCountCase cases[] = {
        {4, false, {1}}, // player 3's later request is reviewed
        {4, true, {1, 2, 3}},
        {5, true, {}},
    };
    for (const SCountCase& c : cases)
    {
        EXPECT_EQ(clubs.countMembershipRequests(c.clubId, c.includeReviewed), c.players.size());
        EXPECT_EQ(sortedIds(clubs.getMembershipRequests(c.clubId, c.includeReviewed),
                            &CClubMembershipRequestInfo::playerId),
                  c.players);
    }

    clubs.storeMembershipRequest(joinRequest(5, 7, false)); // no club 5: nothing
    EXPECT_EQ(clubs.getClubInfo(5).id, 0u);
    clubs.storeMembershipRequest(joinRequest(4, 2, false)); // replaces
    EXPECT_EQ(clubs.countMembershipRequests(4, false), 2u);

    const CClubMembershipRequestInfo missing = clubs.takeMembershipRequest(4, 8);
    EXPECT_EQ(missing.id, 0u);
    EXPECT_EQ(clubs.countMembershipRequests(4, true), 3u);
    EXPECT_EQ(clubs.takeMembershipRequest(4, 2).id, 200u);
    EXPECT_EQ(clubs.countMembershipRequests(4, true), 2u);
}

// Table participation and tournament registration requests share their
// rules; a case table runs them over both.
struct SSlotKind
{
    const char* name;
    std::function<void(CClubs&, uint32_t clubId, uint32_t slotId,
                       const std::vector<std::pair<uint32_t, bool>>&)>
        store;
    std::function<std::vector<uint32_t>(CClubs&, uint32_t clubId, uint32_t slotId, bool includeReviewed)>
        players;
    std::function<void(CClubs&, uint32_t clubId, uint32_t slotId, uint32_t playerId, bool reviewed)> apply;
    std::function<uint32_t(CClubs&, uint32_t clubId, uint32_t slotId, uint32_t playerId)> takeId;
};

// The field that names a request's slot: its table or its tournament.
constexpr auto slotField(const CClubTableParticipationRequestInfo*)
{
    return &CClubTableParticipationRequestInfo::tableId;
}

constexpr auto slotField(const CClubTournamentRegistrationRequestInfo*)
{
    return &CClubTournamentRegistrationRequestInfo::tournamentId;
}

template <class Request>
Request slotRequest(uint32_t clubId, uint32_t slotId, uint32_t playerId, bool reviewed)
{
    Request request;
    request.id = playerId * 10 + (reviewed ? 1 : 0);
    request.clubId = clubId;
    request.*slotField(&request) = slotId;
    request.playerId = playerId;
    request.reviewed = reviewed;
    return request;
}

template <class Request>
std::vector<Request> slotRequests(uint32_t clubId, uint32_t slotId,
                                  const std::vector<std::pair<uint32_t, bool>>& list)
{
    std::vector<Request> requests;
    for (const auto& item : list)
        requests.push_back(slotRequest<Request>(clubId, slotId, item.first, item.second));
    return requests;
}

const SSlotKind kSlotKinds[] = {
    {"table_participation",
     [](CClubs& c, uint32_t club, uint32_t slot, const auto& list)
     {
         c.storeTableParticipationRequests(
             club, slot, slotRequests<CClubTableParticipationRequestInfo>(club, slot, list));
     },
     [](CClubs& c, uint32_t club, uint32_t slot, bool all)
     {
         return sortedIds(c.getTableParticipationRequests(club, slot, all),
                          &CClubTableParticipationRequestInfo::playerId);
     },
     [](CClubs& c, uint32_t club, uint32_t slot, uint32_t player, bool reviewed)
     {
         c.applyTableParticipationRequest(
             slotRequest<CClubTableParticipationRequestInfo>(club, slot, player, reviewed));
     },
     [](CClubs& c, uint32_t club, uint32_t slot, uint32_t player)
     { return c.takeTableParticipationRequest(club, slot, player).id; }},
    {"tournament_registration",
     [](CClubs& c, uint32_t club, uint32_t slot, const auto& list)
     {
         c.storeTournamentRegistrationRequests(
             club, slot, slotRequests<CClubTournamentRegistrationRequestInfo>(club, slot, list));
     },
     [](CClubs& c, uint32_t club, uint32_t slot, bool all)
     {
         return sortedIds(c.getTournamentRegistrationRequests(club, slot, all),
                          &CClubTournamentRegistrationRequestInfo::playerId);
     },
     [](CClubs& c, uint32_t club, uint32_t slot, uint32_t player, bool reviewed)
     {
         c.applyTournamentRegistrationRequest(
             slotRequest<CClubTournamentRegistrationRequestInfo>(club, slot, player, reviewed));
     },
     [](CClubs& c, uint32_t club, uint32_t slot, uint32_t player)
     { return c.takeTournamentRegistrationRequest(club, slot, player).id; }},
};

struct ClubRequestSlots : ::testing::TestWithParam<SSlotKind>, zavez::test::CClubsFixture
{
    // Whether the club still holds any slot: a reset announces a club
    // only while it has content.
    bool resetAnnouncesClub()
    {
        drain(queue);
        clubs.resetClubs();
        return drain(queue).size() > 1;
    }
};

TEST_P(ClubRequestSlots, AStoredListFillsTheSlotAndAnEmptyListRemovesIt)
{
    const SSlotKind& kind = GetParam();
    kind.store(clubs, 4, 40, {{1, false}, {2, true}, {1, true}, {3, false}});
    EXPECT_EQ(clubs.getClubInfo(4).id, 4u); // the list store made the club's entry
    EXPECT_EQ(kind.players(clubs, 4, 40, false), (std::vector<uint32_t>{3}));
    EXPECT_EQ(kind.players(clubs, 4, 40, true), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_TRUE(kind.players(clubs, 4, 41, true).empty());
    EXPECT_TRUE(kind.players(clubs, 5, 40, true).empty());

    kind.store(clubs, 4, 40, {{6, false}});
    EXPECT_EQ(kind.players(clubs, 4, 40, true), (std::vector<uint32_t>{6}));

    kind.store(clubs, 4, 40, {});
    EXPECT_TRUE(kind.players(clubs, 4, 40, true).empty());
    EXPECT_FALSE(resetAnnouncesClub());
}

TEST_P(ClubRequestSlots, AnAppliedRequestNeedsTheClubAndMakesItsSlot)
{
    const SSlotKind& kind = GetParam();
    kind.apply(clubs, 4, 40, 1, false); // no club: nothing
    EXPECT_EQ(clubs.getClubInfo(4).id, 0u);

    clubs.storeClubInfo(clubRecord(4));
    kind.apply(clubs, 4, 40, 1, false);
    kind.apply(clubs, 4, 40, 2, false);
    kind.apply(clubs, 4, 40, 2, true); // the same player again: replaced
    EXPECT_EQ(kind.players(clubs, 4, 40, true), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(kind.players(clubs, 4, 40, false), (std::vector<uint32_t>{1}));
}

TEST_P(ClubRequestSlots, TakingLeavesTheSlotEvenWhenItEmpties)
{
    const SSlotKind& kind = GetParam();
    kind.store(clubs, 4, 40, {{1, false}});
    EXPECT_EQ(kind.takeId(clubs, 4, 40, 2), 0u);
    EXPECT_EQ(kind.takeId(clubs, 4, 41, 1), 0u);
    EXPECT_EQ(kind.takeId(clubs, 5, 40, 1), 0u);
    EXPECT_EQ(kind.takeId(clubs, 4, 40, 1), 10u);
    EXPECT_EQ(kind.takeId(clubs, 4, 40, 1), 0u);
    EXPECT_TRUE(kind.players(clubs, 4, 40, true).empty());
    EXPECT_TRUE(resetAnnouncesClub()); // the empty slot is still content
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClubRequestSlots, ::testing::ValuesIn(kSlotKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClubMembersTest, UnreviewedParticipationRequestsEnableATablesControls)
{
    clubs.storeTableParticipationRequests(4, 40,
                                          {slotRequest<CClubTableParticipationRequestInfo>(4, 40, 1, true)});
    EXPECT_FALSE(clubs.hasUnreviewedTableParticipationRequests(4, 40));
    clubs.applyTableParticipationRequest(slotRequest<CClubTableParticipationRequestInfo>(4, 40, 2, false));
    EXPECT_TRUE(clubs.hasUnreviewedTableParticipationRequests(4, 40));
    EXPECT_FALSE(clubs.hasUnreviewedTableParticipationRequests(4, 41));
    EXPECT_FALSE(clubs.hasUnreviewedTableParticipationRequests(5, 40));
    clubs.storeTableParticipationRequests(4, 40, {});
    EXPECT_FALSE(clubs.hasUnreviewedTableParticipationRequests(4, 40));
}

} // namespace
