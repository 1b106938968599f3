#include "wire/TournamentInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "RecordHarness.h"
#include "hol/base/Exception.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;
using wire::test::bytesAt;
using wire::test::readAt;

constexpr int64_t kMaxInfoValue = std::numeric_limits<int64_t>::max();

std::string infoText(const ISerializable& record)
{
    return std::string(record.toString(235).c_str());
}

// Little-endian byte builder for hand-written fixtures.
struct SBytes
{
    std::string bytes;
    SBytes& u32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
        return *this;
    }
    SBytes& b(int v)
    {
        bytes += static_cast<char>(v);
        return *this;
    }
    SBytes& str(const std::string& s)
    {
        b(static_cast<int>(s.size() & 0xFF)).b(static_cast<int>(s.size() >> 8));
        bytes += s;
        return *this;
    }
    SBytes& zeros(size_t n)
    {
        bytes.append(n, '\0');
        return *this;
    }
};

TEST(TournamentInfo, RoundTripsAtEveryVersionBound)
{
    wire::test::checkRecordRoundTrips<CTournamentInfo>({192, 194, 215, 217, 221, 224, 234});
    // Full records compare equal after the trip at the all-fields version.
    wire::test::Random random(7);
    for (int i = 0; i < 20; ++i)
    {
        CTournamentInfo original;
        wire::test::fillRandom(original, random);
        if (std::isnan(original.bnty_progressiveKnockoutPart))
            original.bnty_progressiveKnockoutPart = 0.5;
        const CTournamentInfo back = readAt<CTournamentInfo>(bytesAt(original, 235), 235);
        EXPECT_TRUE(back == original);
        EXPECT_EQ(back.clubBuyinCommission, original.clubBuyinCommission);
    }
}

TEST(TournamentInfo, UnchangedRecordIsFiveBytesAndReadsAsDefaults)
{
    CTournamentInfo stub;
    stub.id = 0x01020304;
    stub.updateKind = CTournamentInfo::kUnchanged;
    stub.name = "ignored";
    for (uint32_t version : {0u, 193u, 214u, 235u})
    {
        EXPECT_EQ(bytesAt(stub, version), std::string("\x04\x03\x02\x01\x02", 5));
        EXPECT_EQ(stub.size(version), 5u);
    }
    EXPECT_EQ(stub.toString(235), "CTournamentInfo( id=16909060 [UNCHANGED] )");

    const CTournamentInfo back = readAt<CTournamentInfo>(bytesAt(stub, 235), 235);
    CTournamentInfo expected;
    expected.id = stub.id;
    EXPECT_TRUE(back == expected);
    EXPECT_EQ(back.updateKind, CTournamentInfo::kUnchanged);
    EXPECT_EQ(back.entryFee, -1);
}

// A new record, byte for byte, at the current version.
TEST(TournamentInfo, DefaultRecordBytesAtVersion235)
{
    SBytes e;
    e.u32(0).b(1).str("").b('A').str("").b(0x00).b(
        0x21);              // id, kind, name, state, start, buyIn 0, entryFee -1
    e.u32(0).u32(0).u32(0); // numEntries, numReEntries, numPlayersLeft
    e.b('H').b('P').b(5).b('F').b('S').u32(0).u32(0).b(0); // GT MT speed PT TT maxPl flags guarantee
    e.u32(6).u32(0).u32(0).u32(0).b('T').b('P').u32(0);    // tblSize, ticket/absent/kicked, distribution, fee
    e.b(0).b(0).str("").b('M').str("").u32(0).u32(300).u32(0).str("");
    e.b(0).b(0).b(0).zeros(8).b(0).b(0).b(0).b(0).b('P'); // bounties
    e.u32(1).u32(18).u32(10).u32(2).u32(18).u32(0);       // maxEntries .. reEntryTimeLimit
    e.b(0).b(0).b(0).b(0).u32(0).b(0).str("");            // re-entry prices, server, activities, mixed
    e.b('_').b('_').b('_').b(0).u32(0).b(0).u32(0).b('_');
    e.zeros(4 * 7).str("").str("Default").b(0); // multi-phase, prize table, attributes
    CTournamentInfo record;
    EXPECT_EQ(bytesAt(record, 235), e.bytes);
    EXPECT_TRUE(readAt<CTournamentInfo>(e.bytes, 235) == record);
}

