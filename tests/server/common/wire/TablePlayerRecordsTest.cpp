#include <gtest/gtest.h>

#include <string>

#include "PlayerRecordsTestUtil.h"
#include "hol/base/Exception.h"
#include "wire/ClubTablePlayerInfoEx.h"
#include "wire/ServerInfo.h"
#include "wire/TableEvent.h"
#include "wire/TablePlayerInfo.h"
#include "wire/TablePlayerInfoEx.h"
#include "wire/TableSeat.h"

namespace Zavez
{
namespace
{

using namespace test;
using wire::test::writeBytes;

TEST(TablePlayerRecords, RoundTripAtEveryVersionBound)
{
    wire::test::checkRecordRoundTrips<CTablePlayerInfo>({});
    wire::test::checkRecordRoundTrips<CTablePlayerInfoEx>({});
    wire::test::checkRecordRoundTrips<CClubTablePlayerInfoEx>({195, 198});
    wire::test::checkRecordRoundTrips<CTableSeat>({});
    wire::test::checkRecordRoundTrips<CTableEvent>({});
    wire::test::checkRecordRoundTrips<CServerInfo>({});
}

TEST(TablePlayerInfo, DefaultTextAndEntryKey)
{
    const CTablePlayerInfo player;
    EXPECT_EQ(
        str(player.toString(235)),
        "CTablePlayerInfo( playerId=0, playerNick=, cash=0, playerRate=0, playerAvatar=0, playerLevel=0, "
        "pro=false, proColor=16711680, displayName=, playerCountryId=0, bounty=false, bntyKnockoutReward=0, "
        "playerEntryIdx=0, entryState=0, leavedEntriesMask=0, entryCnt=1, extraEntryIdx=1, seatIdx=255, "
        "isSeatReserved=false, playerName=, playerFamilyName=, tag2=, "
        "lastPlayerActivity=0000-00-00 00:00:00, is-rabbit-hunting-purchased=0 )");
    EXPECT_TRUE(player.isEntryIdxBelowEntryCnt());

    CTablePlayerInfo second;
    second.playerEntryIdx = 1;
    EXPECT_FALSE(second.isEntryIdxBelowEntryCnt());
    second.entryCnt = 2;
    EXPECT_TRUE(second.isEntryIdxBelowEntryCnt());
}

TEST(TablePlayerInfo, NarrowFieldsTravelAsOneByte)
{
    CTablePlayerInfo player;
    player.playerEntryIdx = 300;
    player.entryState = -3;
    const std::string bytes = writeBytes(player, 235);
    ASSERT_EQ(bytes.size(), 61u);
    ASSERT_EQ(player.size(235), 61u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[24]), 1u);  // entryCnt
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 44u); // playerEntryIdx 300
    EXPECT_EQ(static_cast<unsigned char>(bytes[29]), 0xFDu);
    EXPECT_EQ(static_cast<unsigned char>(bytes[31]), 255u); // seatIdx

    const CTablePlayerInfo back = readBack<CTablePlayerInfo>(bytes, 235);
    EXPECT_EQ(back.playerEntryIdx, 44u);
    EXPECT_EQ(back.entryState, -3);
    EXPECT_EQ(back.seatIdx, 255u);
}

TEST(TablePlayerInfoEx, ChatDisabledFollowsTheBase)
{
    CTablePlayerInfoEx player;
    player.chatDisabled = true;
    const std::string bytes = writeBytes(player, 235);
    ASSERT_EQ(bytes.size(), 62u);
    EXPECT_EQ(bytes.back(), '\x01');
    const std::string text = str(player.toString(235));
    EXPECT_EQ(text.rfind("CTablePlayerInfoEx( playerId=0, ", 0), 0u) << text;
    EXPECT_NE(text.find("is-rabbit-hunting-purchased=0, chatDisabled=true )"), std::string::npos) << text;

    // Any non-zero byte reads as true.
    std::string other = bytes;
    other.back() = '\x07';
    EXPECT_TRUE(readBack<CTablePlayerInfoEx>(other, 235).chatDisabled);
}

