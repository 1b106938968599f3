#include "cdm/Currencies.h"

namespace Zavez::cdm
{

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;

namespace
{

constexpr int32_t kNoMoneyType = '_';
constexpr uint32_t kActiveDefault = (1u << CCurrencyInfo::ActiveFlag) | (1u << CCurrencyInfo::Default);
constexpr uint32_t kActiveDisplay =
    (1u << CCurrencyInfo::ActiveFlag) | (1u << CCurrencyInfo::DisplayMoneyType);

// Money types are letters: only the low byte names one.
signed char moneyTypeKey(int32_t moneyType)
{
    return static_cast<signed char>(moneyType & 0xFF);
}

std::string isoKey(const CStringUtf8& isoCode)
{
    return isoCode.toLower().c_str();
}

bool hasFlags(const CCurrencyInfo& currency, uint32_t mask)
{
    return (currency.flags & mask) == mask;
}

class CRevisionBump
{
public:
    explicit CRevisionBump(std::atomic<uint64_t>& revision) : m_revision(revision) {}
    ~CRevisionBump() { m_revision.fetch_add(1, std::memory_order_acq_rel); }
    CRevisionBump(const CRevisionBump&) = delete;
    CRevisionBump& operator=(const CRevisionBump&) = delete;

private:
    std::atomic<uint64_t>& m_revision;
};

} // namespace

void CCurrencies::updateCurrency(const CCurrencyInfo& currency)
{
    CMutexLocker lock(m_mutex);
    // Counted once the change is made, on every way out, before the lock
    // is released.
    const CRevisionBump bump(m_revision);
    const bool active = currency.flag(CCurrencyInfo::ActiveFlag);
    const auto found = m_byId.find(currency.id);
    if (found == m_byId.end())
    {
        if (!active)
        {
            m_moneyTypes.erase(currency.mt);
            return;
        }
        m_records.push_back(currency);
        m_byId[currency.id] = std::prev(m_records.end());
    }
    else if (active)
    {
        *found->second = currency;
    }
    else
    {
        m_records.erase(found->second);
        m_byId.erase(found);
        m_moneyTypes.erase(currency.mt);
        rebuildIndexes();
        return;
    }
    CCurrencyInfo& stored = *m_byId[currency.id];
    // The lobby names the first real money "R" where an ISO code belongs.
    if (stored.mt == 'R' && stored.isoCode == CStringUtf8("R"))
    {
        stored.isoCode = CStringUtf8("USD");
    }
    m_moneyTypes.insert(currency.mt);
    rebuildIndexes();
}

void CCurrencies::rebuildIndexes()
{
    m_byMoneyType.clear();
    m_byIsoCode.clear();
    for (Record record = m_records.begin(); record != m_records.end(); ++record)
    {
        m_byMoneyType.emplace(moneyTypeKey(record->mt), record);
        m_byIsoCode.emplace(isoKey(record->isoCode), record);
    }
}

const CCurrencyInfo* CCurrencies::findByMoneyType(int32_t moneyType) const
{
    const auto found = m_byMoneyType.find(moneyTypeKey(moneyType));
    return found == m_byMoneyType.end() ? nullptr : &*found->second;
}

const CCurrencyInfo* CCurrencies::findById(uint32_t currencyId) const
{
    const auto found = m_byId.find(currencyId);
    return found == m_byId.end() ? nullptr : &*found->second;
}

const CCurrencyInfo* CCurrencies::findByIsoCode(const CStringUtf8& isoCode) const
{
    const auto found = m_byIsoCode.find(isoKey(isoCode));
    return found == m_byIsoCode.end() ? nullptr : &*found->second;
}

bool CCurrencies::isEmpty() const
{
    CMutexLocker lock(m_mutex);
    return m_records.empty();
}

CCurrencyInfo CCurrencies::getCurrencyInfo(int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findByMoneyType(moneyType);
    return currency == nullptr ? CCurrencyInfo() : *currency;
}

CCurrencyInfo CCurrencies::getCurrencyInfoById(uint32_t currencyId) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findById(currencyId);
    return currency == nullptr ? CCurrencyInfo() : *currency;
}

int32_t CCurrencies::getCurrencyCode(uint32_t currencyId) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findById(currencyId);
    return currency == nullptr ? kNoMoneyType : currency->mt;
}

uint32_t CCurrencies::getCurrencyIdByMoneyType(int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findByMoneyType(moneyType);
    return currency == nullptr ? 0 : currency->id;
}

CStringUtf8 CCurrencies::getCurrencyTextById(uint32_t currencyId) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findById(currencyId);
    return currency == nullptr ? CStringUtf8() : currency->isoCode;
}

CStringUtf8 CCurrencies::getCurrencyIsoCode(int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findByMoneyType(moneyType);
    return currency == nullptr ? CStringUtf8() : currency->isoCode;
}

