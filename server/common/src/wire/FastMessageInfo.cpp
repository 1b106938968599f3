#include "wire/FastMessageInfo.h"

namespace Zavez
{

CFastMessageInfo::CFastMessageInfo() : CPlaceholderRecord("CFastMessageInfo") {}

} // namespace Zavez