TEST(ClubTablePlayerInfoEx, GuardedSumsAtEachBound)
{
    CClubTablePlayerInfoEx member;
    member.clubSumResult = 40;
    member.clubSumFee = 41;
    member.clubSumOnTable = 42;
    member.clubSumInTournament = 43;
    const uint64_t base = member.size(194);
    EXPECT_EQ(member.size(195), base + 6); // three bytes per sum of 32 and above
    EXPECT_EQ(member.size(198), base + 12);
    EXPECT_EQ(writeBytes(member, 197).size(), base + 6);

    const std::string t194 = str(member.toString(194));
    const std::string t195 = str(member.toString(195));
    const std::string t198 = str(member.toString(198));
    EXPECT_EQ(t194.find("clubSumResult"), std::string::npos);
    EXPECT_NE(t195.find(", clubSumHands=0, clubSumResult=40, clubSumFee=41, balanceListSize=0 )"),
              std::string::npos)
        << t195;
    EXPECT_NE(t198.find("clubSumFee=41, clubSumOnTable=42, clubSumInTournament=43, balanceListSize=0 )"),
              std::string::npos)
        << t198;
    EXPECT_NE(t198.find("chatDisabled=false, clubPlayerRole=88, clubAgentPlayerId=0"), std::string::npos)
        << t198;

    // Reading a version-194 stream sets the guarded sums to 0 whatever the
    // target held.
    CClubTablePlayerInfoEx dirty = member;
    const CClubTablePlayerInfoEx back = readBack(writeBytes(member, 194), 194, dirty);
    EXPECT_EQ(back.clubSumResult, 0);
    EXPECT_EQ(back.clubSumInTournament, 0);
    EXPECT_EQ(readBack<CClubTablePlayerInfoEx>(writeBytes(member, 198), 198).clubSumInTournament, 43);
}

