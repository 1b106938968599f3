#include "gui/base/SkinLS.h"

#include "datetime/DateTime.h"
#include "gui/base/NLSDictionary.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/Grid.h"

#include <QDateTime>
#include <QLocale>

#include <ctime>

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;

namespace Zavez::gui
{

namespace
{

const char* const kMonthNameKey = "common-format.month.full.";
const char* const kSpecialDateTimeKey = "common-format.date-time.special";
const char* const kSpecialDateKey = "common-format.date.special";
const char* const kSpecialTimeKey = "common-format.time.special";
const char* const kDefaultDateHint = "d/MMM";
const char* const kDefaultTimeHint = "h:mm";

// One pass from the left: three blanks become two.
void halveBlankPairs(QString& pattern)
{
    pattern.replace(QLatin1String("  "), QLatin1String(" "));
}

// Every run of `from` copies of the letter becomes `to` copies of it.
void resizeRuns(QString& pattern, QChar letter, int from, int to)
{
    if (from > 0)
        pattern.replace(QString(from, letter), QString(to, letter));
}

QString deriveTimePattern(const QLocale& locale, const QString& hint)
{
    const bool shortForm = !hint.isEmpty() && !hint.contains(QLatin1String("ss"));
    QString pattern = locale.timeFormat(shortForm ? QLocale::ShortFormat : QLocale::LongFormat);
    if (pattern.contains(QLatin1Char('t')))
    {
        pattern.replace(QLatin1Char('t'), QLatin1Char(' '));
        pattern = pattern.trimmed();
    }
    return pattern;
}

QString deriveDatePattern(const QLocale& locale, const QString& hint)
{
    const QChar d('d'), M('M'), y('y');
    if (!hint.isEmpty() && (!hint.contains(d) || !hint.contains(M)))
        return hint;
    const int hintMonths = hint.count(M);
    QString pattern = locale.dateFormat(hintMonths >= 3 ? QLocale::LongFormat : QLocale::ShortFormat);
    if (hint.isEmpty())
        return pattern;

    for (const QLatin1String weekday : {QLatin1String("dddd"), QLatin1String("ddd")})
    {
        if (!hint.contains(weekday) && pattern.contains(weekday))
        {
            pattern.remove(weekday);
            pattern = pattern.trimmed();
            halveBlankPairs(pattern);
            if (pattern.endsWith(QLatin1String(", ")))
                pattern.chop(2);
            else if (pattern.startsWith(QLatin1String(", ")))
                pattern.remove(0, 2);
        }
        else if (hint.contains(weekday) && !pattern.contains(weekday))
        {
            pattern = weekday + QLatin1Char(' ') + pattern;
        }
    }

    const int hintYears = hint.count(y);
    if (hintYears < 4 && pattern.count(y) > 3)
        resizeRuns(pattern, y, pattern.count(y), 2);
    if (hintYears > 3 && pattern.count(y) < 4)
    {
        resizeRuns(pattern, y, pattern.count(y), hintYears);
        pattern.replace(QLatin1String("yyyyy"), QLatin1String("yyyy"));
    }

    if (pattern.count(M) != hintMonths)
        resizeRuns(pattern, M, pattern.count(M), hintMonths);

    if (hintYears == 0 && pattern.contains(y))
    {
        pattern.remove(y);
        pattern = pattern.trimmed();
        const int firstQuote = pattern.indexOf(QLatin1Char('\''));
        if (firstQuote >= 0)
        {
            pattern.remove(firstQuote, pattern.lastIndexOf(QLatin1Char('\'')) - firstQuote + 1);
            pattern = pattern.trimmed();
        }
        halveBlankPairs(pattern);
        if (pattern.endsWith(QLatin1Char('.')))
            pattern.chop(1);
        else if (pattern.startsWith(QLatin1Char('.')))
            pattern.remove(0, 1);
        else if (pattern.endsWith(QLatin1Char('/')))
            pattern.chop(1);
    }
    return pattern;
}

// A derived pattern is remembered for the last locale and hint it was made
// for: a list formats one column with one hint row after row.
struct SPatternCache
{
    QLocale locale;
    CStringUtf8 hint;
    QString pattern;
    bool filled = false;
};

QString cachedPattern(SPatternCache& cache, const QLocale& locale, const CStringUtf8& hint,
                      QString (*derive)(const QLocale&, const QString&))
{
    if (!cache.filled || cache.hint != hint || cache.locale != locale)
    {
        cache.pattern = derive(locale, scl::toQString(hint));
        cache.locale = locale;
        cache.hint = hint;
        cache.filled = true;
    }
    return cache.pattern;
}

QString timePatternOf(const QLocale& locale, const CStringUtf8& hint)
{
    thread_local SPatternCache t_cache;
    return cachedPattern(t_cache, locale, hint, deriveTimePattern);
}

QString datePatternOf(const QLocale& locale, const CStringUtf8& hint)
{
    thread_local SPatternCache t_cache;
    return cachedPattern(t_cache, locale, hint, deriveDatePattern);
}

// The model's own form "yyyy-MM-dd hh:mm:ss" read without Qt's general
// parser; false for anything else (Qt then decides), including values that
// are out of range.
bool readModelForm(const CStringUtf8& text, QDateTime& utc)
{
    static const char kShape[] = "dddd-dd-dd dd:dd:dd";
    if (text.byteSize() != sizeof kShape - 1)
        return false;
    const char* const c = text.c_str();
    for (size_t i = 0; i < sizeof kShape - 1; ++i)
        if (kShape[i] == 'd' ? (c[i] < '0' || c[i] > '9') : c[i] != kShape[i])
            return false;
    const auto number = [c](int at, int digits)
    {
        int value = 0;
        for (int i = 0; i < digits; ++i)
            value = value * 10 + (c[at + i] - '0');
        return value;
    };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    if (!date.isValid() || !time.isValid())
        return false;
    utc = QDateTime(date, time, Qt::UTC);
    return true;
}

// Any other text Qt reads in its ISO form: as UTC when it names no zone (read
// with "Z" added, so that Qt never asks the system what the text would mean
// as a local time), at its own offset when it names one.
bool parseIsoText(const CStringUtf8& text, QDateTime& parsed)
{
    const QString written = scl::toQString(text);
    // The time part (after "yyyy-MM-dd") of a zone-less text holds no zone
    // characters; Qt would take a "Z" after an offset and drop the offset.
    const QStringRef timePart = written.midRef(10);
    const bool zoneless = !timePart.isEmpty() && !timePart.contains(QLatin1Char('Z')) &&
                          !timePart.contains(QLatin1Char('z')) && !timePart.contains(QLatin1Char('+')) &&
                          !timePart.contains(QLatin1Char('-'));
    if (zoneless)
        parsed = QDateTime::fromString(written + QLatin1Char('Z'), Qt::ISODate);
    if (!parsed.isValid())
    {
        parsed = QDateTime::fromString(written, Qt::ISODate);
        if (!parsed.isValid())
            return false;
        if (parsed.timeSpec() == Qt::LocalTime)
            parsed.setTimeSpec(Qt::UTC);
    }
    return true;
}

// The model's texts are UTC. The local time is one system conversion: the
// instant at the local offset of that moment.
bool toLocalDateTime(const CStringUtf8& text, QDateTime& local)
{
    QDateTime parsed;
    if (!readModelForm(text, parsed) && !parseIsoText(text, parsed))
        return false;
    const qint64 msecs = parsed.toMSecsSinceEpoch();
    const time_t seconds = static_cast<time_t>(msecs >= 0 ? msecs / 1000 : -((999 - msecs) / 1000));
    tm parts{};
    if (::localtime_r(&seconds, &parts) == nullptr)
        local = parsed.toLocalTime();
    else
        local = parsed.toOffsetFromUtc(static_cast<int>(parts.tm_gmtoff));
    return true;
}

bool isSpecialEmpty(const CStringUtf8& text)
{
    return text.isEmpty() || text == zeroDateTime();
}

CStringUtf8 withoutTrailingPunctuation(const QString& text)
{
    int end = text.size();
    while (end > 0)
    {
        const QChar c = text.at(end - 1);
        if (c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\v') &&
            c != QLatin1Char('\r') && c != QLatin1Char(' ') && c != QLatin1Char(',') && c != QLatin1Char('.'))
            break;
        --end;
    }
    return scl::fromQString(text.left(end));
}

bool sharesCharacter(const QString& a, const QString& b)
{
    const QVector<uint> theirs = b.toUcs4();
    for (const uint c : a.toUcs4())
        if (theirs.contains(c))
            return true;
    return false;
}

} // namespace

bool CSkinLS::findText(const CStringUtf8& key, CStringUtf8& text) const
{
    CNLSDictionary& skin = skinDictionary();
    {
        CMutexLocker lock(skin.mutex());
        // One lookup on the usual path: a text other than the key is a hit.
        text = skin.getText(key);
        if (text != key || skin.contains(key))
            return true;
    }
    CNLSDictionary& global = CNLSDictionary::instance();
    CMutexLocker lock(global.mutex());
    text = global.getText(key);
    return text != key || global.contains(key);
}

CStringUtf8 CSkinLS::getString(const CStringUtf8& key) const
{
    CStringUtf8 text;
    findText(key, text);
    return text;
}

CStringUtf8 CSkinLS::getFormatString(const CStringUtf8& key) const
{
    return getString(key);
}

bool CSkinLS::hasString(const CStringUtf8& key) const
{
    return skinDictionary().contains(key) || CNLSDictionary::hasText(key);
}

void CSkinLS::localizeGridHeaders(const CStringUtf8& keyPrefix, scl::CGrid& grid) const
{
    for (const CStringUtf8& id : grid.getColumnIds())
        grid.setColumnTitle(id, getString(keyPrefix + id));
}

CStringUtf8 CSkinLS::timePattern(const CStringUtf8& hint)
{
    return scl::fromQString(timePatternOf(QLocale(), hint));
}

CStringUtf8 CSkinLS::datePattern(const CStringUtf8& hint)
{
    return scl::fromQString(datePatternOf(QLocale(), hint));
}

namespace
{

// Puts the strings' name of the local date's month in place of the first
// "MMMM", but only when it looks like the same language as Qt's name (shares
// a character with it): a name in another script is ignored.
template <typename TFind>
QString withMonthName(QString pattern, const QLocale& locale, const QDateTime& local, TFind findText)
{
    const QLatin1String fullMonth("MMMM");
    const int at = pattern.indexOf(fullMonth);
    if (at < 0)
        return pattern;
    CStringUtf8 key(kMonthNameKey);
    key += CStringUtf8::fromInt32(local.date().month(), 10);
    CStringUtf8 text;
    if (!findText(key, text))
        return pattern;
    QString name = scl::toQString(text);
    if (!sharesCharacter(name, locale.toString(local, fullMonth)))
        return pattern;
    // A quote inside the name is doubled so that Qt copies it as it is.
    name.replace(QLatin1Char('\''), QLatin1String("''"));
    pattern.replace(at, fullMonth.size(), QLatin1Char('\'') + name + QLatin1Char('\''));
    return pattern;
}

QString joinedPattern(const QLocale& locale, const CStringUtf8& dateHint, const CStringUtf8& timeHint)
{
    return datePatternOf(locale, dateHint) + QLatin1Char(' ') + timePatternOf(locale, timeHint);
}

} // namespace

CStringUtf8 CSkinLS::formatTime(const CStringUtf8& dateTime, const CStringUtf8& timeHint) const
{
    QDateTime local;
    if (!toLocalDateTime(dateTime, local))
        return dateTime;
    const QLocale locale;
    return withoutTrailingPunctuation(locale.toString(local, timePatternOf(locale, timeHint)));
}

CStringUtf8 CSkinLS::formatDate(const CStringUtf8& dateTime, const CStringUtf8& dateHint) const
{
    QDateTime local;
    if (!toLocalDateTime(dateTime, local))
        return dateTime;
    const QLocale locale;
    const auto find = [this](const CStringUtf8& key, CStringUtf8& text) { return findText(key, text); };
    const QString pattern = withMonthName(datePatternOf(locale, dateHint), locale, local, find);
    return withoutTrailingPunctuation(locale.toString(local, pattern));
}

CStringUtf8 CSkinLS::formatDateAndTime(const CStringUtf8& dateTime, const CStringUtf8& dateHint,
                                       const CStringUtf8& timeHint) const
{
    QDateTime local;
    if (!toLocalDateTime(dateTime, local))
        return dateTime;
    const QLocale locale;
    const auto find = [this](const CStringUtf8& key, CStringUtf8& text) { return findText(key, text); };
    const QString pattern = withMonthName(joinedPattern(locale, dateHint, timeHint), locale, local, find);
    return scl::fromQString(locale.toString(local, pattern));
}

CStringUtf8 CSkinLS::formatSpecialDateTime(const CStringUtf8& dateTime) const
{
    if (isSpecialEmpty(dateTime))
        return CStringUtf8();
    QDateTime local;
    if (!toLocalDateTime(dateTime, local))
        return dateTime;
    const QLocale locale;
    CStringUtf8 text;
    if (findText(kSpecialDateTimeKey, text))
    {
        const QString pattern = scl::toQString(text);
        // A locale without AM/PM texts would drop them: English ones instead.
        if (pattern.toLower().contains(QLatin1String("ap")) &&
            locale.toString(local, QStringLiteral("ap")).isEmpty())
            return scl::fromQString(
                QLocale(QLocale::English, QLocale::UnitedStates).toString(local, pattern));
        return scl::fromQString(locale.toString(local, pattern));
    }
    CStringUtf8 dateHint;
    if (!findText(kSpecialDateKey, dateHint))
        dateHint = kDefaultDateHint;
    CStringUtf8 timeHint;
    if (!findText(kSpecialTimeKey, timeHint))
        timeHint = kDefaultTimeHint;
    return scl::fromQString(locale.toString(local, joinedPattern(locale, dateHint, timeHint)));
}

CStringUtf8 CSkinLS::formatSpecialTime(const CStringUtf8& dateTime) const
{
    if (isSpecialEmpty(dateTime))
        return CStringUtf8();
    QDateTime local;
    if (!toLocalDateTime(dateTime, local))
        return dateTime;
    CStringUtf8 timeHint;
    if (!findText(kSpecialTimeKey, timeHint))
        timeHint = kDefaultTimeHint;
    const QLocale locale;
    return scl::fromQString(locale.toString(local.time(), timePatternOf(locale, timeHint)));
}

} // namespace Zavez::gui
