#include "wire/Translation.h"

namespace Zavez
{

CTranslation::CTranslation() : CPlaceholderRecord("CTranslation") {}

} // namespace Zavez
