#include <gtest/gtest.h>

#include <string>

#include "PlayerRecordsTestUtil.h"
#include "datetime/DateTime.h"
#include "hol/base/Exception.h"
#include "wire/ParticipationInfo.h"
#include "wire/PersonalJackpot.h"
#include "wire/PlayerGroupAssignment.h"
#include "wire/PlayerInfo.h"
#include "wire/PlayerInfoLight.h"
#include "wire/RndBlock.h"
#include "wire/Translation.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;
using namespace test;
using wire::test::writeBytes;

TEST(PlayerRecords, RoundTripAtEveryVersionBound)
{
    wire::test::checkRecordRoundTrips<CPlayerInfo>({});
    wire::test::checkRecordRoundTrips<CPlayerInfoLight>({});
    wire::test::checkRecordRoundTrips<CPlayerGroupAssignment>({});
    wire::test::checkRecordRoundTrips<CParticipationInfo>({189, 200});
    wire::test::checkRecordRoundTrips<CPersonalJackpot>({});
    wire::test::checkRecordRoundTrips<CTranslation>({});
}

// ---------------------------------------------------------------- player profile

TEST(PlayerInfo, DefaultBytesAndText)
{
    const CPlayerInfo player;
    EXPECT_EQ(writeBytes(player, 235).size(), 60u);
    EXPECT_EQ(player.size(235), 60u);
    EXPECT_EQ(
        str(player.toString(235)),
        "CPlayerInfo( id=0, name=, nick=, city=, chatDisabled=false, blocked=false, upTime=0, gender= , "
        "avatar=0, lvl=0, needApprove=0, rate=0, chatBanned=false, chatBanningLimit=, affiliate=false, tag=, "
        "pro=false, proColor=16711680, displayName=, playerCountryId=0, blocking-reason= , tag2=, "
        "prefered-currency-id=0, is-rabbit-hunting-purchased=0, skinId=0, numRegSteps=0 )");
}

TEST(PlayerInfo, WireOrderPutsNamesBeforeNick)
{
    CPlayerInfo player;
    player.id = 0x01020304;
    player.namePart1 = CStringUtf8("A");
    player.nick = CStringUtf8("n");
    player.gender = 'F';
    player.blockingReason = 'B';
    player.numRegSteps = 300;
    const std::string bytes = writeBytes(player, 235);
    EXPECT_EQ(hex(bytes.substr(0, 15)), "04 03 02 01 01 00 41 00 00 00 00 01 00 6E 00");
    EXPECT_EQ(hex(bytes.substr(bytes.size() - 2)), "AC 02");
    EXPECT_EQ(bytes.size(), player.size(235));
    const CPlayerInfo back = readBack<CPlayerInfo>(bytes, 235);
    EXPECT_EQ(str(back.toString(235)), str(player.toString(235)));
    EXPECT_EQ(back.blockingReason, 'B');
}

TEST(PlayerInfo, FullName)
{
    const struct
    {
        const char* part1;
        const char* part2;
        const char* part3;
        const char* expected;
    } cases[] = {
        {"Ann", "Lee", "Moss", "Ann Lee Moss"},
        {"Ann", "", "Moss", "Ann Moss"},
        {"", "", "Moss", " Moss"},
        {"", "Lee", "", " Lee"},
        {"Ann", "", "", "Ann"},
        {"", "", "", ""},
    };
    for (const auto& c : cases)
    {
        CPlayerInfo player;
        player.namePart1 = CStringUtf8(c.part1);
        player.namePart2 = CStringUtf8(c.part2);
        player.namePart3 = CStringUtf8(c.part3);
        EXPECT_EQ(str(player.fullName()), c.expected);
        EXPECT_NE(str(player.toString(235)).find(std::string(", name=") + c.expected + ", nick="),
                  std::string::npos);
    }
}

