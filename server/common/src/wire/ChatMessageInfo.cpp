#include "wire/ChatMessageInfo.h"

namespace Zavez
{

CChatMessageInfo::CChatMessageInfo() : CPlaceholderRecord("CChatMessageInfo") {}

} // namespace Zavez
