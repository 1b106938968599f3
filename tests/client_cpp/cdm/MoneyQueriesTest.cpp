#include "cdm/MoneyQueries.h"
#include "cdm/Currencies.h"
#include "cdm/CurrencySource.h"
#include "cdm/PlayNow.h"
#include "cdm/Translator.h"

#include "logic/GameParameters.h"
#include "logic/Money.h"
#include "wire/TableInfoPermanent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>

using hol::base::CStringUtf8;
using Zavez::CCurrencyExchangeRateInfo;
using Zavez::CCurrencyInfo;
using Zavez::currencyInfoSourceHolder;
using Zavez::cdm::CCClientDataModelCurrencySource;
using Zavez::cdm::CCurrencies;
using Zavez::cdm::CCurrencyExchangeRates;
using Zavez::cdm::SPlayNowCriteria;

namespace
{

constexpr uint32_t kReal = 1u << CCurrencyInfo::RealMoneyType;

CCurrencyInfo moneyCurrency(uint32_t id, int mt, const char* iso, uint32_t flags, const char* format,
                            const char* name)
{
    CCurrencyInfo info;
    info.id = id;
    info.mt = mt;
    info.isoCode = CStringUtf8(iso);
    info.flags = (1u << CCurrencyInfo::ActiveFlag) | flags;
    info.format = CStringUtf8(format);
    info.name = CStringUtf8(name);
    info.fullName = *name == '\0' ? CStringUtf8() : CStringUtf8(name) + CStringUtf8(" in full");
    info.prec = 2;
    info.precShow = 2;
    return info;
}

// Real money 'R' (id 1) and euros 'E' (id 2), both real money, and play
// money 'P' (id 3) without a name, with
// one rate: a euro is worth 1.2 of 'R'. The caches answer the program's
// money texts and conversions while the fixture lives.
class MoneyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_currencies.updateCurrency(moneyCurrency(1, 'R', "USD", kReal, "$%1", "Dollar"));
        m_currencies.updateCurrency(moneyCurrency(2, 'E', "EUR", kReal, "%1 EUR", "Euro"));
        m_currencies.updateCurrency(moneyCurrency(3, 'P', "PLAY", 0, "%1", ""));
        CCurrencyExchangeRateInfo rate;
        rate.cf = 2;
        rate.ct = 1;
        rate.er = 120000;
        m_rates.setExchangeRate(rate);
        currencyInfoSourceHolder().reset();
        currencyInfoSourceHolder().setSource(std::make_shared<CCClientDataModelCurrencySource>(
            m_currencies, m_rates, [this] { return m_groupTournamentDigits; }));
    }
    void TearDown() override
    {
        currencyInfoSourceHolder().reset();
        Zavez::cdm::setTranslator(nullptr);
    }

    CCurrencies m_currencies;
    CCurrencyExchangeRates m_rates;
    bool m_groupTournamentDigits = false;
};

