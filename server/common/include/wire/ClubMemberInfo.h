#pragma once

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// The playing statistics of one club member: games, hands, rake and money
// sums.
class CClubMemberInfo : public wire::CFieldRecord<CClubMemberInfo>
{
public:
    // From this protocol version the statistics travel at all.
    static constexpr uint32_t kStatisticsVersion = 193;
    // From this version the result and the fee replace the two table sums.
    static constexpr uint32_t kResultVersion = 195;

    unsigned int playerId = 0;
    unsigned long long totalGames = 0;
    unsigned long long totalHands = 0;
    Funds totalRake = 0;
    Funds totalSumFromTable = 0;
    Funds totalSumToTable = 0;
    Funds totalSumResult = 0;
    Funds totalFee = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        constexpr wire::CVersionGuard statistics = wire::from(kStatisticsVersion);
        constexpr wire::CVersionGuard tableSums = wire::between(kStatisticsVersion, kResultVersion);
        constexpr wire::CVersionGuard result = wire::from(kResultVersion);
        sink(self.playerId, wire::u32);
        sink(self.totalGames, wire::u32, statistics, 0);
        sink(self.totalHands, wire::u32, statistics, 0);
        sink(self.totalRake, wire::c64, statistics, 0);
        // Streams that lack the two table sums leave them as they were.
        sink(self.totalSumFromTable, wire::c64, tableSums, wire::keepWhenAbsent);
        sink(self.totalSumToTable, wire::c64, tableSums, wire::keepWhenAbsent);
        sink(self.totalSumResult, wire::c64, result, 0);
        sink(self.totalFee, wire::c64, result, 0);
    }

    // Shows the members on the wire at that version.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
