#include "wire/TableEvent.h"

namespace Zavez
{

CTableEvent::CTableEvent() : CPlaceholderRecord("CTableEvent") {}

} // namespace Zavez
