#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// The short form of a player: id, avatar and nick.
class CPlayerInfoLight : public ISerializable
{
public:
    unsigned int id = 0;
    unsigned int avatar = 0;
    hol::base::CStringUtf8 nick;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.avatar, wire::vu32);
        sink(self.nick, wire::text);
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
