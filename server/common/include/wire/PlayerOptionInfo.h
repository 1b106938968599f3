#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// One named player option kept on the server; a boolean option is "1" or
// "0".
class CPlayerOptionInfo : public wire::CFieldRecord<CPlayerOptionInfo>
{
public:
    hol::base::CStringUtf8 key;
    hol::base::CStringUtf8 value;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.key, wire::text);
        sink(self.value, wire::text);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
