#include "utils/ZavezFormatter.h"

#include "gui/base/NLSDictionary.h"
#include "logic/Money.h"
#include "wire/CurrencyInfo.h"
#include "wire/CurrencyInfoSource.h"
#include "wire/Funds.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <atomic>
#include <map>
#include <mutex>
#include <string>

namespace Zavez::utils::ZavezFormatter
{

using hol::base::CStringUtf8;

namespace
{

constexpr int kNoMoneyType = '_';
constexpr int kTournamentChips = 'T';

std::mutex s_sourceMutex;
std::function<int()> s_displayMoneyType;
// Counts the sources set, so each thread can keep a copy of the current one
// instead of locking for every amount.
std::atomic<uint64_t> s_sourceGeneration{0};

struct SKeptSource
{
    uint64_t generation = ~uint64_t(0);
    std::function<int()> source;
    ~SKeptSource();
};

// Set once the thread's copy is destroyed (trivially destructible, so it
// outlives it): later calls read under the lock.
thread_local bool t_keptSourceGone = false;

SKeptSource::~SKeptSource()
{
    t_keptSourceGone = true;
}

CStringUtf8 utf8Of(QChar c)
{
    if (c.isNull())
        return CStringUtf8();
    const QByteArray bytes = QString(c).toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<size_t>(bytes.size()));
}

SLanguageSeparators separatorsOf(const CStringUtf8& tag)
{
    const QLocale locale(QString::fromUtf8(tag.c_str(), static_cast<int>(tag.byteSize())));
    return {utf8Of(locale.groupSeparator()), utf8Of(locale.decimalPoint())};
}

// The separators an amount of the currency is written with: the language's
// for a currency that asks for them (tournament chips keep their decimal
// point), else the currency's own.
struct SSeparators
{
    const CStringUtf8& group;
    const CStringUtf8& decimal;
};

SSeparators separatorsFor(const CCurrencyInfo& info, int ownMoneyType)
{
    if (!info.flag(CCurrencyInfo::UseSystemLocale))
        return {info.digitGroupSep, info.decimalSep};
    const SLanguageSeparators& language = languageSeparators();
    const bool languageDecimal =
        ownMoneyType != kTournamentChips && !info.decimalSep.isEmpty() && !language.decimal.isEmpty();
    return {language.group, languageDecimal ? language.decimal : info.decimalSep};
}

} // namespace

void setDisplayMoneyTypeSource(std::function<int()> source)
{
    const std::lock_guard<std::mutex> lock(s_sourceMutex);
    s_displayMoneyType = std::move(source);
    s_sourceGeneration.fetch_add(1, std::memory_order_acq_rel);
}

int displayMoneyType()
{
    // Money texts are written on the GUI thread, where the source is set;
    // the lock only keeps a test's other threads from reading half a swap.
    thread_local SKeptSource t_kept;
    if (t_keptSourceGone)
    {
        const std::lock_guard<std::mutex> lock(s_sourceMutex);
        return s_displayMoneyType ? s_displayMoneyType() : kNoMoneyType;
    }
    if (t_kept.generation != s_sourceGeneration.load(std::memory_order_acquire))
    {
        const std::lock_guard<std::mutex> lock(s_sourceMutex);
        t_kept.source = s_displayMoneyType;
        t_kept.generation = s_sourceGeneration.load(std::memory_order_relaxed);
    }
    return t_kept.source ? t_kept.source() : kNoMoneyType;
}

const SLanguageSeparators& languageSeparators()
{
    CStringUtf8 tag = gui::CNLSDictionary::instance().getPrefix();
    if (tag.isEmpty())
        tag = "en";
    // Building a locale costs far more than a money text, and a lobby list
    // writes thousands of texts in one language.
    thread_local CStringUtf8 s_lastTag;
    thread_local const SLanguageSeparators* s_last = nullptr;
    if (s_last != nullptr && s_lastTag == tag)
        return *s_last;
    thread_local std::map<std::string, SLanguageSeparators> s_byTag;
    const std::string key(tag.c_str(), tag.byteSize());
    auto found = s_byTag.find(key);
    if (found == s_byTag.end())
        found = s_byTag.emplace(key, separatorsOf(tag)).first;
    s_lastTag = tag;
    s_last = &found->second;
    return found->second;
}

