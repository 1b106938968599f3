#include "wire/PersonalJackpot.h"

namespace Zavez
{

CPersonalJackpot::CPersonalJackpot() : CPlaceholderRecord("CPersonalJackpot") {}

} // namespace Zavez