TEST(PlayerInfo, ChatBanState)
{
    const CStringUtf8 now = utcNowAsString();
    const struct
    {
        bool banned;
        CStringUtf8 limit;
        bool expected;
    } cases[] = {
        {true, CStringUtf8(""), true},
        {true, addSecondsToDateTime(now, -3600), true},
        {false, CStringUtf8(""), false},
        {false, zeroDateTime(), false},
        {false, addSecondsToDateTime(now, 3600), true},
        {false, addSecondsToDateTime(now, -3600), false},
    };
    for (const auto& c : cases)
    {
        CPlayerInfo player;
        player.chatBanned = c.banned;
        player.chatBanningLimit = c.limit;
        EXPECT_EQ(player.isChatBanned(), c.expected) << str(c.limit);
    }

    CPlayerInfo broken;
    broken.chatBanningLimit = CStringUtf8("tomorrow");
    EXPECT_THROW(broken.isChatBanned(), std::exception);
}

TEST(PlayerInfo, LettersOutsideAsciiNeverBreakTheText)
{
    CPlayerInfo player;
    std::string bytes = writeBytes(player, 235);
    // gender sits after id, six empty texts, two flags, upTime and avatar.
    ASSERT_EQ(bytes[4 + 12 + 2 + 4 + 1], ' ');
    bytes[4 + 12 + 2 + 4 + 1] = '\x80';
    const CPlayerInfo back = readBack<CPlayerInfo>(bytes, 235);
    EXPECT_EQ(back.gender, -128);
    CStringUtf8 text;
    ASSERT_NO_THROW(text = back.toString(235));
    EXPECT_NE(str(text).find(", gender=\\x80, "), std::string::npos) << str(text);

    player.gender = 0;
    player.blockingReason = '\xFE';
    const std::string shown = str(player.toString(235));
    EXPECT_NE(shown.find(", gender=\\0, "), std::string::npos);
    EXPECT_NE(shown.find(", blocking-reason=\\xFE, "), std::string::npos);
}

TEST(PlayerInfoLight, BytesAndText)
{
    CPlayerInfoLight player;
    player.id = 1;
    player.avatar = 128;
    player.nick = CStringUtf8("ab");
    EXPECT_EQ(hex(writeBytes(player, 235)), "01 00 00 00 80 01 02 00 61 62");
    EXPECT_EQ(player.size(235), 10u);
    EXPECT_EQ(str(player.toString(235)), "CPlayerInfoLight( id=1, avatar=128, nick=ab )");
    // An avatar whose variable-length form never ends is refused.
    EXPECT_TRUE(readFails<CPlayerInfoLight>(unhex("01 00 00 00 FF FF FF FF FF FF 02 00 61 62")));
}

TEST(PlayerGroupAssignment, BytesAndText)
{
    CPlayerGroupAssignment assignment;
    assignment.playerId = 5;
    assignment.objectId = 6;
    assignment.canObserve = true;
    EXPECT_EQ(hex(writeBytes(assignment, 235)), "05 00 00 00 06 00 00 00 01 00");
    EXPECT_EQ(assignment.size(0), 10u);
    EXPECT_EQ(str(assignment.toString(235)),
              "CPlayerGroupAssignment( playerId=5 objectId=6 canObserve=1 canPlay=0 )");
    const CPlayerGroupAssignment& base = assignment;
    EXPECT_EQ(str(base.fieldsToString()), "playerId=5 objectId=6 canObserve=1 canPlay=0");
}

// ---------------------------------------------------------------- participation

TEST(ParticipationInfo, PointsAreZigzagEncoded)
{
    const struct
    {
        int value;
        const char* bytes;
    } cases[] = {{0, "00"},   {-1, "01"},    {1, "02"},
                 {-64, "7F"}, {64, "80 01"}, {-2147483647 - 1, "FF FF FF FF 0F"}};
    for (const auto& c : cases)
    {
        CParticipationInfo participation;
        participation.scorePoints = c.value;
        const std::string bytes = writeBytes(participation, 235);
        const size_t width = (std::string(c.bytes).size() + 1) / 3;
        EXPECT_EQ(hex(bytes.substr(21, width)), c.bytes);
        EXPECT_EQ(readBack<CParticipationInfo>(bytes, 235).scorePoints, c.value);
    }
}

