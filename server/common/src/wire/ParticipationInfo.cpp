#include "wire/ParticipationInfo.h"

namespace Zavez
{

CParticipationInfo::CParticipationInfo() : CPlaceholderRecord("CParticipationInfo") {}

} // namespace Zavez
