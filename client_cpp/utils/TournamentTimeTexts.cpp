#include "cdm/TournamentValues.h"
#include "cdm/Tournaments.h"
#include "datetime/DateTime.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/SkinLS.h"
#include "utils/LobbyModelParts.h"
#include "utils/PeriodTexts.h"
#include "utils/TournamentNames.h"
#include "utils/TournamentTexts.h"
#include "utils/ZavezFormatter.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/TableInfoPermanent.h"
#include "wire/TournamentInfoEx.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
#include <string>

using hol::base::CStringUtf8;

namespace Zavez::utils::ZavezFormatter
{

namespace
{

bool isSetTime(const CStringUtf8& dateTime)
{
    return !dateTime.isEmpty() && dateTime != zeroDateTime();
}

// A period cut to whole minutes, without the tournament wrapper.
CStringUtf8 minutesPeriod(const gui::CSkinLS& strings, int64_t seconds)
{
    const int64_t minutes = seconds / 60 * 60;
    const int clamped = static_cast<int>(std::clamp<int64_t>(minutes, INT_MIN + 60, INT_MAX));
    return formatDateTimePeriod(strings, clamped, false);
}

CStringUtf8 withPeriod(const gui::CSkinLS& strings, const char* key, int64_t seconds)
{
    return fillPattern(strings.getFormatString(CStringUtf8(key)), {minutesPeriod(strings, seconds)});
}

// The full record: the given one when it is, else the cache's copy.
std::optional<CTournamentInfoEx> extendedRecord(const CTournamentInfo& t, const SLobbyModelParts& parts)
{
    if (const auto* ex = dynamic_cast<const CTournamentInfoEx*>(&t))
        return *ex;
    if (parts.tournaments == nullptr)
        return std::nullopt;
    CTournamentInfoEx cached = parts.tournaments->getTournamentInfo(t.id);
    if (cached.id != t.id)
        return std::nullopt;
    return cached;
}

CStringUtf8 tipMoney(int64_t amount, int moneyType)
{
    return formatMoney(amount, moneyType);
}

CStringUtf8 chips(int64_t amount)
{
    return formatMoney(amount, 'T');
}

// Fills "%1" and "%2" of the pattern and keeps its "%3" for the caller.
CStringUtf8 fillKeepingThird(const CStringUtf8& pattern, const CStringUtf8& first, const CStringUtf8& second)
{
    std::string text(pattern.begin(), pattern.end());
    const std::string marker = "%3";
    const std::string guard = "\r\r\r";
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + guard.size()))
        text.replace(at, marker.size(), guard);
    std::string filled = fillPattern(CStringUtf8(text.c_str()), {first, second}).toStdString<char>();
    for (size_t at = filled.find(guard); at != std::string::npos; at = filled.find(guard, at + marker.size()))
        filled.replace(at, guard.size(), marker);
    return CStringUtf8(filled.c_str());
}

CStringUtf8 levelBlindsText(int64_t smallBlind, int64_t bigBlind, int64_t ante, bool chinese, bool anteOnly,
                            const gui::CSkinLS& strings, bool next)
{
    const auto pattern = [&](const char* key) { return strings.getFormatString(CStringUtf8(key)); };
    const CStringUtf8 chineseStakes =
        fillPattern(pattern("common-string.table-stakes-chinese-fmt-ext"), {chips(smallBlind)});
    if (ante <= 0)
    {
        if (chinese)
            return chineseStakes;
        if (anteOnly)
            return fillPattern(pattern("common-string.tournament.stakes-ante-only-no-ante-fmt"), {chips(smallBlind)});
        return fillPattern(pattern("common-string.tournament.blinds-no-ante-fmt"), {chips(smallBlind), chips(bigBlind)});
    }
    if (chinese)
        return fillPattern(pattern("common-string.tournament.unit-cost-ante-fmt"), {chineseStakes, chips(ante)});
    if (anteOnly)
    {
        const CStringUtf8 key("common-string.tournament.stakes-ante-only-fmt");
        const CStringUtf8 anteOnlyPattern = next ? gui::CNLSDictionary::translate(key) : strings.getFormatString(key);
        return fillPattern(anteOnlyPattern, {chips(smallBlind), chips(ante)});
    }
    return fillPattern(pattern("common-string.tournament.blinds-fmt"),
                       {chips(smallBlind), chips(bigBlind), chips(ante)});
}

} // namespace