TEST(TournamentInfo, MultiPhaseBlockFollowsTheVersion)
{
    CTournamentInfo record;
    record.mphTemplateTournamentId = 1;
    record.mphPeriodBetweenSubphases = 2;
    record.mphPhaseNumber = 3;
    record.mphSubphaseNumber = 4;
    record.mphNumSubphases = 5;
    record.mphLimitNumLevels = 6;
    record.mphFinalTournamentId = 7;
    record.mphSubphasesFinalDate = "2026-01-02 03:04:05";

    // Tail: multi-phase block, prize table name (9 bytes), empty attributes.
    const std::string at233 = bytesAt(record, 233);
    const std::string block233 = at233.substr(at233.size() - 10 - 32, 32);
    EXPECT_EQ(block233, SBytes().u32(1).u32(0).u32(2).u32(3).u32(4).u32(5).u32(6).u32(0).bytes);

    const std::string at234 = bytesAt(record, 234);
    const std::string block234 = at234.substr(at234.size() - 10 - 49, 49);
    EXPECT_EQ(block234,
              SBytes().u32(1).u32(2).u32(3).u32(4).u32(5).u32(6).u32(7).str("2026-01-02 03:04:05").bytes);

    // At 233 the final-tournament fields are not carried: the reader resets them.
    const CTournamentInfo back233 = readAt<CTournamentInfo>(at233, 233, record);
    EXPECT_EQ(back233.mphFinalTournamentId, 0u);
    EXPECT_EQ(back233.mphSubphasesFinalDate, "");
    EXPECT_EQ(back233.mphLimitNumLevels, 6u);

    // Dropped values that an old peer sends are skipped.
    std::string withDropped = at233;
    withDropped[at233.size() - 10 - 32 + 4] = 0x55;
    EXPECT_EQ(readAt<CTournamentInfo>(withDropped, 233).mphPeriodBetweenSubphases, 2u);

    // At 193 the block is absent and reads as zeros.
    EXPECT_EQ(record.size(194) - record.size(193), 32u);
    const CTournamentInfo back193 = readAt<CTournamentInfo>(bytesAt(record, 193), 193, record);
    EXPECT_EQ(back193.mphTemplateTournamentId, 0u);
    EXPECT_EQ(back193.mphNumSubphases, 0u);
}

TEST(TournamentInfo, GuardedFieldsTakeTheirDefaultsBelowTheirVersion)
{
    CTournamentInfo record;
    record.numReEntries = 9;
    record.postAddonLvlTime = 120;
    record.useSeparateBuyInForReEntry = true;
    record.reEntryBuyIn = 700;
    record.useSeparateEntryFeeForReEntry = true;
    record.reEntryEntryFee = 70;
    record.prizeTableName = "Turbo";
    record.attributes.emplace_back("k", "v");

    const struct
    {
        uint32_t version;
        bool numReEntries, postAddon, reEntryPrices, prizeTable, attributes;
    } cases[] = {
        {191, false, false, false, false, false}, {192, false, true, false, false, false},
        {214, false, true, false, false, false},  {215, false, true, false, true, false},
        {216, false, true, false, true, false},   {217, false, true, false, true, true},
        {220, false, true, false, true, true},    {221, false, true, true, true, true},
        {223, false, true, true, true, true},     {224, true, true, true, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.version);
        const CTournamentInfo back = readAt<CTournamentInfo>(bytesAt(record, c.version), c.version, record);
        EXPECT_EQ(back.numReEntries, c.numReEntries ? 9u : 0u);
        EXPECT_EQ(back.postAddonLvlTime, c.postAddon ? 120u : 0u);
        EXPECT_EQ(back.useSeparateBuyInForReEntry, c.reEntryPrices);
        EXPECT_EQ(back.reEntryBuyIn, c.reEntryPrices ? 700 : 0);
        EXPECT_EQ(back.useSeparateEntryFeeForReEntry, c.reEntryPrices);
        EXPECT_EQ(back.reEntryEntryFee, c.reEntryPrices ? 70 : 0);
        EXPECT_EQ(back.prizeTableName, c.prizeTable ? "Turbo" : "Default");
        EXPECT_EQ(back.attributes.size(), c.attributes ? 1u : 0u);
    }
}

TEST(TournamentInfo, GroupActivitiesTravelAscendingAsVarInts)
{
    CTournamentInfo record;
    record.groupActivities = {300, 5};
    const std::string bytes = bytesAt(record, 235);
    CTournamentInfo empty;
    const std::string emptyBytes = bytesAt(empty, 235);
    ASSERT_EQ(bytes.size(), emptyBytes.size() + 3);
    EXPECT_NE(bytes.find(std::string("\x02\x05\xAC\x02", 4)), std::string::npos);
    EXPECT_NE(infoText(record).find(" groupActivities=5,300 attributes=[]"), std::string::npos);
}

