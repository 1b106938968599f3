#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// A coupon held by a player.
class CCouponInfo : public wire::CFieldRecord<CCouponInfo>
{
public:
    uint32_t id = 0;
    long long value = 0;
    int type = 'S'; // a letter code
    hol::base::CStringUtf8 expDate;
    uint32_t plId = 0;
    bool used = false;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.value, wire::c64);
        sink(self.type, wire::letter);
        sink(self.expDate, wire::text);
        sink(self.plId, wire::u32);
        sink(self.used, wire::boolean);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
    // The label list without the class name and the frame.
    virtual hol::base::CStringUtf8 fieldText() const;
};

} // namespace Zavez
