#include "wire/TablePlayerInfoEx.h"

namespace Zavez
{

CTablePlayerInfoEx::CTablePlayerInfoEx() : CPlaceholderRecord("CTablePlayerInfoEx") {}

} // namespace Zavez
