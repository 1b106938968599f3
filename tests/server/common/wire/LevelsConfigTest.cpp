#include "wire/LevelsConfig.h"

#include <gtest/gtest.h>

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
using Level = CLevelsConfig::Level;

CLevelsConfig::LevelTable table(const char* name, std::vector<Level> levels)
{
    CLevelsConfig::LevelTable t;
    t.name = name;
    t.levels = std::move(levels);
    return t;
}

TEST(LevelsConfig, DefaultTableBytesSizeAndText)
{
    const CLevelsConfig config;
    const std::string wireBytes = bytesAt(config, 235);
    EXPECT_EQ(wireBytes.size(), 219u);
    EXPECT_EQ(config.size(0), 219u);
    // Count, name, level count, then level 0 (100 in three bytes, ante 0).
    EXPECT_EQ(wireBytes.substr(0, 21), le32(1) + std::string("\x07\x00", 2) + "Default" + le32(31) +
                                           std::string("\x44\x03\x00\x00", 4));
    EXPECT_EQ(std::string(config.toString(235).c_str()), "CLevelsConfig( numberOfLevelTables=1)");

    CLevelsConfig other;
    other.levelTables.clear();
    const CLevelsConfig back = readAt(wireBytes, 235, other);
    ASSERT_EQ(back.levelTables.size(), 1u);
    EXPECT_EQ(back.levelTables[0].name, "Default");
    EXPECT_EQ(back.levelTables[0].levels, config.levelTables[0].levels);
}

TEST(LevelsConfig, DefaultTableLevels)
{
    const CLevelsConfig config;
    struct Case
    {
        uint32_t index;
        Level level;
    } cases[] = {{0, {100, 0}},
                 {4, {600, 0}},
                 {5, {1000, 100}},
                 {6, {1500, 100}},
                 {7, {2500, 200}},
                 {15, {100000, 10000}},
                 {30, {100000000, 10000000}},
                 {31, {100000000, 10000000}},
                 {1000, {100000000, 10000000}},
                 {0xFFFFFFFFu, {100000000, 10000000}}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(config.levelStakes(c.index, "Default"), c.level) << c.index;
        EXPECT_EQ(config.levelStakes(c.index, "no such table"), c.level) << c.index;
    }
    std::vector<CStringUtf8> names = {"stale"};
    config.levelTableNames(names);
    EXPECT_EQ(names, std::vector<CStringUtf8>{"Default"});
}

TEST(LevelsConfig, LookupFallbackAndErrors)
{
    struct Case
    {
        const char* what;
        std::vector<CLevelsConfig::LevelTable> tables;
        const char* name;
        Level expected; // when no error
        const char* error;
    } cases[] = {
        {"first of two tables with one name",
         {table("Turbo", {{10, 0}}), table("Turbo", {{20, 0}}), table("Default", {{1, 0}})},
         "Turbo",
         {10, 0},
         nullptr},
        {"unknown name falls back to the first Default",
         {table("Default", {{5, 1}}), table("Default", {{6, 1}})},
         "Slow",
         {5, 1},
         nullptr},
        {"no Default",
         {table("Turbo", {{10, 0}})},
         "Slow",
         {},
         "CLevelsConfig::levelStakes: No level table with the "
         "name 'Slow' has been found, nor the fallback 'Default'."},
        {"empty configuration",
         {},
         "Default",
         {},
         "CLevelsConfig::levelStakes: No level table with the name "
         "'Default' has been found, nor the fallback 'Default'."},
        {"named table without levels, Default with levels",
         {table("Turbo", {}), table("Default", {{1, 0}})},
         "Turbo",
         {},
         "CLevelsConfig::levelStakes: The level table with the name 'Turbo' has no levels."},
        {"fallback without levels",
         {table("Default", {})},
         "Slow",
         {},
         "CLevelsConfig::levelStakes: No level table with the name 'Slow' has been found, and the fallback "
         "'Default' has no levels."},
    };
    for (const Case& c : cases)
    {
        CLevelsConfig config;
        config.levelTables = c.tables;
        if (c.error == nullptr)
        {
            EXPECT_EQ(config.levelStakes(3, c.name), c.expected) << c.what;
            continue;
        }
        try
        {
            config.levelStakes(0, c.name);
            ADD_FAILURE() << c.what << ": no exception";
        }
        catch (const hol::base::ELogicError& error)
        {
            EXPECT_STREQ(error.what(), c.error) << c.what;
        }
    }
}

CTournamentInfoEx computed(Funds start, unsigned factor, unsigned startFunds, unsigned maxPl, int type)
{
    CTournamentInfoEx t;
    t.levelStartStake = start;
    t.levelStakeFactor = factor;
    t.startFunds = startFunds;
    t.maxPl = maxPl;
    t.TT = type;
    t.numEntries = 0;
    return t;
}

