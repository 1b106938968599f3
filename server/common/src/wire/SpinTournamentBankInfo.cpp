#include "wire/SpinTournamentBankInfo.h"

namespace Zavez
{

CSpinTournamentBankInfo::CSpinTournamentBankInfo() : CPlaceholderRecord("CSpinTournamentBankInfo") {}

} // namespace Zavez
