#pragma once

// Small builders shared by the tests of the prize and blind-level records.

#include <cstdint>
#include <string>

#include "wire/TournamentInfoEx.h"
#include "wire/TournamentPrizeDistribution.h"

namespace Zavez
{
namespace prizetest
{

// A running scheduled tournament of `entries` players (maxPl too) whose
// prizes share `pool`.
inline CTournamentInfoEx tournament(int kind, Funds pool, uint32_t entries = 8)
{
    CTournamentInfoEx t;
    t.prizeDistribution = kind;
    t.TT = 'S';
    t.state = 'R';
    t.numEntries = entries;
    t.maxPl = entries;
    t.virtualPrizePool = pool;
    return t;
}

inline CTournamentPrizeDistribution row(uint32_t from, uint32_t to, Funds main = 0, Funds second = 0)
{
    CTournamentPrizeDistribution r;
    r.placeFrom = from;
    r.placeTo = to;
    r.mainPrizeAmount = main;
    r.secondPrizeAmount = second;
    return r;
}

// Four little-endian bytes.
inline std::string le32(uint32_t v)
{
    std::string out;
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

} // namespace prizetest
} // namespace Zavez
