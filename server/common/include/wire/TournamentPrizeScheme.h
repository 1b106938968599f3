#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// A prize scheme that the server offers: its id and name.
class CTournamentPrizeScheme : public wire::CFieldRecord<CTournamentPrizeScheme>
{
public:
    unsigned int id = 0;
    hol::base::CStringUtf8 name;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.name, wire::text);
    }

    // "CTournamentPrizeScheme( id=7 name=Regular )".
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
