#include "wire/PlayerInTournamentInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "RecordHarness.h"
#include "wire/RecordText.h"
#include "wire/TournamentPlayerSeatedDown.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;
using wire::test::bytesAt;
using wire::test::readAt;

TEST(PlayerInTournamentInfo, RoundTripsAtEveryVersionBound)
{
    wire::test::checkRecordRoundTrips<CPlayerInTournamentInfo>({194});
    wire::test::checkRecordRoundTrips<CPlayerInTournamentInfo>(
        {194}, [](CPlayerInTournamentInfo& r) { r.updateKind = CPlayerInTournamentInfo::kUnchanged; }, 4);
    wire::test::checkRecordRoundTrips<CTournamentPlayerSeatedDown>({});

    wire::test::Random random(17);
    for (int i = 0; i < 20; ++i)
    {
        CPlayerInTournamentInfo original;
        wire::test::fillRandom(original, random);
        const auto back = readAt<CPlayerInTournamentInfo>(bytesAt(original, 235), 235);
        EXPECT_TRUE(back == original);
        EXPECT_EQ(back.tournamentId, original.tournamentId);
    }
}

TEST(PlayerInTournamentInfo, SizesOfNewRecordsAndStubs)
{
    CPlayerInTournamentInfo record;
    EXPECT_EQ(record.size(193), 94u);
    EXPECT_EQ(record.size(194), 96u);
    EXPECT_EQ(bytesAt(record, 193).size(), 94u);

    CPlayerInTournamentInfo stub;
    stub.leadValue = 1;
    stub.id = 2;
    stub.tournamentId = 3;
    stub.plEntryIdx = 4;
    stub.entryCnt = 5;
    stub.updateKind = CPlayerInTournamentInfo::kUnchanged;
    stub.nick = "not sent";
    const std::string expected("\x01\0\0\0\x02\0\0\0\x03\0\0\0\x04\x05\x02", 15);
    for (uint32_t version : {0u, 193u, 194u, 235u})
    {
        EXPECT_EQ(stub.size(version), 15u);
        EXPECT_EQ(bytesAt(stub, version), expected);
    }
    const auto back = readAt<CPlayerInTournamentInfo>(expected, 235);
    EXPECT_EQ(back.nick, "");
    EXPECT_EQ(back.outLevel, -1);
    EXPECT_EQ(back.plEntryIdx, 4u);
    EXPECT_EQ(back.entryCnt, 5u);
    EXPECT_EQ(back.updateKind, CPlayerInTournamentInfo::kUnchanged);
    EXPECT_EQ(stub.toString(235), "CPlayerInTournamentInfo( id=2, plEntryIdx=4 [UNCHANGED] )");
}

TEST(PlayerInTournamentInfo, SubphaseFieldsFollowTheVersion)
{
    CPlayerInTournamentInfo held;
    held.endingFunds = 500;
    held.subphaseWin = true;
    const auto at193 = readAt<CPlayerInTournamentInfo>(bytesAt(CPlayerInTournamentInfo(), 193), 193, held);
    EXPECT_EQ(at193.endingFunds, 0);
    EXPECT_FALSE(at193.subphaseWin);
    const auto at194 = readAt<CPlayerInTournamentInfo>(bytesAt(held, 194), 194);
    EXPECT_EQ(at194.endingFunds, 500);
    EXPECT_TRUE(at194.subphaseWin);
}

TEST(PlayerInTournamentInfo, NarrowedFieldsOnTheWire)
{
    CPlayerInTournamentInfo record;
    record.plEntryIdx = 300;
    record.level = 200;
    const std::string bytes = bytesAt(record, 235);
    EXPECT_EQ(bytes[12], '\x2C');
    // nick (00 00) then level as C8 01, outLevel FF, cash 00, place FF FF.
    EXPECT_EQ(bytes.substr(15, 9), std::string("\x00\x00\xC8\x01\xFF\x00\xFF\xFF\xFF", 9));
    const auto back = readAt<CPlayerInTournamentInfo>(bytes, 235);
    EXPECT_EQ(back.plEntryIdx, 44u);
    EXPECT_EQ(back.place, -1);
    EXPECT_EQ(back.level, 200u);
}

