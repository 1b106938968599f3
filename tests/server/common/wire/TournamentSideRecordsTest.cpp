// Bounties, group activities, shootout rounds, spin banks, jackpots, player
// levels and features, quick messages and entity collections.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerRecordsTestUtil.h"
#include "hol/base/Exception.h"
#include "wire/BountyKnockoutInfo.h"
#include "wire/BountyPlayerInfo.h"
#include "wire/ClubFeatureInfo.h"
#include "wire/EntityCollectionGroupInfo.h"
#include "wire/EntityCollectionPermissionInfo.h"
#include "wire/FastMessageInfo.h"
#include "wire/JackpotCandidateInfo.h"
#include "wire/JackpotGameInfo.h"
#include "wire/PlayerFeatureInfo.h"
#include "wire/PlayerLevelInfo.h"
#include "wire/SpinTournamentBankInfo.h"
#include "wire/TournamentGroupActivityAssignementInfo.h"
#include "wire/TournamentShootoutRoundInfo.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;
using namespace test;
using wire::test::bytesAt;
using wire::test::checkDefaultForms;
using wire::test::checkRecordRoundTrips;
using wire::test::defaultForm;

TEST(TournamentSideRecords, RoundTripAtEveryVersionBound)
{
    checkRecordRoundTrips<CBountyKnockoutInfo>({});
    checkRecordRoundTrips<CBountyPlayerInfo>({});
    checkRecordRoundTrips<CTournamentGroupActivityAssignementInfo>({});
    checkRecordRoundTrips<CTournamentShootoutRoundInfo>({});
    checkRecordRoundTrips<CSpinTournamentBankInfo>({});
    checkRecordRoundTrips<CJackpotGameInfo>({});
    checkRecordRoundTrips<CJackpotCandidateInfo>({});
    checkRecordRoundTrips<CPlayerLevelInfo>({});
    checkRecordRoundTrips<CFastMessageInfo>({});
    checkRecordRoundTrips<CPlayerFeatureInfo>({});
    checkRecordRoundTrips<CClubFeatureInfo>({});
    checkRecordRoundTrips<CEntityCollectionGroupInfo>({});
    checkRecordRoundTrips<CEntityCollectionPermissionInfo>({});
}

TEST(TournamentSideRecords, DefaultSizesAndTexts)
{
    const std::string null = "0000-00-00 00:00:00";
    checkDefaultForms(
        {
            defaultForm<CBountyKnockoutInfo>(
                "knockout", 25,
                "CBountyKnockoutInfo( tournamentId=0, tableId=0, winnerPlayerId=0, winnerPlayerEntryIdx=0, "
                "looserPlayerId=0, looserPlayerEntryIdx=0, prizeKind=k, prizeFunds=0, moneyType=P )"),
            defaultForm<CBountyPlayerInfo>("bounty player", 12,
                                           "CBountyPlayerInfo( playerId=0, tournamentId=0 )"),
            defaultForm<CTournamentGroupActivityAssignementInfo>(
                "group activity", 13,
                "CTournamentGroupActivityAssignementInfo( id=0, tournamentId=0, groupActivityId=0, "
                "archived=0 )"),
            defaultForm<CSpinTournamentBankInfo>(
                "spin bank", 17,
                "CSpinTournamentBankInfo( id=0, moneyType=95, prizeTable=Default, pool=0, poolUpperLimit=0, "
                "autoTopUp=0)"),
            defaultForm<CJackpotGameInfo>("jackpot game", 10,
                                          "CGameInfo( tableId=0, gameId=0, jpp=0, jrp=0)"),
            defaultForm<CJackpotCandidateInfo>("jackpot candidate", 8,
                                               "CJackpotCandidateInfo( playerId=0, tableId=0 )"),
            defaultForm<CPlayerLevelInfo>(
                "level", 6,
                "CPlayerLevelInfo( id = 0, order=0, name = , minCashAmount = 0, allowUseChat = 0, "
                "allowChangeChatColor = 0, allowChangeAvatar = 0 )"),
            defaultForm<CFastMessageInfo>("quick message", 5,
                                          "CFastMessageInfo( id = 0, message_name = , translated_name =  )"),
            defaultForm<CPlayerFeatureInfo>("player feature", 37,
                                            "CPlayerFeatureInfo( plr=0, FT=pft.unknown, on=0, exp=" + null +
                                                ", expc=0, icon=, param=0 )"),
            defaultForm<CClubFeatureInfo>("club feature", 45,
                                          "CClubFeatureInfo( clb=0, FT=cft.unknown, on=0, exp=" + null +
                                              ", expc=0, lvl=0, lcmmgr=0, lcmmbr=0, latcu=0, latju=0 )"),
            defaultForm<CEntityCollectionGroupInfo>(
                "group", 9, "CEntityCollectionGroupInfo( id=0, type=0, name=, system=0, items[0]={})"),
            defaultForm<CEntityCollectionPermissionInfo>(
                "permission", 12,
                "CEntityCollectionPermissionInfo( subjectType=0, subjectId=0, type=0, itemId=0, "
                "permission=0, allow=0)"),
            defaultForm<CTournamentShootoutRoundInfo>(
                "round", 15,
                "CTournamentShootoutRoundInfo(roundId=0 tournamentId=0 roundNum=0 roundTime=0, numPlayers=0, "
                "numTables=0, numWinners=0\n        tables=[\n])"),
            defaultForm<CTournamentShootoutRoundTableInfo>("round table", 4 + 3 + 42,
                                                           "Table {tableId=0, batch=0/0, started=" + null +
                                                               ", ended=" + null + ", players=[]}"),
            defaultForm<CTournamentShootoutRoundPlayerInfo>("round player", 7,
                                                            "Player {pid=0,idx=0,cash=0,status=0}"),
        },
        {0, kAllFieldsProtocolVersion});
}

