#pragma once

// Helpers shared by the prize lookups and the prize rules.

#include <cstdint>

#include "wire/TournamentInfoEx.h"

namespace Zavez
{
namespace prize
{

// Adds v to sum `count` times. Short runs add one at a time, as a
// place-by-place sum does, so that amounts rounded from the result match it
// to the last bit; only an open or hostile range is long enough to be
// multiplied instead, which keeps the work independent of place numbers.
inline double addRepeated(double sum, double v, uint64_t count)
{
    constexpr uint64_t kExactRun = 256;
    if (count > kExactRun)
        return sum + v * static_cast<double>(count);
    for (uint64_t i = 0; i < count; ++i)
        sum += v;
    return sum;
}

// Kinds that pay from the whole pool without a share table: double or
// nothing, fifty-fifty, simple and winner takes all.
inline bool paysWithoutTable(int prizeDistribution)
{
    return prizeDistribution == 'D' || prizeDistribution == 'F' || prizeDistribution == 'S' ||
           prizeDistribution == 'W';
}

// Ticket modes that buy the tickets from the pool: what the tickets leave
// goes to the first place after them.
inline bool ticketsFromPool(const CTournamentInfoEx& tournament)
{
    return tournament.ticketDistribution == 'T' || tournament.ticketDistribution == 'G';
}

} // namespace prize
} // namespace Zavez