namespace
{

// The amount in the display currency and that currency's record, read in
// place (see CCurrencyInfoSourceHolder::findCurrencyInfo).
int64_t toDisplayCurrency(int64_t amount, int moneyType, const CCurrencyInfo*& info)
{
    int target = displayMoneyType();
    return convertFundsIfPossible(amount, moneyType, target, info);
}

} // namespace

int64_t toDisplayCurrency(int64_t amount, int moneyType, CCurrencyInfo& info)
{
    const CCurrencyInfo* found = nullptr;
    const int64_t shown = toDisplayCurrency(amount, moneyType, found);
    info = *found;
    return shown;
}

CStringUtf8 formatMoney(int64_t amount, int moneyType, bool withPattern, bool withLeadingZero,
                        bool withZeroFraction)
{
    const CCurrencyInfo* info = nullptr;
    const int64_t shown = toDisplayCurrency(amount, moneyType, info);
    if (info->mt == kTournamentChips)
        return info->formatAmount(shown, withPattern, withLeadingZero, withZeroFraction);
    const SSeparators separators = separatorsFor(*info, info->mt);
    return info->formatAmount(shown, withPattern, withLeadingZero, withZeroFraction, separators.group,
                              separators.decimal);
}

int64_t fromDisplayCurrency(int moneyType, double amount)
{
    int display = displayMoneyType();
    if (display == kNoMoneyType || moneyType == kTournamentChips)
        display = moneyType;
    const int64_t typed = roundHalfUp(doubleToFunds(display, amount));
    if (display == moneyType)
        return typed;
    Funds converted = 0;
    if (convertFunds(typed, display, moneyType, true, converted))
        return converted;
    // Nothing converts: the value is in the money type's own units, not
    // scaled by another currency's decimals.
    return roundHalfUp(doubleToFunds(moneyType, amount));
}

int64_t fromDisplayCurrencyFunds(int64_t amount, int moneyType)
{
    const int display = displayMoneyType();
    Funds converted = 0;
    if (moneyType != display && moneyType != kTournamentChips && display != kNoMoneyType &&
        convertFunds(amount, display, moneyType, true, converted))
        return converted;
    return amount;
}

bool isNonZeroInDisplayCurrency(int64_t amount, int moneyType)
{
    const CCurrencyInfo* info = nullptr;
    int64_t shown = toDisplayCurrency(amount, moneyType, info);
    const int64_t hidden = static_cast<int64_t>(info->prec) - info->precShow;
    if (hidden > 0)
        shown /= static_cast<int64_t>(powerOfTen(hidden <= 9 ? static_cast<uint32_t>(hidden) : 10u));
    return shown != 0;
}

CStringUtf8 formatMoneyForEdit(int64_t amount, int moneyType)
{
    CCurrencyInfo info;
    const int64_t shown = toDisplayCurrency(amount, moneyType, info);
    info.digitGroupType = '_';
    if (moneyType != kTournamentChips && info.flag(CCurrencyInfo::UseSystemLocale))
        info.decimalSep = languageSeparators().decimal;
    return info.formatAmount(shown, false, true, false);
}

CStringUtf8 formatMoneyWithoutPattern(int64_t amount, int moneyType)
{
    const CCurrencyInfo* info = nullptr;
    const int64_t shown = toDisplayCurrency(amount, moneyType, info);
    const SSeparators separators = separatorsFor(*info, moneyType);
    return info->formatAmount(shown, false, true, false, separators.group, separators.decimal);
}

} // namespace Zavez::utils::ZavezFormatter
