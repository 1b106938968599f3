#include "wire/TournamentGroupActivityAssignementInfo.h"

namespace Zavez
{

CTournamentGroupActivityAssignementInfo::CTournamentGroupActivityAssignementInfo()
    : CPlaceholderRecord("CTournamentGroupActivityAssignementInfo")
{
}

} // namespace Zavez