TEST(PlayerInTournamentInfo, EqualityLeavesOutTournamentAndKind)
{
    CPlayerInTournamentInfo a;
    a.id = 10;
    a.nick = "Ann";
    CPlayerInTournamentInfo b = a;
    b.tournamentId = 99;
    b.updateKind = CPlayerInTournamentInfo::kUnchanged;
    EXPECT_TRUE(a == b);

    const auto differs = [&a](auto change)
    {
        CPlayerInTournamentInfo other = a;
        change(other);
        return a != other;
    };
    EXPECT_TRUE(differs([](CPlayerInTournamentInfo& r) { r.leadValue = 1; }));
    EXPECT_TRUE(differs([](CPlayerInTournamentInfo& r) { r.entryCnt = 1; }));
    EXPECT_TRUE(differs([](CPlayerInTournamentInfo& r) { r.nick = "Anne"; }));
    EXPECT_TRUE(differs([](CPlayerInTournamentInfo& r) { r.subphaseWin = true; }));
    EXPECT_TRUE(differs([](CPlayerInTournamentInfo& r) { r.gender = 'F'; }));
}

TEST(PlayerInTournamentInfo, Text)
{
    CPlayerInTournamentInfo record;
    CStringUtf8 expected(
        "CPlayerInTournamentInfo( id=0, tournamentId=0, plEntryIdx=0, entryCnt=0, nick=, level=0, "
        "outLevel=-1, cash=");
    expected += wire::fundsText(0, -1);
    expected.append(
        ", place=-1, placeTo=-1, participated=0, playerRate=0, tableId=0, mainPrizeAmount=0, "
        "secondPrizeAmount=0, extraBuyIn=0, rebuyFee=0, addonFee=0, numberRebuy=0, numberAddon=0, "
        "expectedPlace=-1, expectedPlaceTo=-1, withTicket=0, pro=false, proColor=16711680, satelliteId=0, "
        "displayName=, playerCountryId=0, playerName=, playerFamilyName=, tag2=, "
        "tableIdAtLeavingTournament=0, "
        "wonTicket=0, avatar=0, gender= , entryFeeTransactionId=0, secondEntryFeeTransactionId=0, "
        "wonGrantTicket=0, bounty=0, tournament-knockout=0, bntyKnockoutReward=0, bntyPrize=0, "
        "is-rabbit-hunting-purchased=0, shootout-round=0, endingFunds=0, subphaseWin=0 )");
    EXPECT_EQ(record.toString(193), expected);
    EXPECT_EQ(record.toString(235), expected);

    record.pro = true;
    record.gender = 0;
    EXPECT_NE(std::string(record.toString(235).c_str()).find(", pro=true,"), std::string::npos);
    EXPECT_NE(std::string(record.toString(235).c_str()).find(", gender=\\0,"), std::string::npos);
    record.gender = -1; // byte 0xFF from the wire
    CStringUtf8 text;
    ASSERT_NO_THROW(text = record.toString(235));
    EXPECT_NE(std::string(text.c_str()).find(", gender=\\xFF,"), std::string::npos);
}

TEST(PlayerInTournamentInfo, TruncatedAndMalformedInputFails)
{
    CPlayerInTournamentInfo record;
    record.nick = "Bob";
    const std::string bytes = bytesAt(record, 235);
    for (size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_TRUE(wire::test::readFails<CPlayerInTournamentInfo>(bytes.substr(0, cut), 235)) << cut;

    // level with a continuation bit on its fifth byte.
    std::string malformed =
        bytes.substr(0, 20) + std::string("\xFF\xFF\xFF\xFF\xFF\x01", 6) + bytes.substr(21);
    EXPECT_TRUE(wire::test::readFails<CPlayerInTournamentInfo>(malformed, 235));
}

TEST(TournamentPlayerSeatedDown, WireAndText)
{
    const CTournamentPlayerSeatedDown record(5, 9, 0);
    EXPECT_EQ(bytesAt(record, 235), std::string("\x05\0\0\0\x09\0\0\0\0", 9));
    for (uint32_t version : {0u, 194u, 235u})
        EXPECT_EQ(record.size(version), 9u);
    const CTournamentPlayerSeatedDown wide(1, 2, 258);
    const auto back = readAt<CTournamentPlayerSeatedDown>(bytesAt(wide, 235), 235);
    EXPECT_EQ(back.tableId, 1u);
    EXPECT_EQ(back.playerId, 2u);
    EXPECT_EQ(back.playerEntryIdx, 2u);
    EXPECT_EQ(record.toString(235), "CTournamentPlayerSeatedDown( tableId=5 playerId=9 playerEntryIdx=0 )");
    EXPECT_EQ(CTournamentPlayerSeatedDown().toString(235),
              "CTournamentPlayerSeatedDown( tableId=0 playerId=0 playerEntryIdx=0 )");
}

} // namespace
} // namespace Zavez