TEST(BountyKnockoutInfo, EqualityEntryIndexesAndLetters)
{
    CBountyKnockoutInfo a;
    a.id = 1;
    a.winnerPlayerEntryIdx = 300;
    CBountyKnockoutInfo b = a;
    b.id = 2;
    // The id is compared though the texts do not show it.
    EXPECT_FALSE(a == b);
    EXPECT_EQ(str(a.toString(0)), str(b.toString(0)));
    b.id = 1;
    EXPECT_TRUE(a == b);

    // An entry index travels as its low byte.
    const std::string bytes = bytesAt(a, 0);
    EXPECT_EQ(static_cast<unsigned char>(bytes[16]), 44u);
    EXPECT_EQ(readBack<CBountyKnockoutInfo>(bytes, 0).winnerPlayerEntryIdx, 44u);

    a.prizeKind = 0;
    a.moneyType = static_cast<signed char>(0xE0);
    const std::string text = str(a.toString(0));
    EXPECT_NE(text.find("prizeKind=\\0, "), std::string::npos) << text;
    EXPECT_NE(text.find("moneyType=\\xE0 )"), std::string::npos) << text;

    CTournamentGroupActivityAssignementInfo g;
    CTournamentGroupActivityAssignementInfo h;
    h.archived = true;
    EXPECT_TRUE(g != h);
    CBountyPlayerInfo p;
    CBountyPlayerInfo q;
    q.id = 5;
    EXPECT_TRUE(p != q);
    EXPECT_EQ(str(p.toString(0)), str(q.toString(0)));
}

TEST(ShootoutRound, UnchangedRoundIsItsIdAlone)
{
    CTournamentShootoutRoundInfo round;
    round.changeState = CTournamentShootoutRoundInfo::kUnchanged;
    round.roundId = 7;
    round.tournamentId = 99;
    EXPECT_EQ(hex(bytesAt(round, 235)), "02 07 00 00 00");
    EXPECT_EQ(round.size(235), 5u);
    EXPECT_EQ(str(round.toString(235)), "CTournamentShootoutRoundInfo(roundId=7 [UNCHANGED])");

    // Reading the stub keeps what the target held.
    CTournamentShootoutRoundInfo held;
    held.roundId = 7;
    held.tournamentId = 12;
    held.tables.resize(2);
    const CTournamentShootoutRoundInfo back = readBack(bytesAt(round, 235), 235, held);
    EXPECT_EQ(back.changeState, CTournamentShootoutRoundInfo::kUnchanged);
    EXPECT_EQ(back.tournamentId, 12u);
    EXPECT_EQ(back.tables.size(), 2u);
}

