#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// The key of a table: the shared virtual base of the table's settings and
// state parts, so that the combined table record carries the id once.
class CTableInfoBase : public ISerializable
{
public:
    unsigned int tableId = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.tableId, wire::u32);
    }

    void writeFields(COutStream& stream) const { wire::writeFields(*this, stream); }
    void readFields(CInStream& stream) { wire::readFields(*this, stream); }
    uint64_t fieldsSize(uint32_t protocolVersion) const { return wire::fieldsSize(*this, protocolVersion); }
    // "Table[" id "]".
    hol::base::CStringUtf8 fieldsToString(uint32_t protocolVersion) const;

    void write(COutStream& stream) const override { writeFields(stream); }
    void read(CInStream& stream) override { readFields(stream); }
    uint64_t size(uint32_t protocolVersion) const override { return fieldsSize(protocolVersion); }
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override
    {
        return fieldsToString(protocolVersion);
    }
};

} // namespace Zavez
