#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// One permission of a subject on a group or an item; the codes belong to
// the server.
class CEntityCollectionPermissionInfo : public wire::CFieldRecord<CEntityCollectionPermissionInfo>
{
public:
    unsigned int subjectType = 0;
    unsigned int subjectId = 0;
    unsigned int type = 0;
    unsigned int itemId = 0;
    unsigned int permission = 0;
    bool allow = false; // granted or denied

    explicit CEntityCollectionPermissionInfo(unsigned int subjectTypeCode = 0, unsigned int subject = 0,
                                             unsigned int typeCode = 0, unsigned int item = 0,
                                             unsigned int permissionCode = 0, bool isAllowed = false)
        : subjectType(subjectTypeCode), subjectId(subject), type(typeCode), itemId(item),
          permission(permissionCode), allow(isAllowed)
    {
    }

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.subjectType, wire::vu32);
        sink(self.subjectId, wire::u32);
        sink(self.type, wire::vu32);
        sink(self.itemId, wire::u32);
        sink(self.permission, wire::vu32);
        sink(self.allow, wire::boolean);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
