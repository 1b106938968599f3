#include "wire/TournamentInfoEx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "RecordHarness.h"
#include "wire/InterserverTournamentsCacheTournamentInfoEx.h"
#include "wire/PersistentLikeTournamentInfoEx.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;
using wire::test::bytesAt;
using wire::test::readAt;

constexpr int64_t kMaxInfoExValue = std::numeric_limits<int64_t>::max();

std::string infoExText(const ISerializable& record)
{
    return std::string(record.toString(235).c_str());
}

template <class R> R randomRecord(wire::test::Random& random)
{
    R record;
    wire::test::fillRandom(record, random);
    if (std::isnan(record.bnty_progressiveKnockoutPart))
        record.bnty_progressiveKnockoutPart = 0.25;
    return record;
}

TEST(TournamentInfoEx, RoundTripsAtEveryVersionBound)
{
    const auto bounds = {192u, 194u, 215u, 217u, 221u, 223u, 224u, 234u};
    wire::test::checkRecordRoundTrips<CTournamentInfoEx>(bounds);
    wire::test::checkRecordRoundTrips<CInterserverTournamentsCacheTournamentInfoEx>(bounds, 8);
    wire::test::checkRecordRoundTrips<CTournamentInfoEx>(
        bounds, [](CTournamentInfoEx& r) { r.updateKind = CTournamentInfo::kUnchanged; }, 4);

    wire::test::Random random(11);
    for (int i = 0; i < 20; ++i)
    {
        const auto original = randomRecord<CInterserverTournamentsCacheTournamentInfoEx>(random);
        EXPECT_TRUE(readAt<CInterserverTournamentsCacheTournamentInfoEx>(bytesAt(original, 235), 235) ==
                    original);
    }
}

