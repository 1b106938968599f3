#include "wire/PrizeRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "PrizeInternal.h"
#include "hol/base/Exception.h"
#include "wire/CheckedMath.h"
#include "wire/PrizeConfig.h"
#include "wire/TournamentInfoEx.h"

namespace Zavez
{

namespace
{

using wire::guardedDiv;
using wire::saturatingAdd;
using wire::saturatingMul;
using wire::saturatingSub;

constexpr uint32_t kUnbounded = 0xFFFFFFFFu;

// A count from a floating quotient: 0 below 1 (and for NaN), the largest
// count above the 32-bit range.
uint32_t countFromDouble(double value)
{
    if (!(value > 0.0))
        return 0;
    if (value >= 4294967295.0)
        return kUnbounded;
    return static_cast<uint32_t>(value);
}

// The money of the pool left once `places` tickets are bought from it.
Funds poolLessTickets(const CTournamentInfoEx& tournament, uint32_t places)
{
    return saturatingSub(tournament.calculatePrizePool(), saturatingMul(places, tournament.ticketPrice));
}

Funds amountTimesShare(Funds amount, double share)
{
    return roundHalfUp(static_cast<long double>(static_cast<double>(amount) * share));
}

// The number of entries of a per-place list for the range; refuses a range
// that would need more than a list may hold (an open or inverted one too).
size_t perPlaceCount(uint32_t placeFrom, uint32_t placeTo)
{
    const uint32_t count = placeTo - placeFrom + 1;
    if (placeFrom > placeTo || count == 0 || count > CPrizeConfig::kMaxPlacesPerList)
        throw hol::base::EInvalidArgument(
            "prize per place: the place range is too wide for a list of places");
    return count;
}

// The divisor of the double-or-nothing and fifty-fifty kinds: the paid
// half, or the position of the first standing inside it.
int64_t standingsDivisor(uint32_t half, const std::vector<CPrizeStanding>& standings)
{
    for (const CPrizeStanding& standing : standings)
        if (standing.rank < half)
            return static_cast<int64_t>(standing.index) + 1;
    return half;
}

} // namespace

uint32_t getTicketPlacesCount(const CTournamentInfoEx& tournament)
{
    switch (tournament.ticketDistribution)
    {
    case 'F':
        return tournament.ticketPlaces;
    case 'P':
        return countFromDouble(std::ceil(static_cast<double>(tournament.ticketPlaces) *
                                         static_cast<double>(tournament.numEntries) / 100.0));
    case 'G':
    case 'T':
        if (tournament.ticketPrice == 0)
            return 0;
        return countFromDouble(std::floor(static_cast<double>(tournament.calculatePrizePool()) /
                                          static_cast<double>(tournament.ticketPrice)));
    default:
        return 0;
    }
}

uint32_t getTicketPlacesLeft(const CTournamentInfoEx& tournament)
{
    return std::min(getTicketPlacesCount(tournament), tournament.numPlayersLeft);
}

Funds getLeftoverPrizeT(const CTournamentInfoEx& tournament, uint32_t placeFrom, uint32_t placeTo)
{
    if (tournament.noTicketLeftover)
        return 0;
    const uint32_t n = getTicketPlacesCount(tournament);
    if (placeFrom > n || n > placeTo)
        return 0;
    const uint32_t places = placeTo - placeFrom + 1;
    return guardedDiv(poolLessTickets(tournament, placeFrom), places);
}

Funds getLeftoverPrizeG(const CTournamentInfoEx& tournament, uint32_t placeFrom, uint32_t placeTo)
{
    if (tournament.noTicketLeftover)
        return 0;
    const uint32_t n = getTicketPlacesCount(tournament);
    if (placeFrom == n && placeTo == n)
        return poolLessTickets(tournament, n);
    if (n < placeFrom || n > placeTo)
        return 0;
    const int32_t places = static_cast<int32_t>(placeTo - placeFrom + 1);
    return places > 0 ? guardedDiv(poolLessTickets(tournament, placeFrom), places) : 0;
}

bool isTicketRange(const CTournamentInfoEx& tournament, uint32_t placeFrom, uint32_t placeTo)
{
    if ((tournament.flags & CTournamentInfo::kSatellite) == 0)
        return false;
    return (tournament.ticketDistribution == 'T' ? placeTo : placeFrom) < getTicketPlacesCount(tournament);
}

bool isTicketRangeG(const CTournamentInfoEx& tournament, uint32_t, uint32_t placeTo)
{
    return tournament.ticketDistribution == 'G' && placeTo < getTicketPlacesCount(tournament);
}

bool isSpecialPrizeRange(const CTournamentInfoEx& tournament, uint32_t placeFrom, uint32_t placeTo)
{
    return placeFrom == 0 && placeTo == 0 &&
           (tournament.flags & CTournamentInfo::kWinnerGetsSpecialPrize) != 0;
}

Funds getFiftyFiftyChipRate(const CTournamentInfoEx& tournament, uint32_t placeFrom)
{
    if (tournament.prizeDistribution != 'F' || placeFrom >= tournament.maxPl / 2)
        return 0;
    const int64_t chips = saturatingMul(tournament.maxPl, tournament.startFunds);
    if (chips == 0)
        return 0;
    return guardedDiv(saturatingMul(tournament.prizePoolForDistribution() / 2, 10000), chips);
}

Funds CPrizeConfig::getMainPrize(const CTournamentInfoEx& tournament, const CPrizeOptions& options,
                                 Funds pool, uint32_t placeFrom, uint32_t placeTo, double& share, Funds extra,
                                 const std::vector<CPrizeStanding>& standings) const
{
    // Ticket modes that buy tickets from the pool pay only the leftover.
    if (tournament.ticketDistribution == 'T')
    {
        share = 0.0;
        return getLeftoverPrizeT(tournament, placeFrom, placeTo);
    }
    if (tournament.ticketDistribution == 'G')
    {
        share = 0.0;
        return getLeftoverPrizeG(tournament, placeFrom, placeTo);
    }
    switch (tournament.prizeDistribution)
    {
    case 'W':
        return placeFrom == 0 && placeTo == 0 ? pool : 0;
    case 'T':
    {
        share = getAverageShare(tournament, placeFrom, placeTo, getActivePlayers(tournament));
        return amountTimesShare(pool, share);
    }
    case 'D':
    case 'F':
    {
        const uint32_t half = tournament.maxPl / 2;
        if (placeFrom >= half)
            return 0;
        // A position from a standing below 1 has no share to divide by.
        const int64_t divisor = standingsDivisor(half, standings);
        if (tournament.prizeDistribution == 'D')
            return divisor > 0 ? guardedDiv(pool, divisor) : 0;
        const Funds half_pool = pool / 2;
        Funds result = divisor > 0 ? guardedDiv(half_pool, divisor) : 0;
        if (!standings.empty())
        {
            int64_t weights = 0;
            for (const CPrizeStanding& standing : standings)
                if (standing.rank < half)
                    weights = saturatingAdd(weights, standing.weight);
            if (weights != 0)
                result = saturatingAdd(result, guardedDiv(saturatingMul(half_pool, extra), weights));
        }
        return result;
    }
    case 'P':
    {
        const Funds drawn = tournament.spinTotalPrizeAmount;
        if (drawn == 0)
            return 0;
        const Funds first = options.spinPaysTopThree ? saturatingMul(drawn, 10) / 12 : drawn;
        const Funds runnerUp = saturatingSub(drawn, first) / 2;
        if (placeFrom == placeTo)
            return placeFrom == 0 ? first : placeFrom <= 2 ? runnerUp : 0;
        if (placeFrom == 1 || placeFrom == 2)
            return runnerUp;
        if (placeFrom >= 3)
            return 0;
        return saturatingAdd(first, placeTo == 1 ? runnerUp : saturatingMul(runnerUp, 2));
    }
    case 'S':
    {
        const uint32_t players = std::min<uint32_t>(getActivePlayers(tournament), 5);
        if (players == 0 || placeTo >= 3 || placeFrom > placeTo)
            return 0;
        const Funds b = tournament.buyIn;
        Funds byPlace[3] = {0, 0, 0};
        switch (players)
        {
        case 2:
            byPlace[0] = pool;
            break;
        case 3:
        case 4:
            byPlace[0] = saturatingSub(pool, b);
            byPlace[1] = b;
            break;
        case 5:
            byPlace[0] = saturatingSub(pool, saturatingMul(b, 3));
            byPlace[1] = saturatingMul(b, 2);
            byPlace[2] = b;
            break;
        default:
            break;
        }
        Funds sum = 0;
        for (uint32_t place = placeFrom; place <= placeTo; ++place)
            sum = saturatingAdd(sum, byPlace[place]);
        return sum;
    }
    default:
        return 0;
    }
}

Funds CPrizeConfig::getAdjustedMainPrize(const CTournamentInfoEx& tournament, const CPrizeOptions& options,
                                         Funds pool, uint32_t placeFrom, uint32_t placeTo, double& share,
                                         Funds extra, const std::vector<CPrizeStanding>& standings) const
{
    const Funds plain = getMainPrize(tournament, options, pool, placeFrom, placeTo, share, extra, standings);
    if (!prize::ticketsFromPool(tournament) || !(placeFrom == 0 || plain > 0) ||
        tournament.lateRegistrationTimeLimit != 0)
        return plain;
    const uint32_t n = getTicketPlacesCount(tournament);
    const Funds leftover = tournament.ticketDistribution == 'T' ? getLeftoverPrizeT(tournament, n, n)
                                                                : getLeftoverPrizeG(tournament, n, n);
    uint32_t players = 0;
    switch (tournament.state)
    {
    case 'A':
    case 'G':
    case 'S':
        if (tournament.TT != 'G')
            return plain;
        players = tournament.maxPl;
        break;
    case 'R':
        players = tournament.numEntries;
        break;
    default:
        return plain;
    }
    // Every player wins a ticket: the money beside the tickets goes to the
    // top places instead of to a place that no one can reach.
    if (players == 0 || leftover <= 0 || n != players)
        return plain;
    if (tournament.prizeDistribution == 'T' && !isTableComplete(tournament, getActivePlayers(tournament)))
        return plain;
    if (placeFrom != 0)
        return plain <= 0 ? plain : 0;
    const uint32_t places = std::min(placeTo, n) + 1;
    return guardedDiv(leftover, places);
}

Funds CPrizeConfig::getMainPrizeForPool(const CTournamentInfoEx& tournament, const CPrizeOptions& options,
                                        Funds pool, uint32_t placeFrom, uint32_t placeTo) const
{
    double share = 0.0;
    return getMainPrize(tournament, options, pool, placeFrom, placeTo, share);
}

Funds CPrizeConfig::getEstimatedMainPrize(const CTournamentInfoEx& tournament, const CPrizeOptions& options,
                                          uint32_t placeFrom, uint32_t placeTo) const
{
    return getMainPrizeForPool(tournament, options, tournament.prizePoolEstimate(), placeFrom, placeTo);
}

Funds CPrizeConfig::getSecondPrize(const CTournamentInfoEx& tournament, uint32_t placeFrom, uint32_t placeTo,
                                   Funds extra, double& share) const
{
    const Funds pool = tournament.secondPrizePool;
    if (prize::paysWithoutTable(tournament.prizeDistribution))
        return placeFrom == 0 ? pool : 0;
    uint32_t players = 0;
    switch (tournament.secondPrizeDistribution)
    {
    case 'P':
    {
        const uint32_t places = tournament.secondPrizePlaces != 0 ? tournament.secondPrizePlaces : 1;
        // Each of the first `places` places gets an equal part.
        const uint64_t inRange =
            placeFrom <= placeTo && placeFrom < places ? std::min(placeTo, places - 1) - placeFrom + 1 : 0;
        const double sum = prize::addRepeated(0.0, 1.0 / places, inRange);
        const uint32_t width = placeTo - placeFrom + 1;
        if (width == 0)
            return 0;
        share = sum / width;
        return amountTimesShare(pool, share);
    }
    case 'W':
        if (extra != 0)
            players = static_cast<uint32_t>(std::min<Funds>(std::max<Funds>(extra, 0), kUnbounded));
        else
            players = getFieldSizeForPaidPlaces(tournament, tournament.secondPrizePlaces);
        break;
    case 'S':
        players =
            tournament.secondPrizePlaces != 0
                ? tournament.secondPrizePlaces
                : tournament.numEntries - tournament.numPlayersNotParticipated - tournament.numPlayersKicked;
        break;
    default:
        return 0;
    }
    share = getAverageShare(tournament, placeFrom, placeTo, players);
    return amountTimesShare(pool, share);
}

Funds CPrizeConfig::getSecondPrizeAmount(const CTournamentInfoEx& tournament, uint32_t placeFrom,
                                         uint32_t placeTo, Funds extra) const
{
    double share = 0.0;
    return getSecondPrize(tournament, placeFrom, placeTo, extra, share);
}

std::vector<Funds> CPrizeConfig::getMainPrizesPerPlace(const CTournamentInfoEx& tournament,
                                                       const CPrizeOptions& options, Funds pool, Funds total,
                                                       Funds alreadyPaid, uint32_t placeFrom,
                                                       uint32_t placeTo, Funds extra,
                                                       const std::vector<CPrizeStanding>& standings) const
{
    const size_t count = perPlaceCount(placeFrom, placeTo);
    double share = 0.0;
    std::vector<Funds> amounts(
        count, getMainPrize(tournament, options, pool, placeFrom, placeTo, share, extra, standings));
    if (placeFrom == 0 &&
        (tournament.prizeDistribution != 'T' || isTableComplete(tournament, getActivePlayers(tournament))))
    {
        const Funds limit = prize::ticketsFromPool(tournament) ? pool : 100;
        amounts = spreadRemainder(saturatingSub(total, alreadyPaid), limit, amounts);
    }
    return amounts;
}

std::vector<Funds> CPrizeConfig::getSecondPrizesPerPlace(const CTournamentInfoEx& tournament,
                                                         Funds alreadyPaid, uint32_t placeFrom,
                                                         uint32_t placeTo, Funds extra) const
{
    const size_t count = perPlaceCount(placeFrom, placeTo);
    double share = 0.0;
    std::vector<Funds> amounts(count, getSecondPrize(tournament, placeFrom, placeTo, extra, share));
    if (placeFrom == 0)
        amounts = spreadRemainder(saturatingSub(tournament.secondPrizePool, alreadyPaid), 100, amounts);
    return amounts;
}

std::vector<Funds> CPrizeConfig::spreadRemainder(Funds target, Funds limit, const std::vector<Funds>& amounts)
{
    std::vector<Funds> result = amounts;
    Funds sum = 0;
    for (Funds amount : result)
        sum = saturatingAdd(sum, amount);
    const Funds difference = saturatingSub(target, sum);
    if (difference == 0)
        return result;
    const Funds magnitude = difference == std::numeric_limits<Funds>::min()
                                ? std::numeric_limits<Funds>::max()
                                : std::llabs(difference);
    const Funds units = std::min(limit, magnitude);
    if (units <= 0 || result.empty())
        return result;
    // One unit to each entry in turn from the first, as a round-robin hands
    // them out, but entry by entry rather than unit by unit.
    const Funds entries = static_cast<Funds>(result.size());
    const Funds each = units / entries;
    const Funds rest = units % entries;
    for (Funds i = 0; i < entries; ++i)
    {
        const Funds step = each + (i < rest ? 1 : 0);
        result[static_cast<size_t>(i)] = difference > 0 ? saturatingAdd(result[static_cast<size_t>(i)], step)
                                                        : saturatingSub(result[static_cast<size_t>(i)], step);
    }
    return result;
}

Funds CPrizeConfig::getPrizePoolForRemaining(const CTournamentInfoEx& tournament, uint32_t count,
                                             Funds paid) const
{
    const Funds pool = tournament.calculatePrizePool();
    if (tournament.prizeDistribution != 'T' || paid <= 0 || !tournament.prizePoolExceedsGuarantee())
        return pool;
    const double remaining =
        static_cast<double>(saturatingSub(pool, paid)) / getRemainingShare(tournament, count);
    // A remaining share of 0 leaves no sound quotient: keep the whole pool.
    if (!std::isfinite(remaining))
        return pool;
    constexpr double kLimit = 9223372036854775808.0;
    if (remaining >= kLimit)
        return std::numeric_limits<Funds>::max();
    if (remaining < -kLimit)
        return std::numeric_limits<Funds>::min();
    return static_cast<Funds>(remaining);
}

} // namespace Zavez
