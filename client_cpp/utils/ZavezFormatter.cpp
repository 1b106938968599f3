#include "utils/ZavezFormatter.h"

#include "gui/base/NLSDictionary.h"
#include "logic/Money.h"
#include "wire/CurrencyInfo.h"
#include "wire/CurrencyInfoSource.h"
#include "wire/Funds.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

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

// The language's separators for a currency that asks for them; tournament
// chips keep theirs.
void applyLanguageSeparators(CCurrencyInfo& info, int ownMoneyType)
{
    if (!info.flag(CCurrencyInfo::UseSystemLocale))
        return;
    const SLanguageSeparators& language = languageSeparators();
    info.digitGroupSep = language.group;
    if (ownMoneyType != kTournamentChips && !info.decimalSep.isEmpty() && !language.decimal.isEmpty())
        info.decimalSep = language.decimal;
}

} // namespace

void setDisplayMoneyTypeSource(std::function<int()> source)
{
    const std::lock_guard<std::mutex> lock(s_sourceMutex);
    s_displayMoneyType = std::move(source);
}

int displayMoneyType()
{
    // Money texts are written on the GUI thread, where the source is set;
    // the lock only keeps a test's other threads from reading half a swap.
    const std::lock_guard<std::mutex> lock(s_sourceMutex);
    return s_displayMoneyType ? s_displayMoneyType() : kNoMoneyType;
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

int64_t toDisplayCurrency(int64_t amount, int moneyType, CCurrencyInfo& info)
{
    int target = displayMoneyType();
    const int64_t shown = convertFundsIfPossible(amount, moneyType, target);
    currencyInfoSourceHolder().getCurrencyInfo(info, target);
    return shown;
}

CStringUtf8 formatMoney(int64_t amount, int moneyType, bool withPattern, bool withLeadingZero,
                        bool withZeroFraction)
{
    CCurrencyInfo info;
    const int64_t shown = toDisplayCurrency(amount, moneyType, info);
    if (info.mt != kTournamentChips)
        applyLanguageSeparators(info, info.mt);
    return info.formatAmount(shown, withPattern, withLeadingZero, withZeroFraction);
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
    CCurrencyInfo info;
    int64_t shown = toDisplayCurrency(amount, moneyType, info);
    const int64_t hidden = static_cast<int64_t>(info.prec) - info.precShow;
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
    CCurrencyInfo info;
    const int64_t shown = toDisplayCurrency(amount, moneyType, info);
    applyLanguageSeparators(info, moneyType);
    return info.formatAmount(shown, false, true, false);
}

} // namespace Zavez::utils::ZavezFormatter
