#pragma once

// The one way shared code reaches the room's currencies and exchange rates.
//
// The data model installs its source once at start-up and removes it at
// shutdown, while the GUI thread may be formatting amounts: the holder keeps
// the source in a shared pointer read and replaced atomically, so a reader
// always works with a source that stays alive until its call returns.

#include <memory>

#include "hol/base/StringUtf8.h"

namespace Zavez
{

class CCurrencyInfo;
class CCurrencyExchangeRateInfo;

class ICurrencyInfoSource
{
public:
    virtual ~ICurrencyInfoSource() = default;
    // Fills `info` with the currency of the money type; false when unknown.
    virtual bool getCurrencyInfo(CCurrencyInfo& info, int moneyType, hol::base::CStringUtf8 a,
                                 hol::base::CStringUtf8 b) = 0;
    // Fills `rate` with the rate converting `from` into `to`; false when unknown.
    virtual bool getExchangeRate(CCurrencyExchangeRateInfo& rate, int from, int to) = 0;
};

class CCurrencyInfoSourceHolder
{
public:
    // Installs the source only when none is installed yet.
    void setSource(std::shared_ptr<ICurrencyInfoSource> source);
    void reset();
    // Removes the source only while it is the one given, so an owner going
    // away never takes another owner's source with it.
    void resetIf(const ICurrencyInfoSource* source);
    bool hasSource() const;

    // Forward to the installed source; false when none is installed.
    bool getCurrencyInfo(CCurrencyInfo& info, int moneyType, const hol::base::CStringUtf8& a = {},
                         const hol::base::CStringUtf8& b = {}) const;
    bool getExchangeRate(CCurrencyExchangeRateInfo& rate, int from, int to) const;

private:
    std::shared_ptr<ICurrencyInfoSource> m_source;
};

// The process-wide holder.
CCurrencyInfoSourceHolder& currencyInfoSourceHolder();

} // namespace Zavez
