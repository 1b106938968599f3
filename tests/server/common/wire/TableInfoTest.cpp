#include "wire/TableInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "PlayerRecordsTestUtil.h"
#include "RecordHarness.h"
#include "hol/base/Exception.h"
#include "serializer/VecHolder.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;
using wire::test::writeBytes;

using test::endsWith;
using test::readBack;
using test::str;

// ---------------------------------------------------------------- round trips at every bound

TEST(TableInfoRecords, RoundTripAtEveryVersionBound)
{
    wire::test::checkRecordRoundTrips<CTableInfoBase>({});
    wire::test::checkRecordRoundTrips<CTableInfoPermanent>({186, 204, 206});
    wire::test::checkRecordRoundTrips<CTableInfoState>({187});
    wire::test::checkRecordRoundTrips<CTableInfoGroupActivity>({});
    wire::test::checkRecordRoundTrips<CTableInfo>({186, 187, 204, 206, 217});
    wire::test::checkRecordRoundTrips<CTableInfo>(
        {217}, [](CTableInfo& table) { table.updateKind = CTableInfo::kUnchanged; }, 5);
}

// ---------------------------------------------------------------- settings part

TEST(TableInfoPermanent, DefaultSizeAtEachBound)
{
    const CTableInfoPermanent settings;
    const struct
    {
        uint32_t version;
        uint64_t size;
    } cases[] = {{185, 127}, {186, 136}, {203, 136}, {204, 137}, {205, 137}, {206, 138}, {235, 138}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(settings.size(c.version), c.size) << c.version;
        EXPECT_EQ(writeBytes(settings, c.version).size(), c.size) << c.version;
    }
}

TEST(TableInfoPermanent, FieldsAbsentBelowTheirVersionTakeTheirDefaults)
{
    CTableInfoPermanent sent;
    sent.vpipMinValue = 0.25;
    sent.vpipMinHands = 300;
    sent.numOfTables = 4;
    sent.watchersWriteToChatMode = 'W';

    CTableInfoPermanent held;
    held.vpipMinValue = 9.5;
    held.vpipMinHands = 7;
    held.numOfTables = 9;
    held.watchersWriteToChatMode = 'Q';
    const CTableInfoPermanent at185 = readBack(writeBytes(sent, 185), 185, held);
    EXPECT_EQ(at185.vpipMinValue, 0.0);
    EXPECT_EQ(at185.vpipMinHands, 0u);
    EXPECT_EQ(at185.numOfTables, 1u);
    EXPECT_EQ(at185.watchersWriteToChatMode, '_');

    const CTableInfoPermanent at206 = readBack(writeBytes(sent, 206), 206, held);
    EXPECT_EQ(at206.vpipMinValue, 0.25);
    EXPECT_EQ(at206.vpipMinHands, 300u);
    EXPECT_EQ(at206.numOfTables, 4u);
    EXPECT_EQ(at206.watchersWriteToChatMode, 'W');
}

TEST(TableInfoPermanent, NarrowFieldsKeepTheirLowByte)
{
    CTableInfoPermanent settings;
    settings.seats = 300;
    settings.GT = 0x80;
    CTableInfoPermanent same = settings;
    same.seats = 44;
    same.GT = -128;
    EXPECT_EQ(writeBytes(settings, 235), writeBytes(same, 235));

    const CTableInfoPermanent back = readBack<CTableInfoPermanent>(writeBytes(settings, 235), 235);
    EXPECT_EQ(back.seats, 44u);
    EXPECT_EQ(back.GT, -128);
    // A game type the tables lack prints the default key and never throws.
    EXPECT_NE(str(back.toString(235)).find(", GT=default,"), std::string::npos);
}

TEST(TableInfoPermanent, WireBytesOfADefaultRecord)
{
    CTableInfoPermanent settings;
    settings.tableId = 0x01020304;
    const std::string bytes = writeBytes(settings, 206);
    // id, tour, 'H', "Unnamed table", blinds 1/2, ante 0, 'F', 'P', speed 5, seats 6, flags 0x40000.
    const std::string head = std::string("\x04\x03\x02\x01"
                                         "\x00\x00\x00\x00"
                                         "H"
                                         "\x0D\x00",
                                         11) +
                             "Unnamed table" +
                             std::string("\x01\x02\x00"
                                         "FP\x05\x06"
                                         "\x00\x00\x04\x00",
                                         11);
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    // ... jackpotBankId 0, vpipMinValue 0.0, vpipMinHands 0, numOfTables 1.
    EXPECT_EQ(bytes.substr(bytes.size() - 14), std::string("\x00\x00\x00\x00"
                                                           "\0\0\0\0\0\0\0\0"
                                                           "\x00\x01",
                                                           14));
}

