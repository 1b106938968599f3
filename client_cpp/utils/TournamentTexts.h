#pragma once

// The texts lobby rows, the tournament lobby, the registration dialogs and
// the table window's statistics list write tournaments with: buy-in, prize
// pool and won prize, the time line, speed, blinds and stakes, the rebuy
// and add-on tool-tip rows, and the statistics rows.
//
// Amounts are the standard money text in the player's display currency.
// Amounts of different money types are never added into one figure: where a
// translation asks for one sum and the parts differ in money type, the
// parts are listed, joined by " + ".

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <vector>

namespace Zavez
{
class CPlayerInTournamentInfo;
class CPrizeConfig;
class CTableInfoPermanent;
class CTournamentInfo;
class CTournamentInfoEx;
class CTournamentPrizeDistribution;
namespace cdm
{
struct CTournamentLevelState;
struct CTournamentStatistics;
} // namespace cdm
} // namespace Zavez

namespace Zavez::gui
{
class CSkinLS;
}

namespace Zavez::utils::ZavezFormatter
{

// ---- buy-in, prize and prize-pool texts ----

// From "<prefix>buy-in", "<prefix>buy-in-entry-fee", "<prefix>buy-in-ticket"
// and "<prefix>freeroll" of the strings.
hol::base::CStringUtf8 buyInText(const CTournamentInfo& tournament, const gui::CSkinLS& strings,
                                 const hol::base::CStringUtf8& prefix);
// buyInText with the client skin and "dlg.tournament-info.".
hol::base::CStringUtf8 tournamentInfoBuyInText(const CTournamentInfo& tournament);
// Pot type, game type and the rapid, multi-entry and re-entry notes.
hol::base::CStringUtf8 tournamentGameText(const CTournamentInfo& tournament);
// The game text, "; " and the info buy-in text.
hol::base::CStringUtf8 tournamentGameAndBuyInText(const CTournamentInfo& tournament);
// Name, money, game, entries and guarantee in one line.
hol::base::CStringUtf8 tournamentDescription(const CTournamentInfo& tournament);
// The knockout, bounty and bounty-pro rewards; always ends with "\n".
hol::base::CStringUtf8 knockoutRewardText(const CTournamentInfo& tournament, bool withCaption);
// The prize pool with the bounty pool; "0" when there is nothing.
hol::base::CStringUtf8 prizePoolText(const CTournamentInfoEx& tournament);
// The same without the bounty pool; empty when there is nothing.
hol::base::CStringUtf8 prizePoolTextWithoutBounty(const CTournamentInfoEx& tournament);
// What the player won: ticket, money of both prize parts, special prize.
hol::base::CStringUtf8 prizeText(const CTournamentInfoEx& tournament, const CPlayerInTournamentInfo& player);
// The number of paid places, or "common-string.none-value".
hol::base::CStringUtf8 placesPaidText(const std::vector<CTournamentPrizeDistribution>& distribution,
                                      const gui::CSkinLS& strings);
// The prize of each place of a range of the prize configuration: ticket,
// main and second prize, special prize, joined by " + "; the second form
// adds each money prize's share in per cent.
hol::base::CStringUtf8 placePrizeText(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                                      uint32_t firstPlace, uint32_t lastPlace);
hol::base::CStringUtf8 placePrizeTextWithShares(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                                                uint32_t firstPlace, uint32_t lastPlace);
// "12.5%", and " + 3%" for a positive second share; written the same in
// every locale.
hol::base::CStringUtf8 percentSharesText(double mainShare, double secondShare);
// A double as C's "%0.13g" writes it, with a point whatever the locale.
hol::base::CStringUtf8 shortestDoubleText(double value);

// ---- time line, speed, blinds and stakes ----

// Starts at / in, late registration ends in, running since, completed ago,
// else the state's text. Times compare with the room's clock (the local one
// moved back by its lead); a date that cannot be read counts as unset.
hol::base::CStringUtf8 tournamentTimeText(const CTournamentInfo& tournament, const gui::CSkinLS& strings);
// "1" (level time up to 180 s) to "6" (above 900 s).
hol::base::CStringUtf8 tournamentSpeedClass(const CTournamentInfo& tournament);
// The translation of "common-string.tournament-speed-<class>".
hol::base::CStringUtf8 tournamentSpeedText(const CTournamentInfo& tournament);
hol::base::CStringUtf8 currentLevelBlindsText(const cdm::CTournamentLevelState& level, bool chinese,
                                              bool anteOnly, const gui::CSkinLS& strings);
hol::base::CStringUtf8 nextLevelBlindsText(const cdm::CTournamentLevelState& level, bool chinese,
                                           bool anteOnly, const gui::CSkinLS& strings);
// The stakes and buy-in range of a table tile.
hol::base::CStringUtf8 tableStakesText(const CTableInfoPermanent& table, int64_t minimumBuyIn,
                                       int64_t maximumBuyIn, const gui::CSkinLS& strings);
// The row key's pattern with the chips and the cost of `count` rebuys; its
// "%3" is left for the caller.
hol::base::CStringUtf8 rebuyAddonTip(const CTournamentInfoEx& tournament, const hol::base::CStringUtf8& rowKey,
                                     const gui::CSkinLS& strings, uint64_t count);
// The same for the add-on.
hol::base::CStringUtf8 rebuyAddonFeeRow(const CTournamentInfoEx& tournament,
                                        const hol::base::CStringUtf8& rowKey, const gui::CSkinLS& strings);

// ---- statistics rows ----

struct SStatRow
{
    hol::base::CStringUtf8 text;
    bool emphasised = false;
};

// The player's counters at one table, as the table window counts them.
struct STableStatistics
{
    uint64_t handsSmallBlind = 0;
    uint64_t handsBigBlind = 0;
    uint64_t handsOther = 0;
    uint64_t flopsSmallBlind = 0;
    uint64_t flopsBigBlind = 0;
    uint64_t flopsOther = 0;
    uint64_t potsWon = 0;
    uint64_t potsWonShown = 0;
    uint64_t fourthStreet = 0;
    uint64_t fifthStreet = 0;
    uint64_t sixthStreet = 0;
    uint64_t otherStreets = 0;
};

// Each clears the rows and appends its own.
void holdemStatRows(const gui::CSkinLS& strings, std::vector<SStatRow>& rows, bool holdemFamily, bool totalOnly,
                    const STableStatistics& statistics);
void wonPotsStatRows(const gui::CSkinLS& strings, std::vector<SStatRow>& rows,
                     const STableStatistics& statistics);
void tournamentStatRows(const gui::CSkinLS& strings, std::vector<SStatRow>& rows,
                        const cdm::CTournamentStatistics& statistics, int moneyType);

} // namespace Zavez::utils::ZavezFormatter
