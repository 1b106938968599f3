#include "wire/PrizeRules.h"

#include <gtest/gtest.h>

#include "PrizeTestUtil.h"

#include <chrono>
#include <limits>
#include <vector>

#include "hol/base/Exception.h"
#include "wire/PrizeConfig.h"
#include "wire/TournamentInfoEx.h"

namespace Zavez
{
namespace
{

using prizetest::tournament;

constexpr uint32_t kOpen = 0xFFFFFFFFu;
constexpr Funds kMaxFunds = std::numeric_limits<Funds>::max();

// Ticket modes price the pool from the entries: `entries` × `buyIn`.
CTournamentInfoEx ticketTournament(int mode, Funds buyIn, uint32_t entries, Funds price)
{
    CTournamentInfoEx t = tournament('T', 0, entries);
    t.ticketDistribution = mode;
    t.buyIn = buyIn;
    t.ticketPrice = price;
    return t;
}

TEST(PrizeRules, TicketPlaces)
{
    struct Case
    {
        const char* what;
        CTournamentInfoEx t;
        uint32_t places;
    } cases[] = {
        {"fixed",
         []
         {
             auto t = tournament('T', 0);
             t.ticketDistribution = 'F';
             t.ticketPlaces = 3;
             return t;
         }(),
         3},
        {"percent rounds up",
         []
         {
             auto t = tournament('T', 0, 25);
             t.ticketDistribution = 'P';
             t.ticketPlaces = 10;
             return t;
         }(),
         3},
        {"percent beyond 32 bits saturates",
         []
         {
             auto t = tournament('T', 0, kOpen);
             t.ticketDistribution = 'P';
             t.ticketPlaces = 65535;
             return t;
         }(),
         kOpen},
        {"pool buys tickets (T)", ticketTournament('T', 100, 10, 300), 3},
        {"pool buys tickets (G)",
         []
         {
             auto t = ticketTournament('G', 0, 10, 300);
             t.shadowCopyPrizePool = 1000;
             return t;
         }(),
         3},
        {"free ticket", ticketTournament('T', 100, 10, 0), 0},
        {"negative price", ticketTournament('T', 100, 10, -5), 0},
        {"price of one, huge pool", ticketTournament('T', kMaxFunds, 10, 1), kOpen},
        {"no ticket mode", tournament('T', 1000), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getTicketPlacesCount(c.t), c.places) << c.what;

    CTournamentInfoEx left = ticketTournament('T', 100, 10, 300);
    left.numPlayersLeft = 2;
    EXPECT_EQ(getTicketPlacesLeft(left), 2u);
}

TEST(PrizeRules, LeftoverBesideTickets)
{
    const CPrizeConfig config;
    CTournamentInfoEx t = ticketTournament('T', 100, 10, 300); // pool 1000, 3 tickets
    struct Case
    {
        uint32_t from, to;
        Funds perPlace;
    } cases[] = {{3, 3, 100}, {3, 5, 33}, {0, 2, 0}, {0, 3, 250}, {4, 9, 0}, {0, kOpen, 0}};
    for (const Case& c : cases)
    {
        double share = 1.0;
        EXPECT_EQ(config.getMainPrize(t, {}, 5000, c.from, c.to, share), c.perPlace)
            << c.from << ".." << c.to;
        EXPECT_EQ(share, 0.0);
    }
    t.noTicketLeftover = true;
    for (const Case& c : cases)
        EXPECT_EQ(config.getMainPrizeForPool(t, {}, 5000, c.from, c.to), 0);

    CTournamentInfoEx g = ticketTournament('G', 0, 10, 300);
    g.shadowCopyPrizePool = 1000;
    EXPECT_EQ(getLeftoverPrizeG(g, 3, 3), 100);
    EXPECT_EQ(getLeftoverPrizeG(g, 2, 5), 100); // (1000 − 2 × 300) ÷ 4
    EXPECT_EQ(getLeftoverPrizeG(g, 4, 5), 0);
    EXPECT_EQ(getLeftoverPrizeG(g, 0, kOpen), 0); // the count is not a positive 32-bit number

    EXPECT_TRUE(isTicketRangeG(g, 0, 2));
    EXPECT_FALSE(isTicketRangeG(g, 0, 3));
    CTournamentInfoEx satellite = t;
    satellite.flags = CTournamentInfo::kSatellite;
    EXPECT_TRUE(isTicketRange(satellite, 0, 2)); // mode 'T' tests the last place
    EXPECT_FALSE(isTicketRange(satellite, 2, 5));
    satellite.ticketDistribution = 'F';
    satellite.ticketPlaces = 3;
    EXPECT_TRUE(isTicketRange(satellite, 2, 5)); // other modes test the first place
    satellite.flags = 0;
    EXPECT_FALSE(isTicketRange(satellite, 0, 0));

    CTournamentInfoEx special = tournament('T', 1000);
    special.flags = CTournamentInfo::kWinnerGetsSpecialPrize;
    EXPECT_TRUE(isSpecialPrizeRange(special, 0, 0));
    EXPECT_FALSE(isSpecialPrizeRange(special, 0, 1));
    EXPECT_FALSE(isSpecialPrizeRange(tournament('T', 1000), 0, 0));
}

TEST(PrizeRules, MainPrizeByKind)
{
    const CPrizeConfig config;
    CTournamentInfoEx spin = tournament('P', 0);
    spin.spinTotalPrizeAmount = 1200;
    CTournamentInfoEx simple5 = tournament('S', 0, 5);
    simple5.buyIn = 1000;
    CTournamentInfoEx simple3 = simple5;
    simple3.numEntries = 3;
    CTournamentInfoEx simple4 = simple5;
    simple4.numEntries = 4;
    CTournamentInfoEx simple2 = simple5;
    simple2.numEntries = 2;
    CPrizeOptions topThree;
    topThree.spinPaysTopThree = true;

    struct Case
    {
        const char* what;
        CTournamentInfoEx t;
        CPrizeOptions options;
        Funds pool;
        uint32_t from, to;
        Funds amount;
    } cases[] = {
        {"W winner", tournament('W', 0), {}, 1000, 0, 0, 1000},
        {"W second", tournament('W', 0), {}, 1000, 1, 1, 0},
        {"W range with the winner", tournament('W', 0), {}, 1000, 0, 1, 0},
        {"P winner", spin, {}, 0, 0, 0, 1200},
        {"P second", spin, {}, 0, 1, 1, 0},
        {"P top three: winner", spin, topThree, 0, 0, 0, 1000},
        {"P top three: third", spin, topThree, 0, 2, 2, 100},
        {"P top three: fourth", spin, topThree, 0, 3, 3, 0},
        {"P top three: 0..1", spin, topThree, 0, 0, 1, 1100},
        {"P top three: 0..2", spin, topThree, 0, 0, 2, 1200},
        {"P top three: 1..2", spin, topThree, 0, 1, 2, 100},
        {"P top three: 3..9", spin, topThree, 0, 3, 9, 0},
        {"D paid place", tournament('D', 0, 10), {}, 1000, 4, 4, 200},
        {"D range", tournament('D', 0, 10), {}, 1000, 0, 4, 200},
        {"D unpaid place", tournament('D', 0, 10), {}, 1000, 5, 5, 0},
        {"F paid place", tournament('F', 0, 10), {}, 1000, 0, 0, 100},
        {"F unpaid place", tournament('F', 0, 10), {}, 1000, 5, 5, 0},
        {"S five: winner", simple5, {}, 5000, 0, 0, 2000},
        {"S five: second", simple5, {}, 5000, 1, 1, 2000},
        {"S five: third", simple5, {}, 5000, 2, 2, 1000},
        {"S five: 0..1", simple5, {}, 5000, 0, 1, 4000},
        {"S five: fourth", simple5, {}, 5000, 3, 3, 0},
        {"S four: winner", simple4, {}, 5000, 0, 0, 4000},
        {"S three: second", simple3, {}, 5000, 1, 1, 1000},
        {"S three: third", simple3, {}, 5000, 2, 2, 0},
        {"S two: winner", simple2, {}, 5000, 0, 0, 5000},
        {"S inverted", simple5, {}, 5000, 2, 1, 0},
        {"T winner", tournament('T', 0), {}, 10000, 0, 0, 4600},
        {"T 0..1", tournament('T', 0), {}, 10000, 0, 1, 3750},
        {"T unpaid", tournament('T', 0), {}, 10000, 4, 4, 0},
        {"T huge pool", tournament('T', 0), {}, kMaxFunds, 0, 0, 4242751136953197056},
        {"unknown kind", tournament('Q', 0), {}, 10000, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(config.getMainPrizeForPool(c.t, c.options, c.pool, c.from, c.to), c.amount) << c.what;

    double share = 0;
    EXPECT_EQ(config.getMainPrize(tournament('T', 0), {}, 10000, 0, 0, share), 4600);
    EXPECT_DOUBLE_EQ(share, 0.46);
    EXPECT_EQ(config.getMainPrize(tournament('T', 0), {}, 10000, 0, 1, share), 3750);
    EXPECT_DOUBLE_EQ(share, 0.375);
    EXPECT_EQ(config.getEstimatedMainPrize(
                  []
                  {
                      auto t = tournament('T', 0);
                      t.buyIn = 1250;
                      return t;
                  }(),
                  {}, 0, 0),
              4600);

    CTournamentInfoEx fifty = tournament('F', 1000, 10);
    fifty.startFunds = 1500;
    EXPECT_EQ(getFiftyFiftyChipRate(fifty, 0), 333);
    EXPECT_EQ(getFiftyFiftyChipRate(fifty, 5), 0);
    fifty.startFunds = 0;
    EXPECT_EQ(getFiftyFiftyChipRate(fifty, 0), 0);
    fifty.startFunds = kMaxFunds;
    fifty.virtualPrizePool = kMaxFunds;
    EXPECT_EQ(getFiftyFiftyChipRate(fifty, 0), 1); // saturated over saturated
}

TEST(PrizeRules, StandingsOfDoubleOrNothingAndFiftyFifty)
{
    const CPrizeConfig config;
    const std::vector<CPrizeStanding> standings = {{40, 7, 0}, {30, 1, 1}, {30, 2, 3}};
    double share = 0;
    // Rank 7 is beyond the paid half (5); the first inside it is index 1.
    EXPECT_EQ(config.getMainPrize(tournament('D', 0, 10), {}, 1000, 0, 0, share, 0, standings), 500);
    // 500 ÷ 2, plus 500 × 12 ÷ 60.
    EXPECT_EQ(config.getMainPrize(tournament('F', 0, 10), {}, 1000, 0, 0, share, 12, standings), 350);
    // A position below 1 divides nothing.
    const std::vector<CPrizeStanding> broken = {{0, 0, -1}, {0, 0, -5}};
    EXPECT_EQ(config.getMainPrize(tournament('D', 0, 10), {}, 1000, 0, 0, share, 0, broken), 0);
    EXPECT_EQ(config.getMainPrize(tournament('F', 0, 10), {}, 1000, 0, 0, share, 3, broken), 0);
}

TEST(PrizeRules, AllTicketsRule)
{
    const CPrizeConfig config;
    CTournamentInfoEx g = ticketTournament('G', 0, 10, 100);
    g.shadowCopyPrizePool = 1050; // 10 tickets, 50 left over
    struct Case
    {
        const char* what;
        uint32_t from, to;
        Funds amount;
    } cases[] = {{"winner", 0, 0, 50}, {"top three", 0, 2, 16}, {"after the top, with money", 3, 10, 0}};
    double share = 0;
    for (const Case& c : cases)
        EXPECT_EQ(config.getAdjustedMainPrize(g, {}, 0, c.from, c.to, share), c.amount) << c.what;
    EXPECT_EQ(config.getMainPrize(g, {}, 0, 3, 10, share), 93);

    CTournamentInfoEx late = g;
    late.lateRegistrationTimeLimit = 60;
    EXPECT_EQ(config.getAdjustedMainPrize(late, {}, 0, 0, 0, share), 0);
    CTournamentInfoEx announced = g;
    announced.state = 'A';
    EXPECT_EQ(config.getAdjustedMainPrize(announced, {}, 0, 0, 0, share), 0);
    announced.TT = 'G';
    announced.maxPl = 10;
    EXPECT_EQ(config.getAdjustedMainPrize(announced, {}, 0, 0, 0, share), 50);
    CTournamentInfoEx fewer = g;
    fewer.numEntries = 11;
    EXPECT_EQ(config.getAdjustedMainPrize(fewer, {}, 0, 0, 0, share), 0);
}

TEST(PrizeRules, SecondPrize)
{
    const CPrizeConfig config;
    CTournamentInfoEx equal = tournament('T', 0);
    equal.secondPrizePool = 900;
    equal.secondPrizeDistribution = 'P';
    equal.secondPrizePlaces = 3;
    struct Case
    {
        uint32_t from, to;
        Funds amount;
        double share;
    } cases[] = {{0, 0, 300, 1.0 / 3}, {0, 4, 180, 0.2}, {3, 4, 0, 0.0}, {2, 5, 75, 1.0 / 3 / 4}};
    for (const Case& c : cases)
    {
        double share = -1;
        EXPECT_EQ(config.getSecondPrize(equal, c.from, c.to, 0, share), c.amount) << c.from << ".." << c.to;
        EXPECT_DOUBLE_EQ(share, c.share);
    }
    double share = -1;
    EXPECT_EQ(config.getSecondPrize(equal, 0, kOpen, 0, share), 0); // 2^32 places count as 0
    EXPECT_EQ(share, -1);

    // By the table of the field size (8 players) or of the size that pays
    // secondPrizePlaces places (4 places: 8 players as well).
    CTournamentInfoEx byTable = tournament('T', 0);
    byTable.secondPrizePool = 1000;
    byTable.secondPrizeDistribution = 'S';
    EXPECT_EQ(config.getSecondPrizeAmount(byTable, 0, 0, 0), 460);
    byTable.secondPrizePlaces = 5; // the 4-7 column
    EXPECT_EQ(config.getSecondPrizeAmount(byTable, 0, 0, 0), 650);
    byTable.secondPrizeDistribution = 'W';
    byTable.secondPrizePlaces = 4;
    EXPECT_EQ(config.getSecondPrizeAmount(byTable, 1, 1, 0), 290);
    EXPECT_EQ(config.getSecondPrizeAmount(byTable, 1, 1, 5), 350); // extra: 5 players
    byTable.secondPrizeDistribution = 'X';
    EXPECT_EQ(config.getSecondPrizeAmount(byTable, 0, 0, 0), 0);

    for (int kind : {'D', 'F', 'S', 'W'})
    {
        CTournamentInfoEx t = tournament(kind, 0);
        t.secondPrizePool = 700;
        EXPECT_EQ(config.getSecondPrizeAmount(t, 0, 3, 0), 700);
        EXPECT_EQ(config.getSecondPrizeAmount(t, 1, 1, 0), 0);
    }
}

TEST(PrizeRules, SpreadRemainder)
{
    struct Case
    {
        Funds target, limit;
        std::vector<Funds> amounts, expected;
    } cases[] = {
        {100, 100, {33, 33, 33}, {34, 33, 33}},
        {95, 100, {33, 33, 33}, {31, 32, 32}},
        {95, 2, {33, 33, 33}, {32, 32, 33}},
        {99, 100, {33, 33, 33}, {33, 33, 33}},
        {110, 0, {33, 33, 33}, {33, 33, 33}},
        {110, -5, {33, 33, 33}, {33, 33, 33}},
        {10, 100, {}, {}},
        {1000000000000, 1000000000000, {0, 0, 0}, {333333333334, 333333333333, 333333333333}},
        {kMaxFunds, kMaxFunds, {kMaxFunds, kMaxFunds}, {kMaxFunds, kMaxFunds}},
        {std::numeric_limits<Funds>::min(),
         kMaxFunds,
         {1, 1},
         {1 - 4611686018427387904, 1 - 4611686018427387903}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPrizeConfig::spreadRemainder(c.target, c.limit, c.amounts), c.expected) << c.target;
}

TEST(PrizeRules, PerPlaceLists)
{
    const CPrizeConfig config;
    const CTournamentInfoEx dn = tournament('D', 0, 6);
    EXPECT_EQ(config.getMainPrizesPerPlace(dn, {}, 1000, 1000, 0, 0, 2), (std::vector<Funds>{334, 333, 333}));
    EXPECT_EQ(config.getMainPrizesPerPlace(dn, {}, 1000, 1000, 0, 1, 2), (std::vector<Funds>{333, 333}));
    EXPECT_EQ(config.getMainPrizesPerPlace(dn, {}, 1000, 1000, 500, 0, 0), (std::vector<Funds>{433}));
    EXPECT_EQ(config.getMainPrizesPerPlace(dn, {}, 1000, 1000, 0, 0, 9999).size(), 10000u);

    CTournamentInfoEx second = tournament('T', 0);
    second.secondPrizePool = 1000;
    second.secondPrizeDistribution = 'P';
    second.secondPrizePlaces = 3;
    EXPECT_EQ(config.getSecondPrizesPerPlace(second, 0, 0, 2), (std::vector<Funds>{334, 333, 333}));
    EXPECT_EQ(config.getSecondPrizesPerPlace(second, 0, 1, 2), (std::vector<Funds>{333, 333}));

    struct Range
    {
        uint32_t from, to;
    } refused[] = {{0, kOpen}, {1, kOpen}, {5, 4}, {0, 10000}};
    for (const Range& r : refused)
    {
        EXPECT_THROW(config.getMainPrizesPerPlace(dn, {}, 1000, 1000, 0, r.from, r.to),
                     hol::base::EInvalidArgument)
            << r.from << ".." << r.to;
        EXPECT_THROW(config.getSecondPrizesPerPlace(second, 0, r.from, r.to), hol::base::EInvalidArgument);
    }
}

TEST(PrizeRules, PoolForRemainingPlaces)
{
    const CPrizeConfig config;
    CTournamentInfoEx t = tournament('T', 0);
    t.virtualPrizePool = 0;
    t.buyIn = 1250;                                                // pool 10,000
    EXPECT_EQ(config.getPrizePoolForRemaining(t, 2, 2500), 10000); // 7,500 ÷ 0.75
    EXPECT_EQ(config.getPrizePoolForRemaining(t, 2, 0), 10000);
    // Nothing left to share: the quotient has no value, the pool stands.
    EXPECT_EQ(config.getPrizePoolForRemaining(t, 0, 2500), 10000);
    t.guaranteedPrizePool = 20000;
    EXPECT_EQ(config.getPrizePoolForRemaining(t, 2, 2500), 20000);
    EXPECT_EQ(CPrizeConfig::getActivePlayers(t), 8u);
}

} // namespace
} // namespace Zavez
