#pragma once

#include <map>

#include "wire/Funds.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// Amounts per money type letter (a club's, a union's or a player's
// balances). Each letter occurs once; the order of entries carries no
// meaning, so two lists are equal when they hold the same amounts under the
// same letters.
using BalanceList = std::map<int, Funds>;

namespace wire
{

class CRecordText;

// On the wire: a u32 entry count, then per entry the letter in one byte and
// the amount in the compact form. A letter that comes twice keeps the later
// amount; a letter wider than a byte travels as its low byte.
inline constexpr CMapForm<U32Form, I8Form, CCompact64Form> balanceList{};

// "<label><count>", and when not empty a line break and per entry
// "[i] (<money type key>, <amount in that money type>)" and a line break.
void appendBalanceList(CRecordText& text, const char* label, const BalanceList& balances);

} // namespace wire
} // namespace Zavez
