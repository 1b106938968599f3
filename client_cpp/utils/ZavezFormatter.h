#pragma once

// The one money text of the client. Every amount a list, dialog, table
// window or tool tip shows goes through formatMoney: converted into the
// player's display currency when one is chosen and a rate exists (tournament
// chips never), then written with that currency's decimals, separators and
// pattern. Beside it the conversions back from the display currency (bet
// and buy-in editors, registration) and the plain texts of edit controls.

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <functional>

namespace Zavez
{
class CCurrencyInfo;
}

namespace Zavez::gui
{
class CGameDataHelperBase;
}

namespace Zavez::utils::ZavezFormatter
{

// The player's display money type ('_' none), read on every call. The
// application manager installs a reader of its data model's choice; without
// one (or after an empty function) every amount keeps its own currency.
void setDisplayMoneyTypeSource(std::function<int()> source);
int displayMoneyType();

// The standard money text is withPattern, withLeadingZero and no zero
// fraction. A currency marked "use-sys-locale" takes its separators from the
// interface language.
hol::base::CStringUtf8 formatMoney(int64_t amount, int moneyType, bool withPattern = true,
                                   bool withLeadingZero = true, bool withZeroFraction = false);

// The amount in the display currency when it converts, else unchanged;
// `info` is filled with the currency of the result (defaults when unknown).
int64_t toDisplayCurrency(int64_t amount, int moneyType, CCurrencyInfo& info);
// A value typed in major units of the display currency, in minor units of
// `moneyType`. Without a display currency or a rate the value is taken in
// the money type's own units.
int64_t fromDisplayCurrency(int moneyType, double amount);
// Minor units of the display currency in minor units of `moneyType`;
// unchanged when nothing converts.
int64_t fromDisplayCurrencyFunds(int64_t amount, int moneyType);
// False when the amount would show no digit in the display currency.
bool isNonZeroInDisplayCurrency(int64_t amount, int moneyType);
// The plain number an edit control shows: no pattern, no grouping.
hol::base::CStringUtf8 formatMoneyForEdit(int64_t amount, int moneyType);
// The grouped number without the currency pattern.
hol::base::CStringUtf8 formatMoneyWithoutPattern(int64_t amount, int moneyType);

// Table amounts: in big blinds when the table shows chips that way (the big
// blind given when positive, else the table's, at least 1), else the two
// texts above in the table's money type. Defined with the game data helper.
hol::base::CStringUtf8 formatTableFundsForEdit(int64_t amount, const gui::CGameDataHelperBase& helper,
                                               int64_t bigBlind);
hol::base::CStringUtf8 formatTableFundsWithoutPattern(int64_t amount, const gui::CGameDataHelperBase& helper,
                                                      int64_t bigBlind);

// The group separator and decimal point of the interface language (the
// translated strings' language tag, "en" when none), each locale read once
// per thread and tag. The decimal point is empty when the locale has none.
struct SLanguageSeparators
{
    hol::base::CStringUtf8 group;
    hol::base::CStringUtf8 decimal;
};
const SLanguageSeparators& languageSeparators();

} // namespace Zavez::utils::ZavezFormatter
