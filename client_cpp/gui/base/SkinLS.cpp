#include "gui/base/SkinLS.h"

#include "datetime/DateTime.h"
#include "gui/base/NLSDictionary.h"
#include "scl/base/QtText.h"

#include <QDateTime>
#include <QLocale>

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

QString timePatternOf(const QString& hint)
{
    const bool shortForm = !hint.isEmpty() && !hint.contains(QLatin1String("ss"));
    QString pattern = QLocale().timeFormat(shortForm ? QLocale::ShortFormat : QLocale::LongFormat);
    if (pattern.contains(QLatin1Char('t')))
    {
        pattern.replace(QLatin1Char('t'), QLatin1Char(' '));
        pattern = pattern.trimmed();
    }
    return pattern;
}

QString datePatternOf(const QString& hint)
{
    const QChar d('d'), M('M'), y('y');
    if (!hint.isEmpty() && (!hint.contains(d) || !hint.contains(M)))
        return hint;
    const int hintMonths = hint.count(M);
    QString pattern = QLocale().dateFormat(hintMonths >= 3 ? QLocale::LongFormat : QLocale::ShortFormat);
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

// The model's texts are UTC without a zone; a text that names its own offset
// keeps it.
bool toLocalDateTime(const CStringUtf8& text, QDateTime& local)
{
    QDateTime parsed = QDateTime::fromString(scl::toQString(text), Qt::ISODate);
    if (!parsed.isValid())
        return false;
    if (parsed.timeSpec() == Qt::LocalTime)
        parsed.setTimeSpec(Qt::UTC);
    local = parsed.toLocalTime();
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

CStringUtf8 CSkinLS::timePattern(const CStringUtf8& hint)
{
    return scl::fromQString(timePatternOf(scl::toQString(hint)));
}

CStringUtf8 CSkinLS::datePattern(const CStringUtf8& hint)
{
    return scl::fromQString(datePatternOf(scl::toQString(hint)));
}

namespace
{

// Puts the strings' name of the local date's month in place of the first
// "MMMM", but only when it looks like the same language as Qt's name (shares
// a character with it): a name in another script is ignored.
template <typename TFind> QString withMonthName(QString pattern, const QDateTime& local, TFind findText)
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
    if (!sharesCharacter(name, QLocale().toString(local, fullMonth)))
        return pattern;
    // A quote inside the name is doubled so that Qt copies it as it is.
    name.replace(QLatin1Char('\''), QLatin1String("''"));
    pattern.replace(at, fullMonth.size(), QLatin1Char('\'') + name + QLatin1Char('\''));
    return pattern;
}

} // namespace

CStringUtf8 CSkinLS::formatTime(const CStringUtf8& dateTime, const CStringUtf8& timeHint) const
{
    QDateTime local;
    if (!toLocalDateTime(dateTime, local))
        return dateTime;
    return withoutTrailingPunctuation(QLocale().toString(local, timePatternOf(scl::toQString(timeHint))));
}

CStringUtf8 CSkinLS::formatDate(const CStringUtf8& dateTime, const CStringUtf8& dateHint) const
{
    QDateTime local;
    if (!toLocalDateTime(dateTime, local))
        return dateTime;
    const auto find = [this](const CStringUtf8& key, CStringUtf8& text) { return findText(key, text); };
    const QString pattern = withMonthName(datePatternOf(scl::toQString(dateHint)), local, find);
    return withoutTrailingPunctuation(QLocale().toString(local, pattern));
}

CStringUtf8 CSkinLS::formatDateAndTime(const CStringUtf8& dateTime, const CStringUtf8& dateHint,
                                       const CStringUtf8& timeHint) const
{
    QDateTime local;
    if (!toLocalDateTime(dateTime, local))
        return dateTime;
    const auto find = [this](const CStringUtf8& key, CStringUtf8& text) { return findText(key, text); };
    const QString pattern = QStringLiteral("%1 %2").arg(datePatternOf(scl::toQString(dateHint)),
                                                        timePatternOf(scl::toQString(timeHint)));
    return scl::fromQString(QLocale().toString(local, withMonthName(pattern, local, find)));
}

CStringUtf8 CSkinLS::formatSpecialDateTime(const CStringUtf8& dateTime) const
{
    if (isSpecialEmpty(dateTime))
        return CStringUtf8();
    QDateTime local;
    if (!toLocalDateTime(dateTime, local))
        return dateTime;
    CStringUtf8 text;
    if (findText(kSpecialDateTimeKey, text))
    {
        const QString pattern = scl::toQString(text);
        // A locale without AM/PM texts would drop them: English ones instead.
        if (pattern.toLower().contains(QLatin1String("ap")) &&
            QLocale().toString(local, QStringLiteral("ap")).isEmpty())
            return scl::fromQString(
                QLocale(QLocale::English, QLocale::UnitedStates).toString(local, pattern));
        return scl::fromQString(QLocale().toString(local, pattern));
    }
    CStringUtf8 dateHint;
    if (!findText(kSpecialDateKey, dateHint))
        dateHint = kDefaultDateHint;
    CStringUtf8 timeHint;
    if (!findText(kSpecialTimeKey, timeHint))
        timeHint = kDefaultTimeHint;
    const QString pattern = QStringLiteral("%1 %2").arg(datePatternOf(scl::toQString(dateHint)),
                                                        timePatternOf(scl::toQString(timeHint)));
    return scl::fromQString(QLocale().toString(local, pattern));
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
    return scl::fromQString(QLocale().toString(local.time(), timePatternOf(scl::toQString(timeHint))));
}

} // namespace Zavez::gui
