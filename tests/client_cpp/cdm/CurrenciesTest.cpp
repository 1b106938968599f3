#include "cdm/Currencies.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using hol::base::CStringUtf8;
using Zavez::CCurrencyExchangeRateInfo;
using Zavez::CCurrencyInfo;
using Zavez::cdm::CCurrencies;
using Zavez::cdm::CCurrencyExchangeRateInfoEx;
using Zavez::cdm::CCurrencyExchangeRates;

namespace
{

constexpr uint32_t bit(CCurrencyInfo::EFlag flag)
{
    return 1u << flag;
}

constexpr uint32_t kActive = bit(CCurrencyInfo::ActiveFlag);
constexpr uint32_t kDefault = bit(CCurrencyInfo::Default);
constexpr uint32_t kDisplay = bit(CCurrencyInfo::DisplayMoneyType);

CCurrencyInfo currency(uint32_t id, int mt, const char* iso, uint32_t flags = kActive)
{
    CCurrencyInfo info;
    info.id = id;
    info.mt = mt;
    info.isoCode = CStringUtf8(iso);
    info.name = CStringUtf8(iso) + CStringUtf8(" name");
    info.flags = flags;
    info.prec = 2;
    info.precShow = 2;
    return info;
}

std::string codes(const CCurrencies& currencies)
{
    std::string text;
    for (int32_t code : currencies.getCurrencyCodes())
    {
        text += static_cast<char>(code);
    }
    return text;
}

std::string idOrder(const CCurrencies& currencies)
{
    std::string text;
    currencies.forEachCurrency([&](const CCurrencyInfo& info) { text += std::to_string(info.id) + ","; });
    return text;
}

TEST(CurrenciesTest, UnknownKeysAnswerDefaults)
{
    const CCurrencies currencies;
    EXPECT_TRUE(currencies.isEmpty());
    EXPECT_EQ(currencies.getCurrencyInfo('R'), CCurrencyInfo());
    EXPECT_EQ(currencies.getCurrencyInfoById(7), CCurrencyInfo());
    EXPECT_EQ(currencies.getCurrencyCode(7), '_');
    EXPECT_EQ(currencies.getCurrencyIdByMoneyType('R'), 0u);
    EXPECT_STREQ(currencies.getCurrencyTextById(7).c_str(), "");
    EXPECT_STREQ(currencies.getCurrencyIsoCode('R').c_str(), "");
    EXPECT_EQ(currencies.getCurrencyIdByIsoCode(CStringUtf8("EUR")), 0u);
    EXPECT_EQ(currencies.getCurrencyCodeByIsoCode(CStringUtf8("EUR")), '_');
    EXPECT_EQ(currencies.getPrecision('R'), 0);
    EXPECT_FALSE(currencies.isCurrencyActive('R'));
    EXPECT_FALSE(currencies.isCurrencyFlagBit9Set('R'));
    EXPECT_EQ(currencies.getFirstFlaggedCurrencyId(), '_');
    EXPECT_EQ(currencies.getFirstCreationCurrencyId(true), '_');
    EXPECT_TRUE(currencies.getCurrencies().empty());
    EXPECT_TRUE(currencies.isCurrencyAllowed('Z'));
    EXPECT_THROW(currencies.forEachCurrency(std::function<void(const CCurrencyInfo&)>()),
                 std::bad_function_call);
}

TEST(CurrenciesTest, LookupsByIdMoneyTypeAndIsoCode)
{
    CCurrencies currencies;
    CCurrencyInfo euro = currency(5, 'E', "EUR", kActive | bit(CCurrencyInfo::RealMoneyType));
    euro.prec = 2;
    euro.precShow = 1;
    currencies.updateCurrency(euro);
    currencies.updateCurrency(currency(2, 'R', "R", kActive | bit(CCurrencyInfo::PlayMoneyType)));
    currencies.updateCurrency(currency(9, 'C', "chp", kActive | bit(CCurrencyInfo::CustomMoneyType)));

    struct Case
    {
        const char* iso;
        uint32_t id;
        int32_t moneyType;
    };
    const Case cases[] = {{"EUR", 5, 'E'}, {"eur", 5, 'E'}, {"eUr", 5, 'E'}, {"usd", 2, 'R'},
                          {"USD", 2, 'R'}, {"R", 0, '_'},   {"CHP", 9, 'C'}, {"", 0, '_'}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.iso);
        EXPECT_EQ(currencies.getCurrencyIdByIsoCode(CStringUtf8(c.iso)), c.id);
        EXPECT_EQ(currencies.getCurrencyCodeByIsoCode(CStringUtf8(c.iso)), c.moneyType);
    }
    // The lobby's "R" for the first real money is stored as USD.
    EXPECT_STREQ(currencies.getCurrencyIsoCode('R').c_str(), "USD");
    EXPECT_STREQ(currencies.getCurrencyTextById(2).c_str(), "USD");
    EXPECT_EQ(currencies.getCurrencyIdByMoneyType('E'), 5u);
    EXPECT_EQ(currencies.getCurrencyIdByMoneyType('E' + 0x100), 5u) << "only the low byte names a money type";
    EXPECT_EQ(currencies.getCurrencyCode(9), 'C');
    EXPECT_EQ(currencies.getPrecision('E'), 2);
    EXPECT_EQ(currencies.getShownPrecision('E'), 1);
    EXPECT_TRUE(currencies.isCurrencyFlagBit9Set('E'));
    EXPECT_FALSE(currencies.isCurrencyFlagBit9Set('R'));
    EXPECT_TRUE(currencies.isCurrencyFlagBit11Set('R'));
    EXPECT_TRUE(currencies.isCurrencyFlagBit12Set('C'));
    EXPECT_EQ(codes(currencies), "CER");
    EXPECT_EQ(idOrder(currencies), "2,5,9,");
}

