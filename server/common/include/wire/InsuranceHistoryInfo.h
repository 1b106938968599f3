#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// One insurance bought during a finished hand.
class CInsuranceHistoryInfo : public wire::CFieldRecord<CInsuranceHistoryInfo>
{
public:
    static constexpr uint32_t kForTurnBit = 1u << 0;
    static constexpr uint32_t kRetainFavorBit = 1u << 1;

    uint32_t plId = 0;
    unsigned long long plEntryIdx = 0;
    unsigned long long potIdx = 0;
    long long pot = 0;
    long long bet = 0;
    long long fee = 0;
    long long minFee = 0;
    long long subFee = 0;
    long long claim = 0;
    unsigned long long outs = 0;
    unsigned long long selOuts = 0; // the outs selected for the insurance
    double odds = 0;
    // forTurn and retainFavor; the word travels whole, with any other bits
    // the server set.
    uint32_t flags = 0;

    bool forTurn() const { return (flags & kForTurnBit) != 0; }
    bool retainFavor() const { return (flags & kRetainFavorBit) != 0; }
    void setForTurn(bool on) { flags = on ? flags | kForTurnBit : flags & ~kForTurnBit; }
    void setRetainFavor(bool on) { flags = on ? flags | kRetainFavorBit : flags & ~kRetainFavorBit; }

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.plId, wire::u32);
        sink(self.plEntryIdx, wire::u8);
        sink(self.potIdx, wire::u8);
        sink(self.pot, wire::c64);
        sink(self.bet, wire::c64);
        sink(self.fee, wire::c64);
        sink(self.minFee, wire::c64);
        sink(self.subFee, wire::c64);
        sink(self.claim, wire::c64);
        sink(self.outs, wire::u8);
        sink(self.selOuts, wire::u8);
        sink(self.odds, wire::f64);
        sink(self.flags, wire::u32);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
