#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// One link of the referral programme between a referring and a referred
// player.
class CReferalInfo : public wire::CFieldRecord<CReferalInfo>
{
public:
    unsigned int rrplr = 0; // the referring player
    unsigned int rlplr = 0; // the referred player
    unsigned int iplr = 0;  // the player who made the link
    hol::base::CStringUtf8 rrplrn;
    hol::base::CStringUtf8 rlplnr;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.rrplr, wire::u32);
        sink(self.rlplr, wire::u32);
        sink(self.iplr, wire::u32);
        sink(self.rrplrn, wire::text);
        sink(self.rlplnr, wire::text);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
    // The label list without the class name and the frame.
    virtual hol::base::CStringUtf8 fieldText() const;
};

} // namespace Zavez
