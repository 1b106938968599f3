#include "wire/CurrencyInfoSource.h"

#include "wire/CurrencyExchangeRateInfo.h"
#include "wire/CurrencyInfo.h"

#include <array>
#include <atomic>
#include <unordered_map>

namespace Zavez
{

// Not file-local: the holder's nested type holds them.
namespace kept
{

// One kept answer and what it was read from.
template <typename Answer> struct SKept
{
    Answer value;
    bool known = false;
    const void* holder = nullptr;
    uint64_t generation = 0;
    uint64_t revision = ICurrencyInfoSource::kUncounted;

    bool isFor(const void* h, uint64_t g, uint64_t r) const
    {
        return holder == h && generation == g && revision == r;
    }
};

// A thread's kept answers. Entries are never removed, only re-read in place,
// so a pointer handed out stays valid; the key count is bounded (money types
// come from the network), beyond it and for uncounted answers a small ring
// of scratch entries serves.
template <typename Key, typename Answer> struct SKeptAnswers
{
    static constexpr size_t kMaxKeys = 512;
    std::unordered_map<Key, std::unique_ptr<SKept<Answer>>> byKey;
    std::array<SKept<Answer>, 3> scratch;
    size_t nextScratch = 0;

    SKept<Answer>& scratchEntry()
    {
        SKept<Answer>& entry = scratch[nextScratch];
        nextScratch = (nextScratch + 1) % scratch.size();
        static const Answer s_empty;
        entry.value = s_empty;
        entry.revision = ICurrencyInfoSource::kUncounted;
        return entry;
    }

    // The entry for the key, or null when the key may not be kept.
    SKept<Answer>* keptEntry(const Key& key)
    {
        const auto found = byKey.find(key);
        if (found != byKey.end())
            return found->second.get();
        if (byKey.size() >= kMaxKeys)
            return nullptr;
        return byKey.emplace(key, std::make_unique<SKept<Answer>>()).first->second.get();
    }
};

} // namespace kept

struct CCurrencyInfoSourceHolder::SThreadAnswers
{
    // The source last read on this thread, kept while the holder's
    // generation stays the same so that an answer needs no atomic load of
    // the shared pointer.
    const void* sourceHolder = nullptr;
    uint64_t sourceGeneration = 0;
    std::shared_ptr<ICurrencyInfoSource> source;
    kept::SKeptAnswers<int, CCurrencyInfo> currencies;
    kept::SKeptAnswers<uint64_t, CCurrencyExchangeRateInfo> rates;
};

namespace
{

using SThreadAnswers = CCurrencyInfoSourceHolder::SThreadAnswers;
using kept::SKept;
using kept::SKeptAnswers;

// Set once the thread's answers are destroyed (trivially destructible, so it
// outlives them).
thread_local bool t_answersGone = false;

struct SThreadAnswersOwner
{
    SThreadAnswers answers;
    ~SThreadAnswersOwner() { t_answersGone = true; }
};

// Amounts may still be written by objects torn down after the thread's own
// storage (the holder itself is never destroyed for that reason): those late
// calls get answers of their own, left for the process's end.
SThreadAnswers& threadAnswers()
{
    thread_local SThreadAnswersOwner t_owner;
    if (!t_answersGone)
        return t_owner.answers;
    thread_local SThreadAnswers* t_late = nullptr;
    if (t_late == nullptr)
        t_late = new SThreadAnswers;
    return *t_late;
}

uint64_t rateKey(int from, int to)
{
    return (uint64_t(uint32_t(from)) << 32) | uint32_t(to);
}

// Answers through the thread's kept entry while the source counts its
// changes, else through a scratch entry asked afresh.
template <typename Key, typename Answer, typename Ask>
bool findAnswer(SKeptAnswers<Key, Answer>& answers, const Key& key, const void* holder, uint64_t generation,
                uint64_t revision, const Answer*& out, Ask ask)
{
    SKept<Answer>* entry = revision != ICurrencyInfoSource::kUncounted ? answers.keptEntry(key) : nullptr;
    if (entry == nullptr)
    {
        SKept<Answer>& scratch = answers.scratchEntry();
        scratch.known = ask(scratch.value);
        out = &scratch.value;
        return scratch.known;
    }
    if (!entry->isFor(holder, generation, revision))
    {
        static const Answer s_empty;
        entry->value = s_empty;
        entry->known = ask(entry->value);
        entry->holder = holder;
        entry->generation = generation;
        entry->revision = revision;
    }
    out = &entry->value;
    return entry->known;
}

} // namespace

void CCurrencyInfoSourceHolder::setSource(std::shared_ptr<ICurrencyInfoSource> source)
{
    std::shared_ptr<ICurrencyInfoSource> none;
    if (std::atomic_compare_exchange_strong(&m_source, &none, std::move(source)))
        m_generation.fetch_add(1, std::memory_order_acq_rel);
}

void CCurrencyInfoSourceHolder::reset()
{
    std::atomic_store(&m_source, std::shared_ptr<ICurrencyInfoSource>());
    m_generation.fetch_add(1, std::memory_order_acq_rel);
}

void CCurrencyInfoSourceHolder::resetIf(const ICurrencyInfoSource* source)
{
    std::shared_ptr<ICurrencyInfoSource> installed = std::atomic_load(&m_source);
    if (installed.get() == source)
    {
        if (std::atomic_compare_exchange_strong(&m_source, &installed,
                                                std::shared_ptr<ICurrencyInfoSource>()))
            m_generation.fetch_add(1, std::memory_order_acq_rel);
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

ICurrencyInfoSource* CCurrencyInfoSourceHolder::currentSource(SThreadAnswers& answers,
                                                              uint64_t& generation) const
{
    // The generation is read before the source: an answer kept under it is
    // never older than the source it names.
    generation = m_generation.load(std::memory_order_acquire);
    if (answers.sourceHolder != this || answers.sourceGeneration != generation)
    {
        answers.source = std::atomic_load(&m_source);
        answers.sourceHolder = this;
        answers.sourceGeneration = generation;
    }
    return answers.source.get();
}

bool CCurrencyInfoSourceHolder::findCurrencyInfo(int moneyType, const CCurrencyInfo*& info) const
{
    SThreadAnswers& answers = threadAnswers();
    uint64_t generation = 0;
    ICurrencyInfoSource* source = currentSource(answers, generation);
    if (source == nullptr)
    {
        static const CCurrencyInfo s_defaults;
        info = &s_defaults;
        return false;
    }
    return findAnswer(answers.currencies, moneyType, this, generation, source->revision(moneyType), info,
                      [&](CCurrencyInfo& answer)
                      { return source->getCurrencyInfo(answer, moneyType, {}, {}); });
}

bool CCurrencyInfoSourceHolder::findExchangeRate(int from, int to,
                                                 const CCurrencyExchangeRateInfo*& rate) const
{
    SThreadAnswers& answers = threadAnswers();
    uint64_t generation = 0;
    ICurrencyInfoSource* source = currentSource(answers, generation);
    if (source == nullptr)
    {
        static const CCurrencyExchangeRateInfo s_none;
        rate = &s_none;
        return false;
    }
    return findAnswer(answers.rates, rateKey(from, to), this, generation, source->ratesRevision(), rate,
                      [&](CCurrencyExchangeRateInfo& answer)
                      { return source->getExchangeRate(answer, from, to); });
}

CCurrencyInfoSourceHolder& currencyInfoSourceHolder()
{
    // Never destroyed: amounts may still be formatted by objects torn down
    // after static destruction has begun.
    static CCurrencyInfoSourceHolder* const s_holder = new CCurrencyInfoSourceHolder;
    return *s_holder;
}

} // namespace Zavez
