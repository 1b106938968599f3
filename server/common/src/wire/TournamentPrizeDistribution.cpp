#include "wire/TournamentPrizeDistribution.h"

#include <algorithm>
#include <cstdlib>

#include "PrizeInternal.h"
#include "wire/CheckedMath.h"
#include "wire/PrizeConfig.h"
#include "wire/PrizeRules.h"
#include "wire/RecordText.h"
#include "wire/TournamentInfoEx.h"

namespace Zavez
{

namespace
{

using Row = CTournamentPrizeDistribution;
using Rows = std::vector<CTournamentPrizeDistribution>;

constexpr uint32_t kOpen = 0xFFFFFFFFu;

Row withRange(const Row& row, uint32_t placeFrom, uint32_t placeTo)
{
    Row piece = row;
    piece.placeFrom = placeFrom;
    piece.placeTo = placeTo;
    return piece;
}

bool holds(const Row& outer, uint32_t place)
{
    return outer.placeFrom <= place && place <= outer.placeTo;
}

bool inside(const Row& inner, const Row& outer)
{
    return outer.placeFrom <= inner.placeFrom && inner.placeTo <= outer.placeTo;
}

bool overlaps(const Row& a, const Row& b)
{
    return a.placeFrom <= b.placeTo && b.placeFrom <= a.placeTo;
}

// The rows cut into the place blocks of the rounds, the last round (which
// has players) taking places 0 onwards.
void splitRows(const Rows& rows, const std::vector<uint32_t>& roundPlayers, Rows& out)
{
    size_t round = roundPlayers.size() - 1;
    uint32_t room = roundPlayers[round];
    for (const Row& row : rows)
    {
        uint32_t from = row.placeFrom;
        uint32_t width = row.placeTo + 1 - row.placeFrom;
        while (room <= width)
        {
            Row piece = withRange(row, from, from + room - 1);
            piece.shootoutRound = static_cast<unsigned int>(round);
            out.push_back(std::move(piece));
            if (round == 0)
                return;
            width -= room;
            from += room;
            // A round without players holds no places: the block goes to
            // the round before it.
            do
            {
                --round;
                room = roundPlayers[round];
            } while (room == 0 && round > 0);
            if (room == 0)
                return;
        }
        if (width != 0)
        {
            Row piece = withRange(row, from, from + width - 1);
            piece.shootoutRound = static_cast<unsigned int>(round);
            out.push_back(std::move(piece));
            room -= width;
        }
    }
}

} // namespace

hol::base::CStringUtf8 CTournamentPrizeDistribution::toString(uint32_t) const
{
    wire::CRecordText t;
    t("CTournamentPrizeDistribution(")
        .num(" placeFrom=", placeFrom)
        .num(" placeTo=", placeTo)
        .num(" mainPrizeAmount=", mainPrizeAmount)
        .text(" mainPrizePercent=", mainPrizePercent)
        .num(" secondPrizeAmount=", secondPrizeAmount)
        .text(" secondPrizePercent=", secondPrizePercent)
        .digit(" satteliteTicket=", satteliteTicket)
        .digit(" specialPrize=", specialPrize)
        .digit(" payed=", payed)
        .num(" fiftyFiftyPrizePer100Chips=", fiftyFiftyPrizePer100Chips)
        .num(" shootoutRound=", shootoutRound)(" )");
    return t.take();
}

bool CTournamentPrizeDistribution::paysPrize() const
{
    return mainPrizeAmount != 0 || secondPrizeAmount != 0 || satteliteTicket ||
           fiftyFiftyPrizePer100Chips != 0 || specialPrize;
}

bool CTournamentPrizeDistribution::comesBefore(const CTournamentPrizeDistribution& a,
                                               const CTournamentPrizeDistribution& b)
{
    if (a.placeFrom != b.placeFrom)
        return a.placeFrom < b.placeFrom;
    return a.mainPrizeAmount > b.mainPrizeAmount;
}

void CTournamentPrizeDistribution::sortRows(std::vector<CTournamentPrizeDistribution>& rows)
{
    std::sort(rows.begin(), rows.end(), &comesBefore);
}

CTournamentPrizeDistribution CTournamentPrizeDistribution::makeRow(const CPrizeConfig& config,
                                                                   const CPrizeOptions& options,
                                                                   const CTournamentInfoEx& tournament,
                                                                   uint32_t placeFrom, uint32_t placeTo)
{
    const Funds pool = tournament.prizePoolForDistribution();
    double mainShare = 0.0;
    const Funds main = config.getAdjustedMainPrize(tournament, options, pool, placeFrom, placeTo, mainShare);
    double secondShare = 0.0;
    const Funds second = config.getSecondPrize(tournament, placeFrom, placeTo, 0, secondShare);

    Row row;
    row.placeFrom = placeFrom;
    row.placeTo = placeTo;
    row.mainPrizeAmount = main;
    row.mainPrizePercent = fractionToPercentText(mainShare);
    if (second > 0)
    {
        row.secondPrizeAmount = second;
        row.secondPrizePercent = fractionToPercentText(secondShare);
    }
    row.satteliteTicket =
        isTicketRange(tournament, placeFrom, placeTo) || isTicketRangeG(tournament, placeFrom, placeTo);
    row.specialPrize = isSpecialPrizeRange(tournament, placeFrom, placeTo);
    row.fiftyFiftyPrizePer100Chips = getFiftyFiftyChipRate(tournament, placeFrom);
    return row;
}

void CTournamentPrizeDistribution::buildTable(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                                              const CPrizeOptions& options,
                                              std::vector<CTournamentPrizeDistribution>& rows)
{
    rows.clear();
    std::vector<CPrizeConfig::Range> ranges;
    const int kind = tournament.prizeDistribution;
    if (kind == 'D' || kind == 'F' || kind == 'W')
        ranges.push_back({0, config.getPaidPlacesCount(tournament, tournament.maxPl) - 1});
    else
        ranges = config.getPlaceRanges(tournament);

    const uint32_t n = getTicketPlacesCount(tournament);
    const bool satellite = (tournament.flags & CTournamentInfo::kSatellite) != 0;
    const bool moneyBesideTickets = prize::ticketsFromPool(tournament) && !tournament.noTicketLeftover &&
                                    wire::saturatingSub(tournament.calculatePrizePool(),
                                                        wire::saturatingMul(n, tournament.ticketPrice)) > 0;
    for (const CPrizeConfig::Range& range : ranges)
    {
        const uint32_t from = range.from;
        const uint32_t to = range.to;
        // A range that runs past the ticket places is cut where they end;
        // place n gets the money the tickets leave as a row of its own.
        const bool split = from != to && satellite && from < n && to >= n;
        const bool leftover = moneyBesideTickets && from <= n && n < to && from != to;
        if (split)
            rows.push_back(makeRow(config, options, tournament, from, n - 1));
        if (leftover)
        {
            rows.push_back(makeRow(config, options, tournament, n, n));
            rows.push_back(makeRow(config, options, tournament, n + 1, to));
        }
        else if (split)
            rows.push_back(makeRow(config, options, tournament, n, to));
        else
            rows.push_back(makeRow(config, options, tournament, from, to));
    }

    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Row& row) { return !row.paysPrize(); }),
               rows.end());

    Funds sum = 0;
    for (const Row& row : rows)
    {
        const uint32_t places = row.placeTo + 1 - row.placeFrom;
        sum = wire::saturatingAdd(sum, wire::saturatingMul(places, row.mainPrizeAmount));
        if (row.satteliteTicket && prize::ticketsFromPool(tournament))
            sum = wire::saturatingAdd(sum, tournament.ticketPrice);
    }
    // A rounding difference goes to the winner; a larger one is a table
    // that does not pay its pool, and stays visible as such.
    const Funds pool = tournament.prizePoolForDistribution();
    if (sum != pool && !rows.empty() && rows.front().placeFrom == 0 && rows.front().placeTo == 0)
    {
        const Funds difference = wire::saturatingSub(pool, sum);
        if (difference != 0 && difference > -20 && difference < 20)
            rows.front().mainPrizeAmount = wire::saturatingAdd(rows.front().mainPrizeAmount, difference);
    }
}

