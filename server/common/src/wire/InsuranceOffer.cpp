#include "wire/InsuranceOffer.h"

namespace Zavez
{

CInsuranceOffer::CInsuranceOffer() : CPlaceholderRecord("CInsuranceOffer") {}

} // namespace Zavez
