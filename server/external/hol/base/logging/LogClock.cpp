#include "hol/base/logging/LogClock.h"

#include <atomic>
#include <cstdio>
#include <ctime>

namespace hol
{
namespace base
{
namespace logging
{

namespace
{
std::atomic<const IClock*> s_clock{nullptr};

bool isLeapYear(int64_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int64_t year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// Days from 1970-01-01 to the date (proleptic Gregorian calendar).
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day)
{
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool readDigits(const char* text, int count, int64_t& value)
{
    value = 0;
    for (int i = 0; i < count; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
        {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

void putDigits(char* out, int64_t value, int count)
{
    for (int i = count - 1; i >= 0; --i)
    {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}
} // namespace

void setClock(const IClock* clock)
{
    s_clock.store(clock, std::memory_order_release);
}

int64_t utcNowSeconds()
{
    const IClock* clock = s_clock.load(std::memory_order_acquire);
    if (clock != nullptr)
    {
        return clock->utcSeconds();
    }
    return static_cast<int64_t>(::time(nullptr));
}

void formatDateTime(int64_t seconds, char (&out)[DateTimeLength + 1])
{
    // Civil date from days (inverse of daysFromCivil), no locale or time zone.
    int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    int64_t secondOfDay = seconds - days * 86400;
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    if (year < 0)
    {
        year = 0;
    }
    else if (year > 9999)
    {
        year = 9999;
    }
    putDigits(out, year, 4);
    out[4] = '-';
    putDigits(out + 5, month, 2);
    out[7] = '-';
    putDigits(out + 8, day, 2);
    out[10] = ' ';
    putDigits(out + 11, secondOfDay / 3600, 2);
    out[13] = ':';
    putDigits(out + 14, secondOfDay / 60 % 60, 2);
    out[16] = ':';
    putDigits(out + 17, secondOfDay % 60, 2);
    out[19] = '\0';
}

CStringUtf8 dateTimeText(int64_t seconds)
{
    char text[DateTimeLength + 1];
    formatDateTime(seconds, text);
    return CStringUtf8(text);
}

bool parseDateTime(const char* text, int64_t& seconds)
{
    int64_t year, month, day, hour, minute, second;
    if (!readDigits(text, 4, year) || !readDigits(text + 5, 2, month) || !readDigits(text + 8, 2, day) ||
        !readDigits(text + 11, 2, hour) || !readDigits(text + 14, 2, minute) ||
        !readDigits(text + 17, 2, second))
    {
        return false;
    }
    if (year <= 1900 || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, static_cast<int>(month)) || hour > 23 || minute > 59 || second > 59)
    {
        return false;
    }
    seconds = daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return true;
}

} // namespace logging
} // namespace base
} // namespace hol
