#include "wire/HandHistoryRec.h"

namespace Zavez
{

CHandHistoryRec::CHandHistoryRec() : CPlaceholderRecord("CHandHistoryRec") {}

} // namespace Zavez
