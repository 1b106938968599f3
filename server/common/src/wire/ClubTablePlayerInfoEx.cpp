#include "wire/ClubTablePlayerInfoEx.h"

namespace Zavez
{

CClubTablePlayerInfoEx::CClubTablePlayerInfoEx() : CPlaceholderRecord("CClubTablePlayerInfoEx") {}

} // namespace Zavez
