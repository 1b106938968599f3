#pragma once

#include "cdm/Countries.h"
#include "hol/base/StringUtf8.h"
#include "wire/PlayerInTournamentInfo.h"
#include "wire/TournamentInfoEx.h"

namespace Zavez::utils
{

// The one order of a tournament's player entries, by one column of the
// tournament players lists ("player", "rank", "prize", "bounty" or
// "country-flag") in either direction; the rank shown for an entry is its
// position in the "rank" order, ascending. Every column is a strict weak
// order, so an ordinary (unstable) sort may use it; an unknown column leaves
// every pair equal. The column text and the country cache are not owned and
// must outlive the sort.
class PlayersInTournamentLess
{
public:
    PlayersInTournamentLess(const CTournamentInfoEx& tournament, const hol::base::CStringUtf8& column,
                            bool ascending, const cdm::CCountries* countries)
        : m_tournament(tournament), m_column(&column), m_ascending(ascending), m_countries(countries)
    {
    }

    bool operator()(const CPlayerInTournamentInfo& a, const CPlayerInTournamentInfo& b) const
    {
        if (*m_column == kCountryFlag)
        {
            // Defined here, where the caller links the data model.
            if (!m_countries)
                return false;
            return m_ascending ? m_countries->compareByName(a.playerCountryId, b.playerCountryId)
                               : m_countries->compareByName(b.playerCountryId, a.playerCountryId);
        }
        return compareColumn(a, b);
    }

    static const hol::base::CStringUtf8 kPlayer;
    static const hol::base::CStringUtf8 kRank;
    static const hol::base::CStringUtf8 kPrize;
    static const hol::base::CStringUtf8 kBounty;
    static const hol::base::CStringUtf8 kCountryFlag;

private:
    // Every column but the country's, which needs the data model.
    bool compareColumn(const CPlayerInTournamentInfo& a, const CPlayerInTournamentInfo& b) const;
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
    const cdm::CCountries* m_countries;
};

} // namespace Zavez::utils