uint32_t CCurrencies::getCurrencyIdByIsoCode(const CStringUtf8& isoCode) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findByIsoCode(isoCode);
    return currency == nullptr ? 0 : currency->id;
}

int32_t CCurrencies::getCurrencyCodeByIsoCode(const CStringUtf8& isoCode) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findByIsoCode(isoCode);
    return currency == nullptr ? kNoMoneyType : currency->mt;
}

int32_t CCurrencies::getPrecision(int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findByMoneyType(moneyType);
    return currency == nullptr ? 0 : currency->prec;
}

int32_t CCurrencies::getShownPrecision(int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findByMoneyType(moneyType);
    return currency == nullptr ? 0 : currency->precShow;
}

bool CCurrencies::hasFlag(int32_t moneyType, CCurrencyInfo::EFlag flag) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findByMoneyType(moneyType);
    return currency != nullptr && currency->flag(flag);
}

bool CCurrencies::isCurrencyActive(int32_t moneyType) const
{
    return hasFlag(moneyType, CCurrencyInfo::ActiveFlag);
}

bool CCurrencies::isCurrencyFlagBit9Set(int32_t moneyType) const
{
    return hasFlag(moneyType, CCurrencyInfo::RealMoneyType);
}

bool CCurrencies::isCurrencyFlagBit11Set(int32_t moneyType) const
{
    return hasFlag(moneyType, CCurrencyInfo::PlayMoneyType);
}

bool CCurrencies::isCurrencyFlagBit12Set(int32_t moneyType) const
{
    return hasFlag(moneyType, CCurrencyInfo::CustomMoneyType);
}

int32_t CCurrencies::firstWithFlags(uint32_t mask) const
{
    CMutexLocker lock(m_mutex);
    for (const CCurrencyInfo& currency : m_records)
    {
        if (hasFlags(currency, mask))
        {
            return currency.mt;
        }
    }
    return kNoMoneyType;
}

int32_t CCurrencies::getFirstFlaggedCurrencyId() const
{
    return firstWithFlags(kActiveDefault);
}

int32_t CCurrencies::getFirstCreationCurrencyId(bool forTables) const
{
    const CCurrencyInfo::EFlag creation =
        forTables ? CCurrencyInfo::AllowTableCreation : CCurrencyInfo::AllowTournamentCreation;
    return firstWithFlags(kActiveDefault | (1u << creation));
}

std::vector<CCurrencyInfo> CCurrencies::getCurrencies() const
{
    CMutexLocker lock(m_mutex);
    std::vector<CCurrencyInfo> currencies;
    for (const CCurrencyInfo& currency : m_records)
    {
        if (hasFlags(currency, kActiveDisplay))
        {
            currencies.push_back(currency);
        }
    }
    return currencies;
}

std::set<int32_t> CCurrencies::getCurrencyCodes() const
{
    CMutexLocker lock(m_mutex);
    return m_moneyTypes;
}

void CCurrencies::forEachCurrency(const std::function<void(const CCurrencyInfo&)>& function) const
{
    CMutexLocker lock(m_mutex);
    if (!function)
    {
        throw std::bad_function_call();
    }
    for (const auto& entry : m_byId)
    {
        function(*entry.second);
    }
}

void CCurrencies::forEachCurrency(IVisitor& visitor) const
{
    forEachCurrency([&visitor](const CCurrencyInfo& currency) { visitor.visit(currency); });
}

bool CCurrencies::isCurrencyAllowed(int32_t) const
{
    return true;
}

CStringUtf8 CCurrencyExchangeRateInfoEx::getRateText() const
{
    if (prec > 9)
    {
        return CStringUtf8::fromInt64(er);
    }
    CCurrencyInfo scale;
    scale.prec = static_cast<int32_t>(prec);
    scale.precShow = static_cast<int32_t>(prec);
    return scale.formatAmount(er, false, true, false);
}

void CCurrencyExchangeRates::setExchangeRate(const CCurrencyExchangeRateInfo& rate)
{
    CMutexLocker lock(m_mutex);
    m_rates[rate.cf][rate.ct] = CCurrencyExchangeRateInfoEx(rate);
    m_revision.fetch_add(1, std::memory_order_acq_rel);
}

bool CCurrencyExchangeRates::getExchangeRate(uint32_t fromCurrencyId, uint32_t toCurrencyId,
                                             CCurrencyExchangeRateInfoEx& rate) const
{
    CMutexLocker lock(m_mutex);
    const auto from = m_rates.find(fromCurrencyId);
    if (from == m_rates.end())
    {
        return false;
    }
    const auto to = from->second.find(toCurrencyId);
    if (to == from->second.end())
    {
        return false;
    }
    rate = to->second;
    return true;
}

} // namespace Zavez::cdm
