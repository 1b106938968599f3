#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// A prize scheme that the server offers: its id and name.
class CTournamentPrizeScheme : public ISerializable
{
public:
    unsigned int id = 0;
    hol::base::CStringUtf8 name;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.name, wire::text);
    }

    void write(COutStream& stream) const override;
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    // "CTournamentPrizeScheme( id=7 name=Regular )".
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
