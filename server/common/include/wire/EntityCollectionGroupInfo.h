#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// One named group of item ids. Reading replaces the items, so a record read
// twice holds only what the second read brought.
class CEntityCollectionGroupInfo : public wire::CFieldRecord<CEntityCollectionGroupInfo>
{
public:
    unsigned int id = 0;
    unsigned int type = 0;
    hol::base::CStringUtf8 name;
    bool system = false;
    std::vector<unsigned int> items;

    explicit CEntityCollectionGroupInfo(unsigned int groupId = 0, unsigned int groupType = 0,
                                        const hol::base::CStringUtf8& groupName = hol::base::CStringUtf8(),
                                        bool isSystem = false, std::vector<unsigned int> groupItems = {})
        : id(groupId), type(groupType), name(groupName), system(isSystem), items(std::move(groupItems))
    {
    }

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.type, wire::vu32);
        sink(self.name, wire::text);
        sink(self.system, wire::boolean);
        sink(self.items, wire::vectorOf<wire::VU32Form, wire::U32Form>);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
