#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// One entry of a translation table: a key and its translated text.
class CTranslation : public ISerializable
{
public:
    hol::base::CStringUtf8 key;
    hol::base::CStringUtf8 value;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.key, wire::text);
        sink(self.value, wire::text);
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