TEST(TableInfoPermanent, DefaultTextAtVersion206)
{
    const std::string text = str(CTableInfoPermanent().toString(206));
    EXPECT_EQ(
        text.rfind("Table[0], tour=0, name=Unnamed table, GT=gt.holdem, PType=pt.fixed, MT=mt.money-17, "
                   "blinds=1/2, speed=gs.normal, seats=6 ante=0 decks=1 tag=",
                   0),
        0u)
        << text;
    EXPECT_TRUE(endsWith(text, " numOfTables=1 [_____Rj___]")) << text;
    EXPECT_EQ(str(CTableInfoPermanent().toString(185)).find("vpipMinValue"), std::string::npos);
    EXPECT_EQ(str(CTableInfoPermanent().toString(205)).find("numOfTables"), std::string::npos);
    EXPECT_NE(str(CTableInfoPermanent().toString(185)).find(" watchersWriteToChatMode=_ "),
              std::string::npos);
}

TEST(TableInfoPermanent, FlagLetters)
{
    const struct
    {
        unsigned int flags;
        const char* letters;
    } cases[] = {
        {0x0, "[_________]"},
        {0x8, "[__J______]"},
        {0x5001808, "[__J______]"},
        {0x1000000, "[__J______]"},
        {0x1 | 0x2 | 0x20 | 0x100, "[PM_SF____]"},
        {0x1 | 0x2 | 0x8 | 0x20 | 0x100, "[PMJSF____]"},
        {0x40000 | 0x200000 | 0x8000000 | 0x10000000, "[_____RjTVSa]"},
    };
    for (const auto& c : cases)
    {
        CTableInfoPermanent settings;
        settings.flags = c.flags;
        const std::string text = str(settings.toString(235));
        EXPECT_TRUE(endsWith(text, std::string(" ") + c.letters)) << std::hex << c.flags << ": " << text;
    }
}

TEST(TableInfoPermanent, LetterBytesOutsideAsciiStillPrint)
{
    CTableInfoPermanent settings;
    settings.ipRestrictionMode = static_cast<char>(0xE9);
    settings.balancedMode = 0;
    const std::string text = str(settings.toString(235));
    EXPECT_NE(text.find(" ipRestrictionMode=\\xE9 "), std::string::npos) << text;
    EXPECT_NE(text.find(" balancedMode=\\0 "), std::string::npos) << text;
}

// ---------------------------------------------------------------- state part

TEST(TableInfoState, DefaultSizes)
{
    const CTableInfoState state;
    EXPECT_EQ(state.fieldsSize(186), 41u);
    EXPECT_EQ(state.fieldsSize(187), 43u);
    EXPECT_EQ(state.size(186), 45u);
    EXPECT_EQ(state.size(187), 47u);
    EXPECT_EQ(writeBytes(state, 186).size(), 45u);
    EXPECT_EQ(writeBytes(state, 187).size(), 47u);
}

TEST(TableInfoState, TableStateTravelsInOneByte)
{
    CTableInfoState state;
    state.tableState = 300;
    state.numRemainingBatch = 257;
    const std::string bytes = writeBytes(state, 187);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), std::string("\x2C\x01", 2));
    const CTableInfoState back = readBack<CTableInfoState>(bytes, 187);
    EXPECT_EQ(back.tableState, 44);
    EXPECT_EQ(back.numRemainingBatch, 1u);

    CTableInfoState held;
    held.tableState = 5;
    held.numRemainingBatch = 5;
    const CTableInfoState old = readBack(writeBytes(state, 186), 186, held);
    EXPECT_EQ(old.tableState, 0);
    EXPECT_EQ(old.numRemainingBatch, 0u);
}

