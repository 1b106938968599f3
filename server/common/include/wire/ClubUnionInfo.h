#pragma once

#include "serializer/PlaceholderRecord.h"

namespace Zavez
{

// Wire record carried by protocol messages. Its fields are not built yet: it
// refuses to travel (see CPlaceholderRecord).
class CClubUnionInfo : public CPlaceholderRecord
{
public:
    CClubUnionInfo();
};

} // namespace Zavez
