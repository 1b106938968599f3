#include "utils/QtZavezUtils.h"

#include "gui/base/NLSDictionary.h"
#include "scl/ui/Ampersands.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>

#include <array>
#include <limits>

namespace Zavez::utils::QtZavezUtils
{

using hol::base::CStringUtf8;

namespace
{

CStringUtf8 dayText(const QDate& day, const char* time)
{
    const QByteArray date = day.toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
    return CStringUtf8(date.constData()) + " " + time;
}

void rangeFrom(CStringUtf8& from, CStringUtf8& to, const QDate& today, int daysBack)
{
    from = dayText(today.addDays(-daysBack), "00:00:00");
    to = dayText(today, "23:59:59");
}

// Year, month, day, hours, minutes, seconds; all zeros for a text that is no
// date-time. A field beyond 64 bits reads as the largest number.
std::array<uint64_t, 6> dateTimeFields(const CStringUtf8& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)-(\\d+)-(\\d+)\\s(\\d+):(\\d+):(\\d+)"));
    std::array<uint64_t, 6> fields{};
    const QRegularExpressionMatch match =
        pattern.match(QString::fromUtf8(text.c_str(), static_cast<int>(text.byteSize())));
    if (!match.hasMatch())
        return fields;
    for (int i = 0; i < 6; ++i)
    {
        bool ok = false;
        const qulonglong value = match.capturedRef(i + 1).toULongLong(&ok, 10);
        fields[static_cast<size_t>(i)] = ok ? value : std::numeric_limits<uint64_t>::max();
    }
    return fields;
}

} // namespace

CStringUtf8 removeAmpersand(const CStringUtf8& text)
{
    return scl::stripFirstAmpersand(text);
}

CStringUtf8 escapeAmpersands(const CStringUtf8& text)
{
    return scl::escapeAmpersands(text);
}

void todayRange(CStringUtf8& from, CStringUtf8& to, const QDate& today)
{
    rangeFrom(from, to, today, 0);
}

void lastWeekRange(CStringUtf8& from, CStringUtf8& to, const QDate& today)
{
    rangeFrom(from, to, today, 7);
}

void lastMonthRange(CStringUtf8& from, CStringUtf8& to, const QDate& today)
{
    rangeFrom(from, to, today, 30);
}

void todayRange(CStringUtf8& from, CStringUtf8& to)
{
    todayRange(from, to, QDate::currentDate());
}

void lastWeekRange(CStringUtf8& from, CStringUtf8& to)
{
    lastWeekRange(from, to, QDate::currentDate());
}

void lastMonthRange(CStringUtf8& from, CStringUtf8& to)
{
    lastMonthRange(from, to, QDate::currentDate());
}

bool datesFirstLargerOrEqual(const CStringUtf8& first, const CStringUtf8& second)
{
    // Fields compared in order are the UTC moments compared, for every real
    // date-time, and need no zone.
    return !(dateTimeFields(first) < dateTimeFields(second));
}

CStringUtf8 secondsToString(uint32_t seconds, int precision)
{
    CStringUtf8 result;
    const auto append = [&result](uint32_t count, const char* key)
    {
        if (!result.isEmpty())
            result += ' ';
        result += CStringUtf8::fromUInt32(count, 10);
        result += ' ';
        result += gui::CNLSDictionary::translate(CStringUtf8(key));
    };
    if (precision < 0)
        return result;
    if (seconds >= 86400)
        append(seconds / 86400, "seconds-to-string.days");
    seconds %= 86400;
    if (precision > 0 && seconds >= 3600)
        append(seconds / 3600, "seconds-to-string.hours");
    seconds %= 3600;
    if (precision > 1 && seconds >= 60)
        append(seconds / 60, "seconds-to-string.minutes");
    if (precision > 2 && seconds % 60 != 0)
        append(seconds % 60, "seconds-to-string.seconds");
    return result;
}

} // namespace Zavez::utils::QtZavezUtils
