#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// A connected player and the address the connection came from.
class CConnectedPlayerInfo : public wire::CFieldRecord<CConnectedPlayerInfo>
{
public:
    uint32_t id = 0;
    hol::base::CStringUtf8 nick;
    hol::base::CStringUtf8 ip;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.nick, wire::text);
        sink(self.ip, wire::text);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
