#pragma once

// The one way shared code reaches the room's currencies and exchange rates.
//
// The data model installs its source once at start-up and removes it at
// shutdown, while the GUI thread may be formatting amounts: the holder keeps
// the source in a shared pointer read and replaced atomically, so a reader
// always works with a source that stays alive until its call returns.

#include <atomic>
#include <cstdint>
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

    // Numbers that change whenever the answer for the money type (or any
    // rate) may change, so that readers may keep answers until they do;
    // kUncounted where the source keeps no count (asked for again each time).
    static constexpr uint64_t kUncounted = ~uint64_t(0);
    virtual uint64_t revision(int moneyType) const
    {
        (void)moneyType;
        return kUncounted;
    }
    virtual uint64_t ratesRevision() const { return kUncounted; }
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

    // The same answers without copying them: `info` (never null) points into
    // this thread's copy of the answer, the defaults when the money type is
    // unknown or no source is installed. Money texts are written thousands at
    // a time, and copying a currency record each time cost more than writing
    // the text. A pointer stays valid on its thread until two more answers of
    // an uncounted source have been asked for; a kept answer is re-read once
    // the source or its revision changed.
    bool findCurrencyInfo(int moneyType, const CCurrencyInfo*& info) const;
    bool findExchangeRate(int from, int to, const CCurrencyExchangeRateInfo*& rate) const;

    // A thread's kept answers (defined where they are kept).
    struct SThreadAnswers;

private:
    ICurrencyInfoSource* currentSource(SThreadAnswers& answers, uint64_t& generation) const;

    std::shared_ptr<ICurrencyInfoSource> m_source;
    // Counts source changes, so kept answers of an earlier source are not
    // taken for the new one's.
    std::atomic<uint64_t> m_generation{0};
};

// The process-wide holder.
CCurrencyInfoSourceHolder& currencyInfoSourceHolder();

} // namespace Zavez
