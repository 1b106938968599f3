#include "logic/ClientGameState.h"

namespace Zavez
{

CClientGameState::CClientGameState() : CPlaceholderRecord("CClientGameState") {}

} // namespace Zavez