bool CTournamentPrizeDistribution::coversPaidRows(const std::vector<CTournamentPrizeDistribution>& rows,
                                                  const std::vector<CTournamentPrizeDistribution>& paid)
{
    for (const Row& paidRow : paid)
    {
        if (paidRow.mainPrizeAmount == 0 && paidRow.secondPrizeAmount == 0)
            continue;
        const bool kept =
            std::any_of(rows.begin(), rows.end(),
                        [&paidRow](const Row& row)
                        { return inside(paidRow, row) && row.mainPrizeAmount == paidRow.mainPrizeAmount; });
        if (!kept)
            return false;
    }
    return true;
}

void CTournamentPrizeDistribution::buildTableKeepingPaid(
    const CPrizeConfig& config, const CTournamentInfoEx& tournament, const CPrizeOptions& options,
    const std::vector<CTournamentPrizeDistribution>& paid, std::vector<CTournamentPrizeDistribution>& rows)
{
    // Everything is built apart from `rows`, which may be the paid list
    // itself.
    Rows table;
    buildTable(config, tournament, options, table);
    if (coversPaidRows(table, paid))
    {
        rows = std::move(table);
        return;
    }
    uint32_t firstPaid = kOpen;
    for (const Row& row : paid)
        firstPaid = std::min(firstPaid, row.placeFrom);
    if (firstPaid == kOpen)
    {
        rows = std::move(table);
        return;
    }
    // The better places are still to be decided; from the first paid place
    // on, what was paid stands.
    table.erase(std::remove_if(table.begin(), table.end(),
                               [firstPaid](const Row& row) { return row.placeFrom >= firstPaid; }),
                table.end());

    const Funds pool = tournament.prizePoolForDistribution();
    Rows remaining = paid;
    if (!tournament.finishLRAfterFPLT)
    {
        for (Row& row : remaining)
        {
            double share = 0.0;
            if (row.mainPrizeAmount == 0)
                row.mainPrizeAmount =
                    config.getAdjustedMainPrize(tournament, options, pool, row.placeFrom, row.placeTo, share);
            if (row.secondPrizeAmount == 0)
                row.secondPrizeAmount =
                    config.getSecondPrize(tournament, row.placeFrom, row.placeTo, 0, share);
        }
    }

    // Paid rows with the same amounts and ticket become one row over their
    // places.
    Rows joined;
    for (size_t i = 0; i < remaining.size(); ++i)
    {
        const Row& base = remaining[i];
        uint32_t from = base.placeFrom;
        uint32_t to = base.placeTo;
        for (size_t k = i + 1; k < remaining.size();)
        {
            const Row& other = remaining[k];
            if (other.mainPrizeAmount == base.mainPrizeAmount &&
                other.secondPrizeAmount == base.secondPrizeAmount &&
                other.satteliteTicket == base.satteliteTicket)
            {
                from = std::min(from, other.placeFrom);
                to = std::max(to, other.placeTo);
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
            }
            else
                ++k;
        }
        Row row;
        row.placeFrom = from;
        row.placeTo = to;
        row.mainPrizeAmount = base.mainPrizeAmount;
        row.secondPrizeAmount = base.secondPrizeAmount;
        row.satteliteTicket = base.satteliteTicket;
        double mainShare = 0.0;
        config.getAdjustedMainPrize(tournament, options, pool, from, to, mainShare);
        row.mainPrizePercent = fractionToPercentText(mainShare);
        double secondShare = 0.0;
        config.getSecondPrize(tournament, from, to, 0, secondShare);
        row.secondPrizePercent = fractionToPercentText(secondShare);
        row.specialPrize = isSpecialPrizeRange(tournament, from, to);
        joined.push_back(std::move(row));
    }
    sortRows(joined);
    Rows merged;
    mergeWithPaid(table, joined, merged);
    rows = std::move(merged);
}

