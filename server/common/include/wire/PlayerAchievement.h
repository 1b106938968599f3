#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// One achievement of a player.
class CPlayerAchievement : public wire::CFieldRecord<CPlayerAchievement>
{
public:
    int type = 0;
    long long value = 0;
    hol::base::CStringUtf8 stamp;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.type, wire::i32);
        sink(self.value, wire::c64);
        sink(self.stamp, wire::text);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
