#include "wire/GameDoneCallback.h"

namespace Zavez
{

CGameDoneCallback::CGameDoneCallback() : CPlaceholderRecord("CGameDoneCallback") {}

} // namespace Zavez
