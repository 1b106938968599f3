#include "scl/ui/DateTimePicker.h"

#include "scl/base/QtText.h"
#include "scl/ui/ComboBox.h"
#include "scl/ui/quick/QuickDateTimePicker.h"
#include "scl/ui/widgets/WidgetDateTimePicker.h"

#include "datetime/DateTime.h"
#include "hol/base/Exception.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

QString systemDateFormat(QLocale::FormatType type)
{
    return QLocale().dateFormat(type);
}

QString systemTimeFormat(QLocale::FormatType type)
{
    return QLocale().timeFormat(type);
}

// The client's texts carry a blank where ISO 8601 has a "T".
QDateTime parseIsoDateTime(const CStringUtf8& text)
{
    return QDateTime::fromString(toQString(text), Qt::ISODate);
}

} // namespace

CStringUtf8 pickerUtcNow()
{
    return Zavez::utcNowAsString();
}

IDateTimePicker::IDateTimePicker(IDateTimePickerEvents* eventProcessor, int mode)
    : m_mode(mode), m_eventProcessor(eventProcessor)
{
    if (m_eventProcessor == nullptr)
        assertionFailed("m_eventProcessor != NULL", __func__, __FILE__, __LINE__);
    m_dateFormat = fromQString(systemDateFormat(QLocale::ShortFormat));
    m_timeFormat = fromQString(systemTimeFormat(QLocale::LongFormat));
    m_dateTimeFormat = m_dateFormat + CStringUtf8(" ") + m_timeFormat;
}

IDateTimePicker::~IDateTimePicker() = default;

void IDateTimePicker::create(IWindow* parent, const CPosition& position, const CFont& font, unsigned style,
                             int controlId)
{
    (void)parent;
    (void)style;
    (void)controlId;
    if (!WIN(*this).isWindow())
        return;
    applyDisplayFormat();
    applyCreatedFontAndPosition(CTRL(*this), font, position);
}

void IDateTimePicker::setMode(int mode)
{
    m_mode = mode;
    applyDisplayFormat();
}

void IDateTimePicker::applyDisplayFormat()
{
    if (!WIN(*this).isWindow())
        return;
    switch (m_mode)
    {
    case 2:
        setDisplayFormat(true, m_dateTimeFormat);
        break;
    case 1:
        setDisplayFormat(true, m_dateFormat);
        break;
    case 0:
        setDisplayFormat(false, m_timeFormat);
        break;
    default:
        setDisplayFormat(true, CStringUtf8());
        break;
    }
}

bool IDateTimePicker::setDateTimeText(const CStringUtf8& utcText)
{
    QDateTime value = parseIsoDateTime(utcText);
    if (!value.isValid())
        return false;
    value.setTimeSpec(Qt::UTC);
    const QDateTime local = value.toLocalTime();
    if (m_mode == 0)
        setTime(local.time());
    else if (m_mode == 1)
        setDate(local.date());
    else
        setDateTime(local);
    return true;
}

bool IDateTimePicker::setDateText(const CStringUtf8& utcText)
{
    QDateTime value = parseIsoDateTime(utcText);
    if (!value.isValid())
        return false;
    value.setTimeSpec(Qt::UTC);
    setDate(value.toLocalTime().date());
    return true;
}

bool IDateTimePicker::setTimeText(const CStringUtf8& utcText)
{
    QDateTime value = parseIsoDateTime(utcText);
    if (!value.isValid())
        return false;
    value.setTimeSpec(Qt::UTC);
    setTime(value.toLocalTime().time());
    return true;
}

bool IDateTimePicker::setComponent(Component component, int value)
{
    const bool datePart =
        component == Component::year || component == Component::month || component == Component::day;
    if (m_mode == 2)
    {
        const QDateTime current = parseIsoDateTime(getDateTime());
        if (!current.isValid())
            return false;
        QDate date = current.date();
        QTime time = current.time();
        switch (component)
        {
        case Component::year:
            date = QDate(value, date.month(), date.day());
            break;
        case Component::month:
            date = QDate(date.year(), value, date.day());
            break;
        case Component::day:
            date = QDate(date.year(), date.month(), value);
            break;
        case Component::hour:
            time = QTime(value, time.minute(), time.second(), 0);
            break;
        case Component::minute:
            time = QTime(time.hour(), value, time.second(), 0);
            break;
        case Component::second:
            time = QTime(time.hour(), time.minute(), value, 0);
            break;
        }
        if (!date.isValid() || !time.isValid())
            return false;
        setDateTime(QDateTime(date, time, current.timeSpec()));
        return true;
    }
    if (datePart)
    {
        if (m_mode != 1)
            return false;
        const QDate current = QDate::fromString(toQString(getDateIso()), Qt::ISODate);
        if (!current.isValid())
            return false;
        QDate date;
        if (component == Component::year)
            date = QDate(value, current.month(), current.day());
        else if (component == Component::month)
            date = QDate(current.year(), value, current.day());
        else
            date = QDate(current.year(), current.month(), value);
        if (!date.isValid())
            return false;
        setDate(date);
        return true;
    }
    if (m_mode != 0)
        return false;
    const QTime current = QTime::fromString(toQString(getTimeIso()), Qt::ISODate);
    if (!current.isValid())
        return false;
    QTime time;
    if (component == Component::hour)
        time = QTime(value, current.minute(), current.second(), 0);
    else if (component == Component::minute)
        time = QTime(current.hour(), value, current.second(), 0);
    else
        time = QTime(current.hour(), current.minute(), value, 0);
    if (!time.isValid())
        return false;
    setTime(time);
    return true;
}

