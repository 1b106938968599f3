#pragma once

#include <cstdint>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/Funds.h"

namespace Zavez
{

class CTournamentInfoEx;

// The tournament blind structures by name: each level table lists its
// levels in order, each level a small blind (the big blind is twice it) and
// an ante, in tournament chips. A tournament either names its table
// (levelTableName) or computes its structure: blinds growing by a factor
// until the big blind reaches all the chips in play. A name the
// configuration lacks falls back to the first table named "Default".
class CLevelsConfig : public ISerializable
{
public:
    struct Level
    {
        Funds smallBlind = 0;
        Funds ante = 0;
        bool operator==(const Level& other) const
        {
            return smallBlind == other.smallBlind && ante == other.ante;
        }
        bool operator!=(const Level& other) const { return !(*this == other); }
    };

    struct LevelTable
    {
        hol::base::CStringUtf8 name; // matched byte for byte; need not be unique
        std::vector<Level> levels;   // level 0 first
    };

    std::vector<LevelTable> levelTables;

    // Holds the one built-in table "Default" of 31 levels.
    CLevelsConfig();

    // Table count (u32), then per table its name, level count (u32) and the
    // small blind and ante of each level (compact 64-bit).
    void write(COutStream& stream) const override;
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    // "CLevelsConfig( numberOfLevelTables=1)".
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    // The level at that index of the table found for the name; an index past
    // the end repeats the last level. Throws hol::base::ELogicError, naming
    // the table asked for, when the table found has no levels.
    Level levelStakes(uint32_t level, const hol::base::CStringUtf8& name) const;
    // The level of a tournament, from its computed structure or its table.
    Level levelStakesForTournament(uint32_t level, const CTournamentInfoEx& tournament) const;
    uint32_t levelsCount(const CTournamentInfoEx& tournament) const;
    std::vector<Level> levelsForTournament(const CTournamentInfoEx& tournament) const;
    // The levels of the first table with that name; else of the first
    // "Default"; else none.
    std::vector<Level> findLevels(const hol::base::CStringUtf8& name) const;
    void levelTableNames(std::vector<hol::base::CStringUtf8>& names) const;

    // The computed structure from a start value, a factor and an end value
    // (the chips in play). Products that would pass the 64-bit range stop at
    // its end, which also ends the structure.
    static uint32_t progressionLevelsCount(Funds start, uint32_t factor, int64_t end);
    static Level progressionStakes(uint32_t level, Funds start, uint32_t factor, int64_t end);
    static std::vector<Level> progressionLevels(Funds start, uint32_t factor, int64_t end);

private:
    const LevelTable* findTable(const hol::base::CStringUtf8& name) const;
};

} // namespace Zavez
