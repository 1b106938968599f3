#include "hol/base/DateTime.h"

#include "hol/base/Exception.h"

#include <cstdio>
#include <limits>

namespace hol::base
{

namespace
{

constexpr uint32_t kNotDigits = 0xFFFFFFFFu;

[[noreturn]] void throwFormatError(const CStringUtf8& text)
{
    throw ELogicError(CStringUtf8("Wrong date time format: ") + text);
}

bool isAllZero(const std::tm& tm)
{
    // Field by field: the struct's padding bytes need not be zero.
    return tm.tm_sec == 0 && tm.tm_min == 0 && tm.tm_hour == 0 && tm.tm_mday == 0 && tm.tm_mon == 0 &&
           tm.tm_year == 0 && tm.tm_wday == 0 && tm.tm_yday == 0 && tm.tm_isdst == 0 && tm.tm_gmtoff == 0 &&
           tm.tm_zone == nullptr;
}

// Seconds since the epoch of a parsed text, or nothing for the -1 that
// timegm also gives on failure.
bool toEpoch(std::tm tm, int64_t& seconds)
{
    const time_t t = timegm(&tm);
    if (t == static_cast<time_t>(-1))
        return false;
    seconds = static_cast<int64_t>(t);
    return true;
}

CStringUtf8 shiftBySeconds(const CStringUtf8& text, int64_t delta, bool representable)
{
    if (text == zeroDateTime())
        return zeroDateTime();
    int64_t base = 0;
    if (!toEpoch(parseDateTime(text), base))
        return zeroDateTime();
    int64_t moved = 0;
    if (!representable || __builtin_add_overflow(base, delta, &moved))
        return zeroDateTime();
    const time_t t = static_cast<time_t>(moved);
    std::tm tm{};
    if (gmtime_r(&t, &tm) == nullptr)
        return zeroDateTime();
    return dateTimeToString(tm);
}

} // namespace

const CStringUtf8& zeroDateTime()
{
    static const CStringUtf8 zero("0000-00-00 00:00:00");
    return zero;
}

CStringUtf8 utcNowAsString()
{
    const time_t now = std::time(nullptr);
    std::tm tm{};
    if (gmtime_r(&now, &tm) == nullptr)
        throw ELogicError("The call to gmtime_r in utcNowAsString() has failed.");
    return dateTimeToString(tm);
}

CStringUtf8 dateTimeToString(const std::tm& tm)
{
    if (isAllZero(tm))
        return zeroDateTime();
    // Every field is written as a plain number, with a "0" before values of
    // 9 or less; the year in 64 bits so that no tm_year can overflow.
    const char* pad[5];
    const int values[5] = {tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    for (int i = 0; i < 5; ++i)
        pad[i] = values[i] <= 9 ? "0" : "";
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), "%lld-%s%d-%s%d %s%d:%s%d:%s%d",
                  static_cast<long long>(tm.tm_year) + 1900, pad[0], values[0], pad[1], values[1], pad[2],
                  values[2], pad[3], values[3], pad[4], values[4]);
    return CStringUtf8(buffer);
}

std::tm parseDateTime(const CStringUtf8& text)
{
    std::tm tm{};
    if (text == zeroDateTime())
        return tm;
    const char* s = text.c_str();
    if (text.byteSize() != 19 || s[4] != '-' || s[7] != '-')
        throwFormatError(text);
    const uint32_t year = parseDecimalDigits(s, 4);
    const uint32_t month = parseDecimalDigits(s + 5, 2);
    const uint32_t day = parseDecimalDigits(s + 8, 2);
    const uint32_t hour = parseDecimalDigits(s + 11, 2);
    const uint32_t minute = parseDecimalDigits(s + 14, 2);
    const uint32_t second = parseDecimalDigits(s + 17, 2);
    if (year == kNotDigits || month == kNotDigits || day == kNotDigits || hour == kNotDigits ||
        minute == kNotDigits || second == kNotDigits)
        throwFormatError(text);
    if (!isValidDate(static_cast<uint16_t>(year), static_cast<uint16_t>(month), static_cast<uint16_t>(day)))
        throwFormatError(text);
    tm.tm_year = static_cast<int>(year) - 1900;
    tm.tm_mon = static_cast<int>(month) - 1;
    tm.tm_mday = static_cast<int>(day);
    tm.tm_hour = static_cast<int>(hour);
    tm.tm_min = static_cast<int>(minute);
    tm.tm_sec = static_cast<int>(second);
    // The text is UTC: normalise as UTC, never through the local zone (whose
    // gaps and overlaps would shift or reject valid times). timegm carries
    // out-of-range hours, minutes and seconds and fills weekday, day of year,
    // the daylight flag (0), the offset (0) and the zone name.
    timegm(&tm);
    return tm;
}

