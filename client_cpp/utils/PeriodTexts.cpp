#include "utils/PeriodTexts.h"

#include "cards/CardsSet.h"
#include "gui/base/SkinLS.h"
#include "utils/PeriodPattern.h"
#include "utils/QtZavezUtils.h"

#include <initializer_list>
#include <vector>

namespace Zavez::utils::ZavezFormatter
{

using hol::base::CStringUtf8;

namespace
{

const char kPeriodKey[] = "common-format.date-time-period";

CStringUtf8 periodKey(const char* suffix)
{
    return CStringUtf8(kPeriodKey) + CStringUtf8(suffix);
}

CStringUtf8 filled(const gui::CSkinLS& strings, const char* suffix, std::initializer_list<int> numbers)
{
    const std::vector<int> values(numbers);
    return formatPeriodPattern(strings.getFormatString(periodKey(suffix)), values.data(), values.size());
}

bool has(const gui::CSkinLS& strings, const char* suffix)
{
    return strings.hasString(periodKey(suffix));
}

CStringUtf8 periodText(const gui::CSkinLS& strings, int seconds)
{
    // In 64 bits: the magnitude of the smallest int does not fit an int.
    const long long magnitude = seconds < 0 ? -static_cast<long long>(seconds) : seconds;
    const int days = static_cast<int>(magnitude / 86400);
    int hours = static_cast<int>(magnitude / 3600 % 24);
    const int minutes = static_cast<int>(magnitude / 60 % 60);
    const int secs = static_cast<int>(magnitude % 60);
    bool withDays = magnitude >= 86400;
    if (magnitude >= 86400 && magnitude <= 172799 && hours == 0 && minutes == 0)
    {
        hours = 24;
        withDays = false;
    }

    if (!withDays)
    {
        if (hours != 0)
        {
            if (minutes == 0 && secs == 0 && has(strings, "-no-days-only-hours"))
                return filled(strings, "-no-days-only-hours", {hours});
            if (secs == 0 && has(strings, "-no-days-no-secs"))
                return filled(strings, "-no-days-no-secs", {hours, minutes});
            return filled(strings, "-no-days", {hours, minutes, secs});
        }
        if (minutes != 0)
        {
            if (secs == 0 && has(strings, "-no-hours-only-mins"))
                return filled(strings, "-no-hours-only-mins", {minutes});
            return filled(strings, "-no-hours", {minutes, secs});
        }
        if (secs == 0 && has(strings, "-now"))
            return strings.getString(periodKey("-now"));
        return filled(strings, "-no-mins", {secs});
    }

    if ((magnitude > 172799 || hours == 0) && has(strings, "-only-days"))
        return filled(strings, "-only-days", {days});
    if (has(strings, "-days-no-mins"))
        return filled(strings, "-days-no-mins", {days, hours});
    if (has(strings, "-days-no-secs"))
        return filled(strings, "-days-no-secs", {days, hours, minutes});
    return filled(strings, "", {days, hours, minutes, secs});
}

} // namespace

CStringUtf8 formatDateTimePeriod(const gui::CSkinLS& strings, int seconds, bool asTournamentPeriod)
{
    const CStringUtf8 text = periodText(strings, seconds);
    if (!asTournamentPeriod)
        return text;
    const char* key = seconds < 0 ? "dlg.tournament-lobby.lbl-tournament-time-period-past"
                                  : "dlg.tournament-lobby.lbl-tournament-time-period";
    return strings.getFormatString(CStringUtf8(key)).arg(text);
}

CStringUtf8 formatSecondsShort(int seconds, const gui::CSkinLS& strings)
{
    if (seconds != 0)
        return periodText(strings, seconds);
    return strings.getFormatString(CStringUtf8("common-string.seconds.short")).arg(0);
}

int roundPeriodForDisplay(int seconds)
{
    const long long magnitude = seconds < 0 ? -static_cast<long long>(seconds) : seconds;
    long long rounded = magnitude;
    if (magnitude > 604799)
        rounded = magnitude / 86400 * 86400;
    else if (magnitude > 86399)
        rounded = magnitude / 3600 * 3600;
    else if (magnitude >= 3600)
        rounded = magnitude / 60 * 60;
    return static_cast<int>(seconds < 0 ? -rounded : rounded);
}

CStringUtf8 pluralEnding(const CStringUtf8& baseKey, const CStringUtf8& language, uint32_t number)
{
    if (language.isEmpty() || language == CStringUtf8("en"))
        return baseKey + CStringUtf8(number == 1 ? "-ending1" : "-ending0");
    if (language == CStringUtf8("ru"))
    {
        const uint32_t lastTwo = number % 100;
        const uint32_t last = number % 10;
        const char* suffix = "-ending0";
        if (lastTwo >= 11 && lastTwo <= 19)
            suffix = "-ending0";
        else if (last >= 2 && last <= 4)
            suffix = "-ending2";
        else if (last == 1)
            suffix = "-ending1";
        return baseKey + CStringUtf8(suffix);
    }
    return baseKey;
}

namespace
{

void appendCards(CStringUtf8& text, const std::vector<int32_t>& cards)
{
    for (const int32_t card : cards)
    {
        if (card == -1)
            text += CStringUtf8("##");
        else
            text += QtZavezUtils::cardValueName(card / 4) +
                    QtZavezUtils::cardSuitName(static_cast<unsigned>(card % 4));
    }
}

} // namespace

CStringUtf8 cardsSetText(const CCardsSet& cards)
{
    CStringUtf8 text;
    if (cards.groupsCount() == 0)
    {
        appendCards(text, cards.cards());
        return text;
    }
    for (uint64_t group = 0; group < cards.groupsCount(); ++group)
    {
        if (group != 0)
            text += CStringUtf8(" | ");
        appendCards(text, cards.groupCards(static_cast<int32_t>(group)));
    }
    return text;
}

} // namespace Zavez::utils::ZavezFormatter
