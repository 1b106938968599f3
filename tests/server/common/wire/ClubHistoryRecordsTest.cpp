// Club table and tournament histories (the player's and the owner's),
// club and union money movements, and time-based table histories.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "PlayerRecordsTestUtil.h"
#include "RecordHarness.h"
#include "hol/base/Exception.h"
#include "wire/ClubFinancialHistoryInfo.h"
#include "wire/ClubOwnerHistoryInfoForTable.h"
#include "wire/ClubOwnerHistoryInfoForTournament.h"
#include "wire/ClubPlayerHistoryInfoForTable.h"
#include "wire/ClubPlayerHistoryInfoForTournament.h"
#include "wire/ClubUnionFinancialHistoryInfo.h"
#include "wire/TbtHistoryInfoForTable.h"

namespace Zavez
{
namespace
{

using test::contains;
using test::endsWith;
using test::expectSizes;
using test::expectTexts;
using test::hex;
using test::readBack;
using test::str;
using test::unhex;
using wire::test::bytesAt;
using wire::test::checkRecordRoundTrips;

using wire::test::kAll;

TEST(ClubHistoryRecords, RoundTripAcrossVersionBounds)
{
    checkRecordRoundTrips<CClubPlayerHistoryInfoForTable>({});
    checkRecordRoundTrips<CClubOwnerHistoryPlayerInfoForTable>({219});
    checkRecordRoundTrips<CClubOwnerHistoryInfoForTable>({201, 219});
    checkRecordRoundTrips<CClubPlayerHistoryInfoForTournament>({});
    checkRecordRoundTrips<CClubOwnerHistoryPlayerInfoForTournament>({});
    checkRecordRoundTrips<CClubOwnerHistoryInfoForTournament>({});
    checkRecordRoundTrips<CClubFinancialHistoryInfo>({});
    checkRecordRoundTrips<CClubUnionFinancialHistoryInfo>({});
    checkRecordRoundTrips<CTbtHistoryPlayerInfoForTable>({202});
    checkRecordRoundTrips<CTbtHistoryInfoForTable>({202});
}

TEST(ClubHistoryRecords, DefaultSizes)
{
    const CClubPlayerHistoryInfoForTable playerTable;
    const CClubOwnerHistoryPlayerInfoForTable ownerTableLine;
    const CClubOwnerHistoryInfoForTable ownerTable;
    const CClubPlayerHistoryInfoForTournament playerTournament;
    const CClubOwnerHistoryPlayerInfoForTournament ownerTournamentLine;
    const CClubOwnerHistoryInfoForTournament ownerTournament;
    const CClubFinancialHistoryInfo financial;
    const CClubUnionFinancialHistoryInfo unionFinancial;
    const CTbtHistoryPlayerInfoForTable tbtLine;
    const CTbtHistoryInfoForTable tbt;
    expectSizes({
        {"player's table", playerTable, 0, 25},
        {"owner's table line", ownerTableLine, 218, 27},
        {"owner's table line", ownerTableLine, 219, 31},
        {"owner's table", ownerTable, 200, 35},
        {"owner's table", ownerTable, 201, 36},
        {"owner's table", ownerTable, kAll, 36},
        {"player's tournament", playerTournament, 0, 37},
        {"owner's tournament line", ownerTournamentLine, 0, 44},
        {"owner's tournament", ownerTournament, 0, 46},
        // 31 fixed, two one-byte amounts, seven empty texts.
        {"club money movement", financial, 0, 47},
        // 18 fixed, one one-byte amount, four empty texts.
        {"union money movement", unionFinancial, 0, 27},
        {"time-based table line", tbtLine, 201, 31},
        {"time-based table line", tbtLine, 202, 33},
        {"time-based table", tbt, 201, 27},
        {"time-based table", tbt, 202, 29},
    });
}

CClubOwnerHistoryInfoForTable ownerTableWithTwoLines()
{
    CClubOwnerHistoryInfoForTable table;
    table.tableId = 12;
    table.sumOnTable = 500;
    table.playersInfo.resize(2);
    table.playersInfo[0].playerId = 1;
    table.playersInfo[0].sumIsVpip = 40;
    table.playersInfo[1].playerId = 2;
    table.playersInfo[1].sumIsVpip = 41;
    table.playersInfo[1].sumHands = 0x100000064ull; // travels as its low 32 bits
    return table;
}

TEST(ClubHistoryRecords, OwnerTableMembersAtTheirBounds)
{
    const CClubOwnerHistoryInfoForTable table = ownerTableWithTwoLines();
    const struct
    {
        uint32_t version;
        size_t bytes;
        Funds onTable;
        unsigned long long vpip0, vpip1;
    } cases[] = {
        // sumOnTable 500 takes three bytes where it travels.
        {200, 35 + 2 * 27, 0, 0, 0},
        {201, 38 + 2 * 27, 500, 0, 0},
        {218, 38 + 2 * 27, 500, 0, 0},
        {219, 38 + 2 * 31, 500, 40, 41},
    };
    for (const auto& c : cases)
    {
        const std::string bytes = bytesAt(table, c.version);
        EXPECT_EQ(bytes.size(), c.bytes) << c.version;
        const auto back = readBack(bytes, c.version, table);
        EXPECT_EQ(back.sumOnTable, c.onTable) << c.version;
        ASSERT_EQ(back.playersInfo.size(), 2u);
        EXPECT_EQ(back.playersInfo[0].sumIsVpip, c.vpip0) << c.version;
        EXPECT_EQ(back.playersInfo[1].sumIsVpip, c.vpip1) << c.version;
        EXPECT_EQ(back.playersInfo[1].playerId, 2u);
        EXPECT_EQ(back.playersInfo[1].sumHands, 100u);
    }
}

TEST(ClubHistoryRecords, TimeBasedTableInsurance)
{
    CTbtHistoryInfoForTable table;
    table.sumInsuranceFee = 3;
    table.sumInsuranceClaimback = -4;
    table.playersInfo.resize(1);
    table.playersInfo[0].sumInsuranceFee = 5;
    table.playersInfo[0].sumInsuranceClaimback = 6;
    const struct
    {
        uint32_t version;
        Funds fee, claimback, lineFee, lineClaimback;
    } cases[] = {{201, 0, 0, 0, 0}, {202, 3, -4, 5, 6}, {kAll, 3, -4, 5, 6}};
    for (const auto& c : cases)
    {
        const std::string bytes = bytesAt(table, c.version);
        EXPECT_EQ(bytes.size(), c.version < 202 ? 27u + 31u : 29u + 33u) << c.version;
        const auto back = readBack(bytes, c.version, table);
        EXPECT_EQ(back.sumInsuranceFee, c.fee);
        EXPECT_EQ(back.sumInsuranceClaimback, c.claimback);
        ASSERT_EQ(back.playersInfo.size(), 1u);
        EXPECT_EQ(back.playersInfo[0].sumInsuranceFee, c.lineFee);
        EXPECT_EQ(back.playersInfo[0].sumInsuranceClaimback, c.lineClaimback);
        EXPECT_EQ(contains(str(table.toString(c.version)), "sumInsurance"), c.version >= 202);
    }
    const std::string bytes = bytesAt(CTbtHistoryInfoForTable(), 202);
    EXPECT_EQ(hex(bytes.substr(bytes.size() - 4)), "00 00 00 00");
}

TEST(ClubHistoryRecords, TournamentSignedAndNarrowMembers)
{
    const CClubPlayerHistoryInfoForTournament tournament;
    const std::string bytes = bytesAt(tournament, 0);
    // place four bytes, tournamentType one, after the money type '_'.
    EXPECT_EQ(hex(bytes.substr(19, 6)), "5F FF FF FF FF FF");
    const auto back = readBack<CClubPlayerHistoryInfoForTournament>(bytes, 0);
    EXPECT_EQ(back.place, -1);
    EXPECT_EQ(back.tournamentType, -1);

    CClubOwnerHistoryInfoForTournament owner;
    owner.tourType = 300; // one byte: 0x2C
    owner.sumNumberRebuy = 0x100000002ull;
    owner.playersInfo.resize(1);
    owner.playersInfo[0].place = 5000000000ull;
    const auto ownerBack = readBack<CClubOwnerHistoryInfoForTournament>(bytesAt(owner, 0), 0);
    EXPECT_EQ(ownerBack.tourType, 44);
    EXPECT_EQ(ownerBack.sumNumberRebuy, 2u);
    ASSERT_EQ(ownerBack.playersInfo.size(), 1u);
    EXPECT_EQ(ownerBack.playersInfo[0].place, 705032704u);
}

TEST(ClubHistoryRecords, MoneyMovementBytes)
{
    CClubFinancialHistoryInfo movement;
    movement.transactionStamp = "t";
    movement.amount = 32;
    movement.commission = -1;
    movement.moneyType = 'R';
    movement.transactionType = 'T';
    movement.transactionSubtype = -2;
    movement.transferOption = 0;
    movement.fromPlayerId = 5;
    const std::string bytes = bytesAt(movement, 0);
    EXPECT_EQ(hex(bytes.substr(0, 21)), "01 00 74 40 01 00 21 52 54 FE FF FF FF 00 05 00 00 00 00 00 00");
    const auto back = readBack<CClubFinancialHistoryInfo>(bytes, 0);
    EXPECT_EQ(back.transferOption, 0);
    EXPECT_EQ(back.transactionSubtype, -2);

    CClubUnionFinancialHistoryInfo unionMovement;
    unionMovement.moneyType = -56; // a byte above 0x7F comes back sign-extended
    unionMovement.toClubId = 0x01020304;
    EXPECT_EQ(hex(bytesAt(unionMovement, 0).substr(0, 14)), "00 00 00 C8 5F 00 00 00 00 04 03 02 01 00");
    EXPECT_EQ(readBack<CClubUnionFinancialHistoryInfo>(bytesAt(unionMovement, 0), 0).moneyType, -56);
}

TEST(ClubHistoryRecords, DefaultTexts)
{
    expectTexts({
        {"player's table", CClubPlayerHistoryInfoForTable().toString(0),
         "CClubPlayerHistoryInfoForTable( tableId=0, tableName=, clubId=0, clubName=, gameType=default, "
         "lowBet=0, highBet=0, startedStamp=, endedStamp=, toTable=0, commission=0, fromTable=0, "
         "potType=pt.fixed, moneyType=mt.unknown, sumRake=0)"},
        {"owner's table at 201", CClubOwnerHistoryInfoForTable().toString(201),
         "CClubPlayerHistoryInfoForTable( tableId=0, tableName=, clubId=0, clubName=, gameType=default, "
         "lowBet=0, highBet=0, sumToTable=0, sumFromTable=0, sumCommission=0, resumeStamp=, playTimeLimit=0, "
         "playersInfoSize=0, potType=pt.fixed, moneyType=mt.unknown, endedStamp=, sumRake=0, sumInsurance=0, "
         "sumBuyIn=0, sumOnTable=0 )"},
        {"owner's table line at 219", CClubOwnerHistoryPlayerInfoForTable().toString(219),
         "CClubPlayerHandHistoryPlayerInfoForTable(playerId=0, playerNick=, toTable=0, commission=0, "
         "fromTable=0, startedStamp=, endedStamp=, avatarId=0, displayName=, sumRake=0, sumHands=0, "
         "sumIns=0, "
         "sumOnTable=0, sumBuyIn=0, sumIsVpip=0)"},
        {"player's tournament", CClubPlayerHistoryInfoForTournament().toString(0),
         "CClubPlayerHistoryInfoForTable( tournamentId=0, tournamentName=, clubId=0, clubName=, "
         "gameType=default, potType=pt.fixed, startedStamp=, endedStamp=, buyin=0, moneyType=mt.unknown, "
         "place=-1, tournamentType=-1, entryFee=0, sumRebuyFee=0, sumAddonFee=0, commission=0, "
         "mainPrizeAmount=0, secondPrizeAmount=0, bountyPrizeAmount=0, bountyKnockoutWinnerReward=0, "
         "ticketPrice=0, sumAddon=0, sumRebuy=0, bountyKnockoutValue=0)"},
        {"owner's tournament line", CClubOwnerHistoryPlayerInfoForTournament().toString(0),
         "CClubPlayerHandHistoryPlayerInfoForTournament(playerId=0, playerNick=, avatarId=0, displayName=, "
         "finishedStamp=, place=0, sumHands=0, finishStack=0, buyIn=0, commission=0, entryFee=0, "
         "bountyKnockoutValue=0, numberAddon=0, sumAddon=0, sumAddonFee=0, numberRebuy=0, sumRebuy=0, "
         "sumRebuyFee=0, mainPrizeAmount=0, secondPrizeAmount=0, bountyPrizeAmount=0, "
         "bountyKnockoutWinnerReward=0, ticketPrice=0)"},
        {"club money movement", CClubFinancialHistoryInfo().toString(0),
         "CClubFinancialHistoryInfo( transactionStamp=, amount=0, commission=0, moneyType=mt.unknown, "
         "transactionType=mtt.unknown, transactionSubtype=0, transferOption=X, fromPlayerId=0, "
         "fromPlayerNick=, fromPlayerAvatarId=0, fromPlayerDisplayName=, toPlayerId=0, toPlayerNick=, "
         "toPlayerAvatarId=0, toPlayerDisplayName=, initPlayerId=0, initPlayerNick=, initPlayerAvatarId=0, "
         "initPlayerDisplayName="},
        {"union money movement", CClubUnionFinancialHistoryInfo().toString(0),
         "CClubFinancialHistoryInfo( transactionStamp=, amount=0, moneyType=mt.unknown, "
         "transactionType=mtt.unknown, transactionSubtype=0, toClubId=0, toClubName=, initPlayerId=0, "
         "initPlayerNick=, initPlayerAvatarId=0, initPlayerDisplayName="},
        {"time-based table at 201", CTbtHistoryInfoForTable().toString(201),
         "CTbtHistoryInfoForTable( tableId=0, tableName=, gameType=default, lowBet=0, highBet=0, "
         "sumToTable=0, "
         "sumFromTable=0, resumeStamp=, playTimeLimit=0, playersInfoSize=0, potType=pt.fixed, "
         "moneyType=mt.unknown, endedStamp=, sumRake=0, maxPot=0 )"},
        {"time-based table line at 202", CTbtHistoryPlayerInfoForTable().toString(202),
         "CClubPlayerHandHistoryPlayerInfo(playerId=0, playerEntryIdx=0, playerNick=, toTable=0, "
         "fromTable=0, "
         "startedStamp=, endedStamp=, avatarId=0, displayName=, sumRake=0, sumHands=0, leaveMethod=_, "
         "leaveAmount=0, maxPot=0, sumOnTable=0, sumInsuranceFee=0, sumInsuranceClaimback=0)"},
    });
}

TEST(ClubHistoryRecords, PlayerLinesInTexts)
{
    const CClubOwnerHistoryInfoForTable table = ownerTableWithTwoLines();
    const std::string tableText = str(table.toString(218));
    EXPECT_TRUE(contains(tableText, ", playersInfoSize=2, potType="));
    EXPECT_TRUE(
        contains(tableText, ", sumOnTable=500\n[0] (CClubPlayerHandHistoryPlayerInfoForTable(playerId=1, "));
    EXPECT_TRUE(
        contains(tableText, ", sumBuyIn=0))\n[1] (CClubPlayerHandHistoryPlayerInfoForTable(playerId=2, "));
    EXPECT_TRUE(endsWith(tableText, "sumBuyIn=0))\n )"));
    EXPECT_FALSE(contains(tableText, "sumIsVpip"));
    EXPECT_TRUE(endsWith(str(table.toString(219)), ", sumIsVpip=41))\n )"));
    EXPECT_TRUE(endsWith(str(CClubOwnerHistoryInfoForTable().toString(200)), ", sumBuyIn=0 )"));

    CClubOwnerHistoryInfoForTournament tournament;
    tournament.tourType = 'R';
    tournament.sumTicketPrice = 7;
    EXPECT_TRUE(
        contains(str(tournament.toString(0)), ", moneyType=mt.unknown, tourType=default, startedStamp="));
    EXPECT_TRUE(endsWith(str(tournament.toString(0)), ", sumTicketPrice=7 )"));
    tournament.playersInfo.resize(2);
    tournament.playersInfo[1].playerId = 9;
    const std::string tournamentText = str(tournament.toString(0));
    EXPECT_FALSE(contains(tournamentText, "playersInfoSize"));
    EXPECT_TRUE(
        contains(tournamentText, ", sumTicketPrice=7\n[0] (CClubPlayerHandHistoryPlayerInfoForTournament("));
    EXPECT_TRUE(contains(tournamentText,
                         "ticketPrice=0))\n[1] (CClubPlayerHandHistoryPlayerInfoForTournament("
                         "playerId=9, "));
    EXPECT_TRUE(endsWith(tournamentText, "ticketPrice=0))\n )"));

    CTbtHistoryInfoForTable tbt;
    tbt.playersInfo.resize(1);
    EXPECT_TRUE(endsWith(str(tbt.toString(201)),
                         ", maxPot=0\n[0] (CClubPlayerHandHistoryPlayerInfo(playerId=0, playerEntryIdx=0, "
                         "playerNick=, toTable=0, fromTable=0, startedStamp=, endedStamp=, avatarId=0, "
                         "displayName=, sumRake=0, sumHands=0, leaveMethod=_, leaveAmount=0, maxPot=0, "
                         "sumOnTable=0))\n )"));
}

TEST(ClubHistoryRecords, CharacterLettersInTexts)
{
    const struct
    {
        char letter;
        const char* text;
    } cases[] = {{'X', "X"}, {0, "\\0"}, {static_cast<char>(0xE9), "\\xE9"}};
    for (const auto& c : cases)
    {
        CClubFinancialHistoryInfo movement;
        movement.transferOption = c.letter;
        const hol::base::CStringUtf8 movementText = movement.toString(0);
        EXPECT_TRUE(movementText.isValid());
        EXPECT_TRUE(
            contains(str(movementText), std::string(", transferOption=") + c.text + ", fromPlayerId="));

        CTbtHistoryPlayerInfoForTable line;
        line.leaveMethod = c.letter;
        const hol::base::CStringUtf8 lineText = line.toString(0);
        EXPECT_TRUE(lineText.isValid());
        EXPECT_TRUE(contains(str(lineText), std::string(", leaveMethod=") + c.text + ", leaveAmount="));
        EXPECT_EQ(readBack<CTbtHistoryPlayerInfoForTable>(bytesAt(line, 0), 0).leaveMethod, c.letter);
    }
}

// A list of player lines whose count or content the bytes do not hold is
// refused, and no line read from such a message stays in the record.
template <class R> void checkHostileLineLists(const R& withLines, uint32_t version)
{
    const std::string bytes = bytesAt(withLines, version);
    R withoutLines = withLines;
    withoutLines.playersInfo.clear();
    const std::string emptyList = bytesAt(withoutLines, version);
    const std::string head = emptyList.substr(0, emptyList.size() - 4);
    const std::string lines = bytes.substr(head.size() + 4);
    ASSERT_EQ(withLines.playersInfo.size(), 2u);
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"more lines than the bytes hold", head + unhex("03 00 00 00") + lines},
        {"a count beyond any list", head + unhex("FF FF FF FF") + lines},
        {"the second line cut short", head + unhex("02 00 00 00") + lines.substr(0, lines.size() - 1)},
        {"the count cut short", head + unhex("02 00")},
    };
    for (const auto& c : cases)
    {
        R target = withLines;
        CInStream in(c.bytes.data(), c.bytes.size(), version);
        bool failed = false;
        try
        {
            target.read(in);
            failed = in.hasError();
        }
        catch (const hol::base::ELogicError&)
        {
            failed = true;
        }
        EXPECT_TRUE(failed) << c.what;
        EXPECT_TRUE(target.playersInfo.empty()) << c.what;
    }
}

TEST(ClubHistoryRecords, HostileLineCounts)
{
    checkHostileLineLists(ownerTableWithTwoLines(), 219);

    CClubOwnerHistoryInfoForTournament tournament;
    tournament.playersInfo.resize(2);
    tournament.playersInfo[1].playerNick = "n";
    checkHostileLineLists(tournament, 0);

    CTbtHistoryInfoForTable tbt;
    tbt.playersInfo.resize(2);
    tbt.playersInfo[0].playerNick = "\xC3\xA9";
    checkHostileLineLists(tbt, 202);
}

} // namespace
} // namespace Zavez
