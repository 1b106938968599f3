#include "wire/ClubPlayerHistoryInfoForTournament.h"

namespace Zavez
{

CClubPlayerHistoryInfoForTournament::CClubPlayerHistoryInfoForTournament()
    : CPlaceholderRecord("CClubPlayerHistoryInfoForTournament")
{
}

} // namespace Zavez
