#include "wire/HistoryPlayerInTournamentRec.h"

namespace Zavez
{

CHistoryPlayerInTournamentRec::CHistoryPlayerInTournamentRec()
    : CPlaceholderRecord("CHistoryPlayerInTournamentRec")
{
}

} // namespace Zavez
