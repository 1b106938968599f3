#include "wire/JackpotCandidateInfo.h"

namespace Zavez
{

CJackpotCandidateInfo::CJackpotCandidateInfo() : CPlaceholderRecord("CJackpotCandidateInfo") {}

} // namespace Zavez
