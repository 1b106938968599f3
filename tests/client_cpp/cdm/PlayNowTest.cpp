#include "cdm/PlayNow.h"
#include "cdm/Currencies.h"
#include "cdm/CurrencySource.h"
#include "cdm/Translator.h"

#include "logic/Money.h"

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

CCurrencyInfo currency(uint32_t id, int mt, const char* iso)
{
    CCurrencyInfo info;
    info.id = id;
    info.mt = mt;
    info.isoCode = CStringUtf8(iso);
    info.flags = 1u << CCurrencyInfo::ActiveFlag;
    info.prec = 2;
    info.precShow = 2;
    return info;
}

// Real money 'R' (id 1), euros 'E' (id 2) and play money 'P' (id 3), with
// one rate: a euro is worth 1.2 of 'R'. The caches answer the program's
// money texts and conversions while the fixture lives.
class PlayNowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_currencies.updateCurrency(currency(1, 'R', "USD"));
        m_currencies.updateCurrency(currency(2, 'E', "EUR"));
        m_currencies.updateCurrency(currency(3, 'P', "PLAY"));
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

TEST_F(PlayNowTest, NoMoneyTypeAsksForPlayMoneyWhenTheRoomHasIt)
{
    EXPECT_EQ(Zavez::cdm::playNowMoneyType('_', m_currencies), 'P');
    EXPECT_EQ(Zavez::cdm::playNowMoneyType('R', m_currencies), 'R');
    const CCurrencies empty;
    EXPECT_EQ(Zavez::cdm::playNowMoneyType('_', empty), '_');
}

TEST_F(PlayNowTest, PlayerCashAddsTheOwnCurrencyConverted)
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

TEST_F(PlayNowTest, CurrencySourceAnswersFromTheCaches)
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
    EXPECT_STREQ(Zavez::fundsToString(250, 'E', false).c_str(), "2.50");
}

TEST_F(PlayNowTest, TournamentChipsNeedNoCacheAndGroupDigitsOnlyWhenConfigured)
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

} // namespace