TEST(TableInfoState, Text)
{
    CTableInfoState state;
    state.tableId = 12;
    state.plrs = 3;
    state.minCash = 100;
    state.maxCash = -5;
    state.avgCash = 2097152;
    state.paused = true;
    state.hhr = 77;
    state.doneManualResume = true;
    state.rummyPrizePool = -9;
    state.tableState = -2;
    EXPECT_EQ(
        str(state.toString(187)),
        "Table[12], plrs=3, cash=100--5-2097152, chDisabled=false, paused=true, adminPaused=false, H/hr=77, "
        "avgPot=0, numAwaitingPlrs=0, gameServerId=0, doneAutoResumeByNumPlayers=0, doneManualResume=1, "
        "resumeStamp=0000-00-00 00:00:00, rummyPrizePool=-9, tableState=-2, numRemainingBatch=0");
    EXPECT_TRUE(endsWith(str(state.toString(186)), ", rummyPrizePool=-9"));
}

// ---------------------------------------------------------------- group activity

TEST(TableInfoGroupActivity, SetIsReplacedWhenReadAgain)
{
    CTableInfoGroupActivity first;
    first.gactivities = {1, 5};
    CTableInfoGroupActivity second;
    second.gactivities = {7};
    CTableInfoGroupActivity target;
    target = readBack(writeBytes(first, 235), 235, target);
    target = readBack(writeBytes(second, 235), 235, target);
    EXPECT_EQ(target.gactivities, std::set<unsigned int>({7}));
    EXPECT_EQ(first.size(235), 8u + 8u);
}

TEST(TableInfoGroupActivity, FlagTestByBitIndex)
{
    CTableInfoGroupActivity activity;
    activity.gaFlags = 0x80000005;
    EXPECT_TRUE(activity.testGaFlag(0));
    EXPECT_FALSE(activity.testGaFlag(1));
    EXPECT_TRUE(activity.testGaFlag(2));
    EXPECT_TRUE(activity.testGaFlag(31));
    EXPECT_FALSE(activity.testGaFlag(32));
    EXPECT_FALSE(activity.testGaFlag(0xFFFFFFFF));
}

// ---------------------------------------------------------------- combined record

TEST(TableInfo, UnchangedRecordIsIdAndKind)
{
    CTableInfo table;
    table.tableId = 77;
    table.updateKind = CTableInfo::kUnchanged;
    table.name = "changed";
    EXPECT_EQ(table.size(235), 5u);
    EXPECT_EQ(writeBytes(table, 235), std::string("\x4D\x00\x00\x00\x02", 5));
    EXPECT_EQ(str(table.toString(235)), "Table[77] [UNCHANGED]");

    CTableInfo held;
    held.name = "kept";
    held.plrs = 4;
    held.attributes.emplace_back("k", "v");
    const CTableInfo back = readBack(writeBytes(table, 235), 235, held);
    EXPECT_EQ(back.tableId, 77u);
    EXPECT_EQ(back.updateKind, CTableInfo::kUnchanged);
    EXPECT_EQ(back.name, CStringUtf8("kept"));
    EXPECT_EQ(back.plrs, 4u);
    EXPECT_EQ(back.attributes.size(), 1u);
}

TEST(TableInfo, AttributesFromVersion217)
{
    const CTableInfo table;
    EXPECT_EQ(table.size(216), 4u + 1 + 134 + 43 + 8);
    EXPECT_EQ(table.size(217), table.size(216) + 1);
    const std::string at216 = writeBytes(table, 216);
    const std::string at217 = writeBytes(table, 217);
    EXPECT_EQ(at217.substr(0, at216.size()), at216);
    EXPECT_EQ(at217.back(), '\0');

    CTableInfo held;
    held.attributes.emplace_back("old", "x");
    EXPECT_TRUE(readBack(at216, 216, held).attributes.empty());
}

