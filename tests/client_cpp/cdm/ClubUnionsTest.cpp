#include "ClubsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Zavez::cdm;
using hol::base::CStringUtf8;
using Zavez::CClubInfo;
using Zavez::CClubUnionInfo;
using Zavez::CClubUnionMembershipRequestInfo;
using Zavez::CReferalInfo;
using zavez::test::clubRecord;
using zavez::test::drain;
using zavez::test::sortedIds;

namespace
{

struct ClubUnionsTest : ::testing::Test, zavez::test::CClubsFixture
{
};

CClubUnionInfo unionRecord(uint32_t id, uint32_t ownerClubId = 0, char maxRole = 'X')
{
    CClubUnionInfo record;
    record.id = id;
    record.unionOwnerClubId = ownerClubId;
    record.maxRoleForUnionMembers = maxRole;
    return record;
}

TEST_F(ClubUnionsTest, ARemovedUnionStaysHiddenThroughStoresUntilRestored)
{
    const CClubUnionInfo unknown = clubs.getUnionInfo(7);
    EXPECT_EQ(unknown.id, 0u);
    EXPECT_EQ(unknown.maxRoleForUnionMembers, 'X');

    clubs.storeUnionInfo(unionRecord(7, 1, 'M'));
    clubs.storeUnionInfo(unionRecord(8));
    clubs.markUnionRemoved(7);
    clubs.markUnionRemoved(99); // nothing to mark
    clubs.storeUnionInfo(unionRecord(7, 1, 'O'));
    EXPECT_EQ(sortedIds(clubs.getUnions(), &CClubUnionInfo::id), (std::vector<uint32_t>{8}));
    // Still answered by id, with the latest record.
    EXPECT_EQ(clubs.getUnionInfo(7).maxRoleForUnionMembers, 'O');

    EXPECT_TRUE(clubs.restoreUnion(7));
    EXPECT_FALSE(clubs.restoreUnion(99));
    EXPECT_EQ(sortedIds(clubs.getUnions(), &CClubUnionInfo::id), (std::vector<uint32_t>{7, 8}));
    EXPECT_EQ(clubs.getUnionInfo(99).id, 0u);
    EXPECT_TRUE(drain(queue).empty());
}

TEST_F(ClubUnionsTest, TheJackpotTakesAnyMoneyTypeOnACachedUnion)
{
    clubs.setUnionJackpotBalance(7, 'R', 900); // not cached: nothing
    EXPECT_EQ(clubs.getUnionJackpotBalance(7), 0);
    EXPECT_EQ(clubs.getUnionInfo(7).id, 0u);

    clubs.storeUnionInfo(unionRecord(7));
    for (const uint32_t moneyType : {uint32_t('R'), uint32_t('P'), 0u})
    {
        const int64_t amount = 1000 + moneyType;
        clubs.setUnionJackpotBalance(7, moneyType, amount);
        EXPECT_EQ(clubs.getUnionJackpotBalance(7), amount);
        EXPECT_EQ(clubs.getUnionInfo(7).badBeatMonteCarloBoardJackpot, amount);
    }
}

// The player's role in a union's owner club and the union's maximum role.
struct SRolesCase
{
    const char* name;
    uint32_t clubId;
    char ownerRole;
    char maxRole;
};

TEST_F(ClubUnionsTest, UnionRolesComeFromTheOwnerClubAndTheUnionRecord)
{
    clubs.storeClubInfo(clubRecord(1, 'O', 7));  // owner of union 7
    clubs.storeClubInfo(clubRecord(2, 'M', 7));  // member of union 7
    clubs.storeClubInfo(clubRecord(3, 'M', 8));  // union 8's owner club is not cached
    clubs.storeClubInfo(clubRecord(4, 'M'));     // no union
    clubs.storeClubInfo(clubRecord(5, 'M', 9));  // union 9 not cached
    clubs.storeClubInfo(clubRecord(6, 'A', 10)); // union 10 is owned by a removed club
    clubs.storeUnionInfo(unionRecord(7, 1, 'M'));
    clubs.storeUnionInfo(unionRecord(8, 77, 'A'));
    clubs.storeUnionInfo(unionRecord(10, 6, 'O'));
    clubs.markClubRemoved(6);

    const SRolesCase cases[] = {
        {"owner club", 1, 'O', 'M'},    {"member club", 2, 'O', 'M'},      {"owner not cached", 3, 'X', 'A'},
        {"no union", 4, 'X', 'X'},      {"union not cached", 5, 'X', 'X'}, {"club not cached", 99, 'X', 'X'},
        {"removed owner", 6, 'A', 'O'},
    };
    for (const SRolesCase& c : cases)
    {
        char ownerRole = '?';
        char maxRole = '?';
        clubs.getClubUnionRoles(c.clubId, ownerRole, maxRole);
        EXPECT_EQ(ownerRole, c.ownerRole) << c.name;
        EXPECT_EQ(maxRole, c.maxRole) << c.name;
    }

    char ownerRole = '?';
    char maxRole = '?';
    clubs.getUnionRoles(9, ownerRole, maxRole);
    EXPECT_EQ(ownerRole, 'X');
    EXPECT_EQ(maxRole, 'X');
    clubs.getUnionRoles(7, ownerRole, maxRole);
    EXPECT_EQ(ownerRole, 'O');
    EXPECT_EQ(maxRole, 'M');
}

CClubUnionMembershipRequestInfo unionRequest(uint32_t unionId, uint32_t clubId, bool reviewed)
{
    CClubUnionMembershipRequestInfo request;
    request.id = clubId * 100 + (reviewed ? 1 : 0);
    request.unionId = unionId;
    request.clubId = clubId;
    request.reviewed = reviewed;
    return request;
}

TEST_F(ClubUnionsTest, MembershipRequestsAreKeptPerApplyingClub)
{
    clubs.storeUnionMembershipRequests(7, {unionRequest(7, 1, false), unionRequest(7, 2, true),
                                           unionRequest(7, 1, true), unionRequest(7, 3, false)});
    EXPECT_EQ(clubs.getUnionInfo(7).id, 7u); // the list store made the entry
    EXPECT_EQ(sortedIds(clubs.getUnionMembershipRequests(7, true), &CClubUnionMembershipRequestInfo::clubId),
              (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(sortedIds(clubs.getUnionMembershipRequests(7, false), &CClubUnionMembershipRequestInfo::clubId),
              (std::vector<uint32_t>{3}));
    EXPECT_EQ(clubs.countUnionMembershipRequests(7, true), 3u);
    EXPECT_EQ(clubs.countUnionMembershipRequests(7, false), 1u);
    EXPECT_EQ(clubs.countUnionMembershipRequests(8, true), 0u);
    EXPECT_TRUE(clubs.getUnionMembershipRequests(8, true).empty());

    clubs.storeUnionMembershipRequest(unionRequest(8, 4, false)); // union 8 not cached
    EXPECT_EQ(clubs.getUnionInfo(8).id, 0u);
    clubs.storeUnionMembershipRequest(unionRequest(7, 2, false));
    EXPECT_EQ(clubs.countUnionMembershipRequests(7, false), 2u);

    EXPECT_EQ(clubs.takeUnionMembershipRequest(7, 9).id, 0u);
    EXPECT_EQ(clubs.takeUnionMembershipRequest(8, 2).id, 0u);
    EXPECT_EQ(clubs.takeUnionMembershipRequest(7, 2).id, 200u);
    EXPECT_EQ(clubs.countUnionMembershipRequests(7, true), 2u);

    clubs.storeUnionMembershipRequests(7, {});
    EXPECT_EQ(clubs.countUnionMembershipRequests(7, true), 0u);
}

TEST_F(ClubUnionsTest, MemberClubsComeWithTheServersTimeAndStayApartFromTheClubEntries)
{
    CStringUtf8 localNow("untouched");
    EXPECT_TRUE(clubs.getUnionMembers(7, localNow).empty());
    EXPECT_EQ(localNow, "untouched");

    clubs.storeUnionInfo(unionRecord(8));
    EXPECT_TRUE(clubs.getUnionMembers(8, localNow).empty());
    EXPECT_EQ(localNow, "0000-00-00 00:00:00"); // nothing has come yet

    clubs.storeUnionMembers("2026-12-17 03:00:00", 7,
                            {clubRecord(1, 'M'), clubRecord(2), clubRecord(1, 'O')});
    EXPECT_EQ(clubs.getUnionInfo(7).id, 7u);
    const std::vector<CClubInfo> members = clubs.getUnionMembers(7, localNow);
    EXPECT_EQ(localNow, "2026-12-17 03:00:00");
    EXPECT_EQ(sortedIds(members, &CClubInfo::id), (std::vector<uint32_t>{1, 2}));
    for (const CClubInfo& member : members)
    {
        if (member.id == 1)
        {
            EXPECT_EQ(member.playerRole, 'O');
        }
    }
    // Copies of their own: the clubs cache knows nothing of them.
    EXPECT_EQ(clubs.getClubInfo(1).id, 0u);
    EXPECT_TRUE(clubs.getClubs(true).empty());

    clubs.storeUnionMember(9, clubRecord(3)); // union 9 not cached
    EXPECT_EQ(clubs.getUnionInfo(9).id, 0u);
    clubs.storeUnionMember(7, clubRecord(3));
    clubs.storeUnionMember(7, clubRecord(2, 'A'));
    EXPECT_EQ(sortedIds(clubs.getUnionMembers(7), &CClubInfo::id), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(clubs.takeUnionMember(7, 2).playerRole, 'A');
    EXPECT_EQ(clubs.takeUnionMember(7, 2).id, 0u);
    EXPECT_EQ(clubs.takeUnionMember(9, 1).id, 0u);
    EXPECT_EQ(sortedIds(clubs.getUnionMembers(7), &CClubInfo::id), (std::vector<uint32_t>{1, 3}));
}

// Referral links in both directions follow one rule, keyed by the other
// player of the link.
struct SLinkDirection
{
    const char* name;
    std::function<void(CClubs&, uint32_t, const CReferalInfo&)> store;
    std::function<void(CClubs&, uint32_t, const CReferalInfo&)> remove;
    std::function<void(CClubs&, uint32_t)> clear;
    std::function<CClubs::ReferalMap(CClubs&, uint32_t)> get;
    // The field of the link that keys it.
    unsigned int CReferalInfo::*key;
};

const SLinkDirection kLinkDirections[] = {
    {"referals", [](CClubs& c, uint32_t p, const CReferalInfo& r) { c.storeReferal(p, r); },
     [](CClubs& c, uint32_t p, const CReferalInfo& r) { c.removeReferal(p, r); },
     [](CClubs& c, uint32_t p) { c.clearReferals(p); },
     [](CClubs& c, uint32_t p) { return c.getReferals(p); }, &CReferalInfo::rlplr},
    {"referrers", [](CClubs& c, uint32_t p, const CReferalInfo& r) { c.storeReferrer(p, r); },
     [](CClubs& c, uint32_t p, const CReferalInfo& r) { c.removeReferrer(p, r); },
     [](CClubs& c, uint32_t p) { c.clearReferrers(p); },
     [](CClubs& c, uint32_t p) { return c.getReferrers(p); }, &CReferalInfo::rrplr},
};

struct ReferralLinks : ::testing::TestWithParam<SLinkDirection>, zavez::test::CClubsFixture
{
    static CReferalInfo link(const SLinkDirection& direction, uint32_t other, const char* name)
    {
        CReferalInfo record;
        record.rrplr = 1000;
        record.rlplr = 2000;
        record.*direction.key = other;
        record.rrplrn = name;
        record.rlplnr = name;
        return record;
    }
};

TEST_P(ReferralLinks, LinksAreKeptPerPlayerAndKeyedByTheOtherPlayer)
{
    const SLinkDirection& d = GetParam();
    EXPECT_TRUE(d.get(clubs, 1).empty());
    d.store(clubs, 1, link(d, 10, "first"));
    d.store(clubs, 1, link(d, 10, "later"));
    d.store(clubs, 1, link(d, 11, "other"));
    d.store(clubs, 2, link(d, 10, "second player"));

    CClubs::ReferalMap links = d.get(clubs, 1);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links.at(10).rrplrn, "later");
    EXPECT_EQ(links.at(11).rrplrn, "other");

    d.remove(clubs, 1, link(d, 11, "whatever the names"));
    d.remove(clubs, 1, link(d, 12, "not there"));
    d.remove(clubs, 3, link(d, 10, "no such player"));
    links = d.get(clubs, 1);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links.count(10), 1u);

    d.clear(clubs, 1);
    d.clear(clubs, 3);
    EXPECT_TRUE(d.get(clubs, 1).empty());
    EXPECT_EQ(d.get(clubs, 2).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Directions, ReferralLinks, ::testing::ValuesIn(kLinkDirections),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClubUnionsTest, TheTwoDirectionsAreSeparateMaps)
{
    CReferalInfo link;
    link.rrplr = 1;
    link.rlplr = 2;
    clubs.storeReferal(1, link);
    EXPECT_TRUE(clubs.getReferrers(1).empty());
    clubs.storeReferrer(2, link);
    EXPECT_EQ(clubs.getReferals(1).count(2), 1u);
    EXPECT_EQ(clubs.getReferrers(2).count(1), 1u);
    clubs.clearReferals(1);
    EXPECT_EQ(clubs.getReferrers(2).size(), 1u);
}

} // namespace