// A new record's extended part, byte for byte, at the current version.
TEST(TournamentInfoEx, DefaultExtendedBytesAtVersion235)
{
    std::string e;
    const auto u32 = [&e](uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            e += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto b = [&e](int v) { e += static_cast<char>(v); };
    b(0), b(0), b(0), u32(90), u32(1800), u32(240), u32(0), u32(2);     // lvl, le, times, minPlrs
    b(0x40), b(0x35), b(0x0C), b(0), b(0), u32(0), b(1), b(0), u32(0);  // startFunds 100000, regDate, opaques
    b(0), b('P'), b(0), u32(0), b(0), b(0), b('S'), b(0), b(0), b(0);   // opaque3 .. tag
    b(0), u32(0), u32(0), u32(0), b(0), b(0), b(0), u32(0), b(0), b(0); // level stake .. add-on
    b(0), b(0), u32(0), u32(0), u32(0), b(' '), b(0), b(0), b(0), b('_'), b('_');
    u32(0), u32(0), u32(0), b(1), b(0), u32(0), b(0), b(0), u32(0), u32(0); // owners .. durations
    b(0), b(0), u32(0xFFFFFFFF), b(0), b(0), b(7), b(0);
    e += "Default";
    b(0), u32(13), u32(1), u32(1), b(0);            // bounty pool, rummy, decks, shoot-out
    b(0), b(0), b(0), b(0), b(1), b(1), b(1), b(0); // standings

    CTournamentInfoEx record;
    const std::string bytes = bytesAt(record, 235);
    const std::string base = bytesAt(CTournamentInfo(), 235);
    ASSERT_EQ(bytes.size(), base.size() + e.size());
    EXPECT_EQ(bytes.substr(0, base.size()), base);
    EXPECT_EQ(bytes.substr(base.size()), e);
}

TEST(TournamentInfoEx, PrizeTableNameMovesToTheBasePartAt215)
{
    CTournamentInfoEx record;
    record.prizeTableName = "Turbo";
    record.ticketPrice = 3;
    record.specialPrizeDescription = "Car";
    const std::string at214 = bytesAt(record, 214);
    const std::string at215 = bytesAt(record, 215);
    // Between ticketPrice (1 byte: 03) and specialPrizeDescription at 214.
    EXPECT_NE(at214.find(std::string("\x03\x05\x00Turbo\x03\x00"
                                     "Car",
                                     13)),
              std::string::npos);
    EXPECT_EQ(at215.find(std::string("\x03\x05\x00Turbo\x03\x00"
                                     "Car",
                                     13)),
              std::string::npos);
    EXPECT_NE(at215.find(std::string("\x03\x00"
                                     "Car",
                                     5)),
              std::string::npos);

    const CTournamentInfoEx back214 = readAt<CTournamentInfoEx>(at214, 214);
    const CTournamentInfoEx back215 = readAt<CTournamentInfoEx>(at215, 215);
    EXPECT_EQ(back214.prizeTableName, "Turbo");
    EXPECT_TRUE(back214 == record);
    EXPECT_TRUE(back215 == record);
    EXPECT_TRUE(back214 == back215);
}

TEST(TournamentInfoEx, StandingsTravelFrom223)
{
    CTournamentInfoEx record;
    record.shootoutRoundNumber = 2;
    record.minCash = 10;
    record.maxCash = 20;
    record.avgCash = 15;
    record.numTables = 3;
    record.playerPlace = 4;
    record.playerPlaceTo = 5;
    record.playerExpectedPlace = 6;
    record.playerEntryCnt = 7;

    // At 222 the record ends after shootoutRoundNumber; what the target held
    // is replaced by the defaults.
    const std::string at222 = bytesAt(record, 222);
    EXPECT_EQ(at222.back(), '\x02');
    const CTournamentInfoEx back222 = readAt<CTournamentInfoEx>(at222, 222, record);
    EXPECT_EQ(back222.minCash, 0);
    EXPECT_EQ(back222.maxCash, 0);
    EXPECT_EQ(back222.avgCash, 0);
    EXPECT_EQ(back222.numTables, 0u);
    EXPECT_EQ(back222.playerPlace, -1);
    EXPECT_EQ(back222.playerPlaceTo, -1);
    EXPECT_EQ(back222.playerExpectedPlace, -1);
    EXPECT_EQ(back222.playerEntryCnt, 0u);

    // A new record's tail at 223: 0, 0, 0 (i64), 0 (vu32), -1 x3 as 01, 0.
    CTournamentInfoEx fresh;
    const std::string at223 = bytesAt(fresh, 223);
    EXPECT_EQ(at223.substr(at223.size() - 8), std::string("\x00\x00\x00\x00\x01\x01\x01\x00", 8));
    EXPECT_EQ(fresh.size(223) - fresh.size(222), 8u);
}

TEST(TournamentInfoEx, UnchangedRecordsAreFiveBytes)
{
    CTournamentInfoEx stub;
    stub.id = 9;
    stub.updateKind = CTournamentInfo::kUnchanged;
    CInterserverTournamentsCacheTournamentInfoEx cacheStub;
    cacheStub.id = 9;
    cacheStub.updateKind = CTournamentInfo::kUnchanged;
    cacheStub.originalEndedStamp = "not sent";
    for (uint32_t version : {193u, 222u, 235u})
    {
        EXPECT_EQ(bytesAt(stub, version), std::string("\x09\x00\x00\x00\x02", 5));
        EXPECT_EQ(bytesAt(cacheStub, version), std::string("\x09\x00\x00\x00\x02", 5));
    }
    EXPECT_EQ(stub.toString(235), "CTournamentInfoEx( id=9 [UNCHANGED] )");
    EXPECT_EQ(cacheStub.toString(235), "CInterserverTournamentsCacheTournamentInfoEx( id=9 [UNCHANGED] )");
}

TEST(TournamentInfoEx, ExtendedText)
{
    CTournamentInfoEx record;
    const std::string text = infoExText(record);
    ASSERT_EQ(text.rfind("CTournamentInfoEx( id=0 name= state=A ", 0), 0u);
    const std::string extended =
        "[________________] lvl=0 le= seatTime=90 playTime=1800 brTime=240 regPeriod=0 minPlrs=2 "
        "startFunds=100000 regDate= lstBegDate= lstEndDuration=0 lstCancelDuration=0 tag= requirePlayerTag=0 "
        "levelChange=84 numRebuyAllowed=0 rebuyTimeLimit=0 rebuyHiChipsAmountThreshold=0 rebuyChipsAmount=0 "
        "rebuyChipsCost=0 addonTimeLimit=0 addonChipsAmount=0 addonChipsCost=0 extraBuyIn=0 "
        "virtualPrizePool=0 "
        "numberOfRebuyMade=0 numberOfAddonMade=0 lateRegistrationTimeLimit=0 ticketDistribution=32 "
        "ticketPrice=0 "
        "levelTableName=Default specialPrizeDescription= sharedPrizeType=_ playingTimeoutPrizeType=_ "
        "ownerId=0 "
        "ownerGuaranteedPrizeTransactionId=0 ownerPrize2TransactionId=0 finishLRAfterFPLT=1 "
        "finishLRAfterBubble=0 templateTournamentId=0 shadowCopyPrizePool=0 spinTotalPrizeAmount=0 "
        "spinSelectedPrizeItemIndex=-1 rebuyFee=0 addonFee=0 bountyPrizePool=0 numDecks=1 "
        "rummyCardsOnHand=13 "
        "rummyNumDeals=1 shootoutRoundNumber=0 minCash=0 maxCash=0 avgCash=0 numTables=0 playerPlace=-1/-1 "
        "playerExpectedPlace=-1 playerEntryCnt=0 )";
    ASSERT_GE(text.size(), extended.size());
    EXPECT_EQ(text.substr(text.size() - extended.size()), extended);

    record.levelStakeFactor = 2;
    EXPECT_NE(infoExText(record).find(" levelChange=67 "), std::string::npos);
    record.levelStakeFactor = 0;
    record.levelStartStake = 20;
    EXPECT_NE(infoExText(record).find(" levelChange=67 "), std::string::npos);

    record.sharedPrizeType = 0;
    record.playingTimeoutPrizeType = -100; // byte 0x9C from the wire
    EXPECT_NE(infoExText(record).find(" sharedPrizeType=\\0 playingTimeoutPrizeType=\\x9C "),
              std::string::npos);

    CInterserverTournamentsCacheTournamentInfoEx cache;
    cache.originalStartDate = "s";
    cache.originalEndedStamp = "e";
    const std::string cacheText = infoExText(cache);
    ASSERT_EQ(cacheText.rfind("CInterserverTournamentsCacheTournamentInfoEx( id=0 ", 0), 0u);
    EXPECT_NE(cacheText.find(" playerEntryCnt=0 originalStartDate =s originalCreatedStamp = "
                             "originalStartedStamp = originalEndedStamp =e )"),
              std::string::npos);
}

TEST(TournamentInfoEx, ConstructionFromTheBaseRecord)
{
    CTournamentInfo base;
    base.id = 77;
    base.MT = 'R';
    base.updateKind = CTournamentInfo::kUnchanged;
    base.attributes.emplace_back("k", "v");
    const CTournamentInfoEx ex(base);
    EXPECT_EQ(ex.id, 77u);
    EXPECT_EQ(ex.updateKind, CTournamentInfo::kFull);
    EXPECT_EQ(ex.secondPrizeMoneyType, 'R');
    EXPECT_EQ(ex.attributes.size(), 1u);
    EXPECT_EQ(ex.startFunds, 100000);
    EXPECT_EQ(ex.spinSelectedPrizeItemIndex, -1);
    EXPECT_EQ(CTournamentInfoEx().secondPrizeMoneyType, 'P');
}

TEST(TournamentInfoEx, EqualityOfTheExtendedRecords)
{
    wire::test::Random random(5);
    const auto a = randomRecord<CTournamentInfoEx>(random);
    CTournamentInfoEx b = a;
    b.noTicketLeftover = !a.noTicketLeftover;
    b.updateKind = CTournamentInfo::kUnchanged;
    b.clubBuyinCommission = a.clubBuyinCommission + 1;
    EXPECT_TRUE(a == b);
    CTournamentInfoEx copy(b);
    EXPECT_EQ(copy.noTicketLeftover, b.noTicketLeftover);

    const auto differs = [&a](auto change)
    {
        CTournamentInfoEx other = a;
        change(other);
        return a != other;
    };
    EXPECT_TRUE(differs([](CTournamentInfoEx& r) { r.opaque3 += 1; }));
    EXPECT_TRUE(differs([](CTournamentInfoEx& r) { r.opaque4 += "x"; }));
    EXPECT_TRUE(differs([](CTournamentInfoEx& r) { r.secondPrizeMoneyType += 1; }));
    EXPECT_TRUE(differs([](CTournamentInfoEx& r) { r.playerEntryCnt += 1; }));
    EXPECT_TRUE(differs([](CTournamentInfoEx& r) { r.lstCancelDuration += 1; }));
    EXPECT_TRUE(differs([](CTournamentInfoEx& r) { r.name += "x"; }));

    CInterserverTournamentsCacheTournamentInfoEx c1;
    CInterserverTournamentsCacheTournamentInfoEx c2;
    EXPECT_TRUE(c1 == c2);
    c2.originalEndedStamp = "2026-12-16 10:00:00";
    EXPECT_FALSE(c1 == c2);

    CPersistentLikeTournamentInfoEx p1;
    CPersistentLikeTournamentInfoEx p2;
    p2.extraText = "kept";
    EXPECT_FALSE(p1 == p2);
    // Never on the wire, never printed.
    EXPECT_EQ(bytesAt(p1, 235), bytesAt(p2, 235));
    EXPECT_EQ(p1.size(235), p2.size(235));
    EXPECT_EQ(infoExText(p1), infoExText(p2));
    EXPECT_EQ(infoExText(p2).find("kept"), std::string::npos);
}

// One prize-pool case: the changes to a new record and the expected pool.
struct SPoolCase
{
    const char* name;
    void (*set)(CTournamentInfoEx&);
    int64_t pool;
};

void sitAndGo(CTournamentInfoEx& r)
{
    r.TT = 'G';
    r.maxPl = 6;
    r.buyIn = 100;
    r.numPlayersWithTickets = 2;
}

void computed300(CTournamentInfoEx& r)
{
    r.numEntries = 3;
    r.buyIn = 100;
}

TEST(TournamentInfoEx, CalculatePrizePool)
{
    const SPoolCase cases[] = {
        {"sit-and-go with two ticket entries", [](CTournamentInfoEx& r) { sitAndGo(r); }, 400},
        {"club commission",
         [](CTournamentInfoEx& r)
         {
             sitAndGo(r);
             r.club = 5;
             r.clubBuyinCommission = 10;
         },
         360},
        {"commission without a club",
         [](CTournamentInfoEx& r)
         {
             sitAndGo(r);
             r.clubBuyinCommission = 10;
         },
         400},
        {"guarantee covers the bounty pool of the same money type",
         [](CTournamentInfoEx& r)
         {
             computed300(r);
             r.guaranteedPrizePool = 1000;
             r.bountyPrizePool = 400;
         },
         600},
        {"bounty pool in another money type",
         [](CTournamentInfoEx& r)
         {
             computed300(r);
             r.guaranteedPrizePool = 1000;
             r.bountyPrizePool = 400;
             r.bnty_MoneyType = 'R';
         },
         1000},
        {"no guarantee",
         [](CTournamentInfoEx& r)
         {
             computed300(r);
             r.bountyPrizePool = 400;
         },
         300},
        {"pool and bounties above the guarantee",
         [](CTournamentInfoEx& r)
         {
             computed300(r);
             r.guaranteedPrizePool = 500;
             r.bountyPrizePool = 400;
         },
         300},
        {"more tickets than entries",
         [](CTournamentInfoEx& r)
         {
             computed300(r);
             r.numPlayersWithTickets = 5;
             r.extraBuyIn = 50;
         },
         50},
        {"more absent and kicked than entries does not wrap",
         [](CTournamentInfoEx& r)
         {
             computed300(r);
             r.numPlayersNotParticipated = 2;
             r.numPlayersKicked = 2;
         },
         0},
        {"absent and kicked entries pay nothing",
         [](CTournamentInfoEx& r)
         {
             r.numEntries = 10;
             r.buyIn = 100;
             r.numPlayersNotParticipated = 1;
             r.numPlayersKicked = 2;
         },
         700},
        {"re-entries at their own price",
         [](CTournamentInfoEx& r)
         {
             r.numEntries = 10;
             r.numReEntries = 4;
             r.buyIn = 100;
             r.reEntryBuyIn = 50;
             r.useSeparateBuyInForReEntry = true;
             r.flags = CTournamentInfo::kReEntry;
         },
         800},
        {"spin-and-go ignores guarantee and extra buy-in",
         [](CTournamentInfoEx& r)
         {
             computed300(r);
             r.prizeDistribution = 'P';
             r.guaranteedPrizePool = 1000;
             r.extraBuyIn = 50;
         },
         0},
        {"spin-and-go drawn prize",
         [](CTournamentInfoEx& r)
         {
             r.prizeDistribution = 'P';
             r.spinTotalPrizeAmount = 12345;
         },
         12345},
        {"shadow copy for a 'G' ticket distribution",
         [](CTournamentInfoEx& r)
         {
             computed300(r);
             r.ticketDistribution = 'G';
             r.shadowCopyPrizePool = 777;
         },
         777},
        {"no shadow copy while a sit-and-go fills",
         [](CTournamentInfoEx& r)
         {
             r.TT = 'G';
             r.maxPl = 6;
             r.numEntries = 5;
             r.buyIn = 100;
             r.ticketDistribution = 'G';
             r.shadowCopyPrizePool = 777;
         },
         600},
        {"a negative shadow copy counts as 0",
         [](CTournamentInfoEx& r)
         {
             computed300(r);
             r.ticketDistribution = 'G';
             r.shadowCopyPrizePool = -5;
             r.extraBuyIn = 20;
         },
         20},
        {"products saturate",
         [](CTournamentInfoEx& r)
         {
             r.numEntries = 4000000000u;
             r.buyIn = kMaxInfoExValue / 3;
             r.extraBuyIn = 1000;
         },
         kMaxInfoExValue},
    };
    for (const SPoolCase& c : cases)
    {
        CTournamentInfoEx record;
        c.set(record);
        EXPECT_EQ(record.calculatePrizePool(), c.pool) << c.name;
    }
}

TEST(TournamentInfoEx, PrizePoolForDistributionAndGuarantee)
{
    CTournamentInfoEx record;
    computed300(record);
    EXPECT_EQ(record.prizePoolForDistribution(), 300);
    record.extraBuyIn = 50;
    EXPECT_EQ(record.prizePoolForDistribution(), 0);
    record.virtualPrizePool = 999;
    EXPECT_EQ(record.prizePoolForDistribution(), 999);

    CTournamentInfoEx guaranteed;
    computed300(guaranteed);
    guaranteed.guaranteedPrizePool = 300;
    EXPECT_FALSE(guaranteed.prizePoolExceedsGuarantee());
    guaranteed.numEntries = 4;
    EXPECT_TRUE(guaranteed.prizePoolExceedsGuarantee());
}

TEST(TournamentInfoEx, TotalChips)
{
    CTournamentInfoEx record;
    record.numEntries = 12;
    record.maxPl = 9;
    EXPECT_EQ(record.totalChips(), 1200000);
    record.TT = 'G';
    EXPECT_EQ(record.totalChips(), 900000);
    record.startFunds = kMaxInfoExValue / 2;
    EXPECT_EQ(record.totalChips(), kMaxInfoExValue);
}

TEST(TournamentInfoEx, Purchases)
{
    CTournamentInfoEx record;
    record.rebuyChipsCost = 100;
    record.rebuyChipsAmount = 1500;
    record.rebuyFee = 10;
    record.addonChipsCost = 300;
    record.addonChipsAmount = 4000;
    record.addonFee = 30;

    const struct
    {
        int letter;
        int64_t chips, fee, cost;
    } cases[] = {
        {'R', 1500, 10, 100}, {'2', 3000, 20, 200}, {'A', 4000, 30, 300}, {'X', 0, 0, 0}, {0, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(record.purchaseChips(c.letter), c.chips) << c.letter;
        EXPECT_EQ(record.purchaseFee(c.letter), c.fee) << c.letter;
        EXPECT_EQ(record.purchaseCost(c.letter), c.cost) << c.letter;
    }
    EXPECT_EQ(record.rebuyCost(750), 50);
    EXPECT_EQ(record.rebuyCost(1), 0); // 0.066... truncates
    EXPECT_EQ(record.addonCost(1000), 75);
    record.rebuyChipsCost = -100;
    EXPECT_EQ(record.rebuyCost(1499), -99); // truncates toward zero

    // No chips per purchase: nothing can be bought at that rate.
    CTournamentInfoEx free;
    free.rebuyChipsCost = 100;
    free.addonChipsCost = 100;
    EXPECT_EQ(free.purchaseCost('R'), 0);
    EXPECT_EQ(free.purchaseCost('2'), 0);
    EXPECT_EQ(free.purchaseCost('A'), 0);
    EXPECT_EQ(free.rebuyCost(500), 0);
    EXPECT_EQ(free.addonCost(500), 0);

    // Quotients beyond the 64-bit range saturate.
    CTournamentInfoEx dear;
    dear.rebuyChipsCost = kMaxInfoExValue;
    dear.rebuyChipsAmount = 1;
    EXPECT_EQ(dear.rebuyCost(kMaxInfoExValue), kMaxInfoExValue);
    EXPECT_EQ(dear.rebuyCost(-kMaxInfoExValue), std::numeric_limits<int64_t>::min());
    dear.rebuyChipsAmount = kMaxInfoExValue;
    EXPECT_EQ(dear.purchaseChips('2'), kMaxInfoExValue);
}

TEST(TournamentInfoEx, TruncatedAndMalformedInputFails)
{
    wire::test::Random random(3);
    auto record = randomRecord<CInterserverTournamentsCacheTournamentInfoEx>(random);
    record.shootoutRoundNumber = 5;
    record.numTables = 200;
    const std::string bytes = bytesAt(record, 235);
    for (size_t cut = 0; cut < bytes.size(); cut += 7)
        EXPECT_TRUE(
            wire::test::readFails<CInterserverTournamentsCacheTournamentInfoEx>(bytes.substr(0, cut), 235))
            << cut;

    // A variable-length shoot-out number whose fifth byte still continues.
    CTournamentInfoEx plain;
    const std::string at222 = bytesAt(plain, 222);
    std::string malformed = at222.substr(0, at222.size() - 1) + std::string("\xFF\xFF\xFF\xFF\xFF\x01", 6);
    EXPECT_TRUE(wire::test::readFails<CTournamentInfoEx>(malformed, 222));
}

} // namespace
} // namespace Zavez
