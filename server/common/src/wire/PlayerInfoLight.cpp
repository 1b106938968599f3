#include "wire/PlayerInfoLight.h"

namespace Zavez
{

CPlayerInfoLight::CPlayerInfoLight() : CPlaceholderRecord("CPlayerInfoLight") {}

} // namespace Zavez
