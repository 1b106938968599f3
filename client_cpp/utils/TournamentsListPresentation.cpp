#include "utils/TournamentsListPresentation.h"

#include "clientcore/SimpleAppManager.h"
#include "datetime/DateTime.h"
#include "gui/base/SkinLS.h"
#include "hol/base/Fatal.h"
#include "utils/LabelStyle.h"
#include "utils/LobbyModelParts.h"
#include "utils/MoneyParts.h"
#include "utils/PeriodTexts.h"
#include "utils/TournamentNames.h"
#include "utils/TournamentTexts.h"
#include "utils/ZavezFormatter.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/CurrencyInfo.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace Zavez::utils
{

using hol::base::CStringUtf8;

namespace
{

bool noPotType(int gameType)
{
    return gameType > 0 && gameType < 128 && std::strchr("#AFILMUVW", gameType) != nullptr;
}

bool isRummyGame(int gameType)
{
    return gameType == 'A' || gameType == 'V' || gameType == 'W';
}

bool isFinished(int state)
{
    return state == 'C' || state == 'D';
}

bool lateRegistrationOpen(const CTournamentInfo& t)
{
    return (t.flags & CTournamentInfo::kLateRegistration) != 0;
}

const CTournamentInfoEx* extendedOf(const CTournamentInfo& t, const TournamentsInfoExMap* extended)
{
    if (const auto* ex = dynamic_cast<const CTournamentInfoEx*>(&t))
        return ex;
    if (extended == nullptr)
        return nullptr;
    const auto found = extended->find(t.id);
    return found != extended->end() ? &found->second : nullptr;
}

int64_t prizePoolOf(const CTournamentInfo& t, const CTournamentInfoEx* ex)
{
    return ex != nullptr ? ex->calculatePrizePool() : t.prizePoolEstimate();
}

// The prize pool with the bounty pool: parts of one money type only are
// added.
std::vector<ZavezFormatter::SMoneyPart> summarizedParts(const CTournamentInfo& t, const CTournamentInfoEx* ex)
{
    if (ex == nullptr)
        return {{t.prizePoolEstimate(), t.MT}};
    return {{ex->calculatePrizePool(), t.MT}, {ex->bountyPrizePool, ex->bnty_MoneyType}};
}

bool isSetStart(const CStringUtf8& dateTime)
{
    return !dateTime.isEmpty() && dateTime != zeroDateTime();
}

CStringUtf8 listMoney(int64_t amount, int moneyType)
{
    return ZavezFormatter::formatMoney(amount, moneyType);
}

class CTournamentCells
{
public:
    CTournamentCells(const TournamentsListPresentationManager& cell, const CTournamentInfo& t)
        : m_cell(cell), m_t(t), m_strings(*cell.m_strings)
    {
    }

    CStringUtf8 byColumn(const CStringUtf8& c) const;

private:
    CStringUtf8 tr(const char* key) const { return m_strings.getString(CStringUtf8(key)); }
    bool has(const char* key) const { return m_strings.hasString(CStringUtf8(key)); }
    CStringUtf8 gameType() const;
    CStringUtf8 players() const;
    CStringUtf8 buyIn() const;
    CStringUtf8 start() const;

    const TournamentsListPresentationManager& m_cell;
    const CTournamentInfo& m_t;
    const gui::CSkinLS& m_strings;
};

CStringUtf8 CTournamentCells::gameType() const
{
    if (m_t.GT == '#' && !m_t.mixedGameTypeName.isEmpty())
        return m_t.mixedGameTypeName;
    const auto& game = gameTypeConverter.getItem(m_t.GT);
    if (noPotType(m_t.GT))
    {
        const CStringUtf8 key = CStringUtf8("common-string.tournament-game.") + game.key;
        return m_strings.hasString(key) ? m_strings.getString(key) : game.text;
    }
    const auto& pot = potTypeConverter.getItem(m_t.PT);
    const CStringUtf8 key =
        CStringUtf8("common-string.tournament-game-pot.") + game.key + CStringUtf8(".") + pot.key;
    if (m_strings.hasString(key))
        return m_strings.getString(key);
    if (cc::isPhoneIdiom())
    {
        const CStringUtf8 first = game.text.mid(0, 1).toUpper();
        return first + CStringUtf8(", ") + pot.text;
    }
    if (cc::isPadIdiom())
        return game.text + CStringUtf8(", ") + pot.text;
    return game.text + CStringUtf8(" ") + pot.text;
}

CStringUtf8 CTournamentCells::players() const
{
    const CStringUtf8 pattern = m_strings.getFormatString(CStringUtf8("common-string.table-players-fmt"));
    const auto number = [](uint32_t value) { return CStringUtf8::fromUInt32(value); };
    if (isRummyGame(m_t.GT))
        return pattern.arg(number(m_t.numEntries), number(m_t.maxPl));
    if (isFinished(m_t.state))
        return number(m_t.numEntries);
    if (m_t.state == 'R')
        return pattern.arg(number(m_t.numPlayersLeft), number(m_t.numEntries));
    if (m_t.TT == 'G')
        return pattern.arg(number(m_t.numEntries), number(m_t.maxPl));
    return number(m_t.numEntries);
}

CStringUtf8 CTournamentCells::buyIn() const
{
    if (m_t.entryMethod == 'T' && has("dlg.tournament-lobby.buy-in-ticket"))
        return tr("dlg.tournament-lobby.buy-in-ticket");
    const bool knockout = m_t.bnty_useKnockout && m_t.bnty_knockoutValue != 0;
    if (m_t.buyIn == 0 && m_t.entryFee == 0 && !knockout && has("common-string.freeroll-for-tournament-lobby"))
        return tr("common-string.freeroll-for-tournament-lobby");
    CStringUtf8 text;
    if (has("dlg.main-lobby.tournaments-list.buy-in-entry-fee"))
    {
        if (TournamentsListPresentationManager::buyInWithFeeText(
                m_cell, m_t, CStringUtf8("dlg.main-lobby.tournaments-list.buy-in-entry-fee"), text))
            return text;
    }
    else if (has("dlg.tournament-lobby.buy-in-ticket"))
        return ZavezFormatter::buyInText(m_t, m_strings, CStringUtf8("dlg.tournament-lobby."));
    else if (TournamentsListPresentationManager::buyInWithFeeText(
                 m_cell, m_t, CStringUtf8("dlg.tournament-lobby.info-tourn-buy-in-entry-fee"), text))
        return text;
    // One figure, but only of parts of one money type.
    return ZavezFormatter::sumOrPartsText({{m_t.buyIn, m_t.MT},
                                           {m_t.entryFee, m_t.feeMoneyType},
                                           {m_t.bnty_useKnockout ? m_t.bnty_knockoutValue : 0, m_t.bnty_MoneyType}});
}

CStringUtf8 CTournamentCells::start() const
{
    if (m_t.TT == 'G')
        return tournamentTypeConverter.getItem('G').text;
    if (m_t.state == 'C')
        return tr("common-string.none-value");
    if (m_t.TT == 'M')
        return tr("dlg.tournament-lobby.manual-start");
    const CStringUtf8 now = serverNow(lobbyModelParts());
    int64_t untilStart = 0;
    // A start that is no date-time counts as unset.
    if (!isSetStart(m_t.start) || !secondsBetween(m_t.start, now, untilStart))
        return tr("common-string.none-value");
    if (m_t.TT == 'S' && (m_t.state == 'R' || m_t.state == 'S'))
    {
        const char* key = lateRegistrationOpen(m_t) ? "dlg.main-lobby.tournaments-list.start-date.running.late-reg"
                                                    : "dlg.main-lobby.tournaments-list.start-date.running.no-late-reg";
        if (has(key))
            return m_strings.getFormatString(CStringUtf8(key)).arg(m_strings.formatSpecialDateTime(m_t.start));
    }
    const char* inHourKey = "dlg.mainlobby.selected-tournament-info.start-time.in-hour";
    if ((m_t.state == 'G' || m_t.state == 'A') && has(inHourKey) && untilStart <= 3599)
    {
        const int seconds = static_cast<int>(std::max<int64_t>(untilStart, -0x7fffffff));
        return m_strings.getFormatString(CStringUtf8(inHourKey))
            .arg(ZavezFormatter::formatDateTimePeriod(m_strings, seconds, false));
    }
    return m_strings.formatSpecialDateTime(m_t.start);
}

CStringUtf8 CTournamentCells::byColumn(const CStringUtf8& c) const
{
    if (c == "tournamentId")
        return CStringUtf8("%1").arg(CStringUtf8::fromUInt32(m_t.id));
    if (c == "tournament")
        return ZavezFormatter::tournamentNameText(m_t, m_cell.m_nameFlag ? 1 : 0);
    if (c == "state")
        return ZavezFormatter::tournamentStateText(m_t, m_strings, CStringUtf8("pokerformatter.tournament-state."));
    if (c == "game-type")
        return gameType();
    if (c == "speed")
        return ZavezFormatter::tournamentSpeedText(m_t);
    if (c == "prize")
    {
        const CTournamentInfoEx* ex = extendedOf(m_t, m_cell.m_extended);
        return listMoney(prizePoolOf(m_t, ex), ex != nullptr ? ex->MT : m_t.MT);
    }
    if (c == "prize-summarized")
        return ZavezFormatter::sumOrPartsText(summarizedParts(m_t, extendedOf(m_t, m_cell.m_extended)));
    if (c == "players")
        return players();
    if (c == "buy-in")
        return buyIn();
    if (c == "start")
        return start();
    return CStringUtf8();
}

} // namespace

// ---- cell text ----

CStringUtf8 TournamentsListPresentationManager::text() const
{
    if (m_ti == nullptr)
        hol::base::fatalError("m_ti != nullptr");
    return CTournamentCells(*this, *m_ti).byColumn(*m_columnId);
}

bool TournamentsListPresentationManager::buyInWithFeeText(const TournamentsListPresentationManager& presentation,
                                                          const CTournamentInfo& t, const CStringUtf8& key,
                                                          CStringUtf8& out)
{
    const bool knockout = t.bnty_useKnockout && t.bnty_knockoutValue != 0;
    if (t.entryFee == 0 && !knockout)
        return false;
    const CStringUtf8 translated = presentation.m_strings->getString(key);
    if (translated.findChar('+') == translated.end())
        return false;
    out = listMoney(t.buyIn, t.MT);
    if (t.bnty_knockoutValue != 0)
        out = CStringUtf8("%1 + %2").arg(out, listMoney(t.bnty_knockoutValue, t.bnty_MoneyType));
    if (t.entryFee != 0)
        out = CStringUtf8("%1 + %2").arg(out, listMoney(t.entryFee, t.feeMoneyType));
    return true;
}

// ---- row order ----

CStringUtf8 TournamentsListPresentationManagerItemComparator::rowName(bool first) const
{
    return ZavezFormatter::tournamentNameText(first ? *m_a : *m_b, m_nameFlag ? 1 : 0);
}

uint32_t TournamentsListPresentationManagerItemComparator::rowId(bool first) const
{
    return first ? m_a->id : m_b->id;
}

namespace tournamentsortkeys
{

enum class EColumn
{
    other,
    id,
    name,
    state,
    gameType,
    speed,
    prize,
    prizeSummarized,
    players,
    buyIn,
    start,
    style
};

EColumn columnOf(const CStringUtf8& c)
{
    static const std::pair<const char*, EColumn> kColumns[] = {
        {"tournamentId", EColumn::id},
        {"tournament", EColumn::name},
        {"state", EColumn::state},
        {"game-type", EColumn::gameType},
        {"speed", EColumn::speed},
        {"prize", EColumn::prize},
        {"prize-summarized", EColumn::prizeSummarized},
        {"players", EColumn::players},
        {"buy-in", EColumn::buyIn},
        {"start", EColumn::start},
        {"style", EColumn::style},
    };
    for (const auto& [id, column] : kColumns)
        if (c == id)
            return column;
    return EColumn::other;
}

} // namespace tournamentsortkeys

struct CTournamentsListSortKeys::SState
{
    explicit SState(const TournamentsListSortParams& sortParams)
        : params(sortParams), column(tournamentsortkeys::columnOf(*sortParams.columnId)),
          none(sortParams.strings->getString(CStringUtf8("common-string.none-value")))
    {
    }

    // The display amount, converted once per distinct amount and money type.
    int64_t display(int64_t amount, int moneyType)
    {
        const auto key = std::make_pair(amount, moneyType);
        const auto found = amounts.find(key);
        if (found != amounts.end())
            return found->second;
        CCurrencyInfo info;
        const int64_t value = ZavezFormatter::toDisplayCurrency(amount, moneyType, info);
        amounts.emplace(key, value);
        return value;
    }

    const CStringUtf8& stateText(const CTournamentInfo& t)
    {
        const auto key = std::make_pair(t.state, lateRegistrationOpen(t));
        auto found = stateTexts.find(key);
        if (found == stateTexts.end())
            found = stateTexts
                        .emplace(key, ZavezFormatter::tournamentStateText(
                                          t, *params.strings, CStringUtf8("pokerformatter.tournament-state.")))
                        .first;
        return found->second;
    }

    static uint64_t offset(int64_t value) { return static_cast<uint64_t>(value) ^ (uint64_t(1) << 63); }

    const TournamentsListSortParams& params;
    tournamentsortkeys::EColumn column;
    CStringUtf8 none;
    std::map<std::pair<int64_t, int>, int64_t> amounts;
    std::map<std::pair<int, bool>, CStringUtf8> stateTexts;
};

CTournamentsListSortKeys::CTournamentsListSortKeys(const TournamentsListSortParams& params)
    : m_state(std::make_unique<SState>(params))
{
}

CTournamentsListSortKeys::~CTournamentsListSortKeys() = default;

void CTournamentsListSortKeys::makeKey(const CTournamentInfo& t, STablesListSortKey& key)
{
    using tournamentsortkeys::EColumn;
    SState& s = *m_state;
    const bool ascending = s.params.ascending;
    const bool dir = !ascending; // "direction applies"
    key.favourite = false;
    key.count = 0;
    const auto number = [&](uint64_t value, bool descending)
    {
        STablesListSortKey::SPart& part = key.parts[key.count++];
        part.number = value;
        part.isText = false;
        part.descending = descending;
    };
    const auto text = [&](CStringUtf8 value, bool descending)
    {
        STablesListSortKey::SPart& part = key.parts[key.count++];
        part.owned = std::move(value);
        part.shared = nullptr;
        part.isText = true;
        part.descending = descending;
    };
    const auto sharedText = [&](const CStringUtf8& value, bool descending)
    {
        STablesListSortKey::SPart& part = key.parts[key.count++];
        part.shared = &value;
        part.isText = true;
        part.descending = descending;
    };
    const auto nameAndId = [&]
    {
        // The display name differs from the record's only for the phases of
        // a multi-flight tournament.
        if ((t.flags & CTournamentInfo::kMultiPhaseFinal) == 0 && t.mphTemplateTournamentId == 0)
            sharedText(t.name, dir);
        else
            text(ZavezFormatter::tournamentNameText(t, s.params.nameFlag ? 1 : 0), dir);
        number(t.id, dir);
    };
    // Empty for a sit-and-go, the none text for a cancelled one, else the
    // start date-time (its bytes order it in time).
    const auto startKey = [&]
    {
        if (t.TT == 'G')
            text(CStringUtf8(), dir);
        else if (t.state == 'C')
            sharedText(s.none, dir);
        else
            sharedText(t.start, dir);
    };

    // Completed, then cancelled tournaments last, whatever the direction.
    if (s.column != EColumn::state)
        number(t.state == 'D' ? 1 : (t.state == 'C' ? 2 : 0), false);

    switch (s.column)
    {
    case EColumn::id:
        number(t.id, dir);
        break;
    case EColumn::name:
        nameAndId();
        break;
    case EColumn::state:
        sharedText(s.stateText(t), dir);
        nameAndId();
        break;
    case EColumn::gameType:
        text(gameTypeConverter.getItem(t.GT).text, dir);
        text(noPotType(t.GT) ? CStringUtf8() : potTypeConverter.getItem(t.PT).text, dir);
        nameAndId();
        break;
    case EColumn::speed:
        number(t.lvlTime, dir);
        nameAndId();
        break;
    case EColumn::prize:
    {
        const CTournamentInfoEx* ex = extendedOf(t, s.params.extended);
        number(SState::offset(s.display(prizePoolOf(t, ex), t.MT)), dir);
        nameAndId();
        break;
    }
    case EColumn::prizeSummarized:
    {
        // Each part in the display currency, then added.
        int64_t total = 0;
        for (const auto& part : summarizedParts(t, extendedOf(t, s.params.extended)))
            total += s.display(part.amount, part.moneyType);
        number(SState::offset(total), dir);
        nameAndId();
        break;
    }
    case EColumn::players:
        // Sit-and-gos also by their size; other rows rank below any size, so
        // the order stays transitive when the types mix.
        number(t.numEntries, dir);
        number(t.TT == 'G' ? t.maxPl : 0, dir);
        nameAndId();
        break;
    case EColumn::buyIn:
    {
        const int64_t total = s.display(t.buyIn, t.MT) + s.display(t.entryFee, t.feeMoneyType) +
                              s.display(t.bnty_knockoutValue, t.bnty_MoneyType);
        number(SState::offset(t.MT), dir);
        number(SState::offset(total), dir);
        nameAndId();
        break;
    }
    case EColumn::start:
        if (!s.params.startMode)
        {
            // Scheduled, sit-and-go, manual, others: one rank, so that rows
            // of every type keep one transitive order.
            const uint64_t typeRank = t.TT == 'S' ? 0 : (t.TT == 'G' ? 1 : (t.TT == 'M' ? 2 : 3));
            number(typeRank, dir);
            // Sit-and-gos in play by entries, more first in ascending order.
            number(t.TT == 'G' && !isFinished(t.state) ? t.numEntries : 0, ascending);
        }
        else
        {
            const uint64_t rank = t.state == 'R' ? 0 : (t.state == 'A' || t.state == 'G' ? 1 : 2);
            number(rank, dir);
        }
        startKey();
        nameAndId();
        break;
    case EColumn::style:
    {
        const LabelStyle style(t.style);
        text(style.valid && style.hasLabel() ? style.label : CStringUtf8(), dir);
        nameAndId();
        break;
    }
    case EColumn::other:
        break;
    }
}

bool TournamentsListPresentationManagerItemComparator::compare(const TournamentsListSortParams& params,
                                                               const CTournamentInfo& a, const CTournamentInfo& b)
{
    return compareByKeys<CTournamentsListSortKeys, STablesListSortKey>(params, a, b);
}

void sortTournamentsList(TTContainer<CTournamentInfoEx>& list, const TournamentsListSortParams& params)
{
    CTournamentsListSortKeys keys(params);
    sortListByKeys<CTournamentInfoEx, STablesListSortKey>(
        list, [&keys](const CTournamentInfo& t, STablesListSortKey& key) { keys.makeKey(t, key); });
}

} // namespace Zavez::utils

namespace Zavez::utils::ZavezFormatter
{

CStringUtf8 tournamentStateText(const CTournamentInfo& t, const gui::CSkinLS& strings, const CStringUtf8& prefix)
{
    if (t.state == 'R' && lateRegistrationOpen(t))
    {
        const CStringUtf8 key = prefix + CStringUtf8("late-registration");
        return strings.getString(strings.hasString(key) ? key : CStringUtf8("pokerformatter.late-registration"));
    }
    const auto& item = tournamentStateConverter.getItem(t.state);
    const CStringUtf8 key = prefix + item.key;
    if (strings.hasString(key))
        return strings.getFormatString(key).arg(item.text);
    return item.text;
}

} // namespace Zavez::utils::ZavezFormatter