CStringUtf8 tournamentTimeText(const CTournamentInfo& t, const gui::CSkinLS& strings)
{
    const SLobbyModelParts parts = lobbyModelParts();
    const CStringUtf8 now = serverNow(parts);
    const bool hasStart = isSetTime(t.start);
    int64_t seconds = 0;

    if (t.TT == 'S' && (t.state == 'A' || t.state == 'G') && hasStart && secondsBetween(t.start, now, seconds) &&
        seconds > 0)
    {
        const CStringUtf8 dateKey("dlg.tournament-lobby.start-date");
        if (seconds >= 3600 && strings.hasString(dateKey))
            return fillPattern(strings.getFormatString(dateKey), {strings.formatSpecialDateTime(t.start)});
        return withPeriod(strings, "dlg.tournament-lobby.starts-in", seconds);
    }
    if (t.state == 'R' && (t.flags & CTournamentInfo::kLateRegistration) != 0)
    {
        if (const auto ex = extendedRecord(t, parts))
        {
            int64_t left = parts.tournaments != nullptr
                               ? parts.tournaments->getPlayerInTournamentStatus(t.id, 0).lateRegistrationSecondsLeft()
                               : 0;
            int64_t running = 0;
            if (left <= 0 && hasStart && secondsBetween(now, t.start, running))
                left = static_cast<int64_t>(ex->lateRegistrationTimeLimit) - running;
            if (left > 0)
                return withPeriod(strings, "dlg.tournament-lobby.late-reg-ends-in", left);
            return strings.getString(CStringUtf8("pokerformatter.late-registration"));
        }
    }
    if (t.state == 'R' && hasStart && secondsBetween(now, t.start, seconds) && seconds > 0)
        return withPeriod(strings, "dlg.tournament-lobby.running-since", seconds);
    if (t.state == 'D')
    {
        const auto ex = extendedRecord(t, parts);
        if (ex && isSetTime(ex->le) && secondsBetween(now, ex->le, seconds) && seconds > 0)
            return withPeriod(strings, "dlg.tournament-lobby.completed-ago", seconds);
    }
    return tournamentStateConverter.getItem(t.state).text;
}

CStringUtf8 tournamentSpeedClass(const CTournamentInfo& t)
{
    static const unsigned kBounds[] = {180, 300, 480, 720, 900};
    unsigned speedClass = 6;
    for (unsigned i = 0; i < 5; ++i)
    {
        if (t.lvlTime <= kBounds[i])
        {
            speedClass = i + 1;
            break;
        }
    }
    return CStringUtf8::fromUInt32(speedClass);
}

CStringUtf8 tournamentSpeedText(const CTournamentInfo& t)
{
    return gui::CNLSDictionary::translate(CStringUtf8("common-string.tournament-speed-") + tournamentSpeedClass(t));
}

CStringUtf8 currentLevelBlindsText(const cdm::CTournamentLevelState& level, bool chinese, bool anteOnly,
                                   const gui::CSkinLS& strings)
{
    return levelBlindsText(level.currentBlind, level.currentBigBlind, level.currentAnte, chinese, anteOnly, strings,
                           false);
}

CStringUtf8 nextLevelBlindsText(const cdm::CTournamentLevelState& level, bool chinese, bool anteOnly,
                                const gui::CSkinLS& strings)
{
    return levelBlindsText(level.nextBlind, level.nextBigBlind, level.nextAnte, chinese, anteOnly, strings, true);
}

