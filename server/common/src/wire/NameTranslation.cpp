#include "wire/NameTranslation.h"

namespace Zavez
{

CNameTranslation::CNameTranslation() : CPlaceholderRecord("CNameTranslation") {}

} // namespace Zavez
