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
        // Asked for every chip amount written: built once.
        static const CCurrencyInfo s_chips = []
        {
            CCurrencyInfo chips;
            chips.mt = 'T';
            return chips;
        }();
        static const CStringUtf8 s_separatorKey("common-format.num-thousand-separator");
        info = s_chips;
        if (m_groupTournamentDigits && m_groupTournamentDigits())
        {
            info.digitGroupSep = translate(s_separatorKey);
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

uint64_t CCClientDataModelCurrencySource::revision(int moneyType) const
{
    if (moneyType != 'T')
        return m_currencies.revision();
    const uint64_t translations = translationsRevision();
    if (translations == kUncounted)
        return kUncounted;
    const bool grouped = m_groupTournamentDigits && m_groupTournamentDigits();
    return (translations << 1) | (grouped ? 1 : 0);
}

uint64_t CCClientDataModelCurrencySource::ratesRevision() const
{
    // A rate is looked up by the currencies' ids. Both counts only grow, so
    // their sum changes whenever either does.
    return m_currencies.revision() + m_rates.revision();
}

} // namespace Zavez::cdm
