#include "logic/HandRank.h"

namespace Zavez
{

// Written at build time by the generator from buildHandRankTables.
const CHandRank::STables CHandRank::s_tables = {
#include "HandRankTables.inc"
};

} // namespace Zavez
