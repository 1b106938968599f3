#include "logic/RummyClientGameState.h"

namespace Zavez
{

CRummyClientGameState::CRummyClientGameState() : CPlaceholderRecord("CRummyClientGameState") {}

} // namespace Zavez
