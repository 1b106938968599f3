#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "MoneySource.h"
#include "support/DecimalCommaLocale.h"
#include "logic/Money.h"

namespace Zavez
{
namespace
{

using test::CInstalledSource;
using test::CTestCurrencySource;
using test::makeCurrency;

std::shared_ptr<CTestCurrencySource> roomCurrencies()
{
    auto source = std::make_shared<CTestCurrencySource>();
    source->currencies['R'] = makeCurrency('R', 2, ",", 'A', "%1 EUR");
    source->currencies['D'] = makeCurrency('D', 2, ",", 'A', "$%1");
    source->currencies['Z'] = makeCurrency('Z', 0, " ", 'A', "%1 Z");
    source->currencies['M'] = makeCurrency('M', 3);
    source->currencies['T'] = makeCurrency('T', 2);
    source->addRate('R', 'D', 150000);
    source->addRate('R', 'Z', 150000);
    source->addRate('M', 'R', 100000);
    source->addRate('R', 'M', 0);
    source->addRate('D', 'M', -5);
    return source;
}

TEST(Money, WithoutSourceNothingConvertsAndAmountsPrintBare)
{
    currencyInfoSourceHolder().reset();
    Funds out = 7;
    EXPECT_FALSE(convertFunds(345, 'R', 'D', false, out));
    EXPECT_EQ(out, 7);
    int to = 'D';
    EXPECT_EQ(convertFundsIfPossible(345, 'R', to), 345);
    EXPECT_EQ(to, 'R');
    EXPECT_EQ(fundsToString(123456, 'R'), "123456");
    EXPECT_EQ(fundsToString(INT64_MIN, 'R'), "-9223372036854775808");
    EXPECT_FALSE(convertFundsPrecision(1, 'R', 'D', out));
    EXPECT_EQ(fundsToDouble('R', 250), 250.0);
}

TEST(Money, Conversion)
{
    CInstalledSource installed(roomCurrencies());
    Funds out = 0;
    // 3.45 at 1.5 = 5.175 -> 518 minor units; into no decimals cut to 5.
    ASSERT_TRUE(convertFunds(345, 'R', 'D', false, out));
    EXPECT_EQ(out, 518);
    ASSERT_TRUE(convertFunds(345, 'R', 'Z', false, out));
    EXPECT_EQ(out, 5);
    // Negative amounts round half away from zero.
    ASSERT_TRUE(convertFunds(-345, 'R', 'D', false, out));
    EXPECT_EQ(out, -518);
    // Inverse: 518 dollars-cents back through the R->D rate.
    ASSERT_TRUE(convertFunds(300, 'D', 'R', true, out));
    EXPECT_EQ(out, 200);
    // Fewer decimals cut: 0.999 -> 0.99.
    ASSERT_TRUE(convertFunds(999, 'M', 'R', false, out));
    EXPECT_EQ(out, 99);
    // Unknown rate, unknown currency, zero and negative rates fail.
    out = 42;
    EXPECT_FALSE(convertFunds(100, 'D', 'R', false, out));
    EXPECT_FALSE(convertFunds(100, 'R', 'Q', false, out));
    EXPECT_FALSE(convertFunds(100, 'R', 'M', false, out));
    EXPECT_FALSE(convertFunds(100, 'M', 'R', true, out)); // inverse of the 0 rate
    EXPECT_FALSE(convertFunds(100, 'D', 'M', false, out));
    // A product beyond 64 bits fails instead of wrapping.
    EXPECT_FALSE(convertFunds(INT64_MAX, 'R', 'D', false, out));
    EXPECT_EQ(out, 42);

    int to = 'D';
    EXPECT_EQ(convertFundsIfPossible(345, 'R', to), 518);
    EXPECT_EQ(to, 'D');
    to = 'D';
    EXPECT_EQ(convertFundsIfPossible(345, 'T', to), 345);
    EXPECT_EQ(to, 'T');
    to = '_';
    EXPECT_EQ(convertFundsIfPossible(345, 'R', to), 345);
    EXPECT_EQ(to, 'R');
}

// Exact integer arithmetic: round(amount * er / 10^5) half away from zero.
TEST(Money, ConversionMatchesExactArithmetic)
{
    auto source = roomCurrencies();
    CInstalledSource installed(source);
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i)
    {
        const int64_t er = 1 + static_cast<int64_t>(random() % 10000000);
        int64_t amount = static_cast<int64_t>(random() % 1000000000);
        if (random() & 1)
            amount = -amount;
        installed.source().addRate('R', 'D', er);
        Funds out = 0;
        ASSERT_TRUE(convertFunds(amount, 'R', 'D', false, out));
        const __int128 product = static_cast<__int128>(amount) * er;
        const __int128 magnitude = product < 0 ? -product : product;
        const __int128 remainder = magnitude % 100000;
        __int128 rounded = magnitude / 100000 + (remainder >= 50000 ? 1 : 0);
        if (product < 0)
            rounded = -rounded;
        if (remainder == 50000)
            EXPECT_LE(std::llabs(out - static_cast<int64_t>(rounded)), 1) << amount << " * " << er;
        else
            ASSERT_EQ(out, static_cast<int64_t>(rounded)) << amount << " * " << er;
    }
}

TEST(Money, RoundingAndScaling)
{
    struct Case
    {
        long double x;
        int64_t expected;
    } cases[] = {{2.5L, 3},
                 {2.4999L, 2},
                 {0.5L, 1},
                 {0.0L, 0},
                 {-2.5L, -3},
                 {-2.4999L, -2},
                 {1e300L, INT64_MAX},
                 {-1e300L, INT64_MIN},
                 {NAN, 0},
                 {4503599627370495.5L, 4503599627370496}};
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfUp(c.x), c.expected) << static_cast<double>(c.x);

