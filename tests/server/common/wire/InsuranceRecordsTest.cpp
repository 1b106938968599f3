// Insurance offers with their premiums, run-it-twice offers and insurance
// purchases.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "PlayerRecordsTestUtil.h"
#include "RecordHarness.h"
#include "hol/base/Exception.h"
#include "wire/InsuranceHistoryInfo.h"
#include "wire/InsuranceOffer.h"
#include "wire/RunItTwiceOffer.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;
using test::contains;
using test::expectWriteRefused;
using test::hex;
using test::readBack;
using test::readFails;
using test::str;
using test::unhex;
using wire::test::bytesAt;
using wire::test::checkDefaultForms;
using wire::test::checkRecordRoundTrips;
using wire::test::defaultForm;

using wire::test::kAll;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr long long kMax = std::numeric_limits<long long>::max();
constexpr long long kMin = std::numeric_limits<long long>::min();

TEST(InsuranceRecords, RoundTrip)
{
    checkRecordRoundTrips<CInsuranceOffer>({});
    checkRecordRoundTrips<CRunItTwiceOffer>({});
    checkRecordRoundTrips<CInsuranceHistoryInfo>({});
}

TEST(InsuranceRecords, DefaultSizesAndTexts)
{
    checkDefaultForms(
        {
            defaultForm<CInsuranceOffer>(
                "insurance offer", 16,
                "InsuranceOffer( favSeatIdx=255, potIdx=0, pot=0, timeout=0, turn=0, "
                "bet=0, maxPotPart=0, outs=, seats=[]"),
            defaultForm<CRunItTwiceOffer>(
                "run-it-twice offer", 5,
                "RunItTwiceOffer( favSeatIdx=255, pot=0, timeout=0, outs=, seats=[]"),
            defaultForm<CInsuranceHistoryInfo>(
                "insurance purchase", 26,
                "CInsuranceHistoryInfo( plId=0, plEntryIdx=0, potIdx=0, pot=0, "
                "bet=0, fee=0, minFee=0, subFee=0, claim=0, outs=0, selOuts=0, "
                "odds=0, forTurn=0, retainFavor=0"),
        },
        {0, 235, kAll});
    EXPECT_EQ(hex(bytesAt(CInsuranceOffer(), 235)), "FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(hex(bytesAt(CRunItTwiceOffer(), 235)), "FF 00 00 00 00");
}

TEST(InsuranceRecords, OfferBytesAndText)
{
    CInsuranceOffer offer(2, 1, 1000, {kHiddenCard, 51, 0}, 40, 0.5);
    offer.timeout = 300;
    offer.bet = 100;
    CAllInSeatInfo seat;
    seat.idx = 4;
    seat.win = 0.3f;
    seat.outs = 9;
    offer.seats = {seat};
    EXPECT_EQ(
        str(offer.toString(235)),
        "InsuranceOffer( favSeatIdx=2, potIdx=1, pot=1000, timeout=300, turn=40, bet=100, maxPotPart=0.5, "
        "outs=##;As;2c, seats=[( idx=4, win=0.3000000119209, outs=9) ]");
    // pot 1000 (c64), timeout 300 (vu32 AC 02), turn 40, bet 100, the
    // double 0.5, three outs with the hidden card as FF, one seat whose win
    // is the float 0.3 widened to a double.
    EXPECT_EQ(hex(bytesAt(offer, 235)), "02 01 48 1F 00 AC 02 48 01 00 44 03 00 00 00 00 00 00 00 E0 3F "
                                        "03 FF 33 00 01 04 00 00 00 40 33 33 D3 3F 09");
    const CInsuranceOffer back = readBack<CInsuranceOffer>(bytesAt(offer, 235), 235);
    EXPECT_EQ(back.outs, offer.outs);
    ASSERT_EQ(back.seats.size(), 1u);
    EXPECT_EQ(back.seats[0].win, 0.3f);
    EXPECT_EQ(back.toString(235), offer.toString(235));

    CRunItTwiceOffer twice(0, 64, {12});
    twice.seats = {seat, seat};
    EXPECT_EQ(str(twice.toString(235)), "RunItTwiceOffer( favSeatIdx=0, pot=64, timeout=0, outs=5c, "
                                        "seats=[( idx=4, win=0.3000000119209, outs=9) ( idx=4, "
                                        "win=0.3000000119209, outs=9) ]");
    EXPECT_EQ(hex(bytesAt(twice, 235)).substr(0, 23), "00 40 02 00 00 01 0C 02");
}

// A win figure beyond the float range becomes infinite instead of an
// undefined conversion.
TEST(InsuranceRecords, WinBeyondFloatRange)
{
    const CRunItTwiceOffer big = readBack<CRunItTwiceOffer>(
        unhex("FF 00 00 00 02 01 9C 75 00 88 3C E4 37 7E 01 02 9C 75 00 88 3C E4 37 FE 03"), 235);
    ASSERT_EQ(big.seats.size(), 2u);
    EXPECT_EQ(big.seats[0].win, std::numeric_limits<float>::infinity());
    EXPECT_EQ(big.seats[1].win, -std::numeric_limits<float>::infinity());
}

TEST(InsuranceRecords, OneByteCounts)
{
    CInsuranceOffer offer;
    offer.outs.assign(255, 7);
    offer.seats.resize(255);
    EXPECT_EQ(readBack<CInsuranceOffer>(bytesAt(offer, 235), 235).seats.size(), 255u);
    for (int which = 0; which < 2; ++which)
    {
        CInsuranceOffer tooMany = offer;
        if (which == 0)
            tooMany.outs.push_back(7);
        else
            tooMany.seats.emplace_back();
        expectWriteRefused(tooMany, "vector size too long");
    }
    // A count the bytes left cannot hold.
    EXPECT_TRUE(readFails<CRunItTwiceOffer>(unhex("FF 00 00 05 01 02"), 235));
    EXPECT_TRUE(readFails<CRunItTwiceOffer>(unhex("FF 00 00 00 02 01 00 00"), 235));
}

TEST(InsuranceRecords, RoundPremium)
{
    const struct
    {
        bool up;
        double value;
        long long expected;
    } cases[] = {
        {true, 10.1, 10},    {true, 10.11, 11},    {true, 10.95, 11},
        {true, 10.0, 10},    {false, 10.95, 10},   {true, -10.5, -10},
        {false, -10.5, -10}, {true, 0.05, 0},      {true, kNaN, 0},
        {true, kInf, kMax},  {true, -kInf, kMin},  {true, 1e19, kMax},
        {true, -1e19, kMin}, {true, 9.3e18, kMax}, {false, 4.5e15, 4500000000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CInsuranceOffer::roundPremium(c.up, c.value), c.expected) << c.value << " up " << c.up;
}

TEST(InsuranceRecords, Premiums)
{
    CInsuranceOffer offer(0, 0, 3000, {}, 0, 0.5);
    offer.bet = 1000;
    // 333.33... rounds up, 250 stays.
    EXPECT_EQ(offer.securePremium(3), 334);
    EXPECT_EQ(offer.securePremium(4), 250);
    // The smaller of half the pot (1500) and pot / odds.
    EXPECT_EQ(offer.maxPremium(3), 1000);
    EXPECT_EQ(offer.maxPremium(1.5), 1500);
    offer.turn = 200;
    EXPECT_EQ(offer.maxPremium(1.5), 1300);
    EXPECT_EQ(offer.premiumToCover(false, 1000, 4), 300);
    EXPECT_EQ(offer.premiumToCover(false, 1010, 3), 404);
    EXPECT_EQ(offer.premiumToCover(true, 1000, 4), 0);
    EXPECT_EQ(offer.premiumToCover(true, -55, 0.5), 0);
    EXPECT_EQ(offer.premiumToCoverTurn(true, 4, 2), 50);
    // (1 + 2) * 200 / 4 / 2 = 75.
    EXPECT_EQ(offer.premiumToCoverTurn(false, 4, 2), 75);
    // (1 + 3) * 200 / 7 / 3 = 38.09...
    EXPECT_EQ(offer.premiumToCoverTurn(false, 7, 3), 38);

    // Odds that are not a positive number give no premium.
    for (double odds : {0.0, -1.0, -kInf, kNaN})
    {
        EXPECT_EQ(offer.securePremium(odds), 0) << odds;
        EXPECT_EQ(offer.maxPremium(odds), 0) << odds;
        EXPECT_EQ(offer.premiumToCover(false, 1000, odds), 0) << odds;
        EXPECT_EQ(offer.premiumToCoverTurn(true, odds, 2), 0) << odds;
        EXPECT_EQ(offer.premiumToCoverTurn(false, 4, odds), 0) << odds;
    }
    // A part of the pot that is not a number gives no maximum.
    offer.maxPotPart = kNaN;
    EXPECT_EQ(offer.maxPremium(2), 0);
}

TEST(InsuranceRecords, HistoryFlags)
{
    CInsuranceHistoryInfo info;
    info.plId = 42;
    info.odds = 2.5;
    info.setForTurn(true);
    info.setRetainFavor(true);
    EXPECT_EQ(info.flags, 3u);
    const std::string bytes = bytesAt(info, 235);
    EXPECT_EQ(hex(bytes.substr(bytes.size() - 4)), "03 00 00 00");
    EXPECT_TRUE(contains(str(info.toString(235)), ", odds=2.5, forTurn=1, retainFavor=1"));

    const struct
    {
        const char* word;
        bool forTurn;
        bool retainFavor;
        const char* text;
    } cases[] = {
        {"00 00 00 00", false, false, "forTurn=0, retainFavor=0"},
        {"01 00 00 00", true, false, "forTurn=1, retainFavor=0"},
        {"02 00 00 00", false, true, "forTurn=0, retainFavor=1"},
        {"FC FF FF FF", false, false, "forTurn=0, retainFavor=0"},
    };
    for (const auto& c : cases)
    {
        const std::string in = bytes.substr(0, bytes.size() - 4) + unhex(c.word);
        const CInsuranceHistoryInfo back = readBack<CInsuranceHistoryInfo>(in, 235);
        EXPECT_EQ(back.forTurn(), c.forTurn) << c.word;
        EXPECT_EQ(back.retainFavor(), c.retainFavor) << c.word;
        EXPECT_TRUE(contains(str(back.toString(235)), c.text)) << c.word;
        // The whole word travels back.
        EXPECT_EQ(bytesAt(back, 235), in) << c.word;
    }
    info.setForTurn(false);
    EXPECT_EQ(info.flags, 2u);
}

} // namespace
} // namespace Zavez