TEST(ShootoutRound, FullRoundBytesAndText)
{
    CTournamentShootoutRoundInfo round;
    round.roundId = 3;
    round.tournamentId = 4;
    round.roundNum = 300;
    round.numWinners = 2;
    CTournamentShootoutRoundTableInfo table(9, 1, 2);
    table.players.emplace_back(5, 256, -32, 300);
    table.players.emplace_back(6, 1, 0, 2);
    round.tables.push_back(table);
    round.tables.emplace_back(10, 2, 2);

    const std::string bytes = bytesAt(round, 235);
    EXPECT_EQ(hex(bytes.substr(0, 16)), "01 03 00 00 00 04 00 00 00 AC 02 00 00 00 02 02");
    // The first table: id, batch 1 of 2, then its texts.
    EXPECT_EQ(hex(bytes.substr(16, 6)), "09 00 00 00 01 02");
    // Its players: count 2, then pid 5, idx 256 as 0, cash -32, status 300 as 0x2C.
    EXPECT_EQ(hex(bytes.substr(64, 9)), "02 05 00 00 00 00 60 01 00");
    EXPECT_EQ(static_cast<unsigned char>(bytes[73]), 0x2Cu);

    const CTournamentShootoutRoundInfo back = readBack<CTournamentShootoutRoundInfo>(bytes, 235);
    ASSERT_EQ(back.tables.size(), 2u);
    ASSERT_EQ(back.tables[0].players.size(), 2u);
    EXPECT_EQ(back.tables[0].players[0].idx, 0u);
    EXPECT_EQ(back.tables[0].players[0].status, 44u);
    EXPECT_EQ(back.tables[0].players[0].cash, -32);

    const std::string null = "0000-00-00 00:00:00";
    EXPECT_EQ(
        str(back.toString(235)),
        "CTournamentShootoutRoundInfo(roundId=3 tournamentId=4 roundNum=300 roundTime=0, numPlayers=0, "
        "numTables=0, numWinners=2\n        tables=[\n"
        "        [1] Table {tableId=9, batch=1/2, started=" +
            null + ", ended=" + null +
            ", players=[Player {pid=5,idx=0,cash=-32,status=44} Player {pid=6,idx=1,cash=0,status=2} ]}\n"
            "        [2] Table {tableId=10, batch=2/2, started=" +
            null + ", ended=" + null + ", players=[]}\n])");

    // A full round read into a record holding more tables drops the surplus.
    CTournamentShootoutRoundInfo bigger = round;
    bigger.tables.resize(5);
    round.tables.resize(1);
    EXPECT_EQ(readBack(bytesAt(round, 235), 235, bigger).tables.size(), 1u);
}

TEST(JackpotGameInfo, AmountsAndReset)
{
    const struct
    {
        long long jpp;
        long long jrp;
        bool has;
    } cases[] = {{0, 0, false}, {-5, 0, false}, {0, -1, false}, {1, 0, true}, {-3, 2, true}};
    for (const auto& c : cases)
    {
        CJackpotGameInfo game;
        game.jpp = c.jpp;
        game.jrp = c.jrp;
        EXPECT_EQ(game.hasJackpotAmounts(), c.has) << c.jpp << " " << c.jrp;
    }
    CJackpotGameInfo game;
    game.jpp = 100;
    game.jrp = 0x2000000000LL;
    EXPECT_EQ(game.size(0), 8u + 3u + 9u);
    game.reset(7, 9);
    EXPECT_FALSE(game.hasJackpotAmounts());
    EXPECT_EQ(str(game.toString(0)), "CGameInfo( tableId=7, gameId=9, jpp=0, jrp=0)");
    EXPECT_EQ(str(CJackpotCandidateInfo(3, 4).toString(0)), "CJackpotCandidateInfo( playerId=3, tableId=4 )");
}

