#include "datetime/DateTime.h"

#include "hol/base/Exception.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using hol::base::CStringUtf8;
using namespace Zavez;

namespace
{

constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.byteSize());
}

// Sets TZ for the scope of a test and restores the previous value.
class CScopedTimeZone
{
public:
    explicit CScopedTimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~CScopedTimeZone()
    {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_old;
};

enum class EKind
{
    None,
    Format,
    WrongArgument,
    Other
};

struct SFailure
{
    EKind kind = EKind::None;
    std::string message;
};

// Which error a call raised: the format error is an ELogicError that is not
// an EInvalidArgument; the -1 rule raises EInvalidArgument.
template <typename F> SFailure failureOf(F&& call)
{
    try
    {
        call();
    }
    catch (const hol::base::EInvalidArgument& e)
    {
        return {EKind::WrongArgument, e.what()};
    }
    catch (const hol::base::ELogicError& e)
    {
        return {EKind::Format, e.what()};
    }
    catch (const std::exception& e)
    {
        return {EKind::Other, e.what()};
    }
    return {};
}

} // namespace

TEST(DateTimeTest, ParsesValidTextsAsUtc)
{
    struct Case
    {
        const char* text;
        int year, month, day, hour, minute, second, weekday, yearDay;
        const char* formatted;
    };
    const std::vector<Case> cases = {
        {"2024-03-01 09:05:00", 2024, 3, 1, 9, 5, 0, 5, 60, "2024-03-01 09:05:00"},
        {"2024-02-29 12:00:00", 2024, 2, 29, 12, 0, 0, 4, 59, "2024-02-29 12:00:00"},
        {"2000-02-29 00:00:00", 2000, 2, 29, 0, 0, 0, 2, 59, "2000-02-29 00:00:00"},
        {"1901-01-01 00:00:00", 1901, 1, 1, 0, 0, 0, 2, 0, "1901-01-01 00:00:00"},
        {"1970-01-01 00:00:00", 1970, 1, 1, 0, 0, 0, 4, 0, "1970-01-01 00:00:00"},
        {"2038-01-19 03:14:08", 2038, 1, 19, 3, 14, 8, 2, 18, "2038-01-19 03:14:08"},
        {"2100-12-31 23:59:59", 2100, 12, 31, 23, 59, 59, 5, 364, "2100-12-31 23:59:59"},
        {"9999-12-31 23:59:59", 9999, 12, 31, 23, 59, 59, 5, 364, "9999-12-31 23:59:59"},
        // Positions 10, 13 and 16 are not examined: the file-stamp form reads alike.
        {"2024-03-01T09:05:00", 2024, 3, 1, 9, 5, 0, 5, 60, "2024-03-01 09:05:00"},
        {"2024-03-01_09-05-00", 2024, 3, 1, 9, 5, 0, 5, 60, "2024-03-01 09:05:00"},
        // Out-of-range time fields carry into the next unit.
        {"2024-03-01 25:00:00", 2024, 3, 2, 1, 0, 0, 6, 61, "2024-03-02 01:00:00"},
        {"2024-12-31 23:59:99", 2025, 1, 1, 0, 0, 39, 3, 0, "2025-01-01 00:00:39"},
        {"2024-02-28 99:99:99", 2024, 3, 3, 4, 40, 39, 0, 62, "2024-03-03 04:40:39"},
    };
    for (const auto& c : cases)
    {
        const std::tm tm = parseDateTime(c.text);
        EXPECT_EQ(c.year - 1900, tm.tm_year) << c.text;
        EXPECT_EQ(c.month - 1, tm.tm_mon) << c.text;
        EXPECT_EQ(c.day, tm.tm_mday) << c.text;
        EXPECT_EQ(c.hour, tm.tm_hour) << c.text;
        EXPECT_EQ(c.minute, tm.tm_min) << c.text;
        EXPECT_EQ(c.second, tm.tm_sec) << c.text;
        EXPECT_EQ(c.weekday, tm.tm_wday) << c.text;
        EXPECT_EQ(c.yearDay, tm.tm_yday) << c.text;
        EXPECT_EQ(0, tm.tm_isdst) << c.text;
        EXPECT_EQ(0, tm.tm_gmtoff) << c.text;
        ASSERT_NE(nullptr, tm.tm_zone) << c.text;
        EXPECT_TRUE(std::strcmp(tm.tm_zone, "GMT") == 0 || std::strcmp(tm.tm_zone, "UTC") == 0) << tm.tm_zone;
        EXPECT_EQ(c.formatted, str(dateTimeToString(tm))) << c.text;
    }
}