TEST(TableInfo, DefaultText)
{
    const std::string expected =
        "Table[0], tour=0, name=Unnamed table, GT=gt.holdem, PType=pt.fixed, MT=mt.money-17, blinds=1/2, "
        "speed=gs.normal, seats=6 ante=0 decks=1 tag= requirePlayerTag=0 templateTableId=0 "
        "numRestraddleAllowed=0 "
        "creatorId=0 rakeTN= ffMaxEntries=4 ffOccupancy=50 ffMinPlayers=2 useGroupActivityFilter=0 style= "
        "isClubTable=0 needClubOwnerConfirm=0 club=0 playTimeLimit=0 minBuyinAmount=0 maxBuyinAmount=0 "
        "mixedGameTypeName= cashTableName= ipRestrictionMode=_ gpsRestrictionMode=_ chineseContinuousPlay=_ "
        "watchersWriteToChatMode=_ useFixedRake=0 fixedRakePart=0 fixedRakeCap=0 "
        "expectingStopStamp=0000-00-00 00:00:00 isAutoResumedByNumPlayers=0 autoResumedNumPlayers=0 "
        "runItTwiceMode=_ balancedMode=_ rummyCardsOnHand=13 rummyNumDeals=1 rummyPoolType=1 "
        "rabbitHuntingPrice=0 "
        "tbtRakeSchema=_ gameAnteType=_ betDealJackpotType=_ jackpotBankId=0 vpipMinValue=0 vpipMinHands=0 "
        "numOfTables=1 [_____Rj___], plrs=0, cash=0-0-0, chDisabled=false, paused=false, adminPaused=false, "
        "H/hr=0, avgPot=0, numAwaitingPlrs=0, gameServerId=0, doneAutoResumeByNumPlayers=0, "
        "doneManualResume=0, "
        "resumeStamp=0000-00-00 00:00:00, rummyPrizePool=0, tableState=0, numRemainingBatch=0, gaFlags=0, "
        "gactivities=0, attributes=[]";
    EXPECT_EQ(str(CTableInfo().toString(217)), expected);
}

TEST(TableInfo, GroupActivitiesAndAttributesText)
{
    CTableInfo table;
    table.gaFlags = 6;
    table.gactivities = {9, 3};
    table.attributes = {{"game", "NL"}, {"seats", "6"}};
    EXPECT_TRUE(endsWith(str(table.toString(235)),
                         ", gaFlags=6, gactivities=2\n[0] (3)\n[1] (9)\n, attributes=[game:NL,seats:6]"));
}

TEST(TableInfo, PartViewsReachTheWholeRecord)
{
    CTableInfo table;
    table.tableId = 5;
    table.gactivities = {1};
    table.attributes.emplace_back("a", "b");
    const CTableInfoState& state = table;
    const CTableInfoGroupActivity& activity = table;
    const ISerializable& record = table;
    for (uint32_t version : {216u, 217u})
    {
        EXPECT_EQ(state.size(version), table.size(version));
        EXPECT_EQ(activity.size(version), table.size(version));
        EXPECT_EQ(writeBytes(activity, version), writeBytes(record, version));
        EXPECT_EQ(str(activity.toString(version)), str(table.toString(version)));
    }
}

TEST(TableInfo, CopiesCarryEveryPart)
{
    CTableInfo table;
    table.tableId = 9;
    table.name = "T";
    table.plrs = 2;
    table.gactivities = {4};
    table.attributes.emplace_back("k", "v");
    table.updateKind = 1;
    CTableInfo copy(table);
    CTableInfo assigned;
    assigned = table;
    EXPECT_EQ(writeBytes(copy, 235), writeBytes(table, 235));
    EXPECT_EQ(writeBytes(assigned, 235), writeBytes(table, 235));
}

TEST(TableInfo, TravelsInAMessageVector)
{
    CVecHolder<CTableInfo, CSerializer<ISerializable>> holder(0, false);
    holder.elements().resize(3);
    holder.elements()[1].tableId = 11;
    holder.elements()[2].updateKind = CTableInfo::kUnchanged;
    COutStream out(235);
    holder.write(out);
    ASSERT_EQ(static_cast<uint64_t>(out.bytesWritten()), holder.size(235));

    CVecHolder<CTableInfo, CSerializer<ISerializable>> back(0, false);
    CInStream in(out.data(), static_cast<size_t>(out.bytesWritten()), 235);
    back.read(in);
    ASSERT_FALSE(in.hasError());
    ASSERT_EQ(back.elements().size(), 3u);
    EXPECT_EQ(back.elements()[1].tableId, 11u);
    EXPECT_EQ(back.elements()[2].updateKind, CTableInfo::kUnchanged);
}

// ---------------------------------------------------------------- play time left

