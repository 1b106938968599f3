#pragma once

#include "hol/base/StringUtf8.h"

#include <cstddef>
#include <cstdint>
#include <ctime>

// Date-time texts: 19-character UTC texts "YYYY-MM-DD hh:mm:ss", every field
// zero-padded; "0000-00-00 00:00:00" is the null value (no date). They live in
// the base library, whose users (and the shared code, which names them in
// namespace Zavez) all read and write them the same way.
namespace hol::base
{

// The one process-wide null value "0000-00-00 00:00:00".
const CStringUtf8& zeroDateTime();

// The current UTC time; ELogicError when the clock cannot be broken down.
CStringUtf8 utcNowAsString();

// The text of a broken-down time; the all-zero struct tm gives the null value.
CStringUtf8 dateTimeToString(const std::tm& tm);

// Reads a text by fixed positions as UTC (positions 10, 13 and 16 are not
// examined) and returns it normalised (hours, minutes and seconds beyond
// their range carry over). The null value gives the all-zero struct tm.
// ELogicError "Wrong date time format: " + text for any other shape or an
// invalid calendar date. Never depends on the local time zone.
std::tm parseDateTime(const CStringUtf8& text);

// a minus b in seconds. Format errors as parseDateTime; EInvalidArgument
// "timeDiff wrong argument: " + text for a text that converts to -1
// (1969-12-31 23:59:59). The null value reads as 1899-12-31 00:00:00.
int64_t timeDiff64(const CStringUtf8& a, const CStringUtf8& b);
// The same, saturated to the 32-bit range instead of wrapping.
int32_t timeDiff(const CStringUtf8& a, const CStringUtf8& b);

// Move a text by whole seconds (negative moves back) or hours. The null
// value, a text that converts to -1 and a result the system cannot represent
// give the null value; format errors throw as parseDateTime.
CStringUtf8 addSecondsToDateTime(const CStringUtf8& text, int64_t seconds);
CStringUtf8 addSecondsToDateTimeU(const CStringUtf8& text, uint64_t seconds);
CStringUtf8 addHoursToDateTime(const CStringUtf8& text, uint64_t hours);

// "%d:%.2d" of seconds / 60 and seconds % 60: 75 gives "1:15".
CStringUtf8 formatMinutesSeconds(int32_t seconds);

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

// Helpers over the same texts in milliseconds and in place.

// Sets the text to the null date-time.
void setZeroDateTime(CStringUtf8& text);

// The current UTC date-time text.
CStringUtf8 utcNowDateTime();

// a minus b in milliseconds, counted in whole seconds (a multiple of 1000),
// in 64 bits. Throws as timeDiff does for malformed texts.
int64_t dateTimeDiffMs(const CStringUtf8& a, const CStringUtf8& b);

// Move the text by the whole seconds of the milliseconds (truncated toward
// zero, so 1999 ms moves one second). The null value stays null.
CStringUtf8 dateTimePlusMs(const CStringUtf8& text, int64_t milliseconds);
CStringUtf8 dateTimeMinusMs(const CStringUtf8& text, int64_t milliseconds);

} // namespace hol::base
