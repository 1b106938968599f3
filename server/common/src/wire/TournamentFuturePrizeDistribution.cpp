#include "wire/TournamentFuturePrizeDistribution.h"

namespace Zavez
{

CTournamentFuturePrizeDistribution::CTournamentFuturePrizeDistribution()
    : CPlaceholderRecord("CTournamentFuturePrizeDistribution")
{
}

} // namespace Zavez