TEST(ParticipationInfo, FeesAtTheirBounds)
{
    CParticipationInfo participation;
    participation.jackpotFeeFromWinningAmount = 7;
    participation.governmentFee = 8;
    EXPECT_EQ(writeBytes(participation, 188).size(), 29u);
    EXPECT_EQ(writeBytes(participation, 189).size(), 30u);
    EXPECT_EQ(writeBytes(participation, 199).size(), 30u);
    EXPECT_EQ(writeBytes(participation, 200).size(), 31u);
    EXPECT_EQ(participation.size(199), 30u);

    CParticipationInfo dirty = participation;
    const CParticipationInfo v188 = readBack(writeBytes(participation, 188), 188, dirty);
    EXPECT_EQ(v188.jackpotFeeFromWinningAmount, 0);
    EXPECT_EQ(v188.governmentFee, 0);
    const CParticipationInfo v199 = readBack(writeBytes(participation, 199), 199, dirty);
    EXPECT_EQ(v199.jackpotFeeFromWinningAmount, 7);
    EXPECT_EQ(v199.governmentFee, 0);
    // The text shows both fees whatever the version.
    EXPECT_NE(str(participation.toString(188)).find("jackpotFeeFromWinningAmount=7, governmentFee=8"),
              std::string::npos);
}

TEST(ParticipationInfo, TextWithRakeAndCards)
{
    CParticipationInfo participation;
    participation.plId = 12;
    participation.bet = -3;
    participation.rake = 2500;
    participation.ratePoints = 1000;
    participation.cards.setCards({0, -1});
    participation.lastCashValid = true;
    participation.isBB = true;
    EXPECT_EQ(
        str(participation.toString(235)),
        "CParticipationInfo( plId=12, plEntryIdx=0, bet=-3, pot=0, isOut=false, outRnd=0, rake=2.5, "
        "ratePoints=1, lastCashAmount=0, lastCashValid=1, firstCashAmount=0, isWin=false, cardsShown=false, "
        "isAway=false, isSB=false, isBB=true, scorePoints=0, wonPoints=0, totalPoints=0, loginSessionId=0, "
        "extras=0, jackpotFeeFromWinningAmount=0, governmentFee=0, {2c ##} )");
    const std::string bytes = writeBytes(participation, 235);
    EXPECT_EQ(hex(bytes.substr(16, 6)), "02 00 FF 00 00 01");
    EXPECT_EQ(bytes.size(), participation.size(235));
    EXPECT_EQ(readBack<CParticipationInfo>(bytes, 235).cards, participation.cards);
}

TEST(ParticipationInfo, CardSetTooLongIsRefused)
{
    CParticipationInfo participation;
    participation.cards.resize(256, 0);
    COutStream out(235);
    EXPECT_THROW(participation.write(out), hol::base::ELogicError);
}

TEST(ParticipationInfo, HostileCardCounts)
{
    const std::string bytes = writeBytes(CParticipationInfo(), 235);
    // The card count claims more cards than the bytes left.
    std::string hostile = bytes.substr(0, 12) + "\xFF";
    EXPECT_TRUE(readFails<CParticipationInfo>(hostile));
    std::string groups = bytes;
    groups[13] = '\xF0';
    EXPECT_TRUE(readFails<CParticipationInfo>(groups));
}

// ---------------------------------------------------------------- personal jackpot

TEST(PersonalJackpot, DefaultBytesAndText)
{
    const CPersonalJackpot jackpot;
    EXPECT_EQ(hex(writeBytes(jackpot, 235)), "00 00 00 00 00 00 00 00 00 00 00 00 5F 5F 5F 00 00");
    EXPECT_EQ(jackpot.size(235), 17u);
    EXPECT_EQ(str(jackpot.toString(235)),
              "CPersonalJackpot( playerId=0, playerEntryIdx=0, playerNickOrDisplayName=, amount=0, "
              "jackpotBankId=0, "
              "jackpotType=_, jackpotMoneyType=_, jackpotPlayerType=_, combination= )");
}

