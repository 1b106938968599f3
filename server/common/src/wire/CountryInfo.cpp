#include "wire/CountryInfo.h"

namespace Zavez
{

CCountryInfo::CCountryInfo() : CPlaceholderRecord("CCountryInfo") {}

} // namespace Zavez
