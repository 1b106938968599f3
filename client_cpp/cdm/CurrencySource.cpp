#include "cdm/CurrencySource.h"

#include "cdm/Currencies.h"
#include "cdm/Translator.h"

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

CCClientDataModelCurrencySource::CCClientDataModelCurrencySource(const CCurrencies& currencies,
                                                                 const CCurrencyExchangeRates& rates,
                                                                 std::function<bool()> groupTournamentDigits)
    : m_currencies(currencies), m_rates(rates), m_groupTournamentDigits(std::move(groupTournamentDigits))
{
}

bool CCClientDataModelCurrencySource::getCurrencyInfo(CCurrencyInfo& info, int moneyType, CStringUtf8,
                                                      CStringUtf8)
{
    if (moneyType == 'T')
    {
        info = CCurrencyInfo();
        info.mt = 'T';
        if (m_groupTournamentDigits && m_groupTournamentDigits())
        {
            info.digitGroupSep = translate(CStringUtf8("common-format.num-thousand-separator"));
            info.digitGroupType = 'A';
        }
        return true;
    }
    info = m_currencies.getCurrencyInfo(moneyType);
    return info.id != 0;
}

bool CCClientDataModelCurrencySource::getExchangeRate(CCurrencyExchangeRateInfo& rate, int from, int to)
{
    CCurrencyExchangeRateInfoEx found;
    if (!m_rates.getExchangeRate(m_currencies.getCurrencyIdByMoneyType(from),
                                 m_currencies.getCurrencyIdByMoneyType(to), found))
    {
        return false;
    }
    rate = found;
    return true;
}

} // namespace Zavez::cdm