TEST(PlayNowTextTest, TemplateTableStrategy)
{
    struct Case
    {
        uint32_t tableId;
        int32_t moneyType;
        int64_t cash;
        const char* password;
        const char* text;
    };
    const Case cases[] = {
        {77, 'R', 12345, "",
         "TemplateTableId=77;PossibleMoneyTypes=82;PlayerCash=12345;SortBy=seated4-bankroll"},
        {77, 'R', -500, "s3cret",
         "TemplateTableId=77;PossibleMoneyTypes=82;PlayerCash=-500;SortBy=seated4-bankroll;Password=s3cret"},
        {4294967295u, '_', 0, "",
         "TemplateTableId=4294967295;PossibleMoneyTypes=95;PlayerCash=0;SortBy=seated4-bankroll"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(Zavez::cdm::templateTablePlayNowStrategy(c.tableId, c.moneyType, c.cash,
                                                              CStringUtf8("seated4-bankroll"),
                                                              CStringUtf8(c.password))
                         .c_str(),
                     c.text);
    }
}

TEST(PlayNowTextTest, CriteriaPiecesInTheirOrderAndOnlyUnderTheirConditions)
{
    SPlayNowCriteria plain;
    plain.moneyType = 'R';

    SPlayNowCriteria full;
    full.moneyType = 'P';
    full.baseStakes = 200;
    full.fixedBuyIn = 5000;
    full.potTypes = {'U', 'P'};
    full.seatCounts = {9, 6};
    full.minPlayers = 0;
    full.numberOfTables = 3;
    full.buyInBBMultiplier = 100;
    full.gameTypes = {'O', 'H'};
    full.sortKey = CStringUtf8("players");

    SPlayNowCriteria odd = plain;
    odd.baseStakes = -1;
    odd.buyInBBMultiplier = -1;
    odd.minPlayers = -1;
    odd.numberOfTables = -1;

    struct Case
    {
        const SPlayNowCriteria& criteria;
        int64_t cash;
        const char* text;
    };
    const Case cases[] = {
        {plain, 0, "PossibleMoneyTypes=82;FixedBuyIns=0;MinBuyIns=0;MaxBuyIns=0;PlayerCash=0;"},
        {full, -500,
         "PossibleMoneyTypes=80;FixedBuyIns=5000;MinBuyIns=0;MaxBuyIns=0;BaseStakes=200;BaseStakesMoneyTypes="
         "80;"
         "PlayerCash=-500;PotTypes=80,85;TableAllowedSeats=6,9;MinPlayers=0;BuyInBBMultiplier=100;"
         "GameTypes=79,72;NumberOfTables=3;SortBy=players;"},
        {odd, 7,
         "PossibleMoneyTypes=82;FixedBuyIns=0;MinBuyIns=0;MaxBuyIns=0;PlayerCash=7;BuyInBBMultiplier="
         "4294967295;"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(Zavez::cdm::playNowCriteriaText(c.criteria, c.cash).c_str(), c.text);
    }
}

TEST_F(MoneyTest, NoMoneyTypeAsksForPlayMoneyWhenTheRoomHasIt)
{
    EXPECT_EQ(Zavez::cdm::playNowMoneyType('_', m_currencies), 'P');
    EXPECT_EQ(Zavez::cdm::playNowMoneyType('R', m_currencies), 'R');
    const CCurrencies empty;
    EXPECT_EQ(Zavez::cdm::playNowMoneyType('_', empty), '_');
}

TEST_F(MoneyTest, PlayerCashAddsTheOwnCurrencyConverted)
{
    struct Case
    {
        const char* what;
        int32_t moneyType;
        uint32_t preferred;
        std::map<int32_t, int64_t> balances;
        int64_t cash;
    };
    const Case cases[] = {
        {"euros converted into R", 'R', 2, {{'R', 1000}, {'E', 500}}, 1600},
        {"own currency", 'R', 1, {{'R', 1000}, {'E', 500}}, 1000},
        {"no own currency", 'R', 0, {{'R', 1000}, {'E', 500}}, 1000},
        {"own currency not cached", 'R', 9, {{'R', 1000}, {'_', 500}}, 1000},
        {"play money is never topped up", 'P', 2, {{'P', 70}, {'E', 500}}, 70},
        {"no rate from R to euros", 'E', 1, {{'R', 1000}, {'E', 500}}, 500},
        {"sum past the range", 'R', 2, {{'R', INT64_MAX}, {'E', 500}}, INT64_MAX},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto balanceOf = [&c](int32_t moneyType)
        {
            const auto found = c.balances.find(moneyType);
            return found == c.balances.end() ? int64_t{0} : found->second;
        };
        EXPECT_EQ(Zavez::cdm::playNowPlayerCash(c.moneyType, c.preferred, m_currencies, balanceOf), c.cash);
    }
}

TEST_F(MoneyTest, CurrencySourceAnswersFromTheCaches)
{
    CCurrencyInfo info;
    EXPECT_TRUE(currencyInfoSourceHolder().getCurrencyInfo(info, 'E'));
    EXPECT_STREQ(info.isoCode.c_str(), "EUR");
    EXPECT_FALSE(currencyInfoSourceHolder().getCurrencyInfo(info, 'Q'));

    CCurrencyExchangeRateInfo rate;
    rate.er = 7;
    EXPECT_FALSE(currencyInfoSourceHolder().getExchangeRate(rate, 'R', 'E')) << "only the stored direction";
    EXPECT_EQ(rate.er, 7);
    EXPECT_TRUE(currencyInfoSourceHolder().getExchangeRate(rate, 'E', 'R'));
    EXPECT_EQ(rate.er, 120000);
    EXPECT_STREQ(Zavez::fundsToString(250, 'E').c_str(), "2.50 EUR");
}

TEST_F(MoneyTest, TournamentChipsNeedNoCacheAndGroupDigitsOnlyWhenConfigured)
{
    struct CTranslator : Zavez::cdm::ITranslator
    {
        CStringUtf8 translate(const CStringUtf8& key) const override
        {
            return key == CStringUtf8("common-format.num-thousand-separator") ? CStringUtf8("'") : key;
        }
    };
    Zavez::cdm::setTranslator(std::make_shared<CTranslator>());
    const CCurrencies empty;
    const CCurrencyExchangeRates none;
    bool group = false;
    CCClientDataModelCurrencySource source(empty, none, [&group] { return group; });

    CCurrencyInfo info;
    info.id = 5;
    ASSERT_TRUE(source.getCurrencyInfo(info, 'T', CStringUtf8(), CStringUtf8()));
    EXPECT_EQ(info.mt, 'T');
    EXPECT_EQ(info.id, 0u);
    EXPECT_STREQ(info.formatAmount(1234567, true, true, false).c_str(), "1234567");

    group = true;
    ASSERT_TRUE(source.getCurrencyInfo(info, 'T', CStringUtf8(), CStringUtf8()));
    EXPECT_STREQ(info.formatAmount(1234567, true, true, false).c_str(), "1'234'567");
}

using Balances = std::map<int32_t, int64_t>;

Zavez::cdm::SPlayerMoney moneyPlayer(uint32_t preferred, const Balances& balances)
{
    Zavez::cdm::SPlayerMoney money;
    money.preferredCurrencyId = preferred;
    money.balanceOf = [balances](int32_t moneyType)
    {
        const auto found = balances.find(moneyType);
        return found == balances.end() ? int64_t{0} : found->second;
    };
    return money;
}

TEST_F(MoneyTest, BuyInConversionOnlyWhenTheOwnCurrencyMustPay)
{
    struct Case
    {
        const char* what;
        int32_t moneyType;
        uint32_t preferred;
        Balances balances;
        int64_t needed;
        bool converts;
    };
    const Case cases[] = {
        {"buy-in in the own currency", 'E', 2, {}, 1000, false},
        {"no own currency", 'R', 0, {}, 1000, false},
        {"buy-in currency not cached", 'Q', 2, {}, 1000, false},
        {"balance covers buy-in and fee exactly", 'R', 2, {{'R', 1000}}, 1000, false},
        {"one minor unit short", 'R', 2, {{'R', 999}}, 1000, true},
        {"no rate from R to euros", 'E', 1, {}, 10, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Zavez::cdm::CCurrencyExchangeRateInfoEx rate;
        rate.er = 7;
        EXPECT_EQ(Zavez::cdm::conversionRateForBuyIn(m_currencies, m_rates,
                                                     moneyPlayer(c.preferred, c.balances), c.moneyType,
                                                     c.needed, rate),
                  c.converts);
        EXPECT_EQ(rate.er, c.converts ? 120000 : 7);
    }
}

TEST_F(MoneyTest, RealMoneyBalanceText)
{
    struct Case
    {
        uint32_t preferred;
        Balances balances;
        const char* text;
    };
    const Case cases[] = {
        {0, {{'R', 1050}, {'E', 500}, {'P', 900}}, "$10.50, 5 EUR"},
        {0, {{'E', 500}, {'R', -5}}, "5 EUR"},
        {2, {{'E', -300}}, "-3 EUR"},
        {2, {}, "0 EUR"},
        {0, {{'P', 900}}, "$0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(
            Zavez::cdm::realMoneyBalanceText(m_currencies, moneyPlayer(c.preferred, c.balances)).c_str(),
            c.text);
    }
}

TEST_F(MoneyTest, UserCurrencyAndRealMoneyGroupName)
{
    EXPECT_EQ(Zavez::cdm::userCurrencyId(m_currencies, false, 2), 0u) << "not logged in";
    EXPECT_EQ(Zavez::cdm::userCurrencyId(m_currencies, true, 0), 0u);
    EXPECT_EQ(Zavez::cdm::userCurrencyId(m_currencies, true, 9), 0u) << "not cached";
    EXPECT_EQ(Zavez::cdm::userCurrencyId(m_currencies, true, 2), 2u);

    struct Case
    {
        const char* what;
        Balances balances;
        uint32_t userCurrency;
        bool fullName;
        bool usePlayerCurrency;
        const char* name;
    };
    const Case cases[] = {
        {"own currency, full name", {}, 2, true, true, "Euro in full money"},
        {"own currency, short name", {}, 1, false, true, "Dollar money"},
        {"no own currency", {{'E', 5}}, 0, false, true, "fallback"},
        {"own currency without a name", {}, 3, false, true, "fallback"},
        {"the one real currency holding money", {{'E', 5}, {'P', 5}}, 0, false, false, "Euro money"},
        {"two real currencies holding money", {{'E', 5}, {'R', 5}}, 2, false, false, "fallback"},
        {"no real money", {{'P', 5}}, 2, false, false, "fallback"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_STREQ(Zavez::cdm::realMoneyTypeGroupName(m_currencies, moneyPlayer(0, c.balances),
                                                        c.userCurrency, c.fullName, c.usePlayerCurrency,
                                                        CStringUtf8(" money"), CStringUtf8("fallback"))
                         .c_str(),
                     c.name);
    }
}

TEST_F(MoneyTest, DisplayCurrencyAndBigBlindDisplay)
{
    CCurrencyInfo fallback;
    fallback.name = CStringUtf8("fallback");
    EXPECT_STREQ(Zavez::cdm::displayCurrencyInfo(m_currencies, '_', fallback).name.c_str(), "fallback");
    EXPECT_STREQ(Zavez::cdm::displayCurrencyInfo(m_currencies, 'Q', fallback).name.c_str(), "fallback");
    EXPECT_STREQ(Zavez::cdm::displayCurrencyInfo(m_currencies, 'E', fallback).name.c_str(), "Euro");

    Zavez::CTableInfoPermanent table;
    table.MT = 'Q';
    for (int32_t gameType : {'H', 'I'})
    {
        EXPECT_TRUE(Zavez::cdm::isBigBlindDisplayAllowed(m_currencies, table,
                                                         Zavez::CGameParameters::makeDefault(gameType)));
    }
}

} // namespace
