#include "wire/AnimationEvent.h"

namespace Zavez
{

CAnimationEvent::CAnimationEvent() : CPlaceholderRecord("CAnimationEvent") {}

} // namespace Zavez
