#include "wire/RndBlock.h"

namespace Zavez
{

CRndBlock::CRndBlock() : CPlaceholderRecord("CRndBlock") {}

} // namespace Zavez
