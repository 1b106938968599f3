#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// An event that concerns one table or one player entry at it.
class CTableEvent : public ISerializable
{
public:
    unsigned int tableId = 0;
    unsigned long long playerEntryIdx = 0;
    // Kinds 1 and 21 close the table for the client.
    int eventType = 0;
    hol::base::CStringUtf8 text;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.tableId, wire::u32);
        sink(self.playerEntryIdx, wire::u8);
        sink(self.eventType, wire::i8);
        sink(self.text, wire::text);
    }

    void write(COutStream& stream) const override { wire::writeFields(*this, stream); }
    void read(CInStream& stream) override { wire::readFields(*this, stream); }
    uint64_t size(uint32_t protocolVersion) const override
    {
        return wire::fieldsSize(*this, protocolVersion);
    }
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
