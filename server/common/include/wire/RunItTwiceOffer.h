#pragma once

#include <cstdint>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/InsuranceOffer.h"

namespace Zavez
{

// The offer to run the board twice.
class CRunItTwiceOffer : public wire::CFieldRecord<CRunItTwiceOffer>
{
public:
    unsigned long long favSeatIdx = CInsuranceOffer::kNoSeat;
    long long pot = 0;
    uint32_t timeout = 0; // seconds left to decide
    std::vector<int32_t> outs;
    std::vector<CAllInSeatInfo> seats;

    CRunItTwiceOffer() = default;
    CRunItTwiceOffer(unsigned long long favSeat, long long potAmount, const std::vector<int32_t>& outCards)
        : favSeatIdx(favSeat), pot(potAmount), outs(outCards)
    {
    }

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.favSeatIdx, wire::u8);
        sink(self.pot, wire::c64);
        sink(self.timeout, wire::vu32);
        sink(self.outs, wire::vectorOf<wire::U8Form, wire::I8Form>);
        sink(self.seats, wire::vectorOf<wire::U8Form, wire::CRecordForm>);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
