#include "wire/TournamentPrizeDistribution.h"

namespace Zavez
{

CTournamentPrizeDistribution::CTournamentPrizeDistribution()
    : CPlaceholderRecord("CTournamentPrizeDistribution")
{
}

} // namespace Zavez