TEST(TournamentInfo, DefaultText)
{
    const CStringUtf8 expected(
        "CTournamentInfo( id=0 name= state=A plrs=0/0/0 gameServerId=0 numPlayersWithTickets=0 "
        "numPlayersNotParticipated=0 numPlayersKicked=0 TT=S GT=H PT=F MT=P maxPl=0 start= tblSize=6 "
        "prizeDistribution=84 playerRegistered=0 playerReEntryPossible=0 grantTicketTName= entryMethod=77 "
        "colorMark= grantTicketTId=0 lvlTime=300 postAddonLvlTime=0 style= bnty_useKnockout=0 "
        "bnty_knockoutValue=0 bnty_useProgressiveKnockout=0 bnty_progressiveKnockoutPart=0 bnty_useBounty=0 "
        "bnty_bountyValue=0 bnty_useBountyPro=0 bnty_bountyProValue=0 bnty_MoneyType=P maxEntries=1 "
        "entryUnionNumPlayers=18 fastFoldOccupancy=10 fastFoldMinPlayers=2 fastFoldFinalStageNumPlayers=18 "
        "reEntryTimeLimit=0 useSeparateBuyInForReEntry=0 reEntryBuyIn=0 useSeparateEntryFeeForReEntry=0 "
        "reEntryEntryFee=0 mixedGameTypeName= ipRestrictionMode=_ gpsRestrictionMode=_ "
        "chineseContinuousPlay=_ "
        "needClubOwnerConfirm=0 club=0 clubBuyinCommission=0 playingTimeLimit=0 gameAnteType=_ "
        "mphTemplateTournamentId=0 mphPeriodBetweenSubphases=0 mphPhaseNumber=0 mphSubphaseNumber=0 "
        "mphNumSubphases=0 mphLimitNumLevels=0 mphFinalTournamentId=0 mphSubphasesFinalDate= "
        "prizeTableName=Default groupActivities= attributes=[] [________________] )");
    CTournamentInfo record;
    EXPECT_EQ(record.toString(235), expected);
    // The version does not change the text.
    EXPECT_EQ(record.toString(100), expected);
}

TEST(TournamentInfo, TextOfFlagsLettersAndValues)
{
    CTournamentInfo record;
    record.flags = 0x80000002;
    EXPECT_NE(infoText(record).find(" [Pr______________Fr]"), std::string::npos);
    record.flags = 0xFFFFFFFF;
    EXPECT_NE(infoText(record).find(" [PrBrBaReAcApSaPaSoRbR2AdLrTcFmFr]"), std::string::npos);

    record.flags = 0;
    record.state = 0;
    record.TT = -128; // a byte 0x80 from the wire
    record.ipRestrictionMode = static_cast<char>(0xFF);
    record.bnty_progressiveKnockoutPart = 0.1234567890123456;
    record.attributes.emplace_back("a", "1");
    record.attributes.emplace_back("b", "2");
    CStringUtf8 text;
    ASSERT_NO_THROW(text = record.toString(235));
    const std::string s = text.c_str();
    EXPECT_NE(s.find(" state=\\0 "), std::string::npos);
    EXPECT_NE(s.find(" TT=\\x80 "), std::string::npos);
    EXPECT_NE(s.find(" ipRestrictionMode=\\xFF "), std::string::npos);
    EXPECT_NE(s.find(" bnty_progressiveKnockoutPart=0.1234567890123 "), std::string::npos);
    EXPECT_NE(s.find(" attributes=[a:1,b:2] "), std::string::npos);
}

TEST(TournamentInfo, EqualityLeavesOutKindAndClubCommission)
{
    CTournamentInfo a;
    a.id = 3;
    a.name = "Sunday";
    a.groupActivities = {1, 2};
    CTournamentInfo b = a;
    EXPECT_TRUE(a == b);
    b.updateKind = CTournamentInfo::kUnchanged;
    b.clubBuyinCommission = 99;
    EXPECT_TRUE(a == b);

    const auto differs = [&a](auto change)
    {
        CTournamentInfo other = a;
        change(other);
        return !(a == other) && a != other;
    };
    EXPECT_TRUE(differs([](CTournamentInfo& r) { r.name = "Sundax"; }));
    EXPECT_TRUE(differs([](CTournamentInfo& r) { r.entryFee = 0; }));
    EXPECT_TRUE(differs([](CTournamentInfo& r) { r.groupActivities.insert(3); }));
    EXPECT_TRUE(differs([](CTournamentInfo& r) { r.attributes.emplace_back("k", "v"); }));
    EXPECT_TRUE(differs([](CTournamentInfo& r) { r.prizeTableName = "Other"; }));
    EXPECT_TRUE(differs([](CTournamentInfo& r) { r.mphSubphasesFinalDate = "x"; }));
    EXPECT_TRUE(differs([](CTournamentInfo& r) { r.chineseContinuousPlay = 'Y'; }));

    CTournamentInfo nan = a;
    nan.bnty_progressiveKnockoutPart = std::nan("");
    EXPECT_FALSE(nan == nan);
}

