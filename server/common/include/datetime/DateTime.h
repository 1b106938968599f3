#pragma once

#include "hol/base/StringUtf8.h"

#include <cstddef>
#include <cstdint>
#include <ctime>

// Date-time texts: 19-character UTC texts "YYYY-MM-DD hh:mm:ss", every field
// zero-padded; "0000-00-00 00:00:00" is the null value (no date).
namespace Zavez
{

// The one process-wide null value "0000-00-00 00:00:00".
const hol::base::CStringUtf8& zeroDateTime();

// The current UTC time; ELogicError when the clock cannot be broken down.
hol::base::CStringUtf8 utcNowAsString();

// The text of a broken-down time; the all-zero struct tm gives the null value.
hol::base::CStringUtf8 dateTimeToString(const std::tm& tm);

// Reads a text by fixed positions as UTC (positions 10, 13 and 16 are not
// examined) and returns it normalised (hours, minutes and seconds beyond
// their range carry over). The null value gives the all-zero struct tm.
// ELogicError "Wrong date time format: " + text for any other shape or an
// invalid calendar date. Never depends on the local time zone.
std::tm parseDateTime(const hol::base::CStringUtf8& text);

// a minus b in seconds. Format errors as parseDateTime; EInvalidArgument
// "timeDiff wrong argument: " + text for a text that converts to -1
// (1969-12-31 23:59:59). The null value reads as 1899-12-31 00:00:00.
int64_t timeDiff64(const hol::base::CStringUtf8& a, const hol::base::CStringUtf8& b);
// The same, saturated to the 32-bit range instead of wrapping.
int32_t timeDiff(const hol::base::CStringUtf8& a, const hol::base::CStringUtf8& b);

// Move a text by whole seconds (negative moves back) or hours. The null
// value, a text that converts to -1 and a result the system cannot represent
// give the null value; format errors throw as parseDateTime.
hol::base::CStringUtf8 addSecondsToDateTime(const hol::base::CStringUtf8& text, int64_t seconds);
hol::base::CStringUtf8 addSecondsToDateTimeU(const hol::base::CStringUtf8& text, uint64_t seconds);
hol::base::CStringUtf8 addHoursToDateTime(const hol::base::CStringUtf8& text, uint64_t hours);

// "%d:%.2d" of seconds / 60 and seconds % 60: 75 gives "1:15".
hol::base::CStringUtf8 formatMinutesSeconds(int32_t seconds);

// Gregorian leap year.
bool isLeapYear(uint16_t year);
// Year above 1900, month 1 to 12, day 1 to the month's length.
bool isValidDate(uint16_t year, uint16_t month, uint16_t day);

// The value of count decimal digits, or 0xFFFFFFFF when one is not a digit.
uint32_t parseDecimalDigits(const char* digits, size_t count);

// Zeroes every field, then sets hours, minutes and seconds of the day.
void secondsToTimeOfDay(std::tm& tm, int32_t seconds);
int32_t timeOfDayToSeconds(const std::tm& tm);

// The C library's view of the local zone, as it stands (no tzset here).
long timezoneOffset();
bool isDaylightSaving();

} // namespace Zavez
