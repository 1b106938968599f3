#pragma once

#include <cstdint>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

class CPrizeConfig;
class CTournamentInfoEx;

// One row of the table that tells in advance, for a range of field sizes,
// how many places will be paid and how many will win tickets. Always 20
// bytes on the wire.
class CTournamentFuturePrizeDistribution : public wire::CFieldRecord<CTournamentFuturePrizeDistribution>
{
public:
    static constexpr uint32_t kOpen = 0xFFFFFFFFu; // no upper bound

    unsigned int playersFrom = 0;
    unsigned int playersTo = 0;
    unsigned int numPrizePlaces = 0;
    unsigned int numTicketPlacesFrom = 0;
    unsigned int numTicketPlacesTo = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.playersFrom, wire::u32);
        sink(self.playersTo, wire::u32);
        sink(self.numPrizePlaces, wire::u32);
        sink(self.numTicketPlacesFrom, wire::u32);
        sink(self.numTicketPlacesTo, wire::u32);
    }

    // "CTournamentFuturePrizeDistribution(playersFrom=0,...,numTicketPlacesTo=0,)".
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    // The future rows of the tournament, one per field-size range of its
    // prize table; rows is cleared first.
    static void buildTable(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                           std::vector<CTournamentFuturePrizeDistribution>& rows);
};

} // namespace Zavez
