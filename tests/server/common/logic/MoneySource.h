#pragma once

// A currency source with a few currencies and rates, for the money tests.

#include <map>
#include <utility>

#include "wire/CurrencyExchangeRateInfo.h"
#include "wire/CurrencyInfo.h"
#include "wire/CurrencyInfoSource.h"

namespace Zavez
{
namespace test
{

inline CCurrencyInfo makeCurrency(int mt, int prec, const char* groupSep = ",", char groupType = 'A',
                                  const char* format = "%1")
{
    CCurrencyInfo info;
    info.mt = mt;
    info.prec = prec;
    info.precShow = prec;
    info.digitGroupSep = groupSep;
    info.digitGroupType = groupType;
    info.format = format;
    return info;
}

class CTestCurrencySource : public ICurrencyInfoSource
{
public:
    std::map<int, CCurrencyInfo> currencies;
    std::map<std::pair<int, int>, CCurrencyExchangeRateInfo> rates;

    void addRate(int from, int to, int64_t er, uint32_t prec = 5)
    {
        CCurrencyExchangeRateInfo rate;
        rate.mtf = from;
        rate.mtt = to;
        rate.er = er;
        rate.prec = prec;
        rates[{from, to}] = rate;
    }

    bool getCurrencyInfo(CCurrencyInfo& info, int moneyType, hol::base::CStringUtf8,
                         hol::base::CStringUtf8) override
    {
        const auto it = currencies.find(moneyType);
        if (it == currencies.end())
            return false;
        info = it->second;
        return true;
    }
    bool getExchangeRate(CCurrencyExchangeRateInfo& rate, int from, int to) override
    {
        const auto it = rates.find({from, to});
        if (it == rates.end())
            return false;
        rate = it->second;
        return true;
    }
};

// Installs a source for one test and removes it afterwards.
class CInstalledSource
{
public:
    explicit CInstalledSource(std::shared_ptr<CTestCurrencySource> source) : m_source(std::move(source))
    {
        currencyInfoSourceHolder().reset();
        currencyInfoSourceHolder().setSource(m_source);
    }
    ~CInstalledSource() { currencyInfoSourceHolder().reset(); }
    CTestCurrencySource& source() { return *m_source; }

private:
    std::shared_ptr<CTestCurrencySource> m_source;
};

} // namespace test
} // namespace Zavez