int64_t timeDiff64(const CStringUtf8& a, const CStringUtf8& b)
{
    const std::tm ta = parseDateTime(a);
    const std::tm tb = parseDateTime(b);
    int64_t sa = 0;
    int64_t sb = 0;
    if (!toEpoch(ta, sa))
        throw EInvalidArgument(CStringUtf8("timeDiff wrong argument: ") + a);
    if (!toEpoch(tb, sb))
        throw EInvalidArgument(CStringUtf8("timeDiff wrong argument: ") + b);
    // Parsed years lie between 1899 and 9999, far from the 64-bit limits.
    return sa - sb;
}

int32_t timeDiff(const CStringUtf8& a, const CStringUtf8& b)
{
    const int64_t diff = timeDiff64(a, b);
    if (diff > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (diff < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(diff);
}

CStringUtf8 addSecondsToDateTime(const CStringUtf8& text, int64_t seconds)
{
    return shiftBySeconds(text, seconds, true);
}

CStringUtf8 addSecondsToDateTimeU(const CStringUtf8& text, uint64_t seconds)
{
    const bool representable = seconds <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    return shiftBySeconds(text, representable ? static_cast<int64_t>(seconds) : 0, representable);
}

CStringUtf8 addHoursToDateTime(const CStringUtf8& text, uint64_t hours)
{
    constexpr uint64_t kMaxHours = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) / 3600;
    const bool representable = hours <= kMaxHours;
    return shiftBySeconds(text, representable ? static_cast<int64_t>(hours) * 3600 : 0, representable);
}

CStringUtf8 formatMinutesSeconds(int32_t seconds)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%d:%.2d", seconds / 60, seconds % 60);
    return CStringUtf8(buffer);
}

bool isLeapYear(uint16_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool isValidDate(uint16_t year, uint16_t month, uint16_t day)
{
    static const uint16_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year <= 1900 || month == 0 || month > 12 || day == 0)
        return false;
    const uint16_t length = (month == 2 && isLeapYear(year)) ? 29 : kDays[month - 1];
    return day <= length;
}

uint32_t parseDecimalDigits(const char* digits, size_t count)
{
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i)
    {
        const char c = digits[i];
        if (c < '0' || c > '9')
            return kNotDigits;
        value = value * 10u + static_cast<uint32_t>(c - '0');
    }
    return value;
}

void secondsToTimeOfDay(std::tm& tm, int32_t seconds)
{
    tm = std::tm{};
    tm.tm_hour = seconds / 3600;
    tm.tm_min = seconds % 3600 / 60;
    tm.tm_sec = seconds % 60;
}

int32_t timeOfDayToSeconds(const std::tm& tm)
{
    // In 64 bits, so that absurd field values cannot overflow; the result
    // keeps its low 32 bits.
    const int64_t seconds = int64_t(tm.tm_hour) * 3600 + int64_t(tm.tm_min) * 60 + tm.tm_sec;
    return static_cast<int32_t>(seconds);
}

long timezoneOffset()
{
    return timezone;
}

bool isDaylightSaving()
{
    return daylight != 0;
}

// The helpers in milliseconds.

void setZeroDateTime(CStringUtf8& text)
{
    text = zeroDateTime();
}

CStringUtf8 utcNowDateTime()
{
    return utcNowAsString();
}

int64_t dateTimeDiffMs(const CStringUtf8& a, const CStringUtf8& b)
{
    // The 64-bit difference: the 32-bit one saturates.
    return timeDiff64(a, b) * 1000;
}

// Integer division truncates toward zero like the conversion of ms / 1000.0
// does, without losing precision for large counts.
CStringUtf8 dateTimePlusMs(const CStringUtf8& text, int64_t milliseconds)
{
    return addSecondsToDateTime(text, milliseconds / 1000);
}

CStringUtf8 dateTimeMinusMs(const CStringUtf8& text, int64_t milliseconds)
{
    return addSecondsToDateTime(text, -(milliseconds / 1000));
}

} // namespace hol::base
