#include "wire/CurrencyInfoSource.h"

#include <atomic>

namespace Zavez
{

void CCurrencyInfoSourceHolder::setSource(std::shared_ptr<ICurrencyInfoSource> source)
{
    std::shared_ptr<ICurrencyInfoSource> none;
    std::atomic_compare_exchange_strong(&m_source, &none, std::move(source));
}

void CCurrencyInfoSourceHolder::reset()
{
    std::atomic_store(&m_source, std::shared_ptr<ICurrencyInfoSource>());
}

void CCurrencyInfoSourceHolder::resetIf(const ICurrencyInfoSource* source)
{
    std::shared_ptr<ICurrencyInfoSource> installed = std::atomic_load(&m_source);
    if (installed.get() == source)
    {
        std::atomic_compare_exchange_strong(&m_source, &installed, std::shared_ptr<ICurrencyInfoSource>());
    }
}

bool CCurrencyInfoSourceHolder::hasSource() const
{
    return std::atomic_load(&m_source) != nullptr;
}

bool CCurrencyInfoSourceHolder::getCurrencyInfo(CCurrencyInfo& info, int moneyType,
                                                const hol::base::CStringUtf8& a,
                                                const hol::base::CStringUtf8& b) const
{
    const auto source = std::atomic_load(&m_source);
    return source != nullptr && source->getCurrencyInfo(info, moneyType, a, b);
}

bool CCurrencyInfoSourceHolder::getExchangeRate(CCurrencyExchangeRateInfo& rate, int from, int to) const
{
    const auto source = std::atomic_load(&m_source);
    return source != nullptr && source->getExchangeRate(rate, from, to);
}

CCurrencyInfoSourceHolder& currencyInfoSourceHolder()
{
    // Never destroyed: amounts may still be formatted by objects torn down
    // after static destruction has begun.
    static CCurrencyInfoSourceHolder* const s_holder = new CCurrencyInfoSourceHolder;
    return *s_holder;
}

} // namespace Zavez
