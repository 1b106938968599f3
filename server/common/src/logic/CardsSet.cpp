#include "logic/CardsSet.h"

namespace Zavez
{

CCardsSet::CCardsSet() : CPlaceholderRecord("CCardsSet") {}

} // namespace Zavez