    Funds out = 0;
    EXPECT_TRUE(rescaleFunds(12345, 2, 0, out, 0, 0));
    EXPECT_EQ(out, 123);
    EXPECT_TRUE(rescaleFunds(-12345, 2, 4, out, 0, 1));
    EXPECT_EQ(out, -12345000);
    EXPECT_TRUE(rescaleFunds(5, 0, 20, out, 0, 0)); // outside 0..9: factor 1
    EXPECT_EQ(out, 5);
    EXPECT_TRUE(rescaleFunds(INT64_MAX / 10, 0, 2, out, 0, 0)); // saturates, never wraps
    EXPECT_EQ(out, INT64_MAX);

    CInstalledSource installed(roomCurrencies());
    EXPECT_TRUE(convertFundsPrecision(1234, 'M', 'Z', out));
    EXPECT_EQ(out, 1);
    EXPECT_FALSE(convertFundsPrecision(1234, 'M', 'Q', out));
    EXPECT_DOUBLE_EQ(fundsToDouble('R', 250), 2.5);
    EXPECT_DOUBLE_EQ(doubleToFunds('R', 2.5), 250.0);
    EXPECT_DOUBLE_EQ(fundsToDouble('T', 250), 250.0); // chips are never scaled
    EXPECT_DOUBLE_EQ(doubleToFunds('T', 2.5), 2.5);
    EXPECT_DOUBLE_EQ(fundsToDouble('Q', 250), 250.0);
}

TEST(Money, Texts)
{
    CInstalledSource installed(roomCurrencies());
    EXPECT_EQ(fundsToString(123456, 'R'), "1,234.56 EUR");
    EXPECT_EQ(fundsToString(1234, 'Q'), "1234");
    // The default display type never converts.
    EXPECT_EQ(fundsToString(345, 'R'), "3.45 EUR");
    EXPECT_EQ(fundsToString(345, 'R', true, true, false, 'D'), "$5.18");
    EXPECT_EQ(fundsToString(345, 'T', true, true, false, 'D'), "3.45");
    EXPECT_EQ(fundsToString(345, 'D', true, true, false, 'R'), "$3.45"); // no D->R rate
    EXPECT_EQ(fundsToStringDefault(125000, 'R', '_'), "1250.00");
    EXPECT_EQ(fundsToStringDefault(345, 'R', 'D'), "5.18");
    EXPECT_EQ(formatFundsPadded(123456, 'R', 16), "    1,234.56 EUR");
    EXPECT_EQ(formatFundsPadded(123456, 'R', 3), "1,234.56 EUR");
    EXPECT_EQ(formatFundsPadded(1234567, 'Z', 11), "1 234 567 Z");
    EXPECT_EQ(formatFundsPadded(1234567, 'Z', 13), "  1 234 567 Z");
}

TEST(Money, PercentAndDuration)
{
    EXPECT_EQ(formatPercent(1, 3), "33.3");
    EXPECT_EQ(formatPercent(5, 0), "0.0");
    EXPECT_EQ(formatPercent(2, 1), "200.0");
    EXPECT_EQ(formatFractionAsPercent(0.1234), "12.3");
    EXPECT_EQ(formatFractionAsPercent(1), "100.0");
    EXPECT_EQ(formatFractionAsPercent(-0.005), "-0.5");
    EXPECT_EQ(formatFractionAsPercent(NAN), "0.0");
    EXPECT_EQ(formatFractionAsPercent(1e12), "214748364.7");
    EXPECT_EQ(formatDuration(86400 + 3723), "1d 01:02:03");
    EXPECT_EQ(formatDuration(59), "00:00:59");
    EXPECT_EQ(formatDuration(-61), "-00:01:01");
    EXPECT_EQ(formatDuration(86400), "1d 00:00:00");
    EXPECT_EQ(formatDuration(0), "00:00:00");
    EXPECT_EQ(formatDuration(INT32_MIN), "-24855d 03:14:08");
}

using zavez::test::decimalCommaLocale;

// The Western and Indian groupings against the outside reference (a fixture
// made with Intl.NumberFormat 'en-US' and 'en-IN'), with the process running
// under a decimal-comma locale: the texts must not change with it.
TEST(Money, GroupingMatchesReferenceUnderAnyLocale)
{
    std::string locale = decimalCommaLocale();
    if (locale.empty())
    {
        ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
        locale = "C.UTF-8";
        std::cout << "decimal-comma locale unavailable; checked under C.UTF-8\n";
    }
    else
    {
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    }
    auto source = std::make_shared<CTestCurrencySource>();
    source->currencies['A'] = makeCurrency('A', 2, ",", 'A');
    source->currencies['C'] = makeCurrency('C', 2, ",", 'C');
    CInstalledSource installed(source);

    std::ifstream fixture(ZAVEZ_TEST_DATA_DIR "/money/grouping.txt");
    ASSERT_TRUE(fixture.is_open());
    std::string line;
    int checked = 0;
    while (std::getline(fixture, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string amountText, western, indian;
        fields >> amountText >> western >> indian;
        const long long amount = std::stoll(amountText);
        EXPECT_EQ(fundsToString(amount, 'A', false, true, true), western.c_str())
            << amount << " " << locale << " " << western << " " << indian;
        EXPECT_EQ(fundsToString(amount, 'C', false, true, true), indian.c_str())
            << amount << " " << locale << " " << western << " " << indian;
        ++checked;
    }
    EXPECT_GT(checked, 300);
    std::setlocale(LC_ALL, "C");
}

} // namespace
} // namespace Zavez