TEST(DateTimeTest, NullValueParsesToAllZeroAndBack)
{
    EXPECT_EQ("0000-00-00 00:00:00", str(zeroDateTime()));
    EXPECT_EQ(&zeroDateTime(), &zeroDateTime());
    const std::tm tm = parseDateTime(CStringUtf8("0000-00-00 00:00:00"));
    EXPECT_EQ(0, tm.tm_sec + tm.tm_min + tm.tm_hour + tm.tm_mday + tm.tm_mon + tm.tm_year + tm.tm_wday +
                     tm.tm_yday + tm.tm_isdst);
    EXPECT_EQ(0, tm.tm_gmtoff);
    EXPECT_EQ(nullptr, tm.tm_zone);
    EXPECT_EQ(zeroDateTime(), dateTimeToString(tm));
    EXPECT_EQ(zeroDateTime(), dateTimeToString(std::tm{}));
}

TEST(DateTimeTest, FormatsBrokenDownTimes)
{
    std::tm tm{};
    // Only the all-zero struct is the null value: a zone name alone makes it a date.
    tm.tm_zone = "GMT";
    EXPECT_EQ("1900-01-00 00:00:00", str(dateTimeToString(tm)));

    const time_t t = 4102444799; // 2099-12-31 23:59:59 UTC
    ASSERT_NE(nullptr, gmtime_r(&t, &tm));
    EXPECT_EQ("2099-12-31 23:59:59", str(dateTimeToString(tm)));
    tm = std::tm{};
    tm.tm_year = 124;
    tm.tm_mon = 8;
    tm.tm_mday = 9;
    tm.tm_hour = 10;
    tm.tm_min = 1;
    tm.tm_sec = 9;
    EXPECT_EQ("2024-09-09 10:01:09", str(dateTimeToString(tm)));
}

TEST(DateTimeTest, RejectsMalformedTextsWithTheFormatError)
{
    const std::vector<std::string> texts = {
        "2023-02-29 12:00:00",      "2100-02-29 00:00:00", "1900-06-01 00:00:00",
        "1900-12-31 23:59:59",      "0000-01-01 00:00:00", "2024-13-01 00:00:00",
        "2024-00-10 00:00:00",      "2024-01-00 00:00:00", "2024-04-31 00:00:00",
        "2024-06-31 00:00:00",      "2024-01-32 00:00:00", "2024-03-01 9:05:00",
        "2024-03-01 0x:05:00",      "2024-03-01 09:05:0",  "2024-03-01 09:05:000",
        "2024/03/01 09:05:00",      "2024-03/01 09:05:00", "+024-03-01 09:05:00",
        " 024-03-01 09:05:00",      "2024-03-01 09:05:-1", "",
        "0000-00-00 00:00:0",       "0000-00-00 00:00:01", "2024-3-01 09:05:00 ",
        "20\xc3\xa9-03-01 09:05:0",
    };
    for (const auto& text : texts)
    {
        const SFailure failure = failureOf([&] { parseDateTime(CStringUtf8(text.c_str())); });
        EXPECT_EQ(EKind::Format, failure.kind) << text;
        EXPECT_EQ("Wrong date time format: " + text, failure.message);
        // Every function that parses reports the same error.
        EXPECT_EQ("Wrong date time format: " + text,
                  failureOf([&] { addSecondsToDateTime(CStringUtf8(text.c_str()), 1); }).message);
        EXPECT_EQ("Wrong date time format: " + text,
                  failureOf([&] { timeDiff(CStringUtf8(text.c_str()), zeroDateTime()); }).message);
    }
}