TEST(TableInfo, PlayTimeLeft)
{
    const char* now = "2026-12-16 12:00:00";
    const struct
    {
        unsigned int flags;
        unsigned long long limit;
        const char* stamp;
        int32_t left;
    } cases[] = {
        {0x40000, 3600, "2026-12-16 11:00:00", -1},                      // no flag: no limit
        {CTableInfo::kPlayTimeLimit, 0, "2026-12-16 11:00:00", -1},      // no limit set
        {CTableInfo::kPlayTimeLimit, 3600, "0000-00-00 00:00:00", 3600}, // never resumed
        {CTableInfo::kPlayTimeLimit, 3600, "2026-12-16 11:50:00", 3000},
        {CTableInfo::kPlayTimeLimit, 3600, "2026-12-16 11:00:00", 0},
        {CTableInfo::kPlayTimeLimit, 3600, "2026-12-16 10:00:00", -3600},
        {CTableInfo::kPlayTimeLimit, 3600, "2026-12-16 13:00:00", 7200},      // stamp ahead of the clock
        {CTableInfo::kPlayTimeLimit, 3600, "1950-01-01 00:00:00", INT32_MIN}, // saturated, not wrapped
        {CTableInfo::kPlayTimeLimit, 0xFFFFFFFF, "0000-00-00 00:00:00", INT32_MAX},
        {CTableInfo::kPlayTimeLimit, 3600, "yesterday", -1}, // malformed: no limit
        {CTableInfo::kPlayTimeLimit, 3600, "2026-13-45 99:00:00", -1},
    };
    for (const auto& c : cases)
    {
        CTableInfo table;
        table.flags = c.flags;
        table.playTimeLimit = c.limit;
        table.resumeStamp = c.stamp;
        EXPECT_EQ(table.getPlayTimeLeft(CStringUtf8(now)), c.left) << c.stamp << " limit " << c.limit;
    }
}

TEST(TableInfo, PlayTimeLeftAgainstTheClock)
{
    CTableInfo table;
    table.flags |= CTableInfo::kPlayTimeLimit;
    table.playTimeLimit = 600;
    EXPECT_EQ(table.getPlayTimeLeft(), 600);
    table.resumeStamp = utcNowAsString();
    const int32_t left = table.getPlayTimeLeft();
    EXPECT_LE(left, 600);
    EXPECT_GE(left, 590);
}

// ---------------------------------------------------------------- hostile input

TEST(TableInfo, ImpossibleGroupActivityCountsFail)
{
    CTableInfo table;
    table.gactivities = {1, 2};
    std::string bytes = writeBytes(table, 216);
    // The count sits before the two elements at the end.
    const size_t countAt = bytes.size() - 12;
    ASSERT_EQ(bytes.substr(countAt, 4), std::string("\x02\x00\x00\x00", 4));

    std::string many = bytes;
    many.replace(countAt, 4, std::string("\x10\x27\x00\x00", 4)); // 10,000: more than the bytes hold
    EXPECT_TRUE(wire::test::readFails<CTableInfo>(many, 216));

    std::string huge = bytes;
    huge.replace(countAt, 4, std::string("\xFF\xFF\xFF\xFF", 4));
    CTableInfo target;
    CInStream in(huge.data(), huge.size(), 216);
    EXPECT_THROW(target.read(in), hol::base::ELogicError);
}

TEST(TableInfo, ImpossibleAttributeCountFailsWithoutReserving)
{
    CTableInfo table;
    std::string bytes = writeBytes(table, 217);
    bytes.back() = '\x90';
    bytes += "\x4E"; // vu32 10,000 with nothing after it
    EXPECT_TRUE(wire::test::readFails<CTableInfo>(bytes, 217));
    bytes.back() = '\x7F';
    bytes += "\x7F\x7F\x7F"; // an overlong count: never terminated within 5 bytes
    bytes.back() = '\xFF';
    EXPECT_TRUE(wire::test::readFails<CTableInfo>(bytes, 217));
}

TEST(TableInfo, MalformedTextInARecordThrows)
{
    CTableInfo table;
    table.name = "ab";
    std::string bytes = writeBytes(table, 235);
    const size_t at = bytes.find("ab");
    ASSERT_NE(at, std::string::npos);
    bytes[at] = '\xC3';
    bytes[at + 1] = '\x28';
    CTableInfo target;
    CInStream in(bytes.data(), bytes.size(), 235);
    EXPECT_ANY_THROW(target.read(in));
}

} // namespace
} // namespace Zavez
