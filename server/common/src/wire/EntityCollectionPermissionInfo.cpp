#include "wire/EntityCollectionPermissionInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CEntityCollectionPermissionInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CEntityCollectionPermissionInfo( subjectType=", subjectType)
        .num(", subjectId=", subjectId)
        .num(", type=", type)
        .num(", itemId=", itemId)
        .num(", permission=", permission)
        .digit(", allow=", allow)(")");
    return t.take();
}

} // namespace Zavez