TEST(DateTimeTest, ParsingIgnoresTheLocalTimeZone)
{
    // 02:30 does not exist in Berlin on 2024-03-31 (clocks jump from 02:00
    // to 03:00) and exists twice on 2024-10-27; UTC texts must not care.
    const std::vector<const char*> texts = {"2024-03-31 02:30:00", "2024-03-31 01:59:59",
                                            "2024-10-27 02:30:00", "2024-07-01 12:00:00",
                                            "2024-03-01 25:00:00"};
    struct SResult
    {
        std::string formatted;
        int isdst;
        long offset;
        int32_t sinceMidnight;
        std::string plusHour;
    };
    auto evaluate = [&]
    {
        std::vector<SResult> results;
        for (const char* text : texts)
        {
            const std::tm tm = parseDateTime(text);
            results.push_back({str(dateTimeToString(tm)), tm.tm_isdst, tm.tm_gmtoff,
                               timeDiff(text, CStringUtf8(std::string(text, 10).append(" 00:00:00").c_str())),
                               str(addSecondsToDateTime(text, 3600))});
        }
        return results;
    };
    std::vector<SResult> utc;
    std::vector<SResult> berlin;
    {
        CScopedTimeZone zone("UTC");
        utc = evaluate();
    }
    {
        CScopedTimeZone zone("Europe/Berlin");
        ASSERT_EQ(-3600, timezoneOffset()) << "tzdata for Europe/Berlin is missing";
        berlin = evaluate();
    }
    ASSERT_EQ(utc.size(), berlin.size());
    for (size_t i = 0; i < utc.size(); ++i)
    {
        EXPECT_EQ(utc[i].formatted, berlin[i].formatted) << texts[i];
        EXPECT_EQ(0, berlin[i].isdst) << texts[i];
        EXPECT_EQ(0, berlin[i].offset) << texts[i];
        EXPECT_EQ(utc[i].sinceMidnight, berlin[i].sinceMidnight) << texts[i];
        EXPECT_EQ(utc[i].plusHour, berlin[i].plusHour) << texts[i];
    }
    EXPECT_EQ("2024-03-31 02:30:00", berlin[0].formatted);
    EXPECT_EQ(9000, berlin[0].sinceMidnight);
    EXPECT_EQ("2024-03-31 03:30:00", berlin[0].plusHour);
    EXPECT_EQ("2024-03-31 02:59:59", berlin[1].plusHour);
    EXPECT_EQ("2024-03-02 01:00:00", berlin[4].formatted);
}

TEST(DateTimeTest, TimeDiffInSeconds)
{
    struct Case
    {
        const char* a;
        const char* b;
        int64_t exact;
        int32_t clamped;
    };
    const std::vector<Case> cases = {
        {"2024-03-01 00:01:00", "2024-03-01 00:00:00", 60, 60},
        {"2024-03-01 00:00:00", "2024-03-01 00:01:00", -60, -60},
        {"2024-03-01 00:00:00", "2024-02-28 00:00:00", 2 * 86400, 2 * 86400},
        {"2023-03-01 00:00:00", "2023-02-28 00:00:00", 86400, 86400},
        {"2025-01-01 00:00:00", "2024-12-31 23:59:59", 1, 1},
        {"1970-01-01 00:00:00", "1969-12-31 23:59:58", 2, 2},
        {"2024-03-01_09-05-00", "2024-03-01 09:05:00", 0, 0},
        {"2038-01-19 03:14:08", "2038-01-19 03:14:07", 1, 1},
        {"2100-01-01 00:00:00", "2099-12-31 00:00:00", 86400, 86400},
        // Beyond 32 bits: the 32-bit difference saturates instead of wrapping.
        {"2100-01-01 00:00:00", "2000-01-01 00:00:00", 3155760000LL, kInt32Max},
        {"2000-01-01 00:00:00", "2100-01-01 00:00:00", -3155760000LL, kInt32Min},
        {"2024-01-01 00:00:00", "0000-00-00 00:00:00", 1704067200LL + 2209075200LL, kInt32Max},
        {"0000-00-00 00:00:00", "2024-01-01 00:00:00", -1704067200LL - 2209075200LL, kInt32Min},
        {"0000-00-00 00:00:00", "0000-00-00 00:00:00", 0, 0},
        {"1901-12-13 20:45:52", "1970-01-01 00:00:00", -2147483648LL, kInt32Min},
        {"2038-01-19 03:14:07", "1970-01-01 00:00:00", 2147483647LL, kInt32Max},
        {"2038-01-19 03:14:07", "1969-12-31 23:59:58", 2147483649LL, kInt32Max},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.exact, timeDiff64(c.a, c.b)) << c.a << " - " << c.b;
        EXPECT_EQ(c.clamped, timeDiff(c.a, c.b)) << c.a << " - " << c.b;
    }
}