TEST(TournamentInfo, CopyAndMoveKeepEveryPart)
{
    CTournamentInfo a;
    a.name = "A long tournament name beyond the inline size";
    a.groupActivities = {4, 8};
    a.attributes.emplace_back("k", "v");
    a.clubBuyinCommission = 12;
    CTournamentInfo copy(a);
    EXPECT_TRUE(copy == a);
    CTournamentInfo moved(std::move(copy));
    EXPECT_TRUE(moved == a);
    EXPECT_EQ(moved.clubBuyinCommission, 12);
    CTournamentInfo assigned;
    assigned = moved;
    EXPECT_TRUE(assigned == a);
}

TEST(TournamentInfo, PrizePoolEstimate)
{
    CTournamentInfo sng;
    sng.TT = 'G';
    sng.maxPl = 6;
    sng.buyIn = 1000;
    EXPECT_EQ(sng.prizePoolEstimate(), 6000);
    sng.guaranteedPrizePool = 10000;
    EXPECT_EQ(sng.prizePoolEstimate(), 10000);
    sng.prizeDistribution = 'P';
    EXPECT_EQ(sng.prizePoolEstimate(), 0);

    CTournamentInfo scheduled;
    scheduled.numEntries = 10;
    scheduled.numReEntries = 4;
    scheduled.buyIn = 100;
    scheduled.reEntryBuyIn = 50;
    scheduled.useSeparateBuyInForReEntry = true;
    EXPECT_EQ(scheduled.prizePoolEstimate(), 1000); // no re-entry flag
    scheduled.flags = CTournamentInfo::kReEntry;
    EXPECT_EQ(scheduled.prizePoolEstimate(), 6 * 100 + 4 * 50);

    // Counts that disagree do not wrap to billions of first entries: with 2
    // entries and 5 re-entries the pool is -3 x 100 + 5 x 50, below the
    // (zero) guarantee.
    scheduled.numEntries = 2;
    scheduled.numReEntries = 5;
    EXPECT_EQ(scheduled.prizePoolEstimate(), 0);
    scheduled.reEntryBuyIn = 100;
    EXPECT_EQ(scheduled.prizePoolEstimate(), 200);

    // Products saturate.
    CTournamentInfo huge;
    huge.numEntries = 4000000000u;
    huge.buyIn = kMaxInfoValue / 2;
    EXPECT_EQ(huge.prizePoolEstimate(), kMaxInfoValue);
}

TEST(TournamentInfo, FeeOperations)
{
    CTournamentInfo record;
    EXPECT_EQ(record.feeShare(), 0);
    EXPECT_EQ(record.feeRemainder(), -1);
    record.entryFee = 1001;
    record.feeSharePercent = 25;
    EXPECT_EQ(record.feeShare(), 250);
    EXPECT_EQ(record.feeRemainder(), 751);
    record.entryFee = -1001;
    EXPECT_EQ(record.feeShare(), -250);
    EXPECT_EQ(record.feeRemainder(), -751);
    record.entryFee = kMaxInfoValue;
    record.feeSharePercent = 200;
    EXPECT_EQ(record.feeShare(), kMaxInfoValue / 100);
}

TEST(TournamentInfo, SitAndGoKnockoutPool)
{
    CTournamentInfo record;
    record.maxPl = 9;
    record.bnty_knockoutValue = 250;
    EXPECT_EQ(record.sitAndGoKnockoutPool(), 0);
    record.bnty_useKnockout = true;
    EXPECT_EQ(record.sitAndGoKnockoutPool(), 0);
    record.TT = 'G';
    EXPECT_EQ(record.sitAndGoKnockoutPool(), 2250);
}

TEST(TournamentInfo, HostileGroupActivityCountsFailWithoutAllocating)
{
    CTournamentInfo record;
    record.groupActivities = {1, 2, 3};
    const std::string bytes = bytesAt(record, 235);
    const size_t at = bytes.find(std::string("\x03\x01\x02\x03", 4));
    ASSERT_NE(at, std::string::npos);

    // A count far beyond the bytes left.
    std::string big = bytes;
    big.replace(at, 1, "\xFF\xFF\x03", 3); // 65535
    EXPECT_TRUE(wire::test::readFails<CTournamentInfo>(big, 235));

    // A count of 2^32-1 exceeds the element limit.
    std::string huge = bytes;
    huge.replace(at, 1, "\xFF\xFF\xFF\xFF\x0F", 5);
    EXPECT_TRUE(wire::test::readFails<CTournamentInfo>(huge, 235));

    // A variable-length id with a continuation bit on its fifth byte.
    std::string malformed = bytes.substr(0, at);
    malformed += std::string("\x01\xFF\xFF\xFF\xFF\xFF\x01", 7);
    EXPECT_TRUE(wire::test::readFails<CTournamentInfo>(malformed, 235));

    // Every truncation fails without reading past the end.
    for (size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_TRUE(wire::test::readFails<CTournamentInfo>(bytes.substr(0, cut), 235)) << cut;
}

} // namespace
} // namespace Zavez
