#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PrizeTestUtil.h"
#include "RecordHarness.h"
#include "wire/Funds.h"
#include "wire/TournamentFuturePrizeDistribution.h"
#include "wire/TournamentPrizeDistribution.h"
#include "wire/TournamentPrizeScheme.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;
using wire::test::bytesAt;
using wire::test::readAt;
using Row = CTournamentPrizeDistribution;
using prizetest::row;

std::string textOf(const ISerializable& record)
{
    return std::string(record.toString(235).c_str());
}

std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

TEST(PrizeRecords, RoundTrip)
{
    wire::test::checkRecordRoundTrips<CTournamentPrizeScheme>({});
    wire::test::checkRecordRoundTrips<CTournamentPrizeDistribution>({});
    wire::test::checkRecordRoundTrips<CTournamentFuturePrizeDistribution>({});
}

TEST(PrizeRecords, DefaultRowBytesAndText)
{
    const Row row;
    EXPECT_EQ(bytesAt(row, 235), bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(row.size(235), 19u);
    EXPECT_EQ(textOf(row), "CTournamentPrizeDistribution( placeFrom=0 placeTo=0 mainPrizeAmount=0 "
                           "mainPrizePercent= secondPrizeAmount=0 secondPrizePercent= satteliteTicket=0 "
                           "specialPrize=0 payed=0 fiftyFiftyPrizePer100Chips=0 shootoutRound=0 )");
}

TEST(PrizeRecords, FilledRowBytes)
{
    Row row;
    row.placeFrom = 1;
    row.placeTo = 0x01020304;
    row.mainPrizeAmount = 32;
    row.mainPrizePercent = "27.5";
    row.secondPrizeAmount = -1;
    row.satteliteTicket = true;
    row.payed = true;
    row.fiftyFiftyPrizePer100Chips = 333;
    row.shootoutRound = 300;
    const std::string expected = bytes({1, 0, 0, 0, 4, 3, 2, 1, 0x40, 0x01, 0x00, 4, 0}) + "27.5" +
                                 bytes({0x21, 0, 0, 1, 0, 1, 0x4D, 0x0A, 0x00, 0xAC, 0x02});
    EXPECT_EQ(bytesAt(row, 235), expected);
    EXPECT_EQ(row.size(0), expected.size());
    const Row back = readAt<Row>(expected, 235);
    EXPECT_EQ(textOf(back),
              "CTournamentPrizeDistribution( placeFrom=1 placeTo=16909060 mainPrizeAmount=32 "
              "mainPrizePercent=27.5 secondPrizeAmount=-1 secondPrizePercent= satteliteTicket=1 "
              "specialPrize=0 payed=1 fiftyFiftyPrizePer100Chips=333 shootoutRound=300 )");
}

TEST(PrizeRecords, FlagByteOtherThanOneReadsTrueAndWritesOne)
{
    std::string wireBytes = bytesAt(Row(), 235);
    wireBytes[15] = 5; // specialPrize
    const Row row = readAt<Row>(wireBytes, 235);
    EXPECT_TRUE(row.specialPrize);
    EXPECT_EQ(bytesAt(row, 235)[15], 1);
}

TEST(PrizeRecords, MalformedOrShortRowFails)
{
    const std::string good = bytesAt(Row(), 235);
    struct Case
    {
        const char* what;
        std::string data;
    } cases[] = {
        {"round with a continuation bit on its fifth byte",
         good.substr(0, 18) + bytes({0x80, 0x80, 0x80, 0x80, 0x80})},
        {"round cut off", good.substr(0, 18) + bytes({0x80})},
        {"text longer than the data", good.substr(0, 9) + bytes({0x10, 0x00}) + "ab"},
        {"text of invalid UTF-8", good.substr(0, 9) + bytes({0x01, 0x00, 0xFF}) + good.substr(11)},
        {"empty", ""},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(wire::test::readFails<Row>(c.data, 235)) << c.what;
}

TEST(PrizeRecords, SchemeTextsAndLongName)
{
    CTournamentPrizeScheme scheme;
    scheme.id = 7;
    scheme.name = "Regular";
    EXPECT_EQ(textOf(scheme), "CTournamentPrizeScheme( id=7 name=Regular )");
    EXPECT_EQ(bytesAt(scheme, 235), bytes({7, 0, 0, 0, 7, 0}) + "Regular");

    scheme.name = CStringUtf8(std::string(40000, 'n').c_str());
    const std::string wireBytes = bytesAt(scheme, 235);
    EXPECT_EQ(scheme.size(235), 40008u);
    EXPECT_EQ(wireBytes.substr(4, 4), bytes({0x40, 0x9C, 0x01, 0x00}));
    EXPECT_EQ(readAt<CTournamentPrizeScheme>(wireBytes, 235).name, scheme.name);
}

TEST(PrizeRecords, FutureRowIsTwentyBytesAndEndsItsTextWithComma)
{
    CTournamentFuturePrizeDistribution row;
    row.playersTo = 3;
    row.numPrizePlaces = 1;
    EXPECT_EQ(row.size(235), 20u);
    EXPECT_EQ(textOf(row), "CTournamentFuturePrizeDistribution(playersFrom=0,playersTo=3,numPrizePlaces=1,"
                           "numTicketPlacesFrom=0,numTicketPlacesTo=0,)");
    row.playersTo = 0xFFFFFFFFu;
    row.numTicketPlacesTo = 0xFFFFFFFFu;
    const std::string wireBytes = bytesAt(row, 235);
    EXPECT_EQ(wireBytes,
              bytes({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(textOf(readAt<CTournamentFuturePrizeDistribution>(wireBytes, 235)),
              "CTournamentFuturePrizeDistribution(playersFrom=0,playersTo=4294967295,numPrizePlaces=1,"
              "numTicketPlacesFrom=0,numTicketPlacesTo=4294967295,)");
}

TEST(PrizeRecords, PrizeRowTestAndOrder)
{
    struct Case
    {
        const char* what;
        void (*set)(Row&);
        bool pays;
    } cases[] = {
        {"nothing", [](Row&) {}, false},
        {"main amount", [](Row& r) { r.mainPrizeAmount = -1; }, true},
        {"second amount", [](Row& r) { r.secondPrizeAmount = 5; }, true},
        {"ticket", [](Row& r) { r.satteliteTicket = true; }, true},
        {"chip rate", [](Row& r) { r.fiftyFiftyPrizePer100Chips = 1; }, true},
        {"special prize", [](Row& r) { r.specialPrize = true; }, true},
        {"only texts and paid flag",
         [](Row& r)
         {
             r.mainPrizePercent = "5.0";
             r.payed = true;
         },
         false},
    };
    for (const Case& c : cases)
    {
        Row r;
        c.set(r);
        EXPECT_EQ(r.paysPrize(), c.pays) << c.what;
    }

    std::vector<Row> rows = {row(5, 9), row(0, 0, 10), row(1, 1), row(0, 0, 30),
                             row(0x80000000u, 0x80000000u)};
    Row::sortRows(rows);
    const std::vector<std::pair<uint32_t, Funds>> expected = {
        {0, 30}, {0, 10}, {1, 0}, {5, 0}, {0x80000000u, 0}};
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(rows[i].placeFrom, expected[i].first) << i;
        EXPECT_EQ(rows[i].mainPrizeAmount, expected[i].second) << i;
    }
}

TEST(PrizeRecords, PercentTextOfShares)
{
    struct Case
    {
        double share;
        const char* text;
    } cases[] = {{0.275, "27.5"}, {0.0925, "9.2"},   {0.0, "0.0"},    {1.0, "100.0"},
                 {0.46, "46.0"},  {1.0 / 3, "33.3"}, {0.0009, "0.0"}, {-0.005, "-0.5"}};
    for (const Case& c : cases)
        EXPECT_EQ(std::string(fractionToPercentText(c.share).c_str()), c.text) << c.share;
}

} // namespace
} // namespace Zavez
