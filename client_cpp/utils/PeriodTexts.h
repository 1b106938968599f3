#pragma once

// Period texts from the skin's "common-format.date-time-period*" patterns,
// their rounding for display, the suffix of a plural translation key and the
// text of a set of cards. No state.

#include "hol/base/StringUtf8.h"

#include <cstdint>

namespace Zavez
{
class CCardsSet;
}

namespace Zavez::gui
{
class CSkinLS;
}

namespace Zavez::utils::ZavezFormatter
{

// The magnitude of the seconds in the richest pattern the skin has; a day
// and less than a minute reads as 24 hours. asTournamentPeriod puts the text
// into the tournament lobby's past or coming period pattern by the sign.
hol::base::CStringUtf8 formatDateTimePeriod(const gui::CSkinLS& strings, int seconds,
                                            bool asTournamentPeriod);
// The period text, or "common-string.seconds.short" with 0 for no seconds.
hol::base::CStringUtf8 formatSecondsShort(int seconds, const gui::CSkinLS& strings);
// Coarser the longer the period: whole days from a week on, whole hours
// from a day, whole minutes from an hour; the sign stays.
int roundPeriodForDisplay(int seconds);
// The key with "-ending0", "-ending1" or "-ending2" by the language's plural
// rule ("en" or none, "ru"); other languages get the key unchanged.
hol::base::CStringUtf8 pluralEnding(const hol::base::CStringUtf8& baseKey,
                                    const hol::base::CStringUtf8& language, uint32_t number);
// Rank and suit names of each card, "##" for a hidden one; groups joined by
// " | ".
hol::base::CStringUtf8 cardsSetText(const CCardsSet& cards);

} // namespace Zavez::utils::ZavezFormatter
