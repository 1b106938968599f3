#include "wire/TournamentFuturePrizeDistribution.h"

#include "wire/CheckedMath.h"
#include "wire/PrizeConfig.h"
#include "wire/PrizeRules.h"
#include "wire/RecordText.h"
#include "wire/TournamentInfoEx.h"

namespace Zavez
{

hol::base::CStringUtf8 CTournamentFuturePrizeDistribution::toString(uint32_t) const
{
    wire::CRecordText t;
    t("CTournamentFuturePrizeDistribution(")
        .num("playersFrom=", playersFrom)(",")
        .num("playersTo=", playersTo)(",")
        .num("numPrizePlaces=", numPrizePlaces)(",")
        .num("numTicketPlacesFrom=", numTicketPlacesFrom)(",")
        .num("numTicketPlacesTo=", numTicketPlacesTo)(",)");
    return t.take();
}

void CTournamentFuturePrizeDistribution::buildTable(const CPrizeConfig& config,
                                                    const CTournamentInfoEx& tournament,
                                                    std::vector<CTournamentFuturePrizeDistribution>& rows)
{
    rows.clear();
    const int kind = tournament.prizeDistribution;
    if (kind == 'D' || kind == 'F')
        return;
    std::vector<CPrizeConfig::Range> ranges;
    if (kind == 'W')
        ranges.push_back({0, kOpen});
    else
        ranges = config.getSizeRanges(tournament);

    // The ticket places of a field of a given size: the tournament as if
    // that many had entered and paid their buy-in.
    CTournamentInfoEx field = tournament;
    const auto ticketPlacesFor = [&field, &tournament](uint32_t players)
    {
        field.numEntries = players;
        field.maxPl = players;
        field.shadowCopyPrizePool = wire::saturatingMul(players, tournament.buyIn);
        return getTicketPlacesCount(field);
    };
    for (const CPrizeConfig::Range& range : ranges)
    {
        CTournamentFuturePrizeDistribution row;
        row.playersFrom = range.from;
        row.playersTo = range.to;
        row.numPrizePlaces = config.getPaidPlacesCount(tournament, range.to == kOpen ? range.from : range.to);
        row.numTicketPlacesFrom = ticketPlacesFor(range.from);
        row.numTicketPlacesTo = range.to == kOpen ? kOpen : ticketPlacesFor(range.to);
        rows.push_back(row);
    }
}

} // namespace Zavez
