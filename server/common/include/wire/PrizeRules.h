#pragma once

// The rules that decide which places of a tournament win tickets, the money
// left beside the tickets, the fifty-fifty chip rate and the special prize.
// The main and second prizes are members of CPrizeConfig, which holds the
// share tables they read. Pure functions of their arguments.
//
// Amounts come from peers: every product and sum here saturates at the ends
// of the 64-bit range instead of wrapping, and every division is guarded.

#include <cstdint>

#include "wire/Funds.h"

namespace Zavez
{

class CTournamentInfoEx;

// Options that the table builders pass down to the prize rules.
struct CPrizeOptions
{
    // The drawn spin prize pays places 1 and 2 as well (a twelfth of it
    // shared between them).
    bool spinPaysTopThree = false;
};

// One player's standing, for the main prizes of the double-or-nothing and
// fifty-fifty kinds.
struct CPrizeStanding
{
    int64_t weight = 0;
    uint64_t rank = 0;
    int32_t index = 0;
};

// Places that win tickets, by the ticket distribution: 'F' a fixed number,
// 'P' a percentage of the entries (rounded up), 'G' and 'T' as many as the
// pool buys; none for any other letter. Saturates at the 32-bit range.
uint32_t getTicketPlacesCount(const CTournamentInfoEx& tournament);
// The smaller of the ticket places and the players left.
uint32_t getTicketPlacesLeft(const CTournamentInfoEx& tournament);
// Money per place of a range in the 'T' and 'G' ticket modes: the first
// place after the ticket places gets what the tickets leave of the pool.
Funds getLeftoverPrizeT(const CTournamentInfoEx& tournament, uint32_t placeFrom, uint32_t placeTo);
Funds getLeftoverPrizeG(const CTournamentInfoEx& tournament, uint32_t placeFrom, uint32_t placeTo);
// The range wins tickets as satellite places.
bool isTicketRange(const CTournamentInfoEx& tournament, uint32_t placeFrom, uint32_t placeTo);
// The range wins tickets in the 'G' ticket mode.
bool isTicketRangeG(const CTournamentInfoEx& tournament, uint32_t placeFrom, uint32_t placeTo);
// The range is the winner alone and the winner gets the special prize.
bool isSpecialPrizeRange(const CTournamentInfoEx& tournament, uint32_t placeFrom, uint32_t placeTo);
// The fifty-fifty chip rate of a range starting at placeFrom; 0 for any
// other kind or a place beyond the paid half.
Funds getFiftyFiftyChipRate(const CTournamentInfoEx& tournament, uint32_t placeFrom);

} // namespace Zavez
