#include "wire/LevelsConfig.h"

#include <algorithm>

#include "hol/base/Exception.h"
#include "wire/CheckedMath.h"
#include "wire/RecordFields.h"
#include "wire/RecordText.h"
#include "wire/TournamentInfoEx.h"

namespace Zavez
{

namespace
{

using hol::base::CStringUtf8;
using Level = CLevelsConfig::Level;
using LevelTable = CLevelsConfig::LevelTable;

const char* const kDefaultName = "Default";

// The built-in "Default" table: small blind and ante per level.
// clang-format off
const Level kDefaultLevels[] = {
    {100, 0},
    {150, 0},
    {250, 0},
    {400, 0},
    {600, 0},
    {1000, 100},
    {1500, 100},
    {2500, 200},
    {4000, 400},
    {6000, 600},
    {10000, 1000},
    {15000, 1500},
    {25000, 2500},
    {40000, 4000},
    {60000, 6000},
    {100000, 10000},
    {150000, 15000},
    {250000, 25000},
    {400000, 40000},
    {600000, 60000},
    {1000000, 100000},
    {1500000, 150000},
    {2500000, 250000},
    {4000000, 400000},
    {6000000, 600000},
    {10000000, 1000000},
    {15000000, 1500000},
    {25000000, 2500000},
    {40000000, 4000000},
    {60000000, 6000000},
    {100000000, 10000000},
};
// clang-format on

struct CLevelForm
{
    static constexpr size_t kMinWireSize = 2;
    static void write(COutStream& stream, const Level& level)
    {
        wire::CCompact64Form::write(stream, level.smallBlind);
        wire::CCompact64Form::write(stream, level.ante);
    }
    static void read(CInStream& stream, Level& level)
    {
        wire::CCompact64Form::read(stream, level.smallBlind);
        wire::CCompact64Form::read(stream, level.ante);
    }
    static uint64_t size(const Level& level, uint32_t version)
    {
        return wire::CCompact64Form::size(level.smallBlind, version) +
               wire::CCompact64Form::size(level.ante, version);
    }
};

using CLevelsForm = wire::CVectorForm<wire::U32Form, CLevelForm>;

struct CLevelTableForm
{
    // The name's length and the level count.
    static constexpr size_t kMinWireSize = 2 + 4;
    static void write(COutStream& stream, const LevelTable& table)
    {
        wire::CTextForm::write(stream, table.name);
        CLevelsForm::write(stream, table.levels);
    }
    static void read(CInStream& stream, LevelTable& table)
    {
        wire::CTextForm::read(stream, table.name);
        CLevelsForm::read(stream, table.levels);
    }
    static uint64_t size(const LevelTable& table, uint32_t version)
    {
        return wire::CTextForm::size(table.name, version) + CLevelsForm::size(table.levels, version);
    }
};

using CTablesForm = wire::CVectorForm<wire::U32Form, CLevelTableForm>;

// A level of a computed structure: v × 0.5 in single precision, as the
// structure has always been computed (2^25 + 3 halves to 2^24 + 2).
Level computedLevel(int64_t value)
{
    const float half = static_cast<float>(value) * 0.5f;
    return Level{static_cast<Funds>(half), 0};
}

bool computesLevels(const CTournamentInfoEx& tournament)
{
    return tournament.levelStartStake != 0 || tournament.levelStakeFactor != 0;
}

} // namespace

CLevelsConfig::CLevelsConfig()
{
    LevelTable table;
    table.name = CStringUtf8(kDefaultName);
    table.levels.assign(std::begin(kDefaultLevels), std::end(kDefaultLevels));
    levelTables.push_back(std::move(table));
}

void CLevelsConfig::write(COutStream& stream) const
{
    CTablesForm::write(stream, levelTables);
}

void CLevelsConfig::read(CInStream& stream)
{
    CTablesForm::read(stream, levelTables);
}

uint64_t CLevelsConfig::size(uint32_t protocolVersion) const
{
    return CTablesForm::size(levelTables, protocolVersion);
}

CStringUtf8 CLevelsConfig::toString(uint32_t) const
{
    wire::CRecordText t;
    t("CLevelsConfig(").num(" numberOfLevelTables=", levelTables.size())(")");
    return t.take();
}

const LevelTable* CLevelsConfig::findTable(const CStringUtf8& name) const
{
    for (const LevelTable& table : levelTables)
        if (table.name == name)
            return &table;
    for (const LevelTable& table : levelTables)
        if (table.name == kDefaultName)
            return &table;
    return nullptr;
}

std::vector<Level> CLevelsConfig::findLevels(const CStringUtf8& name) const
{
    const LevelTable* table = findTable(name);
    return table ? table->levels : std::vector<Level>();
}

Level CLevelsConfig::levelStakes(uint32_t level, const CStringUtf8& name) const
{
    const LevelTable* table = findTable(name);
    if (!table || table->levels.empty())
    {
        // Name the table asked for as well as the fallback: the level
        // tables come from the server, and "Default" alone does not tell
        // which table a tournament lacks.
        const bool foundByName = table && table->name == name;
        CStringUtf8 text(foundByName ? "CLevelsConfig::levelStakes: The level table with the name '"
                                     : "CLevelsConfig::levelStakes: No level table with the name '");
        text += name;
        if (foundByName)
            text.append("' has no levels.");
        else if (table)
            text.append("' has been found, and the fallback 'Default' has no levels.");
        else
            text.append("' has been found, nor the fallback 'Default'.");
        throw hol::base::ELogicError(text);
    }
    const size_t index = std::min<size_t>(level, table->levels.size() - 1);
    return table->levels[index];
}

void CLevelsConfig::levelTableNames(std::vector<CStringUtf8>& names) const
{
    names.clear();
    for (const LevelTable& table : levelTables)
        names.push_back(table.name);
}

uint32_t CLevelsConfig::progressionLevelsCount(Funds start, uint32_t factor, int64_t end)
{
    if (start <= 0 || factor < 2 || start >= end)
        return 0;
    // Each step at least doubles the value, and a product past the range
    // stops at its end, which reaches every end value: at most 63 steps.
    uint32_t count = 1;
    int64_t value = start;
    do
    {
        value = wire::saturatingMul(value, factor);
        ++count;
    } while (value < end);
    return count;
}

Level CLevelsConfig::progressionStakes(uint32_t level, Funds start, uint32_t factor, int64_t end)
{
    const uint32_t count = progressionLevelsCount(start, factor, end);
    int64_t value = start;
    if (count != 0)
    {
        const uint32_t steps = std::min(level, count - 1);
        for (uint32_t i = 0; i < steps; ++i)
            value = wire::saturatingMul(value, factor);
    }
    return computedLevel(value);
}

std::vector<Level> CLevelsConfig::progressionLevels(Funds start, uint32_t factor, int64_t end)
{
    const uint32_t count = std::max<uint32_t>(progressionLevelsCount(start, factor, end), 1);
    std::vector<Level> levels;
    levels.reserve(count);
    int64_t value = start;
    for (uint32_t i = 0; i < count; ++i)
    {
        levels.push_back(computedLevel(value));
        value = wire::saturatingMul(value, factor);
    }
    return levels;
}

Level CLevelsConfig::levelStakesForTournament(uint32_t level, const CTournamentInfoEx& tournament) const
{
    if (computesLevels(tournament))
        return progressionStakes(level, tournament.levelStartStake, tournament.levelStakeFactor,
                                 tournament.totalChips());
    return levelStakes(level, tournament.levelTableName);
}

uint32_t CLevelsConfig::levelsCount(const CTournamentInfoEx& tournament) const
{
    if (computesLevels(tournament))
        return progressionLevelsCount(tournament.levelStartStake, tournament.levelStakeFactor,
                                      tournament.totalChips());
    return static_cast<uint32_t>(findLevels(tournament.levelTableName).size());
}

std::vector<Level> CLevelsConfig::levelsForTournament(const CTournamentInfoEx& tournament) const
{
    if (computesLevels(tournament))
        return progressionLevels(tournament.levelStartStake, tournament.levelStakeFactor,
                                 tournament.totalChips());
    return findLevels(tournament.levelTableName);
}

} // namespace Zavez
