#include "cdm/ClientDataModel.h"
#include "gui/base/SkinLS.h"
#include "logic/Money.h"
#include "utils/PeriodTexts.h"
#include "utils/TournamentNames.h"
#include "utils/TournamentTexts.h"
#include "utils/ZavezFormatter.h"

#include <initializer_list>
#include <string>

using hol::base::CStringUtf8;

namespace Zavez::utils::ZavezFormatter
{

namespace
{

// Appends rows to one list; patterns are filled by the walk that keeps a
// "%" that is not a place marker ("100% of hands" stays as it is).
class CRows
{
public:
    CRows(const gui::CSkinLS& strings, std::vector<SStatRow>& rows) : m_strings(strings), m_rows(rows)
    {
        m_rows.clear();
    }

    void caption(const char* key) { m_rows.push_back({m_strings.getString(CStringUtf8(key)), true}); }

    void row(const char* key, std::initializer_list<CStringUtf8> texts, bool emphasised = false)
    {
        m_rows.push_back({fillPattern(m_strings.getFormatString(CStringUtf8(key)), texts), emphasised});
    }

    // "%1" of "%2" and their percentage in "%3".
    void counters(const char* key, uint64_t part, uint64_t whole, bool emphasised = false)
    {
        row(key, {CStringUtf8::fromUInt64(part), CStringUtf8::fromUInt64(whole), formatPercent(part, whole)},
            emphasised);
    }

    CStringUtf8 none() const { return m_strings.getString(CStringUtf8("common-string.none-value")); }
    bool has(const char* key) const { return m_strings.hasString(CStringUtf8(key)); }
    const gui::CSkinLS& strings() const { return m_strings; }

private:
    const gui::CSkinLS& m_strings;
    std::vector<SStatRow>& m_rows;
};

uint64_t allHands(const STableStatistics& s)
{
    return s.handsSmallBlind + s.handsBigBlind + s.handsOther;
}

} // namespace

void holdemStatRows(const gui::CSkinLS& strings, std::vector<SStatRow>& rows, bool holdemFamily, bool totalOnly,
                    const STableStatistics& s)
{
    CRows out(strings, rows);
    if (!holdemFamily)
    {
        out.caption("dlg.table.stat.stud-family.subcaption");
        out.row("dlg.table.stat.stud-family.street.forth", {CStringUtf8::fromUInt64(s.fourthStreet)});
        out.row("dlg.table.stat.stud-family.street.fifth", {CStringUtf8::fromUInt64(s.fifthStreet)});
        out.row("dlg.table.stat.stud-family.street.sixth", {CStringUtf8::fromUInt64(s.sixthStreet)});
        out.row("dlg.table.stat.stud-family.street.other", {CStringUtf8::fromUInt64(s.otherStreets)});
        return;
    }
    out.caption("dlg.table.stat.holdem-family.subcaption");
    if (!totalOnly)
    {
        out.counters("dlg.table.stat.holdem-family.flops.big-blind", s.flopsBigBlind, s.handsBigBlind);
        out.counters("dlg.table.stat.holdem-family.flops.small-blind", s.flopsSmallBlind, s.handsSmallBlind);
        out.counters("dlg.table.stat.holdem-family.flops.other", s.flopsOther, s.handsOther);
    }
    out.counters("dlg.table.stat.holdem-family.flops.total", s.flopsBigBlind + s.flopsSmallBlind + s.flopsOther,
                 allHands(s), true);
}

void wonPotsStatRows(const gui::CSkinLS& strings, std::vector<SStatRow>& rows, const STableStatistics& s)
{
    CRows out(strings, rows);
    out.caption("dlg.table.stat.won-pots.subcaption");
    out.counters("dlg.table.stat.won-pots.shown-cards", s.potsWonShown, s.potsWon);
    // More pots shown than won would be a counting fault; it must not wrap.
    const uint64_t hidden = s.potsWon >= s.potsWonShown ? s.potsWon - s.potsWonShown : 0;
    out.counters("dlg.table.stat.won-pots.hidden-cards", hidden, s.potsWon);
    out.counters("dlg.table.stat.won-pots.total", s.potsWon, allHands(s), true);
}

void tournamentStatRows(const gui::CSkinLS& strings, std::vector<SStatRow>& rows,
                        const cdm::CTournamentStatistics& s, int moneyType)
{
    CRows out(strings, rows);
    const auto number = [](uint64_t value) { return CStringUtf8::fromUInt64(value); };
    const auto money = [moneyType](int64_t amount) { return formatMoney(amount, moneyType); };
    const CStringUtf8 place = CStringUtf8::fromInt64(s.playerPosition);
    if (!out.has("dlg.tournament.stat.places-paid"))
    {
        out.row("dlg.tournament.stat.player-place", {place});
        out.row("dlg.tournament.stat.avg-stack", {money(s.averageStack)});
        out.row("dlg.tournament.stat.min-stack", {money(s.minStack)});
        out.row("dlg.tournament.stat.max-stack", {money(s.maxStack)});
        out.row("dlg.tournament.stat.num-players", {number(s.activePlayers), number(s.players)});
        return;
    }
    if (s.playerInTournament)
        out.row("dlg.tournament.stat.player-place", {place, number(s.activePlayers)});
    else
        out.row("dlg.tournament.stat.num-players", {number(s.activePlayers), number(s.playersLeft)});
    out.row("dlg.tournament.stat.places-paid", {s.placesPaid == 0 ? out.none() : number(s.placesPaid)});
    if (!s.inPlay)
        return;
    if (s.level >= 0)
    {
        const char* kind = s.showsUnitCost ? "unit-cost" : (s.showsBlinds ? "blinds" : "stakes");
        const CStringUtf8 nextLevel = CStringUtf8::fromInt64(static_cast<int64_t>(s.level) + 2);
        const std::string current = std::string("dlg.tournament.stat.") + kind;
        const std::string next = std::string("dlg.tournament.stat.next-level.") + kind;
        out.row(current.c_str(), {money(s.smallBlind), money(s.bigBlind)});
        out.row("dlg.tournament.stat.ante", {money(s.ante)});
        out.row(next.c_str(), {money(s.nextSmallBlind), nextLevel});
        out.row("dlg.tournament.stat.next-level.ante", {money(s.nextAnte), nextLevel});
        out.row("dlg.tournament.stat.next-level.starts",
                {s.secondsToNextLevel < 0 ? out.none()
                                          : formatDateTimePeriod(out.strings(), s.secondsToNextLevel, false)});
    }
    out.row("dlg.tournament.stat.max-stack", {money(s.maxStack)});
    out.row("dlg.tournament.stat.min-stack", {money(s.minStack)});
    out.row("dlg.tournament.stat.avg-stack", {money(s.averageStack)});
}

} // namespace Zavez::utils::ZavezFormatter
