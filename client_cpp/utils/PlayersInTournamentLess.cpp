#include "utils/PlayersInTournamentLess.h"

#include "utils/TextUtils.h"

#include <QString>

namespace Zavez::utils
{

using hol::base::CStringUtf8;

const CStringUtf8 PlayersInTournamentLess::kPlayer("player");
const CStringUtf8 PlayersInTournamentLess::kRank("rank");
const CStringUtf8 PlayersInTournamentLess::kPrize("prize");
const CStringUtf8 PlayersInTournamentLess::kBounty("bounty");
const CStringUtf8 PlayersInTournamentLess::kCountryFlag("country-flag");

namespace
{

bool isIn(const CPlayerInTournamentInfo& entry)
{
    return entry.outLevel == -1;
}

// The shown name, lower-cased by the Unicode rules, as UTF-16.
QString foldedName(const CPlayerInTournamentInfo& entry)
{
    const CStringUtf8 name = pickAlternativeText(entry.nick, entry.displayName);
    return QString::fromUtf8(name.c_str(), static_cast<int>(name.byteSize())).toLower();
}

// a before b when the first differing key says so; `ascending` picks the
// direction.
template <class T> bool ordered(const T& a, const T& b, bool ascending)
{
    return ascending ? a < b : b < a;
}

} // namespace

int64_t PlayersInTournamentLess::value(const CPlayerInTournamentInfo& entry) const
{
    if (isIn(entry))
        return entry.cash;
    return entry.wonTicket || entry.wonGrantTicket ? m_tournament.ticketPrice : entry.mainPrizeAmount;
}

PlayersInTournamentLess PlayersInTournamentLess::with(const CStringUtf8& column, bool ascending) const
{
    return PlayersInTournamentLess(m_tournament, column, ascending, m_countryLess);
}

bool PlayersInTournamentLess::operator()(const CPlayerInTournamentInfo& a,
                                         const CPlayerInTournamentInfo& b) const
{
    if (*m_column == kCountryFlag)
    {
        if (!m_countryLess)
            return false;
        return m_ascending ? m_countryLess(a.playerCountryId, b.playerCountryId)
                           : m_countryLess(b.playerCountryId, a.playerCountryId);
    }
    if (*m_column == kPlayer)
        return byPlayer(a, b);
    if (*m_column == kRank)
        return byRank(a, b);
    if (*m_column == kPrize)
        return byAmount(a, b, value(a), value(b));
    if (*m_column == kBounty)
        return byAmount(a, b, isIn(a) ? a.bntyKnockoutReward : a.bntyPrize,
                        isIn(b) ? b.bntyKnockoutReward : b.bntyPrize);
    return false;
}

bool PlayersInTournamentLess::byPlayer(const CPlayerInTournamentInfo& a,
                                       const CPlayerInTournamentInfo& b) const
{
    // QString compares UTF-16 code units.
    return ordered(foldedName(a), foldedName(b), m_ascending);
}

bool PlayersInTournamentLess::byRank(const CPlayerInTournamentInfo& a, const CPlayerInTournamentInfo& b) const
{
    if (a.place != b.place)
        return ordered(a.place, b.place, m_ascending);
    if (a.expectedPlace != b.expectedPlace)
        return ordered(a.expectedPlace, b.expectedPlace, m_ascending);
    if (isIn(a) != isIn(b))
        return m_ascending ? !isIn(a) : isIn(a);
    const int64_t valueA = value(a);
    const int64_t valueB = value(b);
    if (valueA != valueB)
        return ordered(valueA, valueB, !m_ascending);
    return with(kPlayer, m_ascending).byPlayer(a, b);
}

bool PlayersInTournamentLess::byAmount(const CPlayerInTournamentInfo& a, const CPlayerInTournamentInfo& b,
                                       int64_t amountA, int64_t amountB) const
{
    if (isIn(a) != isIn(b))
        return m_ascending ? !isIn(a) : isIn(a);
    if (amountA != amountB)
        return ordered(amountA, amountB, m_ascending);
    return with(kRank, !m_ascending).byRank(a, b);
}

} // namespace Zavez::utils