TEST(PersonalJackpot, LettersReadSignExtendedAndPrintSafely)
{
    CPersonalJackpot jackpot;
    jackpot.amount = 123456;
    jackpot.combination = CStringUtf8("Royal flush");
    std::string bytes = writeBytes(jackpot, 235);
    EXPECT_EQ(bytes.size(), jackpot.size(235));
    bytes[14] = '\x90';
    bytes[15] = '\0';
    const CPersonalJackpot back = readBack<CPersonalJackpot>(bytes, 235);
    EXPECT_EQ(back.jackpotType, -112);
    EXPECT_EQ(back.amount, 123456);
    const std::string text = str(back.toString(235));
    EXPECT_NE(text.find(", amount=123456, "), std::string::npos) << text;
    EXPECT_NE(
        text.find("jackpotType=\\x90, jackpotMoneyType=\\0, jackpotPlayerType=_, combination=Royal flush )"),
        std::string::npos)
        << text;
}

// ---------------------------------------------------------------- translations and random blocks

TEST(Translation, BytesAndText)
{
    const CTranslation empty;
    EXPECT_EQ(hex(writeBytes(empty, 235)), "00 00 00 00");
    EXPECT_EQ(str(empty.toString(235)), "CTranslation(  :=  )");

    CTranslation entry;
    entry.key = CStringUtf8("k");
    entry.value = CStringUtf8(std::string(32768, 'v').c_str());
    const std::string bytes = writeBytes(entry, 235);
    EXPECT_EQ(bytes.size(), 3u + 4u + 32768u);
    EXPECT_EQ(entry.size(235), bytes.size());
    EXPECT_EQ(hex(bytes.substr(3, 4)), "00 80 01 00");
    EXPECT_EQ(readBack<CTranslation>(bytes, 235).value.byteSize(), 32768u);
    EXPECT_EQ(str(CTranslation().toString(0)), "CTranslation(  :=  )");
}

TEST(Translation, MalformedTextIsRefused)
{
    EXPECT_TRUE(readFails<CTranslation>(unhex("02 00 C3 28 00 00")));
    EXPECT_TRUE(readFails<CTranslation>(unhex("09 00 61")));
}

std::string blockBytes()
{
    std::string bytes(256, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + 1);
    bytes[0] = '\x00';
    bytes[1] = '\x01';
    bytes[2] = '\xAB';
    bytes[3] = '\xFF';
    return bytes;
}

TEST(RndBlock, DefaultBlockIsEmptyButWritesZeros)
{
    CRndBlock block;
    EXPECT_EQ(block.valuesLeft(), 0u);
    EXPECT_EQ(str(block.toString(235)), "CRndBlock( empty )");
    EXPECT_EQ(writeBytes(block, 235), std::string(256, '\0'));
    EXPECT_EQ(block.size(0), 256u);
    EXPECT_THROW(block.nextValue(), hol::base::ELogicError);

    const std::string bytes = blockBytes();
    block = readBack(bytes, 235, block);
    EXPECT_EQ(block.valuesLeft(), 64u);
    EXPECT_EQ(str(block.toString(235)), "CRndBlock( 0001ABFF...E5ECF3FA )");
    EXPECT_EQ(writeBytes(block, 235), bytes);
}

TEST(RndBlock, DrawsSixtyFourLittleEndianValues)
{
    std::string bytes = blockBytes();
    bytes.replace(0, 4, "\x01\x02\x03\x04");
    CRndBlock block(bytes.data());
    EXPECT_EQ(block.valuesLeft(), 64u);
    EXPECT_EQ(block.nextValue(), 0x04030201u);
    for (int i = 1; i < 63; ++i)
        block.nextValue();
    EXPECT_EQ(block.valuesLeft(), 1u);
    // One value left: the bytes still print.
    EXPECT_EQ(str(block.toString(235)), "CRndBlock( 01020304...E5ECF3FA )");
    EXPECT_EQ(block.nextValue(), 0xFAF3ECE5u);
    EXPECT_EQ(block.valuesLeft(), 0u);
    EXPECT_EQ(block.remaining(), 0u);
    EXPECT_EQ(str(block.toString(235)), "CRndBlock( empty )");
    EXPECT_THROW(block.nextValue(), hol::base::ELogicError);
    EXPECT_EQ(block.valuesLeft(), 0u);
}

TEST(RndBlock, ShortStreamFails)
{
    const std::string bytes = blockBytes();
    for (size_t cut : {size_t(0), size_t(4), size_t(255)})
        EXPECT_TRUE(readFails<CRndBlock>(bytes.substr(0, cut))) << cut;
}

} // namespace
} // namespace Zavez
