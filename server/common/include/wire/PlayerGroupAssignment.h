#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// One player's rights on one object: may observe it, may play on it.
class CPlayerGroupAssignment : public ISerializable
{
public:
    unsigned int playerId = 0;
    unsigned int objectId = 0;
    bool canObserve = false;
    bool canPlay = false;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.playerId, wire::u32);
        sink(self.objectId, wire::u32);
        sink(self.canObserve, wire::boolean);
        sink(self.canPlay, wire::boolean);
    }

    void write(COutStream& stream) const override { wire::writeFields(*this, stream); }
    void read(CInStream& stream) override { wire::readFields(*this, stream); }
    uint64_t size(uint32_t protocolVersion) const override
    {
        return wire::fieldsSize(*this, protocolVersion);
    }
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
    // The label list without the class frame.
    virtual hol::base::CStringUtf8 fieldsToString() const;
};

} // namespace Zavez
