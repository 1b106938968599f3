// Clubs, their members, unions, agents' players, and the requests and
// invitations to join clubs, unions, club tables and club tournaments.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "PlayerRecordsTestUtil.h"
#include "RecordHarness.h"
#include "wire/ClubInfo.h"
#include "wire/ClubMemberInfo.h"
#include "wire/ClubMembershipInviteInfo.h"
#include "wire/ClubMembershipRequestInfo.h"
#include "wire/ClubPlayerOfAgentInfo.h"
#include "wire/ClubTableParticipationRequestInfo.h"
#include "wire/ClubTournamentRegistrationRequestInfo.h"
#include "wire/ClubUnionInfo.h"
#include "wire/ClubUnionMembershipRequestInfo.h"

namespace Zavez
{
namespace
{

using test::contains;
using test::expectSizes;
using test::expectTexts;
using test::hex;
using test::readBack;
using test::readFails;
using test::str;
using test::unhex;
using wire::test::bytesAt;
using wire::test::checkRecordRoundTrips;

using wire::test::kAll;

TEST(ClubRecords, RoundTripAcrossVersionBounds)
{
    checkRecordRoundTrips<CClubInfo>({189, 198, 209});
    checkRecordRoundTrips<CClubMemberInfo>({193, 195});
    checkRecordRoundTrips<CClubUnionInfo>({});
    checkRecordRoundTrips<CClubPlayerOfAgentInfo>({198, 203, 209});
    checkRecordRoundTrips<CClubMembershipInviteInfo>({});
    checkRecordRoundTrips<CClubMembershipRequestInfo>({});
    checkRecordRoundTrips<CClubTableParticipationRequestInfo>({});
    checkRecordRoundTrips<CClubTournamentRegistrationRequestInfo>({});
    checkRecordRoundTrips<CClubUnionMembershipRequestInfo>({});
}

TEST(ClubRecords, DefaultSizes)
{
    const CClubInfo club;
    const CClubMemberInfo member;
    const CClubUnionInfo clubUnion;
    const CClubPlayerOfAgentInfo agentPlayer;
    const CClubMembershipInviteInfo invite;
    const CClubMembershipRequestInfo request;
    const CClubTableParticipationRequestInfo tableRequest;
    const CClubTournamentRegistrationRequestInfo tournamentRequest;
    const CClubUnionMembershipRequestInfo unionRequest;
    expectSizes({
        // 116 of identity and limits, 16 + 37 + 37 of union sums, 4 of own
        // sums, three empty balance lists of 4.
        {"club", club, 209, 222},
        {"club", club, kAll, 222},
        {"club", club, 208, 220},
        {"club", club, 197, 219},
        {"club", club, 188, 213},
        {"club", club, 0, 213},
        {"member", member, 192, 4},
        {"member", member, 193, 4 + 8 + 1 + 2},
        {"member", member, 194, 15},
        {"member", member, 195, 4 + 8 + 1 + 2},
        {"member", member, kAll, 15},
        {"union", clubUnion, 0, 78},
        {"union", clubUnion, kAll, 78},
        {"agent player", agentPlayer, 197, 102},
        {"agent player", agentPlayer, 198, 103},
        {"agent player", agentPlayer, 202, 103},
        {"agent player", agentPlayer, 203, 111},
        {"agent player", agentPlayer, 209, 113},
        {"invite", invite, 0, 20},
        {"membership request", request, kAll, 26 + 6 * 2},
        {"table request", tableRequest, kAll, 18 + 1 + 3 * 2},
        {"tournament request", tournamentRequest, kAll, 23 + 3 * 2},
        {"union request", unionRequest, kAll, 22 + 5 * 2},
    });
}

TEST(ClubRecords, HandCheckedBytes)
{
    CClubMembershipInviteInfo invite;
    invite.id = 1;
    invite.clubId = 0x0102;
    invite.playerId = 7;
    invite.reviewed = true;
    invite.comment = "ok";

    CClubMemberInfo member;
    member.playerId = 1;
    member.totalGames = 2;
    member.totalHands = 3;
    member.totalRake = -1;
    member.totalSumFromTable = 32;
    member.totalSumResult = 31;

    CClubTournamentRegistrationRequestInfo tournamentRequest;
    tournamentRequest.tournamentId = 9;
    tournamentRequest.playerEntryIdx = 0x1FF;

    CClubInfo club;
    club.setBalance('R', 100);
    club.setPlayerBalance('T', -5);

    const struct
    {
        const char* what;
        std::function<std::string()> bytes;
        const char* expected;
    } cases[] = {
        {"invite", [&] { return bytesAt(invite, 0); },
         "01 00 00 00 02 01 00 00 07 00 00 00 01 00 02 00 6F 6B 00 00 00 00"},
        {"member at 192", [&] { return bytesAt(member, 192); }, "01 00 00 00"},
        {"member at 194", [&] { return bytesAt(member, 194); },
         "01 00 00 00 02 00 00 00 03 00 00 00 21 40 01 00 00"},
        {"member at 195", [&] { return bytesAt(member, 195); },
         "01 00 00 00 02 00 00 00 03 00 00 00 21 1F 00"},
        // The entry index travels as its low byte.
        {"tournament request head", [&] { return bytesAt(tournamentRequest, 0).substr(0, 17); },
         "00 00 00 00 00 00 00 00 09 00 00 00 00 00 00 00 FF"},
        // Balance, union balance and player balance lists, in that order.
        {"club balance lists", [&] { return bytesAt(club, kAll).substr(bytesAt(club, kAll).size() - 18); },
         "01 00 00 00 52 44 03 00 00 00 00 00 01 00 00 00 54 25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hex(c.bytes()), c.expected) << c.what;
}

TEST(ClubRecords, WideValuesTravelAsTheirLowBits)
{
    CClubInfo club;
    club.numberOfClubMembers = 0x100000005ull;
    club.level = 0xFFFFFFFFFull;
    club.setBalance(0x152, 7); // a money type wider than its one byte
    const CClubInfo clubBack = readBack<CClubInfo>(bytesAt(club, kAll), kAll);
    EXPECT_EQ(clubBack.numberOfClubMembers, 5u);
    EXPECT_EQ(clubBack.level, 0xFFFFFFFFu);
    ASSERT_EQ(clubBack.balanceList.size(), 1u);
    EXPECT_EQ(clubBack.balanceList.at('R'), 7);

    CClubUnionInfo clubUnion;
    clubUnion.maxClubsPerUnion = 0x200000003ull;
    EXPECT_EQ(readBack<CClubUnionInfo>(bytesAt(clubUnion, 0), 0).maxClubsPerUnion, 3u);

    CClubTournamentRegistrationRequestInfo request;
    request.playerEntryIdx = 256;
    request.tournamentId = 4242;
    const auto requestBack = readBack<CClubTournamentRegistrationRequestInfo>(bytesAt(request, 0), 0);
    EXPECT_EQ(requestBack.playerEntryIdx, 0u);
    EXPECT_EQ(requestBack.tournamentId, 4242u);
    EXPECT_FALSE(contains(str(requestBack.toString(kAll)), "4242"));

    CClubPlayerOfAgentInfo agentPlayer;
    agentPlayer.sumGames = 0x1234567890ull;
    EXPECT_EQ(readBack<CClubPlayerOfAgentInfo>(bytesAt(agentPlayer, kAll), kAll).sumGames, 0x34567890u);
}

TEST(ClubRecords, GuardedMembersAtTheirBounds)
{
    CClubInfo club;
    club.unionSumJackpot = 40;
    club.sumInTournament = 7;
    club.weekSumOnTable = 9;
    club.lastWeekSumOnTable = 10;
    CClubInfo dirty;
    dirty.weekSumOnTable = 5;
    dirty.lastWeekSumOnTable = 6;
    dirty.unionSumJackpot = 3;
    const CClubInfo at198 = readBack(bytesAt(club, 198), 198, dirty);
    EXPECT_EQ(at198.sumInTournament, 7);
    EXPECT_EQ(at198.weekSumOnTable, 0);
    EXPECT_EQ(at198.lastWeekSumOnTable, 0);
    EXPECT_EQ(at198.unionSumJackpot, 40);
    const CClubInfo at188 = readBack(bytesAt(club, 188), 188, dirty);
    EXPECT_EQ(at188.unionSumJackpot, 0);
    EXPECT_EQ(at188.sumInTournament, 0);

    // The two table sums of versions 193 and 194 are left as they were by
    // streams that lack them; the other statistics take 0.
    CClubMemberInfo member;
    member.totalSumFromTable = 11;
    member.totalSumToTable = 12;
    member.totalSumResult = 13;
    member.totalGames = 14;
    CClubMemberInfo target;
    target.totalSumFromTable = 21;
    target.totalSumToTable = 22;
    target.totalSumResult = 23;
    target.totalGames = 24;
    const struct
    {
        uint32_t version;
        Funds fromTable, toTable, result;
        unsigned long long games;
    } cases[] = {
        {192, 21, 22, 0, 0},   {193, 11, 12, 0, 14},   {194, 11, 12, 0, 14},
        {195, 21, 22, 13, 14}, {kAll, 21, 22, 13, 14},
    };
    for (const auto& c : cases)
    {
        const CClubMemberInfo back = readBack(bytesAt(member, c.version), c.version, target);
        EXPECT_EQ(back.totalSumFromTable, c.fromTable) << c.version;
        EXPECT_EQ(back.totalSumToTable, c.toTable) << c.version;
        EXPECT_EQ(back.totalSumResult, c.result) << c.version;
        EXPECT_EQ(back.totalGames, c.games) << c.version;
    }
}

TEST(ClubRecords, AgentPlayerLoginTextsOfOldStreams)
{
    const CClubPlayerOfAgentInfo fresh;
    EXPECT_EQ(str(fresh.lastLogin), "");
    EXPECT_EQ(str(fresh.lastActivity), "");

    CClubPlayerOfAgentInfo agentPlayer;
    agentPlayer.sumInTournament = 4;
    agentPlayer.lastLogin = "2026-12-01 10:00:00";
    agentPlayer.lastLoginSessionId = 77;
    agentPlayer.weekSumOnTable = 8;
    const CClubPlayerOfAgentInfo at202 = readBack<CClubPlayerOfAgentInfo>(bytesAt(agentPlayer, 202), 202);
    EXPECT_EQ(str(at202.lastLogin), "0000-00-00 00:00:00");
    EXPECT_EQ(str(at202.lastActivity), "0000-00-00 00:00:00");
    EXPECT_EQ(at202.lastLoginSessionId, 0u);
    EXPECT_EQ(at202.sumInTournament, 4);
    EXPECT_EQ(at202.weekSumOnTable, 0);
    const CClubPlayerOfAgentInfo at203 = readBack<CClubPlayerOfAgentInfo>(bytesAt(agentPlayer, 203), 203);
    EXPECT_EQ(str(at203.lastLogin), "2026-12-01 10:00:00");
    EXPECT_EQ(at203.lastLoginSessionId, 77u);
    EXPECT_EQ(at203.weekSumOnTable, 0);

    // A default record read back at 209 is the record that was written.
    const CClubPlayerOfAgentInfo at209 = readBack<CClubPlayerOfAgentInfo>(bytesAt(fresh, 209), 209);
    EXPECT_EQ(str(at209.toString(209)), str(fresh.toString(209)));
    EXPECT_EQ(str(at209.lastLogin), "");
}

TEST(ClubRecords, BalanceListsReadAsMaps)
{
    const CClubUnionInfo empty;
    const std::string bytes = bytesAt(empty, 0);
    const std::string head = bytes.substr(0, bytes.size() - 4);

    const struct
    {
        const char* what;
        const char* list;
        BalanceList expected;
    } cases[] = {
        {"empty", "00 00 00 00", {}},
        {"two entries", "02 00 00 00 52 44 03 00 54 25", {{'R', 100}, {'T', -5}}},
        {"same entries in the other order", "02 00 00 00 54 25 52 44 03 00", {{'R', 100}, {'T', -5}}},
        {"a letter twice keeps the later amount", "02 00 00 00 54 01 54 02", {{'T', 2}}},
        {"a letter above 0x7F reads back sign-extended", "01 00 00 00 C8 01", {{-56, 1}}},
    };
    for (const auto& c : cases)
    {
        // Reading replaces whatever the list held.
        CClubUnionInfo target;
        target.setBalance('P', 9);
        target.setBalance('R', 1);
        const CClubUnionInfo back = readBack(head + unhex(c.list), 0, target);
        EXPECT_EQ(back.balanceList, c.expected) << c.what;
    }

    CClubInfo a;
    a.setBalance('R', 100);
    a.setBalance('T', -5);
    CClubInfo b;
    b.setBalance('T', -5);
    b.setBalance('R', 100);
    EXPECT_TRUE(a == b);
    b.setBalance('R', 101);
    EXPECT_FALSE(a == b);
    b.clearBalances();
    EXPECT_TRUE(b.balanceList.empty());
    b.clearBalances();
    EXPECT_TRUE(b.balanceList.empty());
}

TEST(ClubRecords, HostileBalanceCounts)
{
    const CClubInfo club;
    const std::string bytes = bytesAt(club, kAll);
    // Up to the player balance list, the last thing on the wire.
    const std::string head = bytes.substr(0, bytes.size() - 4);
    const char* const lists[] = {
        "03 00 00 00 52 01",                // more entries than the bytes hold
        "FF FF FF FF 52 01",                // more than any list carries
        "01 00 00 00 52",                   // an entry cut after its letter
        "02 00 00 00 52 01 54 C0 00 00 00", // an amount cut inside its 9 bytes
    };
    for (const char* list : lists)
        EXPECT_TRUE(readFails<CClubInfo>(head + unhex(list), kAll)) << list;
}

TEST(ClubRecords, ClubEqualityAndResults)
{
    const std::function<void(CClubInfo&)> same[] = {
        [](CClubInfo& c) { c.weekSumOnTable = 5; },
        [](CClubInfo& c) { c.lastWeekSumOnTable = -5; },
    };
    const std::function<void(CClubInfo&)> different[] = {
        [](CClubInfo& c) { c.sumOnTable = 5; },
        [](CClubInfo& c) { c.name = "x"; },
        [](CClubInfo& c) { c.playerRole = 'O'; },
        [](CClubInfo& c) { c.unionLastWeekSumCheckStamp = "2026-01-01 00:00:00"; },
        [](CClubInfo& c) { c.transferCommission = std::nan(""); },
        [](CClubInfo& c) { c.setUnionBalance('R', 0); },
        [](CClubInfo& c) { c.setPlayerBalance('T', 1); },
        [](CClubInfo& c) { c.unionLastWeekTrnClubEarnings = 1; },
    };
    const CClubInfo base;
    for (const auto& change : same)
    {
        CClubInfo other;
        change(other);
        EXPECT_TRUE(base == other);
    }
    for (size_t i = 0; i < std::size(different); ++i)
    {
        CClubInfo other;
        different[i](other);
        EXPECT_FALSE(base == other) << i;
        EXPECT_TRUE(base != other) << i;
    }
    CClubInfo notANumber;
    notANumber.tableBuyinCommission = std::nan("");
    EXPECT_FALSE(notANumber == notANumber);

    constexpr Funds kMax = std::numeric_limits<Funds>::max();
    constexpr Funds kMin = std::numeric_limits<Funds>::min();
    const struct
    {
        Funds fromTable, toTable, result;
    } results[] = {{150, 100, 50}, {100, 150, -50}, {kMax, -1, kMax}, {kMin, 1, kMin}};
    for (const auto& r : results)
    {
        CClubInfo club;
        club.unionSumFromTable = r.fromTable;
        club.unionSumToTable = r.toTable;
        club.unionWeekSumFromTable = r.fromTable;
        club.unionWeekSumToTable = r.toTable;
        club.unionLastWeekSumFromTable = r.fromTable;
        club.unionLastWeekSumToTable = r.toTable;
        EXPECT_EQ(club.getUnionSumResult(), r.result);
        EXPECT_EQ(club.getUnionWeekSumResult(), r.result);
        EXPECT_EQ(club.getUnionLastWeekSumResult(), r.result);
    }
    CClubInfo earnings;
    earnings.unionTrnClubEarnings = 1;
    earnings.unionWeekTrnClubEarnings = 2;
    earnings.unionLastWeekTrnClubEarnings = 3;
    EXPECT_EQ(earnings.getUnionTrnClubEarnings(), 1);
    EXPECT_EQ(earnings.getUnionWeekTrnClubEarnings(), 2);
    EXPECT_EQ(earnings.getUnionLastWeekTrnClubEarnings(), 3);
}

TEST(ClubRecords, LocalIdsStayOffTheWire)
{
    CClubTableParticipationRequestInfo tableRequest;
    tableRequest.tableId = 9;
    tableRequest.buyIn = -250;
    EXPECT_EQ(readBack<CClubTableParticipationRequestInfo>(bytesAt(tableRequest, 0), 0).tableId, 0u);
    CClubTableParticipationRequestInfo filed;
    filed.tableId = 4;
    EXPECT_EQ(readBack(bytesAt(tableRequest, 0), 0, filed).tableId, 4u);
    EXPECT_EQ(CClubTableParticipationRequestInfo(tableRequest).tableId, 9u);
    EXPECT_FALSE(contains(str(tableRequest.toString(kAll)), "table"));

    CClubUnionMembershipRequestInfo unionRequest;
    unionRequest.unionId = 31;
    EXPECT_EQ(bytesAt(unionRequest, kAll), bytesAt(CClubUnionMembershipRequestInfo(), kAll));
    EXPECT_EQ(readBack<CClubUnionMembershipRequestInfo>(bytesAt(unionRequest, 0), 0).unionId, 0u);
    CClubUnionMembershipRequestInfo copy;
    copy = unionRequest;
    EXPECT_EQ(copy.unionId, 31u);
    EXPECT_FALSE(contains(str(unionRequest.toString(kAll)), "union"));
}

TEST(ClubRecords, UnionLettersArePlainBytes)
{
    const struct
    {
        char letter;
        const char* text;
    } cases[] = {{0, "0"}, {'M', "77"}, {static_cast<char>(0xC8), "-56"}};
    for (const auto& c : cases)
    {
        CClubUnionInfo clubUnion;
        clubUnion.gamePermissionSchema = c.letter;
        clubUnion.allowTransferFromUnionToClub = c.letter;
        const CClubUnionInfo back = readBack<CClubUnionInfo>(bytesAt(clubUnion, 0), 0);
        EXPECT_EQ(back.gamePermissionSchema, c.letter);
        EXPECT_EQ(back.allowTransferFromUnionToClub, c.letter);
        const hol::base::CStringUtf8 text = back.toString(0);
        EXPECT_TRUE(text.isValid());
        EXPECT_TRUE(contains(str(text), std::string("gamePermissionSchema=") + c.text + ", archived=0"));
    }
}

TEST(ClubRecords, DefaultTexts)
{
    expectTexts({
        {"club at 209", CClubInfo().toString(209),
         "ClubInfo( id=0, name=, createdStamp=0000-00-00 00:00:00, groupActivityId=0, ownerPlayerId=0, "
         "clubPlayerId=0, tableBuyinCommission=0, tournamentBuyinCommission=0, transferCommission=0, "
         "archived=0, "
         "searchId=0, numberOfClubMembers=0, numberOfClubTables=0, numberOfClubAndUnionTables=0, "
         "numberOfClubTournaments=0, numberOfClubAndUnionTournaments=0, avatarId=0, ownerNick=, "
         "maxTablesPerClub=0, maxTournamentsPerClub=0, lastPlayerActivity=, playerRole=88, unionId=0, "
         "levelIsOn=0, level=0, levelExpirationDate=, unionSumToTable=0, unionSumCommission=0, "
         "unionSumFromTable=0, unionSumRake=0, unionSumGames=0, unionSumHands=0, unionSumInsurance=0, "
         "unionSumJackpot=0, unionSumJackpotFee=0, unionTrnClubEarnings=0, unionWeekSumToTable=0, "
         "unionWeekSumCommission=0, unionWeekSumFromTable=0, unionWeekSumRake=0, unionWeekSumGames=0, "
         "unionWeekSumHands=0, unionWeekSumInsurance=0, unionWeekSumJackpot=0, unionWeekSumJackpotFee=0, "
         "unionWeekTrnClubEarnings=0, unionWeekSumCheckStamp=0000-00-00 00:00:00, unionLastWeekSumToTable=0, "
         "unionLastWeekSumCommission=0, unionLastWeekSumFromTable=0, unionLastWeekSumRake=0, "
         "unionLastWeekSumGames=0, unionLastWeekSumHands=0, unionLastWeekSumInsurance=0, "
         "unionLastWeekSumJackpot=0, unionLastWeekSumJackpotFee=0, unionLastWeekTrnClubEarnings=0, "
         "unionLastWeekSumCheckStamp=0000-00-00 00:00:00, sumOnTable=0, sumInTournament=0, weekSumOnTable=0, "
         "lastWeekSumOnTable=0, balanceListSize=0, unionBalanceListSize=0, playerBalanceListSize=0 )"},
        {"member at 192", CClubMemberInfo().toString(192), "ClubMemberInfo( playerId=0 )"},
        {"member at 194", CClubMemberInfo().toString(194),
         "ClubMemberInfo( playerId=0totalGames=0totalHands=0totalRake=0totalSumFromTable=0totalSumToTable=0 "
         ")"},
        {"member at 195", CClubMemberInfo().toString(195),
         "ClubMemberInfo( playerId=0totalGames=0totalHands=0totalRake=0totalSumResult=0totalFee=0 )"},
        {"union", CClubUnionInfo().toString(0),
         "ClubUnionInfo( id=0, name=, createdStamp=0000-00-00 00:00:00, unionOwnerClubId=0, "
         "gamePermissionSchema=85, archived=0, searchId=0, maxClubsPerUnion=0, tableCreationComissionPart=0, "
         "tournamentCreationComissionPart=0, groupActivityId=0, unionPlayerId=0, maxRoleForUnionMembers=88, "
         "allowClubPurchaseChipsInUnion=88, allowTransferFromUnionToClub=88, useSeparateJackpotBank=0, "
         "badBeatJackpot=0, monteCarloBoardJackpot=0, smartJackpot=0, badBeatMonteCarloBoardJackpot=0, "
         "jackpotAutoTopUp=0, balanceListSize=0 )"},
        {"agent player at 209", CClubPlayerOfAgentInfo().toString(209),
         "ClubPlayerOfAgentInfo( agentPlayerId=0, playerId=0, sumToTable=0, sumCommission=0, sumFromTable=0, "
         "sumRake=0, sumGames=0, sumHands=0, sumInsurance=0, sumJackpot=0, sumJackpotFee=0, trnClubResult=0, "
         "trnClubFee=0, weekSumToTable=0, weekSumCommission=0, weekSumFromTable=0, weekSumRake=0, "
         "weekSumGames=0, weekSumHands=0, weekSumInsurance=0, weekSumJackpot=0, weekSumJackpotFee=0, "
         "weekTrnClubResult=0, weekTrnClubFee=0, weekCheckStamp=0000-00-00 00:00:00, lastWeekSumToTable=0, "
         "lastWeekSumCommission=0, lastWeekSumFromTable=0, lastWeekSumRake=0, lastWeekSumGames=0, "
         "lastWeekSumHands=0, lastWeekSumInsurance=0, lastWeekSumJackpot=0, lastWeekSumJackpotFee=0, "
         "lastWeekTrnClubResult=0, lastWeekTrnClubFee=0, lastWeekCheckStamp=0000-00-00 00:00:00, "
         "sumOnTable=0, "
         "sumInTournament=0, lastLogin=, lastLoginSessionId=0, lastActivity=, weekSumOnTable=0, "
         "lastWeekSumOnTable=0 )"},
        {"invite", CClubMembershipInviteInfo().toString(0),
         "ClubMembershipInviteInfo( id=0,clubId=0,playerId=0,reviewed=0,accepted=0,comment=,inviteTimestamp=,"
         "decisionTimestamp= )"},
        {"membership request", CClubMembershipRequestInfo().toString(0),
         "ClubMembershipRequestInfo( id=0,clubId=0,playerId=0,reviewed=0,accepted=0,requestTimestamp=,"
         "decisionTimestamp=,comment=,requestText=,agentPlayerId=0,playerNick=,playerAvatarId=0,agentNick=,"
         "agentAvatarId=0 )"},
        {"table request", CClubTableParticipationRequestInfo().toString(0),
         "ClubTableParticipationRequestInfo( "
         "id=0,clubId=0,playerId=0,reviewed=0,accepted=0,requestTimestamp=,"
         "decisionTimestamp=,buyIn=0,playerNick=,playerAvatarId=0 )"},
        {"tournament request", CClubTournamentRegistrationRequestInfo().toString(0),
         "ClubTournamentRegistrationRequestInfo( id=0,clubId=0,playerId=0,playerEntryIdx=0,reviewed=0,"
         "accepted=0,requestTimestamp=,decisionTimestamp=,playerNick=,playerAvatarId=0 )"},
        {"union request", CClubUnionMembershipRequestInfo().toString(0),
         "ClubUnionMembershipRequestInfo( id=0,clubId=0,playerId=0,reviewed=0,accepted=0,requestTimestamp=,"
         "decisionTimestamp=,comment=,requestText=,clubName=,clubAvatarId=0,clubSearchId=0 )"},
    });
}

TEST(ClubRecords, TextsFollowTheVersionAndTheValues)
{
    const std::string club197 = str(CClubInfo().toString(197));
    EXPECT_TRUE(contains(club197, "unionLastWeekSumJackpot=0"));
    EXPECT_TRUE(contains(club197, ", sumOnTable=0, balanceListSize=0"));
    EXPECT_TRUE(contains(str(CClubInfo().toString(208)), ", sumInTournament=0, balanceListSize=0"));

    const std::string agent202 = str(CClubPlayerOfAgentInfo().toString(202));
    EXPECT_TRUE(contains(agent202, ", sumInTournament=0 )"));
    EXPECT_FALSE(contains(agent202, "lastLogin"));
    EXPECT_TRUE(contains(str(CClubPlayerOfAgentInfo().toString(197)), ", sumOnTable=0 )"));

    CClubInfo club;
    club.tableBuyinCommission = 0.125;
    club.transferCommission = 1.0 / 3;
    club.archived = true;
    club.setBalance('R', 150);
    club.setBalance('T', -5);
    club.setPlayerBalance('!', 1); // a letter the money types lack
    club.setUnionBalance(-56, 3);  // a byte above 0x7F as read from the wire
    const std::string text = str(club.toString(kAll));
    EXPECT_TRUE(contains(text, "tableBuyinCommission=0.125, "));
    EXPECT_TRUE(contains(text, "transferCommission=0.3333333333333, archived=1, "));
    EXPECT_TRUE(contains(
        text, ", balanceListSize=2\n[0] (mt.money-01, 150)\n[1] (mt.tour, -5)\n"
              ", unionBalanceListSize=1\n[0] (default, 3)\n, playerBalanceListSize=1\n[0] (default, 1)\n )"));
    EXPECT_TRUE(club.toString(kAll).isValid());

    CClubTableParticipationRequestInfo request;
    request.id = 3;
    request.reviewed = true;
    request.accepted = true;
    request.buyIn = -250;
    request.playerNick = "n\xC3\xA9";
    EXPECT_EQ(str(request.toString(0)),
              "ClubTableParticipationRequestInfo( id=3,clubId=0,playerId=0,reviewed=1,accepted=1,"
              "requestTimestamp=,decisionTimestamp=,buyIn=-250,playerNick=n\xC3\xA9,playerAvatarId=0 )");
}

} // namespace
} // namespace Zavez
