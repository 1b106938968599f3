#include "wire/RunItTwiceOffer.h"

namespace Zavez
{

CRunItTwiceOffer::CRunItTwiceOffer() : CPlaceholderRecord("CRunItTwiceOffer") {}

} // namespace Zavez
