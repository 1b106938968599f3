#include <gtest/gtest.h>

#include <memory>

#include "RecordHarness.h"
#include "wire/CashInfo.h"
#include "wire/CurrencyExchangeRateInfo.h"
#include "wire/CurrencyInfo.h"
#include "wire/CurrencyInfoSource.h"
#include "wire/InterserverCurrencyCacheCurrencyInfo.h"

namespace Zavez
{
namespace
{

TEST(CurrencyRecords, RoundTripAtEveryVersion)
{
    wire::test::checkRecordRoundTrips<CCurrencyInfo>({});
    wire::test::checkRecordRoundTrips<CInterserverCurrencyCacheCurrencyInfo>({});
    wire::test::checkRecordRoundTrips<CCurrencyExchangeRateInfo>({});
    wire::test::checkRecordRoundTrips<CCashInfo>({});
}

TEST(CurrencyRecords, DefaultsAndWireBytes)
{
    const CCurrencyInfo info;
    EXPECT_EQ(info.flags, 0x13Eu);
    EXPECT_EQ(info.formatAmount(1234, true, true, false), "1234");
    EXPECT_EQ(info.getMultiplier(), 1u);

    // A letter byte of 0xC1 reads back sign-extended.
    CCurrencyInfo high;
    high.mt = -63;
    const std::string bytes = wire::test::writeBytes(high, kAllFieldsProtocolVersion);
    EXPECT_EQ(bytes.size(), high.size(kAllFieldsProtocolVersion));
    CInStream in(bytes.data(), bytes.size(), kAllFieldsProtocolVersion);
    CCurrencyInfo back;
    back.read(in);
    ASSERT_FALSE(in.hasError());
    EXPECT_EQ(back.mt, -63);
    EXPECT_EQ(back, high);

    CCashInfo cash('R', -5);
    EXPECT_EQ(wire::test::writeBytes(cash, kAllFieldsProtocolVersion).size(),
              2u); // letter + one-byte compact amount
}

TEST(CurrencyRecords, TextForms)
{
    CCurrencyInfo info;
    info.mt = 0;
    info.digitGroupType = static_cast<char>(0xE9);
    const auto text = info.toString(kAllFieldsProtocolVersion);
    EXPECT_EQ(
        text,
        "CurrencyInfo( id=0, alias=, mt=\\0, name=, fullName=, iso-code=, format=%1, active-flag=0, "
        "default=0, "
        "activate-date=, prec=0, prec-show=0, round=0, allw-tbl-crtn=1, allw-trn-crtn=1, allw-deposit=1, "
        "allw-p2p=1, use-rake=1, use-ratepoint=0, use-casino=0, act-afflt=1, real-mt=0, allowed-mt=0, "
        "play-mt=0, custom-mt=0, allw-cnv-pref=0, allw-pl-rej-lim=0, scnd-prz-mt=0, use-sys-locale=0, "
        "decimal-sep=., digit-group-sep=, digit-group-type=\\xE9, only-for-exchange=0, "
        "display-money-type=0 )");
    EXPECT_TRUE(text.isValid());

    const auto rate = CCurrencyExchangeRateInfo().toString(kAllFieldsProtocolVersion);
    EXPECT_NE(std::string(rate.c_str()).find(", er=100000, cdt=, prec=5 )"), std::string::npos)
        << rate.c_str();
    EXPECT_EQ(std::string(rate.c_str()).rfind("CurrencyExchangeRateInfo( id=0, cf=0, ct=0, mtf=", 0), 0u);
    EXPECT_EQ(std::string(CCashInfo('R', -7).toString(0).c_str()).rfind("cashInfo( mt=", 0), 0u);
}

CCurrencyInfo twoDecimals(char groupType = 'A')
{
    CCurrencyInfo info;
    info.prec = 2;
    info.precShow = 2;
    info.digitGroupSep = ",";
    info.digitGroupType = groupType;
    info.format = "%1 EUR";
    return info;
}

TEST(CurrencyFormat, Examples)
{
    const CCurrencyInfo eur = twoDecimals();
    struct Case
    {
        int64_t amount;
        bool applyFormat, showZeroWhole, forceFraction;
        const char* expected;
    } cases[] = {
        {123456, false, true, false, "1,234.56"},
        {123456, true, true, false, "1,234.56 EUR"},
        {100000, false, true, false, "1,000"},
        {100000, false, true, true, "1,000.00"},
        {-5, false, true, false, "-0.05"},
        {-5, false, false, false, "-.05"},
        {5, false, true, false, "0.05"},
        {0, false, true, false, "0"},
        {0, false, true, true, "0.00"},
        {INT64_MIN, false, true, false, "-92,233,720,368,547,758.08"},
        {INT64_MAX, false, true, false, "92,233,720,368,547,758.07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eur.formatAmount(c.amount, c.applyFormat, c.showZeroWhole, c.forceFraction), c.expected)
            << c.amount;

    CCurrencyInfo hidden = twoDecimals();
    hidden.precShow = 0;
    EXPECT_EQ(hidden.formatAmount(12399, false, true, false), "123");
    CCurrencyInfo wider = twoDecimals('_');
    wider.precShow = 4;
    EXPECT_EQ(wider.formatAmount(123, false, true, false), "1.2300");
    CCurrencyInfo narrower = twoDecimals('_');
    narrower.prec = 4;
    EXPECT_EQ(narrower.formatAmount(19999, false, true, false), "1.99");
    // Only the whole part is grouped: a text without its leading zero starts
    // with the fraction, whose digits stay together.
    CCurrencyInfo four = twoDecimals('A');
    four.prec = four.precShow = 4;
    EXPECT_EQ(four.formatAmount(1234, false, false, false), ".1234");
    EXPECT_EQ(four.formatAmount(-1234, false, false, false), "-.1234");
    EXPECT_EQ(four.formatAmount(12341234, false, false, false), "1,234.1234");
    // Out-of-range precisions fall back to the factor 1.
    CCurrencyInfo odd;
    odd.prec = 12;
    odd.precShow = -3;
    EXPECT_EQ(odd.formatAmount(-42, false, true, true), "-42.");
    EXPECT_EQ(odd.getMultiplier(), 1u);
}

TEST(CurrencyFormat, GroupingStyles)
{
    struct Case
    {
        const char* text;
        const char* separator;
        char type;
        const char* expected;
    } cases[] = {
        {"12345678", ",", 'C', "1,23,45,678"},
        {"12345678", ",", 'B', "12345,678"},
        {"123", ",", 'A', "123"},
        {"1234567", ",", 'A', "1,234,567"},
        {"1234", ",", 'C', "1,234"},
        {"123", ",", 'C', "123"},
        {"1234", ",", 'B', "1,234"},
        {"-1234.5678", " ", 'A', "-1 234.5678"},
        {"1234567", "\xE2\x80\xAF", 'A',
         "1\xE2\x80\xAF"
         "234\xE2\x80\xAF"
         "567"},
        {"1234567", ",", '_', "1234567"},
        {"no digits", ",", 'A', "no digits"},
        {"", ",", 'A', ""},
        {"\xC3\xA9"
         "12345",
         "'", 'A',
         "\xC3\xA9"
         "12'345"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(insertThousandsSeparators(c.text, c.separator, c.type), c.expected)
            << c.text << ' ' << c.type;
}

TEST(CurrencyFormat, PrecisionHelpers)
{
    EXPECT_EQ(powerOfTen(0), 1u);
    EXPECT_EQ(powerOfTen(9), 1000000000u);
    EXPECT_EQ(powerOfTen(10), 1u);
    EXPECT_EQ(powerOfTen(static_cast<uint32_t>(-1)), 1u);
    EXPECT_EQ(clampPrecision(9), 9);
    EXPECT_EQ(clampPrecision(10), 0);
    EXPECT_EQ(clampPrecision(-1), 0);
    EXPECT_EQ(powerOfTenExponent(1000), 3u);
    EXPECT_EQ(powerOfTenExponent(999), 10u);
    EXPECT_EQ(powerOfTenExponent(-10), 10u);
    EXPECT_EQ(CCurrencyExchangeRateInfo::precisionMultiplier(5), 100000u);

    CCurrencyInfo info;
    info.prec = 4;
    info.precShow = 2;
    EXPECT_EQ(info.convertPrecision(-19999), -199);
    info.prec = 1;
    EXPECT_EQ(info.convertPrecision(7), 70);
    info.precShow = 5;
    EXPECT_STREQ(info.fractionLeadingZeros(12), "000");
    EXPECT_STREQ(info.fractionLeadingZeros(0), "00000");
    EXPECT_STREQ(info.fractionLeadingZeros(123456), "");
}

// A source that knows one currency: record texts format amounts through it.
class COneCurrency : public ICurrencyInfoSource
{
public:
    bool getCurrencyInfo(CCurrencyInfo& info, int moneyType, hol::base::CStringUtf8,
                         hol::base::CStringUtf8) override
    {
        if (moneyType != 'R')
            return false;
        info = twoDecimals();
        return true;
    }
    bool getExchangeRate(CCurrencyExchangeRateInfo&, int, int) override { return false; }
};

TEST(CurrencyFormat, RecordTextsUseTheInstalledSource)
{
    CCurrencyExchangeRateInfo rate;
    rate.mtf = 'R';
    rate.er = 150000;
    const auto before = std::string(rate.toString(0).c_str());
    EXPECT_NE(before.find(", er=150000,"), std::string::npos) << before;
    currencyInfoSourceHolder().setSource(std::make_shared<COneCurrency>());
    const auto after = std::string(rate.toString(0).c_str());
    currencyInfoSourceHolder().reset();
    EXPECT_NE(after.find(", er=1,500 EUR,"), std::string::npos) << after;
}

// A source that counts the questions it is asked; with `counted` it keeps a
// revision the test moves.
class CCountingSource : public ICurrencyInfoSource
{
public:
    explicit CCountingSource(bool counted, const char* format) : m_counted(counted), m_format(format) {}

    bool getCurrencyInfo(CCurrencyInfo& info, int moneyType, hol::base::CStringUtf8,
                         hol::base::CStringUtf8) override
    {
        ++asked;
        if (moneyType == '?')
            return false;
        info = twoDecimals();
        info.mt = moneyType;
        info.format = hol::base::CStringUtf8(m_format);
        return true;
    }
    bool getExchangeRate(CCurrencyExchangeRateInfo& rate, int from, int to) override
    {
        ++asked;
        rate.mtf = from;
        rate.mtt = to;
        rate.er = 100000;
        return true;
    }
    uint64_t revision(int) const override { return m_counted ? changes : kUncounted; }
    uint64_t ratesRevision() const override { return m_counted ? changes : kUncounted; }

    int asked = 0;
    uint64_t changes = 0;

private:
    const bool m_counted;
    const char* m_format;
};

TEST(CurrencySourceHolder, CountedAnswersAreKeptUntilTheRevisionOrTheSourceChanges)
{
    CCurrencyInfoSourceHolder holder;
    const CCurrencyInfo* info = nullptr;
    EXPECT_FALSE(holder.findCurrencyInfo('R', info));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->mt, CCurrencyInfo().mt);

    auto source = std::make_shared<CCountingSource>(true, "%1 A");
    holder.setSource(source);
    const CCurrencyExchangeRateInfo* rate = nullptr;
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(holder.findCurrencyInfo('R', info));
        ASSERT_TRUE(holder.findExchangeRate('R', 'E', rate));
    }
    EXPECT_EQ(source->asked, 2);
    EXPECT_EQ(info->format, hol::base::CStringUtf8("%1 A"));
    EXPECT_EQ(rate->er, 100000);
    // An unknown money type is kept as unknown.
    EXPECT_FALSE(holder.findCurrencyInfo('?', info));
    EXPECT_FALSE(holder.findCurrencyInfo('?', info));
    EXPECT_EQ(source->asked, 3);

    source->changes = 1;
    ASSERT_TRUE(holder.findCurrencyInfo('R', info));
    ASSERT_TRUE(holder.findExchangeRate('R', 'E', rate));
    EXPECT_EQ(source->asked, 5);

    // Another source at the same revision is asked, not taken for the first.
    holder.reset();
    auto other = std::make_shared<CCountingSource>(true, "%1 B");
    other->changes = 1;
    holder.setSource(other);
    ASSERT_TRUE(holder.findCurrencyInfo('R', info));
    EXPECT_EQ(info->format, hol::base::CStringUtf8("%1 B"));
    EXPECT_EQ(other->asked, 1);
    holder.reset();
    EXPECT_FALSE(holder.findCurrencyInfo('R', info));
}

TEST(CurrencySourceHolder, UncountedSourcesAreAskedEveryTimeAndAnswersStayApart)
{
    CCurrencyInfoSourceHolder holder;
    auto source = std::make_shared<CCountingSource>(false, "%1 U");
    holder.setSource(source);
    const CCurrencyInfo* first = nullptr;
    const CCurrencyInfo* second = nullptr;
    ASSERT_TRUE(holder.findCurrencyInfo('R', first));
    ASSERT_TRUE(holder.findCurrencyInfo('E', second));
    // Two answers asked one after the other are both still readable.
    EXPECT_EQ(first->mt, 'R');
    EXPECT_EQ(second->mt, 'E');
    ASSERT_TRUE(holder.findCurrencyInfo('R', first));
    EXPECT_EQ(source->asked, 3);
}

} // namespace
} // namespace Zavez
