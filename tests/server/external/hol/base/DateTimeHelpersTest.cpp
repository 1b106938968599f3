#include "hol/base/DateTime.h"

#include "hol/base/Exception.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

using hol::base::CStringUtf8;

namespace
{

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.byteSize());
}

} // namespace

TEST(DateTimeHelpersTest, SetZeroDateTime)
{
    CStringUtf8 text("2024-03-01 09:05:00");
    hol::base::setZeroDateTime(text);
    EXPECT_EQ("0000-00-00 00:00:00", str(text));
}

TEST(DateTimeHelpersTest, UtcNowDateTime)
{
    const time_t before = std::time(nullptr);
    const CStringUtf8 now = hol::base::utcNowDateTime();
    const time_t after = std::time(nullptr);
    ASSERT_EQ(19u, now.byteSize());
    std::tm tm{};
    ASSERT_NE(nullptr, gmtime_r(&before, &tm));
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &tm);
    const int64_t ms = hol::base::dateTimeDiffMs(now, text);
    EXPECT_GE(ms, 0);
    EXPECT_LE(ms, static_cast<int64_t>(after - before) * 1000);
}

TEST(DateTimeHelpersTest, DiffInMillisecondsIs64Bit)
{
    struct Case
    {
        const char* a;
        const char* b;
        int64_t ms;
    };
    const std::vector<Case> cases = {
        {"2024-03-01 00:00:10", "2024-03-01 00:00:00", 10000},
        {"2024-03-01 00:00:00", "2024-03-01 00:00:10", -10000},
        {"2024-03-01 00:00:00", "2024-03-01 00:00:00", 0},
        {"2038-01-19 03:14:08", "2038-01-19 03:14:07", 1000},
        // Differences beyond the 32-bit range of seconds stay exact.
        {"2100-01-01 00:00:00", "2000-01-01 00:00:00", 3155760000000LL},
        {"2000-01-01 00:00:00", "2100-01-01 00:00:00", -3155760000000LL},
        {"2024-01-01 00:00:00", "0000-00-00 00:00:00", (1704067200LL + 2209075200LL) * 1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.ms, hol::base::dateTimeDiffMs(c.a, c.b)) << c.a << " - " << c.b;
}

TEST(DateTimeHelpersTest, PlusAndMinusMoveByWholeSeconds)
{
    struct Case
    {
        const char* text;
        int64_t ms;
        const char* plus;
        const char* minus;
    };
    const std::vector<Case> cases = {
        {"2024-03-01 09:05:00", 1999, "2024-03-01 09:05:01", "2024-03-01 09:04:59"},
        {"2024-03-01 09:05:00", 999, "2024-03-01 09:05:00", "2024-03-01 09:05:00"},
        {"2024-03-01 09:05:00", 2000, "2024-03-01 09:05:02", "2024-03-01 09:04:58"},
        {"2024-03-01 09:05:00", -1999, "2024-03-01 09:04:59", "2024-03-01 09:05:01"},
        {"2024-03-01 09:05:00", 0, "2024-03-01 09:05:00", "2024-03-01 09:05:00"},
        {"2024-02-28 12:00:00", 86400000, "2024-02-29 12:00:00", "2024-02-27 12:00:00"},
        {"2038-01-19 03:14:07", 1000, "2038-01-19 03:14:08", "2038-01-19 03:14:06"},
        {"2000-01-01 00:00:00", 3155760000000LL, "2100-01-01 00:00:00", "1899-12-31 00:00:00"},
        {"0000-00-00 00:00:00", 5000, "0000-00-00 00:00:00", "0000-00-00 00:00:00"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.plus, str(hol::base::dateTimePlusMs(c.text, c.ms))) << c.text << " + " << c.ms;
        EXPECT_EQ(c.minus, str(hol::base::dateTimeMinusMs(c.text, c.ms))) << c.text << " - " << c.ms;
    }
}

TEST(DateTimeHelpersTest, MalformedTextsThrowTheFormatError)
{
    const CStringUtf8 bad("2024-02-30 00:00:00");
    for (int i = 0; i < 3; ++i)
    {
        try
        {
            if (i == 0)
                hol::base::dateTimeDiffMs(bad, "2024-01-01 00:00:00");
            else if (i == 1)
                hol::base::dateTimePlusMs(bad, 1000);
            else
                hol::base::dateTimeMinusMs(bad, 1000);
            ADD_FAILURE() << "call " << i << " did not throw";
        }
        catch (const hol::base::ELogicError& e)
        {
            EXPECT_STREQ("Wrong date time format: 2024-02-30 00:00:00", e.what());
        }
    }
}
