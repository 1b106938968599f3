#include "FormatterFixture.h"

#include "utils/ZavezFormatter.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <thread>

namespace formatter_test
{

namespace ZF = Zavez::utils::ZavezFormatter;

// The worked outcomes of the money text, each in the currency that shows it,
// without a display currency.
TEST_F(FormatterTest, MoneyTextsOfTheirOwnCurrencies)
{
    struct
    {
        int64_t amount;
        int moneyType;
        bool withPattern, withLeadingZero, withZeroFraction;
        const char* text;
    } cases[] = {
        {150, 'A', true, true, false, "1.50"},
        {100, 'A', true, true, false, "1"},
        {5, 'A', true, true, false, "0.05"},
        {0, 'A', true, true, false, "0"},
        {0, 'A', true, false, false, "0"},
        {0, 'A', true, true, true, "0.00"},
        {-150, 'A', true, true, false, "-1.50"},
        {5, 'A', true, false, false, ".05"},
        {123456789, 'A', true, true, false, "1,234,567.89"},
        {123456789, 'B', true, true, false, "1234,567.89"},
        {123456789, 'C', true, true, false, "12,34,567.89"},
        {12345, 'D', true, true, false, "1.23"},
        {12399, 'D', true, true, false, "1.23"}, // hidden digits are cut, not rounded
        {10005, 'D', true, true, false, "1"},
        {-150, 'E', true, true, false, "$-1.50"},
        {-150, 'E', false, true, false, "-1.50"},
        {std::numeric_limits<int64_t>::min(), 'A', true, true, false, "-92,233,720,368,547,758.08"},
        {std::numeric_limits<int64_t>::max(), 'E', true, true, false, "$92,233,720,368,547,758.07"},
        // An unknown currency shows the plain count of minor units.
        {150, 'Q', true, true, false, "150"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            ZF::formatMoney(c.amount, c.moneyType, c.withPattern, c.withLeadingZero, c.withZeroFraction),
            CStringUtf8(c.text))
            << c.amount << " " << static_cast<char>(c.moneyType);
}

// Without the leading zero the fraction comes first, and it is no whole part
// to group (a grouped ".1,234" was the old text).
TEST_F(FormatterTest, OnlyTheWholePartIsGrouped)
{
    m_currencies.updateCurrency(currency(9, 'H', "%1", 4, 4, ".", ",", 'A'));
    EXPECT_EQ(ZF::formatMoney(1234, 'H', true, false, false), CStringUtf8(".1234"));
    EXPECT_EQ(ZF::formatMoney(-1234, 'H', true, false, false), CStringUtf8("-.1234"));
    EXPECT_EQ(ZF::formatMoney(12341234, 'H', true, false, false), CStringUtf8("1,234.1234"));
}

TEST_F(FormatterTest, TournamentChipsAreNeverConverted)
{
    EXPECT_EQ(ZF::formatMoney(1500, 'T'), CStringUtf8("1500"));
    m_display = 'A';
    EXPECT_EQ(ZF::formatMoney(1500, 'T'), CStringUtf8("1500"));
    m_groupChips = true;
    EXPECT_EQ(ZF::formatMoney(1500, 'T'), CStringUtf8("1,500"));
    EXPECT_EQ(ZF::formatMoney(-1234567, 'T'), CStringUtf8("-1,234,567"));
    // Nor do they take the language's separators.
    Zavez::gui::CNLSDictionary::instance().setPrefix(CStringUtf8("ru"));
    EXPECT_EQ(ZF::formatMoney(1500, 'T'), CStringUtf8("1,500"));
    EXPECT_EQ(ZF::formatMoneyWithoutPattern(1500, 'T'), CStringUtf8("1,500"));
    EXPECT_EQ(ZF::formatMoneyForEdit(1500, 'T'), CStringUtf8("1500"));
}

// Money texts keep the currency records they read and read them again once
// the caches change: a currency's new pattern, a new rate, a removed
// currency, and for chips the grouping switch and the translated separator.
TEST_F(FormatterTest, KeptCurrencyAnswersFollowTheCaches)
{
    EXPECT_EQ(ZF::formatMoney(123456, 'E'), CStringUtf8("$1,234.56"));
    m_currencies.updateCurrency(currency(5, 'E', "US$ %1", 2, 2, ".", " ", 'A'));
    EXPECT_EQ(ZF::formatMoney(123456, 'E'), CStringUtf8("US$ 1 234.56"));

    m_display = 'F';
    EXPECT_EQ(ZF::formatMoney(10000, 'A'), CStringUtf8("91.23 EUR"));
    addRate(1, 6, 50000);
    EXPECT_EQ(ZF::formatMoney(10000, 'A'), CStringUtf8("50 EUR"));
    // Without the display currency the amount keeps its own.
    CCurrencyInfo gone = currency(6, 'F', "%1 EUR", 2, 2, ".", ",", 'A');
    gone.flags = 0;
    m_currencies.updateCurrency(gone);
    EXPECT_EQ(ZF::formatMoney(10000, 'A'), CStringUtf8("100"));

    m_groupChips = true;
    EXPECT_EQ(ZF::formatMoney(1500, 'T'), CStringUtf8("1,500"));
    m_groupChips = false;
    EXPECT_EQ(ZF::formatMoney(1500, 'T'), CStringUtf8("1500"));
    m_groupChips = true;
    {
        auto& dictionary = Zavez::gui::CNLSDictionary::instance();
        hol::base::system::CMutexLocker lock(dictionary.mutex());
        dictionary.bundle().setString(CStringUtf8("common-format.num-thousand-separator"), CStringUtf8("'"));
    }
    EXPECT_EQ(ZF::formatMoney(1500, 'T'), CStringUtf8("1'500"));
}

// Each thread keeps its own answers: one that read a currency before it
// changed reads the change too.
TEST_F(FormatterTest, KeptAnswersArePerThread)
{
    EXPECT_EQ(ZF::formatMoney(123456, 'E'), CStringUtf8("$1,234.56"));
    CStringUtf8 before;
    CStringUtf8 after;
    std::thread reader(
        [&]
        {
            before = ZF::formatMoney(123456, 'E');
            m_currencies.updateCurrency(currency(5, 'E', "%1 USD", 2, 2, ".", ",", 'A'));
            after = ZF::formatMoney(123456, 'E');
        });
    reader.join();
    EXPECT_EQ(before, CStringUtf8("$1,234.56"));
    EXPECT_EQ(after, CStringUtf8("1,234.56 USD"));
    EXPECT_EQ(ZF::formatMoney(123456, 'E'), CStringUtf8("1,234.56 USD"));
}

// "ru" writes a no-break space between groups and a decimal comma; a
// currency without grouping stays without.
TEST_F(FormatterTest, LanguageSeparatorsWhereTheCurrencyAsksForThem)
{
    EXPECT_EQ(ZF::formatMoney(123456789, 'F'), CStringUtf8("1,234,567.89 EUR"));
    Zavez::gui::CNLSDictionary::instance().setPrefix(CStringUtf8("ru"));
    EXPECT_EQ(ZF::formatMoney(123456789, 'F'), CStringUtf8("1\u00A0234\u00A0567,89 EUR"));
    EXPECT_EQ(ZF::formatMoney(123456789, 'G'), CStringUtf8("1234567,89"));
    EXPECT_EQ(ZF::formatMoneyWithoutPattern(123456789, 'F'), CStringUtf8("1\u00A0234\u00A0567,89"));
    EXPECT_EQ(ZF::formatMoneyForEdit(123456789, 'F'), CStringUtf8("1234567,89"));
    // Currencies that do not ask keep their own.
    EXPECT_EQ(ZF::formatMoney(123456789, 'A'), CStringUtf8("1,234,567.89"));
    Zavez::gui::CNLSDictionary::instance().setPrefix(CStringUtf8("de"));
    EXPECT_EQ(ZF::formatMoney(123456789, 'F'), CStringUtf8("1.234.567,89 EUR"));
}

TEST_F(FormatterTest, AmountsShowInTheDisplayCurrencyWhenARateExists)
{
    m_display = 'F';
    // 100.00 at 0.91234 is 91.234, rounded in cents.
    EXPECT_EQ(ZF::formatMoney(10000, 'A'), CStringUtf8("91.23 EUR"));
    EXPECT_EQ(ZF::formatMoney(-10000, 'A'), CStringUtf8("-91.23 EUR"));
    EXPECT_EQ(ZF::formatMoney(10000, 'F'), CStringUtf8("100 EUR"));
    // No rate from 'B': its own currency.
    EXPECT_EQ(ZF::formatMoney(123456789, 'B'), CStringUtf8("1234,567.89"));
    m_display = 'Y';
    EXPECT_EQ(ZF::formatMoney(10000, 'A'), CStringUtf8("14,950 JPY"));
    // A product beyond 64 bits does not convert.
    EXPECT_EQ(ZF::formatMoney(std::numeric_limits<int64_t>::min(), 'A'),
              CStringUtf8("-92,233,720,368,547,758.08"));
    m_display = '_';
    EXPECT_EQ(ZF::formatMoney(10000, 'A'), CStringUtf8("100"));

    m_display = 'F';
    Zavez::CCurrencyInfo info;
    EXPECT_EQ(ZF::toDisplayCurrency(10000, 'A', info), 9123);
    EXPECT_EQ(info.mt, 'F');
    EXPECT_EQ(ZF::toDisplayCurrency(10000, 'B', info), 10000);
    EXPECT_EQ(info.mt, 'B');
}

TEST_F(FormatterTest, ValuesTypedInTheDisplayCurrency)
{
    EXPECT_EQ(ZF::fromDisplayCurrency('A', 12.34), 1234);
    m_display = 'F';
    // 91.23 EUR back at the rate 0.91234: 99.9956, rounded.
    EXPECT_EQ(ZF::fromDisplayCurrency('A', 91.23), 10000);
    EXPECT_EQ(ZF::fromDisplayCurrency('F', 91.23), 9123);
    EXPECT_EQ(ZF::fromDisplayCurrency('T', 1500.4), 1500);
    EXPECT_EQ(ZF::fromDisplayCurrencyFunds(9123, 'A'), 10000);
    EXPECT_EQ(ZF::fromDisplayCurrencyFunds(9123, 'T'), 9123);
    EXPECT_EQ(ZF::fromDisplayCurrencyFunds(9123, 'B'), 9123);
    m_display = '_';
    EXPECT_EQ(ZF::fromDisplayCurrencyFunds(9123, 'A'), 9123);
}

// Without a rate the typed value is in the amount's own currency: 12.5 of
// four-decimal 'D' is 125000, not 13 (the display currency 'Y' has no
// decimals).
TEST_F(FormatterTest, WithoutARateATypedValueKeepsItsOwnCurrency)
{
    m_display = 'Y';
    EXPECT_EQ(ZF::fromDisplayCurrency('D', 12.5), 125000);
    EXPECT_EQ(ZF::fromDisplayCurrency('B', 12.5), 1250);
}

// There and back through the display currency over the fixed rate table
// (currencies of equal decimals) stays within one minor unit of the coarser
// of the two.
TEST_F(FormatterTest, DisplayCurrencyRoundTrip)
{
    struct
    {
        int own;
        int display;
        double rate; // display units per own unit
        int64_t ownUnitsPerDisplayUnit;
    } pairs[] = {{'A', 'F', 0.91234, 1}, {'F', 'A', 1.09608, 1}, {'E', 'A', 1.0, 1}};
    std::mt19937_64 random(20240301);
    std::uniform_int_distribution<int64_t> amounts(-1000000000, 1000000000);
    for (const auto& p : pairs)
    {
        m_display = p.display;
        for (int i = 0; i < 500; ++i)
        {
            const int64_t amount = i < 3 ? i : amounts(random);
            Zavez::CCurrencyInfo info;
            const int64_t shown = ZF::toDisplayCurrency(amount, p.own, info);
            ASSERT_EQ(info.mt, p.display);
            const int64_t back = ZF::fromDisplayCurrencyFunds(shown, p.own);
            const int64_t error = back > amount ? back - amount : amount - back;
            // One display unit is worth ownUnitsPerDisplayUnit / rate own units.
            const double allowed =
                std::max(1.0, std::ceil(static_cast<double>(p.ownUnitsPerDisplayUnit) / p.rate));
            EXPECT_LE(static_cast<double>(error), allowed)
                << amount << " " << static_cast<char>(p.own) << "->" << static_cast<char>(p.display);
        }
    }
}

TEST_F(FormatterTest, NonZeroOnlyWhenADigitShows)
{
    EXPECT_FALSE(ZF::isNonZeroInDisplayCurrency(0, 'A'));
    EXPECT_TRUE(ZF::isNonZeroInDisplayCurrency(1, 'A'));
    EXPECT_FALSE(ZF::isNonZeroInDisplayCurrency(99, 'D'));
    EXPECT_TRUE(ZF::isNonZeroInDisplayCurrency(-100, 'D'));
    m_display = 'Y';
    // 0.33 at 149.5 is 49 yen; 0.01 is 1.495, cut to 1; 0 stays 0.
    EXPECT_TRUE(ZF::isNonZeroInDisplayCurrency(33, 'A'));
    EXPECT_FALSE(ZF::isNonZeroInDisplayCurrency(0, 'A'));
}

TEST_F(FormatterTest, EditAndUnpatternedTexts)
{
    EXPECT_EQ(ZF::formatMoneyForEdit(150, 'E'), CStringUtf8("1.50"));
    EXPECT_EQ(ZF::formatMoneyForEdit(100, 'E'), CStringUtf8("1"));
    EXPECT_EQ(ZF::formatMoneyForEdit(123456789, 'E'), CStringUtf8("1234567.89"));
    EXPECT_EQ(ZF::formatMoneyWithoutPattern(123456789, 'E'), CStringUtf8("1,234,567.89"));
    EXPECT_EQ(ZF::formatMoneyWithoutPattern(-150, 'E'), CStringUtf8("-1.50"));
    m_display = 'F';
    EXPECT_EQ(ZF::formatMoneyForEdit(10000, 'A'), CStringUtf8("91.23"));
    EXPECT_EQ(ZF::formatMoneyWithoutPattern(1000000, 'A'), CStringUtf8("9,123.40"));
}

} // namespace formatter_test