TEST(PlayerLevelInfo, SevenBitGroupsAndFlags)
{
    CPlayerLevelInfo level;
    level.id = 300;
    level.order = 2;
    level.setFlag(CPlayerLevelInfo::kAllowUseChat, true);
    level.setFlag(CPlayerLevelInfo::kAllowChangeAvatar, true);
    level.name = CStringUtf8("Gold");
    EXPECT_EQ(hex(bytesAt(level, 0)), "AC 02 02 05 00 04 00 47 6F 6C 64");
    EXPECT_EQ(str(level.toString(0)),
              "CPlayerLevelInfo( id = 300, order=2, name = Gold, minCashAmount = 0, allowUseChat = 1, "
              "allowChangeChatColor = 0, allowChangeAvatar = 1 )");

    // Bits this client does not know survive a round trip.
    level.flags = 0xFFFFFFF8u | CPlayerLevelInfo::kAllowChangeChatColor;
    const CPlayerLevelInfo back = readBack<CPlayerLevelInfo>(bytesAt(level, 0), 0);
    EXPECT_EQ(back.flags, level.flags);
    EXPECT_FALSE(back.allowUseChat());
    EXPECT_TRUE(back.allowChangeChatColor());
}

TEST(TournamentSideRecords, SevenBitGroupPastFiveBytesIsRefused)
{
    // A level id whose continuation runs on past its fifth byte.
    const std::string bytes = unhex("80 80 80 80 80 01 00 00 00 00 00");
    EXPECT_TRUE(readFails<CPlayerLevelInfo>(bytes, 0));
    EXPECT_TRUE(readFails<CFastMessageInfo>(bytes, 0));
    EXPECT_TRUE(readFails<CEntityCollectionPermissionInfo>(bytes, 0));
}

TEST(FeatureRecords, TypeKeys)
{
    const struct
    {
        char letter;
        const char* player;
        const char* club;
    } cases[] = {
        {'X', "FT=pft.unknown,", "FT=cft.unknown,"},
        {'R', "FT=pft.rabbit-hunting,", "FT=default,"},
        {'L', "FT=default,", "FT=cft.level,"},
        {'Q', "FT=default,", "FT=default,"},
    };
    for (const auto& c : cases)
    {
        CPlayerFeatureInfo player;
        player.FT = c.letter;
        CClubFeatureInfo club;
        club.FT = c.letter;
        EXPECT_NE(str(player.fieldText()).find(c.player), std::string::npos) << c.letter;
        EXPECT_NE(str(club.fieldText()).find(c.club), std::string::npos) << c.letter;
    }
}

TEST(EntityCollectionGroupInfo, ItemsBytesTextAndReading)
{
    CEntityCollectionGroupInfo group(1, 2, CStringUtf8("g"), true, {3, 15});
    EXPECT_EQ(hex(bytesAt(group, 0)), "01 00 00 00 02 01 00 67 01 02 03 00 00 00 0F 00 00 00");
    EXPECT_EQ(str(group.toString(0)),
              "CEntityCollectionGroupInfo( id=1, type=2, name=g, system=1, items[2]={3,15})");

    std::vector<unsigned int> many(200);
    for (unsigned int i = 0; i < many.size(); ++i)
        many[i] = i * 7;
    const CEntityCollectionGroupInfo big(5, 0, CStringUtf8(), false, many);
    const std::string bytes = bytesAt(big, 0);
    EXPECT_EQ(hex(bytes.substr(8, 2)), "C8 01");
    EXPECT_EQ(bytes.size(), 10u + 800u);

    // Reading replaces the items a record held, so it reproduces the record.
    const CEntityCollectionGroupInfo back = readBack(bytes, 0, group);
    EXPECT_EQ(back.items, many);

    // A count the remaining bytes cannot hold fails before anything is kept.
    std::string cut = bytes.substr(0, 10 + 4 * 3);
    EXPECT_TRUE(readFails<CEntityCollectionGroupInfo>(cut, 0));
    std::string huge = unhex("01 00 00 00 00 00 00 00 FF FF FF FF 0F");
    EXPECT_TRUE(readFails<CEntityCollectionGroupInfo>(huge, 0));
}

TEST(SpinTournamentBankInfo, DefaultBytesAndPool)
{
    CSpinTournamentBankInfo bank;
    EXPECT_EQ(hex(bytesAt(bank, 0)), "00 00 00 00 5F 07 00 44 65 66 61 75 6C 74 00 00 00");
    bank.pool = 0x200000;
    EXPECT_EQ(bank.size(0), 21u);
    EXPECT_EQ(readBack<CSpinTournamentBankInfo>(bytesAt(bank, 0), 0).pool, 0x200000);
}

} // namespace
} // namespace Zavez