TEST(DateTimeTest, TimeDiffRejectsTheTextThatConvertsToMinusOne)
{
    const char* minusOne = "1969-12-31 23:59:59";
    const char* fine = "2024-03-01 00:00:00";
    SFailure f = failureOf([&] { timeDiff(minusOne, fine); });
    EXPECT_EQ(EKind::WrongArgument, f.kind);
    EXPECT_EQ("timeDiff wrong argument: 1969-12-31 23:59:59", f.message);
    f = failureOf([&] { timeDiff(fine, minusOne); });
    EXPECT_EQ(EKind::WrongArgument, f.kind);
    EXPECT_EQ("timeDiff wrong argument: 1969-12-31 23:59:59", f.message);
    f = failureOf([&] { timeDiff64(fine, minusOne); });
    EXPECT_EQ(EKind::WrongArgument, f.kind);
    // Both texts are parsed before either is converted: the format error of b wins.
    f = failureOf([&] { timeDiff(minusOne, "2024-02-30 00:00:00"); });
    EXPECT_EQ(EKind::Format, f.kind);
    EXPECT_EQ("Wrong date time format: 2024-02-30 00:00:00", f.message);
}

TEST(DateTimeTest, AddSecondsMovesInUtc)
{
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    struct Case
    {
        const char* text;
        int64_t seconds;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"2024-12-31 23:59:30", 45, "2025-01-01 00:00:15"},
        {"2024-03-02 10:00:00", -86400, "2024-03-01 10:00:00"},
        {"2024-03-01 10:00:00", -86400, "2024-02-29 10:00:00"},
        {"2024-03-01 10:00:00", 0, "2024-03-01 10:00:00"},
        {"2024-03-01T10:00:00", 0, "2024-03-01 10:00:00"},
        {"2038-01-19 03:14:07", 1, "2038-01-19 03:14:08"},
        {"2038-01-01 00:00:00", 365 * 86400, "2039-01-01 00:00:00"},
        {"2000-01-01 00:00:00", 3155760000LL, "2100-01-01 00:00:00"},
        {"2100-01-01 00:00:00", -3155760000LL, "2000-01-01 00:00:00"},
        {"2100-02-28 23:59:59", 1, "2100-03-01 00:00:00"},
        {"1970-01-01 00:00:00", -1, "1969-12-31 23:59:59"},
        {"1901-01-01 00:00:00", -1, "1900-12-31 23:59:59"},
        // The null value, the text that converts to -1 and unrepresentable
        // results give the null value.
        {"0000-00-00 00:00:00", 45, "0000-00-00 00:00:00"},
        {"0000-00-00 00:00:00", -86400, "0000-00-00 00:00:00"},
        {"1969-12-31 23:59:59", 1, "0000-00-00 00:00:00"},
        {"2024-03-01 10:00:00", kMax, "0000-00-00 00:00:00"},
        {"2024-03-01 10:00:00", kMin, "0000-00-00 00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, str(addSecondsToDateTime(c.text, c.seconds))) << c.text << " + " << c.seconds;
}

TEST(DateTimeTest, AddUnsignedSecondsAndHoursMoveForward)
{
    EXPECT_EQ("2024-03-01 10:00:01", str(addSecondsToDateTimeU("2024-03-01 10:00:00", 1)));
    EXPECT_EQ("2100-01-01 00:00:00", str(addSecondsToDateTimeU("2000-01-01 00:00:00", 3155760000ULL)));
    EXPECT_EQ("0000-00-00 00:00:00", str(addSecondsToDateTimeU("2024-03-01 10:00:00", ~0ULL)));
    EXPECT_EQ("0000-00-00 00:00:00", str(addSecondsToDateTimeU(zeroDateTime(), 5)));

    EXPECT_EQ("2024-02-29 12:00:00", str(addHoursToDateTime("2024-02-28 12:00:00", 24)));
    EXPECT_EQ("2024-03-31 03:00:00", str(addHoursToDateTime("2024-03-31 01:00:00", 2)));
    EXPECT_EQ("2100-01-01 00:00:00", str(addHoursToDateTime("2000-01-01 00:00:00", 876600)));
    EXPECT_EQ("0000-00-00 00:00:00", str(addHoursToDateTime("2024-03-01 10:00:00", ~0ULL)));
    EXPECT_EQ("0000-00-00 00:00:00", str(addHoursToDateTime(zeroDateTime(), 1)));
    EXPECT_EQ(EKind::Format, failureOf([] { addHoursToDateTime("2024-02-30 00:00:00", 1); }).kind);
}

TEST(DateTimeTest, UtcNowIsTheCurrentTime)
{
    const time_t before = std::time(nullptr);
    const CStringUtf8 now = utcNowAsString();
    const time_t after = std::time(nullptr);
    ASSERT_EQ(19u, now.byteSize()) << now.c_str();
    std::tm tm{};
    ASSERT_NE(nullptr, gmtime_r(&before, &tm));
    const int64_t fromBefore = timeDiff64(now, dateTimeToString(tm));
    EXPECT_GE(fromBefore, 0);
    EXPECT_LE(fromBefore, static_cast<int64_t>(after - before));
}

TEST(DateTimeTest, FormatMinutesSeconds)
{
    const std::vector<std::pair<int32_t, const char*>> cases = {
        {0, "0:00"},
        {5, "0:05"},
        {59, "0:59"},
        {60, "1:00"},
        {75, "1:15"},
        {600, "10:00"},
        {3599, "59:59"},
        {3600, "60:00"},
        {-75, "-1:-15"},
        {kInt32Max, "35791394:07"},
        {kInt32Min, "-35791394:-08"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(text, str(formatMinutesSeconds(seconds))) << seconds;
}

TEST(DateTimeTest, CalendarRules)
{
    for (uint16_t year : {1904, 2000, 2024, 2400})
        EXPECT_TRUE(isLeapYear(year)) << year;
    for (uint16_t year : {1900, 2023, 2100, 2200, 2300})
        EXPECT_FALSE(isLeapYear(year)) << year;

    struct Case
    {
        uint16_t year, month, day;
        bool valid;
    };
    const std::vector<Case> cases = {
        {2024, 2, 29, true},  {2023, 2, 29, false}, {2023, 2, 28, true},     {1900, 6, 1, false},
        {1901, 1, 1, true},   {2024, 4, 30, true},  {2024, 4, 31, false},    {2024, 12, 31, true},
        {2024, 13, 1, false}, {2024, 0, 1, false},  {2024, 1, 0, false},     {0, 1, 1, false},
        {9999, 12, 31, true}, {65535, 1, 31, true}, {2024, 65535, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.valid, isValidDate(c.year, c.month, c.day)) << c.year << "-" << c.month << "-" << c.day;
}

TEST(DateTimeTest, DecimalDigitsAndTimeOfDay)
{
    EXPECT_EQ(2024u, parseDecimalDigits("2024-", 4));
    EXPECT_EQ(7u, parseDecimalDigits("07", 2));
    EXPECT_EQ(0u, parseDecimalDigits("", 0));
    EXPECT_EQ(0xFFFFFFFFu, parseDecimalDigits("0x", 2));
    EXPECT_EQ(0xFFFFFFFFu, parseDecimalDigits("-1", 2));
    EXPECT_EQ(0xFFFFFFFFu, parseDecimalDigits("1 ", 2));

    std::tm tm{};
    tm.tm_year = 124;
    tm.tm_mday = 17;
    tm.tm_zone = "GMT";
    secondsToTimeOfDay(tm, 3661);
    EXPECT_EQ(1, tm.tm_hour);
    EXPECT_EQ(1, tm.tm_min);
    EXPECT_EQ(1, tm.tm_sec);
    EXPECT_EQ(0, tm.tm_year);
    EXPECT_EQ(0, tm.tm_mday);
    EXPECT_EQ(nullptr, tm.tm_zone);
    EXPECT_EQ(3661, timeOfDayToSeconds(tm));
    secondsToTimeOfDay(tm, 86399);
    EXPECT_EQ(23, tm.tm_hour);
    EXPECT_EQ(59, tm.tm_min);
    EXPECT_EQ(59, tm.tm_sec);
    EXPECT_EQ(86399, timeOfDayToSeconds(tm));
    tm.tm_hour = 25;
    tm.tm_min = 0;
    tm.tm_sec = 0;
    EXPECT_EQ(90000, timeOfDayToSeconds(tm));
}

TEST(DateTimeTest, LocalZoneOfTheCLibrary)
{
    {
        CScopedTimeZone zone("UTC");
        EXPECT_EQ(0, timezoneOffset());
        EXPECT_FALSE(isDaylightSaving());
    }
    {
        CScopedTimeZone zone("Europe/Berlin");
        EXPECT_EQ(-3600, timezoneOffset());
        EXPECT_TRUE(isDaylightSaving());
    }
}