TEST(CurrenciesTest, UpdatesReplaceInPlaceAndInactiveRecordsLeave)
{
    CCurrencies currencies;
    currencies.updateCurrency(currency(1, 'A', "AAA", kActive | kDisplay));
    currencies.updateCurrency(currency(2, 'B', "BBB", kActive | kDisplay));
    currencies.updateCurrency(currency(3, 'C', "CCC", kActive | kDisplay));

    // Currency 1 changes its money type and code: it keeps its place.
    currencies.updateCurrency(currency(1, 'D', "DDD", kActive | kDisplay));
    EXPECT_EQ(currencies.getCurrencyIdByMoneyType('A'), 0u);
    EXPECT_EQ(currencies.getCurrencyIdByIsoCode(CStringUtf8("aaa")), 0u);
    EXPECT_EQ(currencies.getCurrencyIdByMoneyType('D'), 1u);
    EXPECT_EQ(currencies.getCurrencyIdByIsoCode(CStringUtf8("ddd")), 1u);
    std::string order;
    for (const CCurrencyInfo& info : currencies.getCurrencies())
    {
        order += static_cast<char>(info.mt);
    }
    EXPECT_EQ(order, "DBC");

    // Inactive: a listed currency leaves, an unknown one only loses its money type.
    currencies.updateCurrency(currency(2, 'B', "BBB", 0));
    EXPECT_EQ(currencies.getCurrencyInfo('B'), CCurrencyInfo());
    EXPECT_EQ(currencies.getCurrencyInfoById(2), CCurrencyInfo());
    currencies.updateCurrency(currency(40, 'C', "XXX", 0));
    EXPECT_EQ(currencies.getCurrencyIdByMoneyType('C'), 3u) << "no record of id 40 was listed";
    EXPECT_EQ(codes(currencies), "AD") << "the old letter stays in the set until sent inactive";
    EXPECT_EQ(idOrder(currencies), "1,3,");
    EXPECT_FALSE(currencies.isEmpty());
}

// Two currencies sharing a money type or an ISO code: replacing or removing
// one never drops the other's index entries.
TEST(CurrenciesTest, SharedKeysKeepPointingAtAListedCurrency)
{
    CCurrencies currencies;
    currencies.updateCurrency(currency(1, 'R', "USD"));
    currencies.updateCurrency(currency(2, 'R', "usd"));
    EXPECT_EQ(currencies.getCurrencyIdByMoneyType('R'), 1u) << "the earlier currency owns a shared key";

    currencies.updateCurrency(currency(1, 'E', "EUR"));
    EXPECT_EQ(currencies.getCurrencyIdByMoneyType('R'), 2u);
    EXPECT_EQ(currencies.getCurrencyIdByIsoCode(CStringUtf8("USD")), 2u);

    currencies.updateCurrency(currency(3, 'R', "USD"));
    currencies.updateCurrency(currency(2, 'R', "USD", 0));
    EXPECT_EQ(currencies.getCurrencyIdByMoneyType('R'), 3u);
    EXPECT_EQ(currencies.getCurrencyIdByIsoCode(CStringUtf8("usd")), 3u);
    EXPECT_EQ(currencies.getCurrencyIdByMoneyType('E'), 1u);
}

