#include "wire/ListenerInfo.h"

namespace Zavez
{

CListenerInfo::CListenerInfo() : CPlaceholderRecord("CListenerInfo") {}

} // namespace Zavez
