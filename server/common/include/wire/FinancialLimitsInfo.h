#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// Eight limit amounts of one money type.
class CFinancialLimitsInfo : public wire::CFieldRecord<CFinancialLimitsInfo>
{
public:
    int mt = '_'; // money type of every amount
    Funds lcsh = 0;
    Funds lsng = 0;
    Funds lmtt = 0;
    Funds lp2p = 0;
    Funds lwd = 0;
    Funds la = 0;
    Funds tranml = 0;
    Funds tournml = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.mt, wire::letter);
        sink(self.lcsh, wire::c64);
        sink(self.lsng, wire::c64);
        sink(self.lmtt, wire::c64);
        sink(self.lp2p, wire::c64);
        sink(self.lwd, wire::c64);
        sink(self.la, wire::c64);
        sink(self.tranml, wire::c64);
        sink(self.tournml, wire::c64);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
