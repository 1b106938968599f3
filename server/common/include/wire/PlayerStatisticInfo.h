#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// A player's play statistics for one game type. The rates are in tenths of a
// percent; the table statistics panel reads the entry of type 'A'.
class CPlayerStatisticInfo : public wire::CFieldRecord<CPlayerStatisticInfo>
{
public:
    // Protocol version from which BB travels.
    static constexpr uint32_t kBigBlindVersion = 186;

    unsigned int plr1 = 0;
    unsigned int plr2 = 0;
    int GT = 0; // game type letter, 0 none
    char statisticType = 'A';
    long long BB = 0;
    unsigned int numHands = 0;
    unsigned int vpip = 0;
    unsigned int pfr = 0;
    unsigned int bet3 = 0;
    unsigned int foldToBet3 = 0;
    unsigned int afq = 0;
    unsigned int cbet = 0;
    unsigned int wtsd = 0;
    unsigned int wsd = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.plr1, wire::u32);
        sink(self.plr2, wire::u32);
        sink(self.GT, wire::letter);
        sink(self.statisticType, wire::letter);
        sink(self.BB, wire::c64, wire::from(kBigBlindVersion), 0);
        sink(self.numHands, wire::u32);
        sink(self.vpip, wire::u32);
        sink(self.pfr, wire::u32);
        sink(self.bet3, wire::u32);
        sink(self.foldToBet3, wire::u32);
        sink(self.afq, wire::u32);
        sink(self.cbet, wire::u32);
        sink(self.wtsd, wire::u32);
        sink(self.wsd, wire::u32);
    }

    // BB prints whatever the version.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
    // The label list without the class name and the frame.
    virtual hol::base::CStringUtf8 fieldsToString() const;
};

} // namespace Zavez
