#pragma once

#include "hol/base/StringUtf8.h"
#include "wire/PlayerInTournamentInfo.h"
#include "wire/TournamentInfoEx.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace Zavez::utils
{

// The one order of a tournament's player entries, by one column of the
// tournament players lists ("player", "rank", "prize", "bounty" or
// "country-flag") in either direction; the rank shown for an entry is its
// position in the "rank" order, ascending. Every column is a strict weak
// order, so an ordinary (unstable) sort may use it; an unknown column leaves
// every pair equal. The "country-flag" column follows the country order it
// is given (a strict weak order of country ids, such as the data model's
// countries by name); without one it leaves every pair equal. The column
// text is not owned and must outlive the sort.
class PlayersInTournamentLess
{
public:
    using CountryOrder = std::function<bool(uint32_t a, uint32_t b)>;

    PlayersInTournamentLess(const CTournamentInfoEx& tournament, const hol::base::CStringUtf8& column,
                            bool ascending, CountryOrder countryLess = CountryOrder())
        : m_tournament(tournament), m_column(&column), m_ascending(ascending),
          m_countryLess(std::move(countryLess))
    {
    }

    bool operator()(const CPlayerInTournamentInfo& a, const CPlayerInTournamentInfo& b) const;

    static const hol::base::CStringUtf8 kPlayer;
    static const hol::base::CStringUtf8 kRank;
    static const hol::base::CStringUtf8 kPrize;
    static const hol::base::CStringUtf8 kBounty;
    static const hol::base::CStringUtf8 kCountryFlag;

private:
    bool byPlayer(const CPlayerInTournamentInfo& a, const CPlayerInTournamentInfo& b) const;
    bool byRank(const CPlayerInTournamentInfo& a, const CPlayerInTournamentInfo& b) const;
    // "prize" and "bounty": in-play state, then the amount, then the rank
    // order the other way round.
    bool byAmount(const CPlayerInTournamentInfo& a, const CPlayerInTournamentInfo& b, int64_t amountA,
                  int64_t amountB) const;
    PlayersInTournamentLess with(const hol::base::CStringUtf8& column, bool ascending) const;
    int64_t value(const CPlayerInTournamentInfo& entry) const;

    CTournamentInfoEx m_tournament;
    const hol::base::CStringUtf8* m_column;
    bool m_ascending;
    CountryOrder m_countryLess;
};

} // namespace Zavez::utils
