#pragma once

#include "serializer/PlaceholderRecord.h"

namespace Zavez
{

// Wire record carried by protocol messages. Its fields are not built yet: it
// refuses to travel (see CPlaceholderRecord).
class CCardsSet : public CPlaceholderRecord
{
public:
    CCardsSet();
};

} // namespace Zavez
