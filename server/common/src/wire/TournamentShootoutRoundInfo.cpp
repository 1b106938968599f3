#include "wire/TournamentShootoutRoundInfo.h"

namespace Zavez
{

CTournamentShootoutRoundInfo::CTournamentShootoutRoundInfo()
    : CPlaceholderRecord("CTournamentShootoutRoundInfo")
{
}

} // namespace Zavez
