#include <gtest/gtest.h>

#include "PrizeTestUtil.h"

#include <string>
#include <vector>

#include "wire/PrizeConfig.h"
#include "wire/TournamentFuturePrizeDistribution.h"
#include "wire/TournamentInfoEx.h"
#include "wire/TournamentPrizeDistribution.h"
#include "wire/TournamentShootoutRoundInfo.h"

namespace Zavez
{
namespace
{

using prizetest::row;
using prizetest::tournament;

using Row = CTournamentPrizeDistribution;
using Rows = std::vector<CTournamentPrizeDistribution>;
using FutureRow = CTournamentFuturePrizeDistribution;

constexpr uint32_t kOpenTableEnd = 0xFFFFFFFFu;

struct Expected
{
    uint32_t from, to;
    Funds main;
    const char* percent = nullptr; // not checked when null
    bool ticket = false;
    unsigned round = 0;
};

void expectRows(const Rows& rows, const std::vector<Expected>& expected, const char* what)
{
    ASSERT_EQ(rows.size(), expected.size()) << what;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(::testing::Message() << what << ", row " << i << ": " << rows[i].toString(235).c_str());
        EXPECT_EQ(rows[i].placeFrom, expected[i].from);
        EXPECT_EQ(rows[i].placeTo, expected[i].to);
        EXPECT_EQ(rows[i].mainPrizeAmount, expected[i].main);
        if (expected[i].percent)
        {
            EXPECT_EQ(std::string(rows[i].mainPrizePercent.c_str()), expected[i].percent);
        }
        EXPECT_EQ(rows[i].satteliteTicket, expected[i].ticket);
        EXPECT_EQ(rows[i].shootoutRound, expected[i].round);
        EXPECT_FALSE(rows[i].payed);
    }
}

CPrizeConfig configWith(std::vector<CPrizeConfig::Range> places, std::vector<double> shares)
{
    CPrizeConfig config;
    CPrizeConfig::PrizeTable& table = config.tables["Default"];
    table.placeRanges = std::move(places);
    table.sizeRanges = {{0, kOpenTableEnd}};
    table.shares = {std::move(shares)};
    return config;
}

TEST(PrizeTables, BuildTable)
{
    const CPrizeConfig defaults;
    CTournamentInfoEx satellite = tournament('T', 1000, 10);
    satellite.flags = CTournamentInfo::kSatellite;
    satellite.ticketDistribution = 'F';
    satellite.ticketPlaces = 3;

    struct Case
    {
        const char* what;
        CPrizeConfig config;
        CTournamentInfoEx t;
        std::vector<Expected> rows;
    } cases[] = {
        {"winner takes all", defaults, tournament('W', 1000), {{0, 0, 1000, "0.0"}}},
        {"double or nothing", defaults, tournament('D', 1000, 10), {{0, 4, 200, "0.0"}}},
        {"double or nothing of one player", defaults, tournament('D', 1000, 1), {}},
        {"table",
         defaults,
         tournament('T', 10000),
         {{0, 0, 4600, "46.0"}, {1, 1, 2900, "29.0"}, {2, 2, 1600, "16.0"}, {3, 3, 900, "9.0"}}},
        {"table, rounding difference to the winner",
         defaults,
         tournament('T', 10001),
         {{0, 0, 4601, "46.0"}, {1, 1, 2900}, {2, 2, 1600}, {3, 3, 900}}},
        {"difference of 19 moves",
         configWith({{0, 0}}, {0.9981}),
         tournament('T', 10000),
         {{0, 0, 10000, "99.8"}}},
        {"difference of 20 stays",
         configWith({{0, 0}}, {0.998}),
         tournament('T', 10000),
         {{0, 0, 9980, "99.8"}}},
        {"satellite cut at the ticket places",
         configWith({{0, 4}, {5, 9}}, {0.1, 0.1}),
         satellite,
         {{0, 2, 100, "10.0", true}, {3, 4, 100, "10.0"}, {5, 9, 100, "10.0"}}},
        {"satellite, rows without money dropped",
         configWith({{0, 4}, {5, 9}}, {0.0, 0.0}),
         satellite,
         {{0, 2, 0, "0.0", true}}},
    };
    for (const Case& c : cases)
    {
        Rows rows = {row(7, 7, 1)};
        Row::buildTable(c.config, c.t, CPrizeOptions(), rows);
        expectRows(rows, c.rows, c.what);
    }
}

TEST(PrizeTables, TicketsBoughtFromThePoolLeaveMoneyForTheNextPlace)
{
    // 1,000 in the pool buys three tickets of 300; place 3 gets the 100
    // left, and only that place: the rest of its range pays nothing.
    CTournamentInfoEx t = tournament('T', 0, 10);
    t.buyIn = 100;
    t.ticketDistribution = 'T';
    t.ticketPrice = 300;
    t.flags = CTournamentInfo::kSatellite;
    Rows rows;
    Row::buildTable(configWith({{0, 9}}, {0.1}), t, CPrizeOptions(), rows);
    expectRows(rows, {{0, 2, 0, "0.0", true}, {3, 3, 100, "0.0"}}, "split and leftover");

    t.noTicketLeftover = true;
    Row::buildTable(configWith({{0, 9}}, {0.1}), t, CPrizeOptions(), rows);
    expectRows(rows, {{0, 2, 0, "0.0", true}}, "no leftover");
}

TEST(PrizeTables, SecondPrizeAndSpecialPrizeInRows)
{
    CTournamentInfoEx t = tournament('T', 10000);
    t.secondPrizePool = 900;
    t.secondPrizeDistribution = 'P';
    t.secondPrizePlaces = 3;
    t.flags = CTournamentInfo::kWinnerGetsSpecialPrize;
    const Row winner = Row::makeRow(CPrizeConfig(), CPrizeOptions(), t, 0, 0);
    EXPECT_EQ(winner.secondPrizeAmount, 300);
    EXPECT_EQ(std::string(winner.secondPrizePercent.c_str()), "33.3");
    EXPECT_TRUE(winner.specialPrize);
    const Row fourth = Row::makeRow(CPrizeConfig(), CPrizeOptions(), t, 3, 3);
    EXPECT_EQ(fourth.secondPrizeAmount, 0);
    EXPECT_TRUE(fourth.secondPrizePercent.isEmpty());
    EXPECT_FALSE(fourth.specialPrize);

    CTournamentInfoEx fifty = tournament('F', 1000, 10);
    fifty.startFunds = 1500;
    const Row half = Row::makeRow(CPrizeConfig(), CPrizeOptions(), fifty, 0, 4);
    EXPECT_EQ(half.mainPrizeAmount, 100);
    EXPECT_EQ(half.fiftyFiftyPrizePer100Chips, 333);
}

TEST(PrizeTables, CoversPaidRows)
{
    const Rows rows = {row(0, 0, 500), row(1, 4, 100)};
    struct Case
    {
        const char* what;
        Rows table, paid;
        bool covered;
    } cases[] = {
        {"no paid rows", rows, {}, true},
        {"paid row with an amount, no rows", {}, {row(2, 2, 100)}, false},
        {"inside with the same amount", rows, {row(2, 3, 100)}, true},
        {"inside with another amount", rows, {row(2, 3, 90)}, false},
        {"across two rows", rows, {row(0, 1, 500)}, false},
        {"paid row without amounts", {}, {row(9, 9)}, true},
        {"second prize only must match a zero main amount", rows, {row(2, 2, 0, 7)}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Row::coversPaidRows(c.table, c.paid), c.covered) << c.what;
}

TEST(PrizeTables, MergeWithPaid)
{
    struct Case
    {
        const char* what;
        Rows kept, paid;
        std::vector<Expected> rows;
    } cases[] = {
        {"single paid place inside a kept row",
         {row(0, 0, 1000), row(1, 5, 200)},
         {row(3, 3, 150)},
         {{0, 0, 1000}, {1, 2, 200}, {3, 3, 150}, {4, 5, 200}}},
        {"paid rows overlapping the end of a kept row",
         {row(0, 4, 200)},
         {row(3, 9, 150)},
         {{0, 2, 200}, {3, 9, 150}}},
        {"paid rows overlapping the start of a kept row",
         {row(3, 9, 200)},
         {row(0, 4, 150)},
         {{0, 4, 150}, {5, 9, 200}}},
        {"kept row between two paid rows",
         {row(0, 9, 200)},
         {row(0, 2, 300), row(8, 9, 100)},
         {{0, 2, 300}, {3, 7, 200}, {8, 9, 100}}},
        {"kept row inside a paid row is dropped", {row(2, 3, 200)}, {row(0, 5, 100)}, {{0, 5, 100}}},
        {"no kept rows", {}, {row(5, 5, 1), row(0, 0, 2)}, {{5, 5, 1}, {0, 0, 2}}},
        {"paid row open upwards",
         {row(0, 9, 200)},
         {row(5, kOpenTableEnd, 100)},
         {{0, 4, 200}, {5, kOpenTableEnd, 100}}},
    };
    for (const Case& c : cases)
    {
        Rows rows = {row(42, 42, 42)};
        Row::mergeWithPaid(c.kept, c.paid, rows);
        expectRows(rows, c.rows, c.what);
    }
}

TEST(PrizeTables, BuildTableKeepingPaid)
{
    const CPrizeConfig config;
    CTournamentInfoEx t = tournament('T', 10000);
    Rows rows;

    Row::buildTableKeepingPaid(config, t, CPrizeOptions(), {row(3, 3, 900)}, rows);
    expectRows(rows, {{0, 0, 4600}, {1, 1, 2900}, {2, 2, 1600}, {3, 3, 900}}, "paid as the table says");

    // Places 5 and 6 were paid 100, place 7 paid 50, when the table was
    // another: they keep it, joined where the amounts agree.
    Row::buildTableKeepingPaid(config, t, CPrizeOptions(), {row(6, 6, 100), row(7, 7, 50), row(5, 5, 100)},
                               rows);
    expectRows(rows,
               {{0, 0, 4600}, {1, 1, 2900}, {2, 2, 1600}, {3, 3, 900}, {5, 6, 100, "0.0"}, {7, 7, 50, "0.0"}},
               "joined paid rows");

    Row::buildTableKeepingPaid(config, t, CPrizeOptions(), {row(3, 3, 800)}, rows);
    expectRows(rows, {{0, 0, 4600}, {1, 1, 2900}, {2, 2, 1600}, {3, 3, 800, "9.0"}}, "paid another amount");
    EXPECT_EQ(std::string(rows[3].secondPrizePercent.c_str()), "9.0");

    // Before the late registration ends the amounts a paid row lacks are
    // filled in from the table.
    t.finishLRAfterFPLT = false;
    Row::buildTableKeepingPaid(config, t, CPrizeOptions(), {row(3, 3, 0, 5)}, rows);
    expectRows(rows, {{0, 0, 4600}, {1, 1, 2900}, {2, 2, 1600}, {3, 3, 900}}, "filled in");
    EXPECT_EQ(rows[3].secondPrizeAmount, 5);
}

TEST(PrizeTables, OutputMayBeAnInput)
{
    const CPrizeConfig config;
    const CTournamentInfoEx t = tournament('T', 10000);
    Rows rows = {row(3, 3, 800)};
    Row::buildTableKeepingPaid(config, t, CPrizeOptions(), rows, rows);
    expectRows(rows, {{0, 0, 4600}, {1, 1, 2900}, {2, 2, 1600}, {3, 3, 800}}, "paid rows as output");

    rows = {row(0, 0, 1000), row(1, 5, 200)};
    Row::mergeWithPaid(rows, {row(3, 3, 150)}, rows);
    expectRows(rows, {{0, 0, 1000}, {1, 2, 200}, {3, 3, 150}, {4, 5, 200}}, "kept rows as output");
    rows = {row(3, 3, 150)};
    Row::mergeWithPaid({row(0, 0, 1000), row(1, 5, 200)}, rows, rows);
    expectRows(rows, {{0, 0, 1000}, {1, 2, 200}, {3, 3, 150}, {4, 5, 200}}, "paid rows as output");

    rows = {row(0, 4, 1)};
    Row::splitByShootoutRounds(rows, std::vector<uint32_t>{30, 3}, rows);
    expectRows(rows, {{0, 2, 1, nullptr, false, 1}, {3, 4, 1, nullptr, false, 0}}, "split in place");
}

TEST(PrizeTables, SplitByShootoutRounds)
{
    struct Case
    {
        const char* what;
        Rows rows;
        std::vector<uint32_t> rounds;
        std::vector<Expected> out;
    } cases[] = {
        {"two rounds",
         {row(0, 0, 3), row(1, 2, 2), row(3, 9, 1)},
         {30, 3},
         {{0, 0, 3, nullptr, false, 1}, {1, 2, 2, nullptr, false, 1}, {3, 9, 1, nullptr, false, 0}}},
        {"row across the final and the first round",
         {row(0, 4, 1)},
         {30, 3},
         {{0, 2, 1, nullptr, false, 1}, {3, 4, 1, nullptr, false, 0}}},
        {"places beyond the last round are left out",
         {row(0, 0, 2), row(1, 5, 1)},
         {2},
         {{0, 0, 2}, {1, 1, 1}}},
        {"no rounds", {row(0, 4, 1)}, {}, {{0, 4, 1}}},
        {"final of no players", {row(0, 4, 1)}, {30, 0}, {{0, 4, 1}}},
        {"round of no players is skipped",
         {row(0, 4, 1)},
         {30, 0, 3},
         {{0, 2, 1, nullptr, false, 2}, {3, 4, 1, nullptr, false, 0}}},
        {"only empty rounds before the final", {row(0, 4, 1)}, {0, 0, 3}, {{0, 2, 1, nullptr, false, 2}}},
        {"row of 2^32 places", {row(0, kOpenTableEnd, 1)}, {3}, {}},
    };
    for (const Case& c : cases)
    {
        Rows out = {row(42, 42, 42)};
        Row::splitByShootoutRounds(c.rows, c.rounds, out);
        expectRows(out, c.out, c.what);

        std::vector<CTournamentShootoutRoundInfo> rounds(c.rounds.size());
        for (size_t i = 0; i < rounds.size(); ++i)
            rounds[i].numPlayers = c.rounds[i];
        Rows viaRecords;
        Row::splitByShootoutRounds(c.rows, rounds, viaRecords);
        expectRows(viaRecords, c.out, c.what);
    }
}

TEST(PrizeTables, FutureTable)
{
    const CPrizeConfig config;
    std::vector<FutureRow> rows = {FutureRow()};
    CTournamentInfoEx t = tournament('T', 0);
    t.ticketDistribution = 'P';
    t.ticketPlaces = 10;
    FutureRow::buildTable(config, t, rows);
    const uint32_t paid[] = {1, 2, 4, 6, 8, 10, 20, 30, 40, 50, 60, 70, 90, 110, 150};
    ASSERT_EQ(rows.size(), 15u);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(rows[i].numPrizePlaces, paid[i]) << i;
        EXPECT_EQ(rows[i].numTicketPlacesFrom, (rows[i].playersFrom + 9) / 10) << i;
    }
    EXPECT_EQ(rows[2].playersFrom, 8u);
    EXPECT_EQ(rows[2].playersTo, 20u);
    EXPECT_EQ(rows[2].numTicketPlacesTo, 2u);
    EXPECT_EQ(rows.back().playersFrom, 1501u);
    EXPECT_EQ(rows.back().playersTo, kOpenTableEnd);
    EXPECT_EQ(rows.back().numTicketPlacesTo, kOpenTableEnd);

    // Tickets the pool buys: each field size pays its buy-ins.
    CTournamentInfoEx bought = tournament('T', 0);
    bought.ticketDistribution = 'G';
    bought.buyIn = 100;
    bought.ticketPrice = 1000;
    FutureRow::buildTable(config, bought, rows);
    EXPECT_EQ(rows[2].numTicketPlacesFrom, 0u);
    EXPECT_EQ(rows[2].numTicketPlacesTo, 2u);
    EXPECT_EQ(rows[6].numTicketPlacesFrom, 10u);

    FutureRow::buildTable(config, tournament('W', 0), rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::string(rows[0].toString(235).c_str()),
              "CTournamentFuturePrizeDistribution(playersFrom=0,playersTo=4294967295,numPrizePlaces=1,"
              "numTicketPlacesFrom=0,numTicketPlacesTo=4294967295,)");
    for (int kind : {'D', 'F'})
    {
        FutureRow::buildTable(config, tournament(kind, 0), rows);
        EXPECT_TRUE(rows.empty());
    }
}

} // namespace
} // namespace Zavez