TEST(LevelsConfig, ComputedStructure)
{
    const CLevelsConfig config;
    struct Case
    {
        const char* what;
        CTournamentInfoEx t;
        uint32_t count;
        std::vector<std::pair<uint32_t, Funds>> smallBlinds; // index, small blind
    } cases[] = {
        {"sit-and-go of 6 with 1500 chips",
         computed(20, 2, 1500, 6, 'G'),
         10,
         {{0, 10}, {1, 20}, {9, 5120}, {12, 5120}}},
        {"scheduled without entries: start reaches the end",
         computed(20, 2, 1500, 6, 'S'),
         0,
         {{0, 10}, {7, 10}}},
        {"factor 1", computed(100, 1, 1500, 6, 'G'), 0, {{0, 50}, {3, 50}}},
        {"factor only, no start value", computed(0, 3, 1500, 6, 'G'), 0, {{0, 0}, {2, 0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(config.levelsCount(c.t), c.count);
        for (const auto& [index, smallBlind] : c.smallBlinds)
            EXPECT_EQ(config.levelStakesForTournament(index, c.t), (Level{smallBlind, 0})) << index;
        const std::vector<Level> levels = config.levelsForTournament(c.t);
        EXPECT_EQ(levels.size(), std::max<uint32_t>(config.levelsCount(c.t), 1));
        for (size_t i = 0; i < levels.size(); ++i)
            EXPECT_EQ(levels[i], config.levelStakesForTournament(static_cast<uint32_t>(i), c.t)) << i;
    }

    EXPECT_EQ(CLevelsConfig::progressionStakes(0, (1 << 25) + 3, 2, 1LL << 40).smallBlind, (1 << 24) + 2);
    // 2^62 × huge factor saturates at once and reaches any end: two levels.
    EXPECT_EQ(CLevelsConfig::progressionLevelsCount(Funds(1) << 62, 0xFFFFFFFFu, INT64_MAX), 2u);
    EXPECT_EQ(CLevelsConfig::progressionLevelsCount(1, 2, INT64_MAX), 64u);
    EXPECT_EQ(CLevelsConfig::progressionStakes(1000, 1, 2, INT64_MAX).smallBlind, 1LL << 62);
    EXPECT_EQ(CLevelsConfig::progressionStakes(62, 1, 2, INT64_MAX).smallBlind, 1LL << 61);
    EXPECT_EQ(CLevelsConfig::progressionStakes(63, 1, 2, INT64_MAX).smallBlind, 1LL << 62);
    EXPECT_EQ(CLevelsConfig::progressionStakes(0, -8, 2, 100).smallBlind, -4);
}

TEST(LevelsConfig, NamedTableOfTournament)
{
    CLevelsConfig config;
    config.levelTables.push_back(table("Turbo", {{10, 0}, {20, 2}}));
    CTournamentInfoEx t;
    t.levelTableName = "Turbo";
    EXPECT_EQ(config.levelsCount(t), 2u);
    EXPECT_EQ(config.levelStakesForTournament(5, t), (Level{20, 2}));
    EXPECT_EQ(config.levelsForTournament(t).size(), 2u);
    t.levelTableName = "Unknown";
    EXPECT_EQ(config.levelsCount(t), 31u);
    config.levelTables.erase(config.levelTables.begin());
    EXPECT_EQ(config.levelsCount(t), 0u);
    EXPECT_THROW(config.levelStakesForTournament(0, t), hol::base::ELogicError);
}

TEST(LevelsConfig, ReadingReplacesTablesAndRefusesHostileCounts)
{
    CLevelsConfig source;
    source.levelTables = {table("A", {{1, 0}, {2, 0}}), table("B", {})};
    const std::string wireBytes = bytesAt(source, 235);

    CLevelsConfig target;
    target.levelTables = {table("x", {{9, 9}, {9, 9}, {9, 9}}), table("y", {{9, 9}}), table("z", {})};
    target = readAt(wireBytes, 235, target);
    ASSERT_EQ(target.levelTables.size(), 2u);
    EXPECT_EQ(target.levelTables[0].name, "A");
    EXPECT_EQ(target.levelTables[0].levels, (std::vector<Level>{{1, 0}, {2, 0}}));
    EXPECT_EQ(target.levelTables[1].name, "B");
    EXPECT_TRUE(target.levelTables[1].levels.empty());

    // Every cut fails without reading past the end.
    for (size_t cut = 0; cut < wireBytes.size(); ++cut)
        EXPECT_TRUE(wire::test::readFails<CLevelsConfig>(wireBytes.substr(0, cut), 235)) << cut;

    struct Case
    {
        const char* what;
        std::string data;
    } cases[] = {
        {"table count beyond the bytes left", le32(1000)},
        {"table count beyond any message", le32(0xFFFFFFFFu)},
        {"level count beyond the bytes left", le32(1) + std::string("\x01\x00", 2) + "A" + le32(5000) + "ab"},
        {"level count beyond any message", le32(1) + std::string("\x01\x00", 2) + "A" + le32(0x7FFFFFFF)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(wire::test::readFails<CLevelsConfig>(c.data, 235)) << c.what;
}

} // namespace
} // namespace Zavez
