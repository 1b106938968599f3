#include "wire/TournamentPrizeScheme.h"

namespace Zavez
{

CTournamentPrizeScheme::CTournamentPrizeScheme() : CPlaceholderRecord("CTournamentPrizeScheme") {}

} // namespace Zavez
