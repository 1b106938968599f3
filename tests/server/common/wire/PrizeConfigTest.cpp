#include "wire/PrizeConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "PrizeTestUtil.h"
#include "RecordHarness.h"
#include "hol/base/Exception.h"
#include "wire/TournamentInfoEx.h"

namespace Zavez
{
namespace
{

using prizetest::le32;

using hol::base::CStringUtf8;
using wire::test::bytesAt;
using wire::test::readAt;
using Range = CPrizeConfig::Range;
using PrizeTable = CPrizeConfig::PrizeTable;

constexpr uint32_t kOpenConfigEnd = 0xFFFFFFFFu;

CTournamentInfoEx tournamentOf(int kind, uint32_t entries, const char* table = "Default")
{
    CTournamentInfoEx t;
    t.prizeDistribution = kind;
    t.TT = 'S';
    t.numEntries = entries;
    t.prizeTableName = table;
    return t;
}

CPrizeConfig configNamed(const char* name, PrizeTable table)
{
    CPrizeConfig config;
    config.tables.clear();
    config.tableNames.clear();
    config.tables[name] = std::move(table);
    config.tableNames.push_back(name);
    return config;
}

TEST(PrizeConfig, DefaultBytesSizeAndText)
{
    const CPrizeConfig config;
    const std::string wireBytes = bytesAt(config, 235);
    EXPECT_EQ(wireBytes.size(), 2897u);
    EXPECT_EQ(wireBytes.substr(0, 21), le32(1) + std::string("\x07\x00", 2) + "Default" + le32(0) + le32(21));
    EXPECT_EQ(std::string(config.toString(235).c_str()),
              "CPrizeConfig((Default placeRanges=21, sizeRanges=15, tournamentTypes=0))");

    const CPrizeConfig back = readAt<CPrizeConfig>(wireBytes, 235);
    EXPECT_EQ(back.tableNames, config.tableNames);
    const PrizeTable& table = back.tables.at("Default");
    EXPECT_EQ(table.placeRanges.size(), 21u);
    EXPECT_EQ(table.placeRanges.back(), (Range{150, kOpenConfigEnd}));
    EXPECT_EQ(table.sizeRanges.back(), (Range{1501, kOpenConfigEnd}));
    EXPECT_EQ(table.shares, config.tables.at("Default").shares);
    EXPECT_EQ(table.shares[6][0], 0.275);
    EXPECT_EQ(table.shares[11][2], 0.0925);
    EXPECT_EQ(table.shares[14][19], 0.001);
}

TEST(PrizeConfig, EveryColumnOfDefaultPaysTheWholePool)
{
    const CPrizeConfig config;
    const CTournamentInfoEx t = tournamentOf('T', 0);
    for (const Range& size : config.getSizeRanges(t))
    {
        for (uint32_t players : {size.from, size.to})
        {
            EXPECT_EQ(config.getTotalShare(t, players), 1.0) << players;
            EXPECT_TRUE(config.isTableComplete(t, players)) << players;
        }
    }
}

TEST(PrizeConfig, TablesTravelInNameListOrder)
{
    PrizeTable turbo;
    turbo.tournamentTypes = {'G', 'S'};
    turbo.placeRanges = {{0, 0}, {1, 2}};
    turbo.sizeRanges = {{0, kOpenConfigEnd}};
    turbo.shares = {{0.5, 0.25}};
    CPrizeConfig config;
    config.tables["Turbo"] = turbo;
    config.tableNames = {"Turbo", "Default"};

    const std::string wireBytes = bytesAt(config, 235);
    EXPECT_EQ(wireBytes.substr(0, 4 + 2 + 5 + 4 + 8),
              le32(2) + std::string("\x05\x00", 2) + "Turbo" + le32(2) + le32('G') + le32('S'));
    const CPrizeConfig back = readAt<CPrizeConfig>(wireBytes, 235);
    EXPECT_EQ(back.tableNames, config.tableNames);
    EXPECT_EQ(back.tables.at("Turbo").shares, turbo.shares);
    EXPECT_EQ(back.tables.at("Turbo").tournamentTypes, turbo.tournamentTypes);
    // Texts list the tables in name order.
    EXPECT_EQ(std::string(back.toString(235).c_str()),
              "CPrizeConfig((Default placeRanges=21, sizeRanges=15, tournamentTypes=0)"
              "(Turbo placeRanges=2, sizeRanges=1, tournamentTypes=2))");

    std::vector<CStringUtf8> names = {"kept"};
    back.getPrizeTableNames('G', names);
    EXPECT_EQ(names, (std::vector<CStringUtf8>{"kept", "Default", "Turbo"}));
    names.clear();
    back.getPrizeTableNames('M', names);
    EXPECT_EQ(names, (std::vector<CStringUtf8>{"Default"}));
    back.getPrizeTableNames(-1, names);
    EXPECT_EQ(names, (std::vector<CStringUtf8>{"Turbo", "Default"}));
    back.getAllPrizeTableNames(names);
    EXPECT_EQ(names, back.tableNames);
    EXPECT_TRUE(back.hasPrizeTable(""));
    EXPECT_TRUE(back.hasPrizeTable("Turbo"));
    EXPECT_FALSE(back.hasPrizeTable("turbo"));
}

TEST(PrizeConfig, NameListThatDisagreesWithTablesIsNotWritten)
{
    const std::string oneTable = bytesAt(CPrizeConfig(), 235);
    // The same name twice on the wire: one table, two names.
    const std::string twice = le32(2) + oneTable.substr(4) + oneTable.substr(4);
    const CPrizeConfig read = readAt<CPrizeConfig>(twice, 235);
    EXPECT_EQ(read.tables.size(), 1u);
    EXPECT_EQ(read.tableNames.size(), 2u);

    CPrizeConfig missing;
    missing.tableNames = {"Other"};
    for (const CPrizeConfig* config : {&read, static_cast<const CPrizeConfig*>(&missing)})
    {
        COutStream out(235);
        try
        {
            config->write(out);
            ADD_FAILURE() << "no exception";
        }
        catch (const hol::base::ELogicError& error)
        {
            EXPECT_STREQ(error.what(), "CPrizeConfig::write elements count mismatch");
        }
    }
}

TEST(PrizeConfig, HostileWireInputFails)
{
    const std::string good = bytesAt(CPrizeConfig(), 235);
    for (size_t cut :
         {size_t(0), size_t(3), size_t(4), size_t(12), size_t(20), good.size() / 2, good.size() - 1})
        EXPECT_TRUE(wire::test::readFails<CPrizeConfig>(good.substr(0, cut), 235)) << cut;

    const std::string name = std::string("\x01\x00", 2) + "X";
    struct Case
    {
        const char* what;
        std::string data;
    } cases[] = {
        {"table count beyond the bytes", le32(100000)},
        {"table count beyond any message", le32(0xFFFFFFFFu)},
        {"type count beyond the bytes", le32(1) + name + le32(0x40000000)},
        {"range count beyond the bytes", le32(1) + name + le32(0) + le32(5000) + le32(1)},
        {"share row count beyond any message",
         le32(1) + name + le32(0) + le32(0) + le32(0) + le32(0x7FFFFFFF)},
        {"share value count beyond the bytes",
         le32(1) + name + le32(0) + le32(0) + le32(0) + le32(1) + le32(9000)},
        {"name of invalid UTF-8",
         le32(1) + std::string("\x01\x00\xFF", 3) + le32(0) + le32(0) + le32(0) + le32(0)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(wire::test::readFails<CPrizeConfig>(c.data, 235)) << c.what;
}

TEST(PrizeConfig, LookupsOnDefault)
{
    const CPrizeConfig config;
    struct PaidCase
    {
        int kind;
        uint32_t players;
        uint32_t paid;
    } paidCases[] = {{'T', 0, 1},    {'T', 3, 1},     {'T', 4, 2},      {'T', 8, 4},  {'T', 30, 6},
                     {'T', 100, 10}, {'T', 1000, 90}, {'T', 5000, 150}, {'D', 11, 5}, {'F', 10, 5},
                     {'S', 2, 2},    {'S', 9, 3},     {'W', 500, 1},    {'P', 9, 0},  {'X', 9, 0}};
    for (const PaidCase& c : paidCases)
        EXPECT_EQ(config.getPaidPlacesCount(tournamentOf(c.kind, 0), c.players), c.paid)
            << static_cast<char>(c.kind) << " " << c.players;

    const CTournamentInfoEx t = tournamentOf('T', 150);
    EXPECT_DOUBLE_EQ(config.getAverageShare(t, 10, 14, 150), 0.012);
    EXPECT_DOUBLE_EQ(config.getAverageShare(t, 0, 1, 8), (0.46 + 0.29) / 2);
    EXPECT_DOUBLE_EQ(config.getAverageShare(t, 0, 0, 8), 0.46);
    EXPECT_EQ(config.getAverageShare(t, 5, 3, 8), 0.0);
    EXPECT_EQ(config.getAverageShare(t, 0, kOpenConfigEnd, 8), 0.0); // 2^32 places count as 0
    EXPECT_EQ(config.getAverageShare(t, 150, kOpenConfigEnd, 5000), 0.0);

    struct FieldCase
    {
        uint32_t wanted;
        uint32_t fieldSize;
    } fieldCases[] = {{0, 0}, {1, 0}, {2, 4}, {4, 8}, {10, 51}, {11, 101}, {150, 1501}, {151, 1501}};
    for (const FieldCase& c : fieldCases)
        EXPECT_EQ(config.getFieldSizeForPaidPlaces(t, c.wanted), c.fieldSize) << c.wanted;

    EXPECT_EQ(CPrizeConfig::findRange(150, config.getPlaceRanges(t)), 20u);
    EXPECT_EQ(CPrizeConfig::findRange(12, config.getPlaceRanges(t)), 10u);
    EXPECT_EQ(CPrizeConfig::findRange(5, {{10, 20}}), 0u);
    EXPECT_EQ(CPrizeConfig::findRange(5, {}), 0u);
    EXPECT_EQ(config.getShares(t, 8), (std::vector<double>{0.46, 0.29, 0.16, 0.09, 0, 0, 0, 0, 0, 0, 0,
                                                           0,    0,    0,    0,    0, 0, 0, 0, 0, 0}));
}

TEST(PrizeConfig, RemainingShare)
{
    const CPrizeConfig config;
    CTournamentInfoEx t = tournamentOf('T', 8);
    EXPECT_DOUBLE_EQ(config.getRemainingShare(t, 0), 0.0);
    EXPECT_DOUBLE_EQ(config.getRemainingShare(t, 2), 0.46 + 0.29);
    EXPECT_DOUBLE_EQ(config.getRemainingShare(t, kOpenConfigEnd), 1.0);
    for (int kind : {'D', 'F', 'S', 'W'})
        EXPECT_EQ(config.getRemainingShare(tournamentOf(kind, 8), 2), 1.0);
}

TEST(PrizeConfig, MissingTablesAndSharesReadAsZero)
{
    CPrizeConfig empty;
    empty.tables.clear();
    empty.tableNames.clear();
    const CTournamentInfoEx t = tournamentOf('T', 8, "Anything");
    EXPECT_TRUE(empty.getPrizeTable("Default").placeRanges.empty());
    EXPECT_EQ(empty.getPaidPlacesCount(t, 8), 0u);
    EXPECT_EQ(empty.getTotalShare(t, 8), 0.0);
    EXPECT_EQ(empty.getAverageShare(t, 0, 4, 8), 0.0);
    EXPECT_EQ(empty.getFieldSizeForPaidPlaces(t, 3), 1u);
    EXPECT_TRUE(empty.getShares(t, 8).empty());

    // Fewer rows and values than ranges, and values that are not numbers.
    PrizeTable ragged;
    ragged.placeRanges = {{0, 0}, {1, 1}, {2, 2}};
    ragged.sizeRanges = {{0, 10}, {11, 20}};
    ragged.shares = {{0.5, std::nan("")}};
    const CPrizeConfig config = configNamed("Default", ragged);
    EXPECT_EQ(config.getTotalShare(t, 5), 0.5);
    EXPECT_EQ(config.getTotalShare(t, 15), 0.0);
    EXPECT_EQ(config.getAverageShare(t, 0, 2, 5), 0.5 / 3);
    EXPECT_EQ(config.getPaidPlacesCount(t, 5), 1u);
    EXPECT_EQ(config.getPaidPlacesCount(t, 15), 0u);
}

TEST(PrizeConfig, OpenLastPaidRangeSaturates)
{
    PrizeTable table;
    table.placeRanges = {{0, 0}, {1, kOpenConfigEnd}};
    table.sizeRanges = {{0, kOpenConfigEnd}};
    table.shares = {{0.5, 1e-10}};
    const CPrizeConfig config = configNamed("Default", table);
    EXPECT_EQ(config.getPaidPlacesCount(tournamentOf('T', 0), 10), kOpenConfigEnd);
}

// The place-by-place average share, for tables small enough to walk.
double averageByPlaces(const PrizeTable& table, uint32_t from, uint32_t to, uint32_t players)
{
    const size_t s = CPrizeConfig::findRange(players, table.sizeRanges);
    const auto share = [&](size_t p)
    { return s < table.shares.size() && p < table.shares[s].size() ? table.shares[s][p] : 0.0; };
    double sum = 0;
    if (from <= to)
    {
        uint32_t j = from;
        for (int guard = 0; guard < 100000; ++guard)
        {
            const size_t p = CPrizeConfig::findRange(j, table.placeRanges);
            const double v = share(p);
            if (v == 0 && p < table.placeRanges.size() && table.placeRanges[p].from <= j &&
                j <= table.placeRanges[p].to)
                j = table.placeRanges[p].to;
            sum += v;
            if (j == kOpenConfigEnd || j + 1 > to)
                break;
            ++j;
        }
    }
    const uint32_t count = to - from + 1;
    return count == 0 ? 0 : sum / count;
}

TEST(PrizeConfig, AverageShareRunByRunEqualsPlaceByPlace)
{
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round)
    {
        PrizeTable table;
        const size_t places = 1 + random() % 6;
        for (size_t i = 0; i < places; ++i)
        {
            const uint32_t from = random() % 40;
            table.placeRanges.push_back({from, from + static_cast<uint32_t>(random() % 12)});
        }
        table.sizeRanges = {{0, 10}, {11, kOpenConfigEnd}};
        table.shares.assign(2, std::vector<double>());
        for (auto& row : table.shares)
            for (size_t i = 0; i < places; ++i)
                row.push_back(random() % 3 == 0 ? 0.0 : (random() % 1000) / 7919.0);
        const CPrizeConfig config = configNamed("Default", table);
        const CTournamentInfoEx t = tournamentOf('T', 0);
        for (int q = 0; q < 10; ++q)
        {
            const uint32_t from = random() % 50;
            const uint32_t to = from + random() % 30;
            const uint32_t players = random() % 20;
            ASSERT_EQ(config.getAverageShare(t, from, to, players), averageByPlaces(table, from, to, players))
                << round << " " << from << ".." << to;
        }
    }
}

TEST(PrizeConfig, WorkDoesNotGrowWithPlaceNumbers)
{
    PrizeTable table;
    table.placeRanges = {{0, kOpenConfigEnd}, {5, 5}};
    table.sizeRanges = {{0, kOpenConfigEnd}};
    table.shares = {{1e-9, 0.5}};
    const CPrizeConfig config = configNamed("Default", table);
    CTournamentInfoEx t = tournamentOf('T', 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NEAR(config.getAverageShare(t, 0, kOpenConfigEnd - 1, 0), 1e-9, 1e-15);
    // The open range counts 2^32 places, which wrap to 0 in the total.
    EXPECT_NEAR(config.getRemainingShare(t, kOpenConfigEnd), 1e-9 * 4294967295.0 + (1 - 0.5), 1e-6);
    // A zero range that lies below the place asked for (place 10 is in no
    // range but the first) must not send the walk back.
    table.placeRanges = {{0, 3}};
    table.shares = {{0.0}};
    const CPrizeConfig gaps = configNamed("Default", table);
    EXPECT_EQ(gaps.getAverageShare(t, 10, kOpenConfigEnd, 0), 0.0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

} // namespace
} // namespace Zavez
