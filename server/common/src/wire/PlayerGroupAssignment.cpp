#include "wire/PlayerGroupAssignment.h"

namespace Zavez
{

CPlayerGroupAssignment::CPlayerGroupAssignment() : CPlaceholderRecord("CPlayerGroupAssignment") {}

} // namespace Zavez
