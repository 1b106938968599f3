#include "wire/ClubOwnerHistoryInfoForTournament.h"

namespace Zavez
{

CClubOwnerHistoryInfoForTournament::CClubOwnerHistoryInfoForTournament()
    : CPlaceholderRecord("CClubOwnerHistoryInfoForTournament")
{
}

} // namespace Zavez