TEST(CurrenciesTest, FirstFlaggedAndCreationCurrenciesFollowTheListOrder)
{
    const uint32_t tables = bit(CCurrencyInfo::AllowTableCreation);
    const uint32_t tournaments = bit(CCurrencyInfo::AllowTournamentCreation);
    CCurrencies currencies;
    currencies.updateCurrency(currency(9, 'A', "AAA", kActive | tables | tournaments));
    EXPECT_EQ(currencies.getFirstFlaggedCurrencyId(), '_') << "no currency has the default flag";
    currencies.updateCurrency(currency(8, 'B', "BBB", kActive | kDefault | tournaments));
    currencies.updateCurrency(currency(7, 'C', "CCC", kActive | kDefault | tables));
    currencies.updateCurrency(currency(1, 'D', "DDD", kActive | kDefault | tables | tournaments));
    EXPECT_EQ(currencies.getFirstFlaggedCurrencyId(), 'B');
    EXPECT_EQ(currencies.getFirstCreationCurrencyId(true), 'C');
    EXPECT_EQ(currencies.getFirstCreationCurrencyId(false), 'B');
    EXPECT_TRUE(currencies.getCurrencies().empty()) << "none is offered for display";
}

TEST(CurrenciesTest, VisitorsMayAskTheCacheAgain)
{
    CCurrencies currencies;
    currencies.updateCurrency(currency(4, 'X', "XXX"));
    struct CVisitor : CCurrencies::IVisitor
    {
        const CCurrencies* cache = nullptr;
        std::string seen;
        void visit(const CCurrencyInfo& info) override { seen += cache->getCurrencyIsoCode(info.mt).c_str(); }
    } visitor;
    visitor.cache = &currencies;
    currencies.forEachCurrency(visitor);
    EXPECT_EQ(visitor.seen, "XXX");
}

TEST(CurrencyExchangeRatesTest, OnlyTheExactPairAnswers)
{
    CCurrencyExchangeRates rates;
    CCurrencyExchangeRateInfo rate;
    rate.id = 11;
    rate.cf = 1;
    rate.ct = 2;
    rate.mtf = 'R';
    rate.mtt = 'E';
    rate.er = 92000;
    rate.cdt = CStringUtf8("2026-01-01 00:00:00");
    rates.setExchangeRate(rate);

    CCurrencyExchangeRateInfoEx found;
    found.er = 7;
    EXPECT_FALSE(rates.getExchangeRate(2, 1, found)) << "never inverted";
    EXPECT_FALSE(rates.getExchangeRate(1, 3, found));
    EXPECT_EQ(found.er, 7) << "a failed lookup leaves the output alone";
    ASSERT_TRUE(rates.getExchangeRate(1, 2, found));
    EXPECT_EQ(static_cast<const CCurrencyExchangeRateInfo&>(found), rate);

    rate.er = 93000;
    rates.setExchangeRate(rate);
    ASSERT_TRUE(rates.getExchangeRate(1, 2, found));
    EXPECT_EQ(found.er, 93000);
}

TEST(CurrencyExchangeRatesTest, RateTexts)
{
    struct Case
    {
        int64_t er;
        uint32_t prec;
        const char* text;
    };
    const Case cases[] = {
        {100000, 5, "1"},        {123456, 5, "1.23456"}, {50000, 5, "0.50000"},
        {5, 5, "0.00005"},       {5, 12, "5"},           {-150, 2, "-1.50"},
        {1234567, 0, "1234567"}, {2000000000, 9, "2"},   {1234567890123, 10, "1234567890123"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        CCurrencyExchangeRateInfoEx rate;
        rate.er = c.er;
        rate.prec = c.prec;
        EXPECT_STREQ(rate.getRateText().c_str(), c.text);
    }
    EXPECT_STREQ(CCurrencyExchangeRateInfoEx().getRateText().c_str(), "1") << "a new rate is one to one";
}

// Readers on another thread always see whole records (the ThreadSanitizer
// run checks the locking).
TEST(CurrenciesTest, ReadersSeeWholeRecordsWhileTheListChanges)
{
    CCurrencies currencies;
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader(
        [&]
        {
            while (!done)
            {
                const CCurrencyInfo info = currencies.getCurrencyInfoById(1);
                if (info.id != 0 && info.name != info.isoCode + CStringUtf8(" name"))
                {
                    ++torn;
                }
            }
        });
    for (int i = 0; i < 500; ++i)
    {
        currencies.updateCurrency(
            currency(1, 'A' + i % 20, i % 2 == 0 ? "ONE" : "TWO", i % 7 == 0 ? 0 : kActive));
    }
    done = true;
    reader.join();
    EXPECT_EQ(torn, 0);
}

} // namespace
