#pragma once

#include "wire/CurrencyInfoSource.h"

#include <functional>

namespace Zavez::cdm
{

class CCurrencies;
class CCurrencyExchangeRates;

// The data model's answer to "what is this money type" and "at which rate",
// read by every money text and conversion of the program from any thread.
// Tournament chips are known without the caches; their digits are grouped
// (with the translated separator) when the configuration asks for it.
class CCClientDataModelCurrencySource : public ICurrencyInfoSource
{
public:
    CCClientDataModelCurrencySource(const CCurrencies& currencies, const CCurrencyExchangeRates& rates,
                                    std::function<bool()> groupTournamentDigits);

    bool getCurrencyInfo(CCurrencyInfo& info, int moneyType, hol::base::CStringUtf8 a,
                         hol::base::CStringUtf8 b) override;
    // The rate between the currencies of the two money types, exactly that
    // pair; `rate` is untouched when there is none.
    bool getExchangeRate(CCurrencyExchangeRateInfo& rate, int from, int to) override;
    // The caches count their changes; tournament chips follow the
    // configuration's grouping switch and the translations instead.
    uint64_t revision(int moneyType) const override;
    uint64_t ratesRevision() const override;

private:
    const CCurrencies& m_currencies;
    const CCurrencyExchangeRates& m_rates;
    std::function<bool()> m_groupTournamentDigits;
};

} // namespace Zavez::cdm