TEST(ClubTablePlayerInfoEx, BalancesBytesAndText)
{
    CClubTablePlayerInfoEx member;
    member.balances['R'] = 100;
    member.balances['T'] = 5;
    const std::string bytes = writeBytes(member, 235);
    EXPECT_EQ(hex(bytes.substr(bytes.size() - 10)), "02 00 00 00 52 44 03 00 54 05");
    EXPECT_EQ(readBack<CClubTablePlayerInfoEx>(bytes, 235).balances, member.balances);

    const std::string text = str(member.toString(235));
    const std::string tail = ", balanceListSize=2\n[0] (mt.money-01, 100)\n[1] (mt.tour, 5)\n )";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(ClubTablePlayerInfoEx, HostileBalanceCounts)
{
    const CClubTablePlayerInfoEx member;
    const std::string bytes = writeBytes(member, 235);
    const std::string prefix = bytes.substr(0, bytes.size() - 4);

    // A repeated money type keeps the last amount.
    const CClubTablePlayerInfoEx repeated =
        readBack<CClubTablePlayerInfoEx>(prefix + unhex("02 00 00 00 52 01 52 02"), 235);
    ASSERT_EQ(repeated.balances.size(), 1u);
    EXPECT_EQ(repeated.balances.at('R'), 2);

    // More entries announced than the bytes hold, or than any list carries:
    // refused before anything is allocated.
    EXPECT_TRUE(readFails<CClubTablePlayerInfoEx>(prefix + unhex("03 00 00 00 52 01")));
    EXPECT_TRUE(readFails<CClubTablePlayerInfoEx>(prefix + unhex("FF FF FF FF 52 01")));
}

TEST(TableSeat, DefaultBytesAndText)
{
    const CTableSeat seat;
    EXPECT_EQ(hex(writeBytes(seat, 235)), "00 00 00 00 5F 00 00 00 00 00 FF 00 00 00 00 00 00 00");
    EXPECT_EQ(seat.size(235), 18u);
    EXPECT_EQ(
        str(seat.toString(235)),
        "CTableSeat( tableId=0, tableMT=mt.unknown, buyInAmount=0, buyInBBMult=0, seatIdx=255, serverId=0 )");

    const CTableSeat offered(7, 1001, 'R', -2500, 40, 3);
    EXPECT_EQ(str(offered.toString(235)),
              "CTableSeat( tableId=1001, tableMT=mt.money-01, buyInAmount=-2500, buyInBBMult=40, seatIdx=3, "
              "serverId=7 )");
    EXPECT_EQ(offered.size(235), 17u + 3u);
    const CTableSeat back = readBack<CTableSeat>(writeBytes(offered, 235), 235);
    EXPECT_EQ(back.serverId, 7u);
    EXPECT_EQ(back.tableMT, 'R');
    EXPECT_EQ(back.buyInAmount, -2500);
}

TEST(TableEvent, SignedEventTypeAndText)
{
    CTableEvent event;
    event.tableId = 9;
    event.text = hol::base::CStringUtf8("closed");
    const std::string bytes = writeBytes(event, 235);
    EXPECT_EQ(bytes.size(), 6u + 2u + 6u);
    EXPECT_EQ(event.size(235), bytes.size());

    std::string hostile = bytes;
    hostile[5] = '\xFF';
    const CTableEvent back = readBack<CTableEvent>(hostile, 235);
    EXPECT_EQ(back.eventType, -1);
    EXPECT_EQ(str(back.toString(235)),
              "CTableEvent( tableId=9, playerEntryIdx=0, eventType=-1, text=closed )");
}

TEST(ServerInfo, GameTypesBytesTextAndChoice)
{
    CServerInfo server;
    server.id = 3;
    server.slot = hol::base::CStringUtf8("gs1");
    server.isAppServer = true;
    server.upTime = 12;
    server.host = hol::base::CStringUtf8("10.0.0.1");
    server.port = 4000;
    server.gameTypes = {'H', 'O'};
    const std::string bytes = writeBytes(server, 235);
    EXPECT_EQ(bytes.size(), 18u + 5u + 10u + 2u);
    EXPECT_EQ(hex(bytes.substr(bytes.size() - 6)), "02 00 00 00 48 4F");
    EXPECT_EQ(
        str(server.toString(235)),
        "CServerInfo( id=3, slot=gs1, terminating=no, upTime=12, isAppServer=yes, host=10.0.0.1, port=4000, "
        "gameTypes=gt.holdem,gt.omaha )");
    EXPECT_EQ(readBack<CServerInfo>(bytes, 235).gameTypes, server.gameTypes);

    CServerInfo other;
    other.id = 4;
    other.gameTypes = {'O', 'S'};
    const std::vector<CServerInfo> servers = {server, other};
    ASSERT_NE(chooseGameServer(servers, 'O'), nullptr);
    EXPECT_EQ(chooseGameServer(servers, 'O')->id, 3u);
    EXPECT_EQ(chooseGameServer(servers, 'S')->id, 4u);
    EXPECT_EQ(chooseGameServer(servers, 'R'), nullptr);
    EXPECT_EQ(chooseGameServer({}, 'H'), nullptr);
    EXPECT_TRUE(server.runsGameType('H'));
    EXPECT_FALSE(server.runsGameType('S'));
}

TEST(ServerInfo, HostileGameTypeCounts)
{
    const CServerInfo server;
    const std::string bytes = writeBytes(server, 235);
    const std::string prefix = bytes.substr(0, bytes.size() - 4);
    EXPECT_TRUE(readFails<CServerInfo>(prefix + unhex("05 00 00 00 48 4F")));
    EXPECT_TRUE(readFails<CServerInfo>(prefix + unhex("FF FF FF 7F 48")));
    // A non-ASCII game type byte reads sign-extended and prints the default key.
    const CServerInfo odd = readBack<CServerInfo>(prefix + unhex("01 00 00 00 C8"), 235);
    ASSERT_EQ(odd.gameTypes.size(), 1u);
    EXPECT_EQ(odd.gameTypes[0], -56);
    EXPECT_NE(str(odd.toString(235)).find("gameTypes=default )"), std::string::npos);
}

} // namespace
} // namespace Zavez