CStringUtf8 tableStakesText(const CTableInfoPermanent& table, int64_t minimumBuyIn, int64_t maximumBuyIn,
                            const gui::CSkinLS& strings)
{
    const auto pattern = [&](const char* key) { return strings.getFormatString(CStringUtf8(key)); };
    CStringUtf8 cell;
    if (table.GT > 0 && table.GT < 128 && std::strchr("FILMNU", table.GT) != nullptr)
    {
        const CStringUtf8 stakes =
            fillPattern(pattern("common-string.table-stakes-chinese-fmt-ext"), {tipMoney(table.smallBlind, table.MT)});
        cell = fillPattern(pattern("dlg.mainlobby.tiled-game-tables-list.cell.unit-cost"), {stakes});
    }
    else
    {
        const char* key = table.gameAnteType == 'D' || table.GT == 'K' ? "common-string.table-stakes-ante-only-fmt"
                                                                         : "common-string.table-stakes-fmt";
        const CStringUtf8 stakes =
            fillPattern(pattern(key), {tipMoney(table.smallBlind, table.MT), tipMoney(table.bigBlind, table.MT)});
        cell = fillPattern(pattern("dlg.mainlobby.tiled-game-tables-list.cell.stakes"), {stakes});
    }
    const CStringUtf8 buyIn = fillPattern(pattern("dlg.mainlobby.tiled-game-tables-list.cell.buy-in"),
                                          {tipMoney(minimumBuyIn, table.MT), tipMoney(maximumBuyIn, table.MT)});
    return fillPattern(pattern("dlg.mainlobby.tiled-game-tables-list.cell.buy-in-stakes-fmt"), {cell, buyIn});
}

CStringUtf8 rebuyAddonTip(const CTournamentInfoEx& t, const CStringUtf8& rowKey, const gui::CSkinLS& strings,
                          uint64_t count)
{
    const int64_t n = static_cast<int64_t>(count);
    const int64_t chipsCost = n * t.rebuyChipsCost;
    CStringUtf8 cost = tipMoney(chipsCost, t.MT);
    if (t.rebuyFee != 0)
    {
        const CStringUtf8 feeRowKey("dlg.tournament-lobby.lbl-rebuy-fee-tip-row");
        const CStringUtf8 addonFeeRowKey("dlg.tournament-lobby.lbl-rebuy-addon-fee-tip-row");
        if (strings.hasString(feeRowKey))
        {
            const CStringUtf8 pattern = strings.getFormatString(feeRowKey);
            if (pattern.find(CStringUtf8("%2")) == pattern.end())
                cost = fillPattern(pattern, {tipMoney(chipsCost + t.rebuyFee, t.MT)});
            else
                cost = fillPattern(pattern, {cost, tipMoney(t.rebuyFee, t.MT)});
        }
        else if (strings.hasString(addonFeeRowKey))
            cost = fillPattern(strings.getFormatString(addonFeeRowKey), {cost, tipMoney(t.rebuyFee, t.MT)});
    }
    return fillKeepingThird(strings.getFormatString(rowKey), chips(n * t.rebuyChipsAmount), cost);
}

CStringUtf8 rebuyAddonFeeRow(const CTournamentInfoEx& t, const CStringUtf8& rowKey, const gui::CSkinLS& strings)
{
    CStringUtf8 cost = tipMoney(t.addonChipsCost, t.MT);
    const CStringUtf8 addonFeeRowKey("dlg.tournament-lobby.lbl-rebuy-addon-fee-tip-row");
    if (t.addonFee != 0 && strings.hasString(addonFeeRowKey))
        cost = fillPattern(strings.getFormatString(addonFeeRowKey), {cost, tipMoney(t.addonFee, t.MT)});
    return fillKeepingThird(strings.getFormatString(rowKey), chips(t.addonChipsAmount), cost);
}

} // namespace Zavez::utils::ZavezFormatter
