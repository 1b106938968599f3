#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// One quick chat message: its id, its message name and its translated name.
class CFastMessageInfo : public wire::CFieldRecord<CFastMessageInfo>
{
public:
    unsigned int id = 0;
    hol::base::CStringUtf8 message_name;
    hol::base::CStringUtf8 translated_name;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::vu32);
        sink(self.message_name, wire::text);
        sink(self.translated_name, wire::text);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
