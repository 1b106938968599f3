#include "wire/LevelsConfig.h"

namespace Zavez
{

CLevelsConfig::CLevelsConfig() : CPlaceholderRecord("CLevelsConfig") {}

} // namespace Zavez