void CTournamentPrizeDistribution::mergeWithPaid(const std::vector<CTournamentPrizeDistribution>& kept,
                                                 const std::vector<CTournamentPrizeDistribution>& paid,
                                                 std::vector<CTournamentPrizeDistribution>& rows)
{
    // Built apart from `rows`, which may be one of the inputs.
    Rows result = paid;
    if (kept.empty())
    {
        rows = std::move(result);
        return;
    }
    sortRows(result);

    Rows pending;
    for (const Row& row : kept)
    {
        const bool covered = std::any_of(paid.begin(), paid.end(),
                                         [&row](const Row& paidRow) { return inside(row, paidRow); });
        if (covered)
            continue;
        const bool clear = std::none_of(paid.begin(), paid.end(),
                                        [&row](const Row& paidRow) { return overlaps(row, paidRow); });
        if (clear)
            result.push_back(row);
        else
            pending.push_back(row);
    }
    sortRows(result);

    // What is left of a kept row that paid rows overlap: the part before,
    // after or between the rows that hold its ends. A bound at either end of
    // the place numbers has nothing beyond it.
    Rows extra;
    for (const Row& row : pending)
    {
        std::vector<const Row*> hits;
        for (const Row& candidate : result)
            if (holds(candidate, row.placeFrom) || holds(candidate, row.placeTo))
                hits.push_back(&candidate);
        bool valid = false;
        uint32_t from = 0;
        uint32_t to = 0;
        if (hits.size() == 1)
        {
            const Row& hit = *hits[0];
            if (row.placeFrom < hit.placeFrom)
            {
                from = row.placeFrom;
                to = hit.placeFrom - 1;
                valid = true;
            }
            else if (hit.placeTo != kOpen)
            {
                from = hit.placeTo + 1;
                to = row.placeTo;
                valid = true;
            }
        }
        else if (hits.size() == 2)
        {
            const Row& lower = hits[0]->placeFrom < hits[1]->placeFrom ? *hits[0] : *hits[1];
            const Row& upper = hits[0]->placeFrom < hits[1]->placeFrom ? *hits[1] : *hits[0];
            if (lower.placeTo != kOpen && upper.placeFrom != 0)
            {
                from = lower.placeTo + 1;
                to = upper.placeFrom - 1;
                valid = true;
            }
        }
        if (valid && from <= to)
            extra.push_back(withRange(row, from, to));
    }
    // A single paid place inside a kept row cuts it in two.
    for (const Row& row : pending)
    {
        const auto cut = std::find_if(paid.begin(), paid.end(),
                                      [&row](const Row& paidRow)
                                      {
                                          return paidRow.placeFrom == paidRow.placeTo &&
                                                 row.placeFrom < paidRow.placeFrom &&
                                                 paidRow.placeFrom < row.placeTo;
                                      });
        if (cut == paid.end())
            continue;
        extra.push_back(withRange(row, row.placeFrom, cut->placeFrom - 1));
        extra.push_back(withRange(row, cut->placeTo + 1, row.placeTo));
    }
    result.insert(result.end(), extra.begin(), extra.end());
    sortRows(result);
    rows = std::move(result);
}

void CTournamentPrizeDistribution::splitByShootoutRounds(
    const std::vector<CTournamentPrizeDistribution>& rows, const std::vector<uint32_t>& roundPlayers,
    std::vector<CTournamentPrizeDistribution>& out)
{
    // Built apart from `out`, which may be the rows themselves.
    Rows result;
    if (roundPlayers.empty() || roundPlayers.back() == 0)
        result = rows;
    else
        splitRows(rows, roundPlayers, result);
    out = std::move(result);
}

} // namespace Zavez
