#include "wire/TransHistoryRec.h"

namespace Zavez
{

CTransHistoryRec::CTransHistoryRec() : CPlaceholderRecord("CTransHistoryRec") {}

} // namespace Zavez
