#pragma once

#include "hol/base/StringUtf8.h"
#include "hol/base/system/Mutex.h"
#include "wire/CurrencyExchangeRateInfo.h"
#include "wire/CurrencyInfo.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zavez::cdm
{

// The room's currencies as the lobby describes them. Amounts, tables and
// balances name a currency by its one-letter money type, exchange rates and
// the account by its numeric currency id; this cache translates between the
// two. Written by the currency list handler on the model thread, read from
// any thread; every query answers a copy taken under the cache's mutex, and
// a key that is not cached gets a default answer, never an exception.
class CCurrencies
{
public:
    class IVisitor
    {
    public:
        virtual ~IVisitor() = default;
        virtual void visit(const CCurrencyInfo& currency) = 0;
    };

    // Applies one received currency: an active one is added or replaces the
    // record of its id in place (keeping its position), an inactive one is
    // removed.
    void updateCurrency(const CCurrencyInfo& currency);

    bool isEmpty() const;
    CCurrencyInfo getCurrencyInfo(int32_t moneyType) const;
    CCurrencyInfo getCurrencyInfoById(uint32_t currencyId) const;
    int32_t getCurrencyCode(uint32_t currencyId) const;
    uint32_t getCurrencyIdByMoneyType(int32_t moneyType) const;
    hol::base::CStringUtf8 getCurrencyTextById(uint32_t currencyId) const;
    hol::base::CStringUtf8 getCurrencyIsoCode(int32_t moneyType) const;
    // ISO codes match without regard to ASCII letter case.
    uint32_t getCurrencyIdByIsoCode(const hol::base::CStringUtf8& isoCode) const;
    int32_t getCurrencyCodeByIsoCode(const hol::base::CStringUtf8& isoCode) const;
    int32_t getPrecision(int32_t moneyType) const;
    int32_t getShownPrecision(int32_t moneyType) const;
    bool isCurrencyActive(int32_t moneyType) const;
    bool isCurrencyFlagBit9Set(int32_t moneyType) const;
    bool isCurrencyFlagBit11Set(int32_t moneyType) const;
    bool isCurrencyFlagBit12Set(int32_t moneyType) const;
    // The money type of the earliest received active default currency; '_'
    // when there is none.
    int32_t getFirstFlaggedCurrencyId() const;
    // The same among the currencies that allow creating tables (or
    // tournaments).
    int32_t getFirstCreationCurrencyId(bool forTables) const;
    // The active currencies offered for display, in the order received.
    std::vector<CCurrencyInfo> getCurrencies() const;
    std::set<int32_t> getCurrencyCodes() const;
    // Calls the function for every currency in ascending id order with the
    // mutex held, so it may ask the cache again. An empty function throws
    // std::bad_function_call.
    void forEachCurrency(const std::function<void(const CCurrencyInfo&)>& function) const;
    void forEachCurrency(IVisitor& visitor) const;
    bool isCurrencyAllowed(int32_t moneyType) const;

    // Changes after every change of the cache (see ICurrencyInfoSource::revision).
    uint64_t revision() const { return m_revision.load(std::memory_order_acquire); }

private:
    using Record = std::list<CCurrencyInfo>::iterator;

    const CCurrencyInfo* findByMoneyType(int32_t moneyType) const;
    const CCurrencyInfo* findById(uint32_t currencyId) const;
    const CCurrencyInfo* findByIsoCode(const hol::base::CStringUtf8& isoCode) const;
    bool hasFlag(int32_t moneyType, CCurrencyInfo::EFlag flag) const;
    int32_t firstWithFlags(uint32_t mask) const;
    void rebuildIndexes();

    mutable hol::base::system::CMutex m_mutex;
    std::list<CCurrencyInfo> m_records; // in the order first received
    std::map<uint32_t, Record> m_byId;
    // Rebuilt from the records after every change, the earliest record first:
    // two currencies sharing a money type or ISO code never unlink each
    // other's entries.
    std::unordered_map<signed char, Record> m_byMoneyType;
    std::unordered_map<std::string, Record> m_byIsoCode;
    std::set<int32_t> m_moneyTypes;
    std::atomic<uint64_t> m_revision{0};
};

// A stored exchange rate: one major unit of the source currency is worth
// er / 10^prec major units of the target currency.
class CCurrencyExchangeRateInfoEx : public CCurrencyExchangeRateInfo
{
public:
    CCurrencyExchangeRateInfoEx() = default;
    explicit CCurrencyExchangeRateInfoEx(const CCurrencyExchangeRateInfo& rate)
        : CCurrencyExchangeRateInfo(rate)
    {
    }

    // The rate as the buy-in dialogs show it: "1", "1.23456", "0.50000";
    // with more than nine decimals the scaled integer itself.
    hol::base::CStringUtf8 getRateText() const;
};

// The exchange rates between pairs of currency ids, as received. Only the
// exact ordered pair answers: a rate is never inverted or chained.
class CCurrencyExchangeRates
{
public:
    void setExchangeRate(const CCurrencyExchangeRateInfo& rate);
    // False, with `rate` untouched, when that pair is not stored.
    bool getExchangeRate(uint32_t fromCurrencyId, uint32_t toCurrencyId,
                         CCurrencyExchangeRateInfoEx& rate) const;

    // Changes after every stored rate.
    uint64_t revision() const { return m_revision.load(std::memory_order_acquire); }

private:
    mutable hol::base::system::CMutex m_mutex;
    std::atomic<uint64_t> m_revision{0};
    std::unordered_map<uint32_t, std::unordered_map<uint32_t, CCurrencyExchangeRateInfoEx>> m_rates;
};

} // namespace Zavez::cdm
