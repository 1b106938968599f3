#pragma once

#include "logic/HandRank.h"

namespace Zavez
{

// Fills the rank tables: card keys, flush strengths, the perfect hash of
// every multiset of five to seven ranks and its strengths. A few
// milliseconds; the same result every time.
void buildHandRankTables(CHandRank::STables& tables);

} // namespace Zavez
