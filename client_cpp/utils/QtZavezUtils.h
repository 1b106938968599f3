#pragma once

// The client's free text and UI utilities that need the translated strings
// or the control library: mnemonic marks, the financial history's date
// ranges, duration texts and the names of cards, combinations and
// run-it-twice modes. The skin-free ones are in utils/TextTools.h.

#include "hol/base/StringUtf8.h"
#include "utils/TextTools.h"

#include <cstdint>

class QDate;

namespace Zavez
{
class CHandCombination;
}

namespace Zavez::utils::QtZavezUtils
{

// The text without its first "&"; later ones stay.
hol::base::CStringUtf8 removeAmpersand(const hol::base::CStringUtf8& text);
// Every lone "&" doubled; runs of two or more stay, so escaping twice
// changes nothing.
hol::base::CStringUtf8 escapeAmpersands(const hol::base::CStringUtf8& text);

// Local date-time texts "yyyy-MM-dd hh:mm:ss": from 00:00:00 of the first
// day to 23:59:59 of today. The forms with a date take it as today.
void todayRange(hol::base::CStringUtf8& from, hol::base::CStringUtf8& to);
void lastWeekRange(hol::base::CStringUtf8& from, hol::base::CStringUtf8& to);
void lastMonthRange(hol::base::CStringUtf8& from, hol::base::CStringUtf8& to);
void todayRange(hol::base::CStringUtf8& from, hol::base::CStringUtf8& to, const QDate& today);
void lastWeekRange(hol::base::CStringUtf8& from, hol::base::CStringUtf8& to, const QDate& today);
void lastMonthRange(hol::base::CStringUtf8& from, hol::base::CStringUtf8& to, const QDate& today);

// True when the first date-time text ("y-M-d h:m:s", more may follow) is the
// same moment as the second or later. Both are read as UTC, field by field,
// so no daylight-saving change of the machine's zone moves either; a text
// that is no date-time counts as the null date-time (all zeros), the
// earliest of all.
bool datesFirstLargerOrEqual(const hol::base::CStringUtf8& first, const hol::base::CStringUtf8& second);

// "1 days 2 hours" in the interface language: precision 0 days only, 1 adds
// hours, 2 minutes, 3 seconds; zero parts are left out, a negative precision
// writes nothing.
hol::base::CStringUtf8 secondsToString(uint32_t seconds, int precision);

// Translated names; the empty text where there is none.
hol::base::CStringUtf8 combinationName(const CHandCombination& combination);
hol::base::CStringUtf8 cardValueName(int rank);
hol::base::CStringUtf8 cardSuitName(unsigned suit);
hol::base::CStringUtf8 runItTwiceModeName(int mode);
// The position of the mode in choice lists ('_', 'P', 'A', 'S'); 0 for an
// unknown mode.
int runItTwiceModeIndex(int mode);

} // namespace Zavez::utils::QtZavezUtils