bool IDateTimePicker::setComponentText(Component component, const CStringUtf8& text)
{
    int value = 0;
    try
    {
        value = text.toInt32(10);
    }
    catch (const hol::base::EConversionException&)
    {
        return false;
    }
    return setComponent(component, value);
}

bool IDateTimePicker::setYear(int year)
{
    return setComponent(Component::year, year);
}

bool IDateTimePicker::setMonth(int month)
{
    return setComponent(Component::month, month);
}

bool IDateTimePicker::setDay(int day)
{
    return setComponent(Component::day, day);
}

bool IDateTimePicker::setHour(int hour)
{
    return setComponent(Component::hour, hour);
}

bool IDateTimePicker::setMinute(int minute)
{
    return setComponent(Component::minute, minute);
}

bool IDateTimePicker::setSecond(int second)
{
    return setComponent(Component::second, second);
}

bool IDateTimePicker::setYear(const CStringUtf8& text)
{
    return setComponentText(Component::year, text);
}

bool IDateTimePicker::setMonth(const CStringUtf8& text)
{
    return setComponentText(Component::month, text);
}

bool IDateTimePicker::setDay(const CStringUtf8& text)
{
    return setComponentText(Component::day, text);
}

bool IDateTimePicker::setHour(const CStringUtf8& text)
{
    return setComponentText(Component::hour, text);
}

bool IDateTimePicker::setMinute(const CStringUtf8& text)
{
    return setComponentText(Component::minute, text);
}

bool IDateTimePicker::setSecond(const CStringUtf8& text)
{
    return setComponentText(Component::second, text);
}

bool IDateTimePicker::setDay(int day, int month, int year)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return false;
    day = std::min(day, first.daysInMonth());
    if (m_mode == 1)
    {
        const QDate date(year, month, day);
        if (!date.isValid())
            return false;
        setDate(date);
        return true;
    }
    if (m_mode != 2)
        return false;
    // The given month only limits the day: the value keeps its own month.
    const QDateTime current = parseIsoDateTime(getDateTime());
    if (!current.isValid())
        return false;
    const QDate date(current.date().year(), current.date().month(), day);
    if (!date.isValid())
        return false;
    setDateTime(QDateTime(date, current.time(), current.timeSpec()));
    return true;
}

void IDateTimePicker::setDateFormat(const CStringUtf8& pattern)
{
    const QString templ = toQString(pattern);
    const int templMonths = templ.count(QLatin1Char('M'));
    QString format = systemDateFormat(templMonths < 3 ? QLocale::ShortFormat : QLocale::LongFormat);
    // The template chooses the lengths, the locale the order and separators.
    if (!templ.isEmpty())
    {
        const int templYears = templ.count(QLatin1Char('y'));
        const int localeYears = format.count(QLatin1Char('y'));
        if (templYears > 3 && localeYears <= 3 && localeYears > 0)
        {
            format.replace(QString(localeYears, QLatin1Char('y')), QString(templYears, QLatin1Char('y')));
            format.replace(QStringLiteral("yyyyy"), QStringLiteral("yyyy"));
        }
        const int localeMonths = format.count(QLatin1Char('M'));
        if (templMonths != localeMonths && localeMonths > 0)
            format.replace(QString(localeMonths, QLatin1Char('M')), QString(templMonths, QLatin1Char('M')));
    }
    m_dateFormat = fromQString(format);
    m_dateTimeFormat = m_dateFormat + CStringUtf8(" ") + m_timeFormat;
    applyDisplayFormat();
}

void IDateTimePicker::setTimeFormat(const CStringUtf8& pattern)
{
    const QString templ = toQString(pattern);
    const bool seconds = templ.isEmpty() || templ.contains(QStringLiteral("ss"));
    m_timeFormat = fromQString(systemTimeFormat(seconds ? QLocale::LongFormat : QLocale::ShortFormat));
    m_dateTimeFormat = m_dateFormat + CStringUtf8(" ") + m_timeFormat;
    applyDisplayFormat();
}

IDateTimePicker* IDateTimePicker::createInstance(WindowingSubsystem kind,
                                                 IDateTimePickerEvents* eventProcessor, int mode)
{
    return createControlInstance<IDateTimePicker, CWidgetDateTimePicker, CQuickDateTimePicker>(kind, eventProcessor, mode);
}

void IDateTimePicker::pickerSaveParams(SavedParamList& saved, const CStringUtf8& utcText)
{
    if (!saved.empty())
        IControl::pushFrontSavedParam(saved, utcText);
}

void IDateTimePicker::pickerRestoreParams(const CStringUtf8& utcText)
{
    if (!utcText.isEmpty() && utcText != getDateTimeUtc())
        setDateTimeText(utcText);
    applyDisplayFormat();
}

bool IDateTimePicker::pickerGetControlSize(CSize& size) const
{
    return frameOrImageControlSize(CTRL(*this), WIN(*this), m_images, size);
}

} // namespace Zavez::scl
