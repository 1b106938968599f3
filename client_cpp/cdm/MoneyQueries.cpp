#include "cdm/MoneyQueries.h"

#include "cdm/Currencies.h"
#include "logic/GameParameters.h"
#include "logic/Money.h"
#include "wire/TableInfoPermanent.h"

#include <utility>
#include <vector>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{

// The real-money currencies in which the player has money, by id.
std::vector<std::pair<CCurrencyInfo, int64_t>> realMoneyHeld(const CCurrencies& currencies,
                                                             const SPlayerMoney& player)
{
    std::vector<CCurrencyInfo> real;
    currencies.forEachCurrency(
        [&real](const CCurrencyInfo& currency)
        {
            if (currency.flag(CCurrencyInfo::RealMoneyType))
            {
                real.push_back(currency);
            }
        });
    // Balances are asked outside the cache's lock: the account has its own.
    std::vector<std::pair<CCurrencyInfo, int64_t>> held;
    for (const CCurrencyInfo& currency : real)
    {
        const int64_t balance = player.balanceOf(currency.mt);
        if (balance > 0)
        {
            held.emplace_back(currency, balance);
        }
    }
    return held;
}

CStringUtf8 balanceText(int64_t amount, int32_t moneyType)
{
    return fundsToString(amount, moneyType, true, true, false, '_');
}

} // namespace

bool conversionRateForBuyIn(const CCurrencies& currencies, const CCurrencyExchangeRates& rates,
                            const SPlayerMoney& player, int32_t moneyType, int64_t needed,
                            CCurrencyExchangeRateInfoEx& rate)
{
    const uint32_t buyInCurrency = currencies.getCurrencyIdByMoneyType(moneyType);
    const uint32_t own = player.preferredCurrencyId;
    if (buyInCurrency == own || buyInCurrency == 0 || own == 0)
    {
        return false;
    }
    if (player.balanceOf(moneyType) >= needed)
    {
        return false;
    }
    return rates.getExchangeRate(own, buyInCurrency, rate);
}

CStringUtf8 realMoneyBalanceText(const CCurrencies& currencies, const SPlayerMoney& player)
{
    CStringUtf8 text;
    for (const auto& held : realMoneyHeld(currencies, player))
    {
        if (!text.isEmpty())
        {
            text += CStringUtf8(", ");
        }
        text += balanceText(held.second, held.first.mt);
    }
    if (!text.isEmpty())
    {
        return text;
    }
    if (player.preferredCurrencyId != 0)
    {
        const int32_t own = currencies.getCurrencyCode(player.preferredCurrencyId);
        return balanceText(player.balanceOf(own), own);
    }
    return balanceText(0, 'R');
}

uint32_t userCurrencyId(const CCurrencies& currencies, bool loggedIn, uint32_t preferredCurrencyId)
{
    if (!loggedIn || preferredCurrencyId == 0)
    {
        return 0;
    }
    return currencies.getCurrencyInfoById(preferredCurrencyId).flag(CCurrencyInfo::ActiveFlag)
               ? preferredCurrencyId
               : 0;
}

CStringUtf8 realMoneyTypeGroupName(const CCurrencies& currencies, const SPlayerMoney& player,
                                   uint32_t userCurrency, bool useFullName, bool usePlayerCurrency,
                                   const CStringUtf8& suffix, const CStringUtf8& fallback)
{
    uint32_t currencyId = 0;
    if (usePlayerCurrency)
    {
        currencyId = userCurrency;
    }
    else
    {
        const auto held = realMoneyHeld(currencies, player);
        currencyId = held.size() == 1 ? held.front().first.id : 0;
    }
    if (currencyId == 0)
    {
        return fallback;
    }
    const CCurrencyInfo currency = currencies.getCurrencyInfoById(currencyId);
    const CStringUtf8& name = useFullName ? currency.fullName : currency.name;
    return name.isEmpty() ? fallback : name + suffix;
}

bool isBigBlindDisplayAllowed(const CCurrencies& currencies, const CTableInfoPermanent& table,
                              const CGameParameters& parameters)
{
    if (table.tour != 0 || (table.flags & CTableInfoPermanent::kFastFold) != 0 ||
        CGameParameters::isChineseGame(parameters.m_gameType))
    {
        return true;
    }
    return currencies.isCurrencyAllowed(table.MT);
}

CCurrencyInfo displayCurrencyInfo(const CCurrencies& currencies, int32_t displayMoneyType,
                                  const CCurrencyInfo& fallback)
{
    if (displayMoneyType != '_')
    {
        CCurrencyInfo chosen = currencies.getCurrencyInfo(displayMoneyType);
        if (chosen.id != 0)
        {
            return chosen;
        }
    }
    return fallback;
}

} // namespace Zavez::cdm
