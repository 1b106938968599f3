#pragma once

// The money questions of the lobby, the cashier and the buy-in dialogs,
// answered from the currency and rate caches and the player's money.

#include "hol/base/StringUtf8.h"
#include "wire/CurrencyInfo.h"

#include <cstdint>
#include <functional>

namespace Zavez
{
class CGameParameters;
class CTableInfoPermanent;
} // namespace Zavez

namespace Zavez::cdm
{

class CCurrencies;
class CCurrencyExchangeRates;
class CCurrencyExchangeRateInfoEx;

// What the queries need of the player's account.
struct SPlayerMoney
{
    uint32_t preferredCurrencyId = 0; // the player's own currency; 0 none
    std::function<int64_t(int32_t moneyType)> balanceOf;
};

// Whether paying `needed` in the money type asks for a conversion: the
// player's own currency is another one, the balance in the money type does
// not cover the amount and a rate from the own currency into it is known
// (then copied into `rate`, which is otherwise left alone).
bool conversionRateForBuyIn(const CCurrencies& currencies, const CCurrencyExchangeRates& rates,
                            const SPlayerMoney& player, int32_t moneyType, int64_t needed,
                            CCurrencyExchangeRateInfoEx& rate);

// The player's positive real-money balances as one text ("$1.00, 2.00 EUR"),
// or the balance in the own currency, or a zero of 'R'.
hol::base::CStringUtf8 realMoneyBalanceText(const CCurrencies& currencies, const SPlayerMoney& player);

// The own currency while logged in and while that currency is active; 0
// otherwise.
uint32_t userCurrencyId(const CCurrencies& currencies, bool loggedIn, uint32_t preferredCurrencyId);

// The name of the player's real money: of the own currency, or of the one
// real currency holding money; the fallback when there is none, several or
// no name.
hol::base::CStringUtf8 realMoneyTypeGroupName(const CCurrencies& currencies, const SPlayerMoney& player,
                                              uint32_t userCurrency, bool useFullName, bool usePlayerCurrency,
                                              const hol::base::CStringUtf8& suffix,
                                              const hol::base::CStringUtf8& fallback);

// Whether amounts of the table may be shown in big blinds: always, as every
// money type allows it; tournament, fast-fold and open-face Chinese tables
// do not even ask the currencies.
bool isBigBlindDisplayAllowed(const CCurrencies& currencies, const CTableInfoPermanent& table,
                              const CGameParameters& parameters);

// The currency chosen for display, or the fallback when none is chosen or
// the chosen one is not cached.
CCurrencyInfo displayCurrencyInfo(const CCurrencies& currencies, int32_t displayMoneyType,
                                  const CCurrencyInfo& fallback);

} // namespace Zavez::cdm
