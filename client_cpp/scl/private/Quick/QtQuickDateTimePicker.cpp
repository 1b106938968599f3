#include "scl/private/Quick/QtQuickDateTimePicker.h"

#include "scl/base/Image.h"
#include "scl/base/Position.h"
#include "scl/base/QtText.h"
#include "scl/private/Quick/TimeFormat.h"
#include "scl/ui/ButtonImages.h"
#include "scl/ui/quick/QuickDateTimePicker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace Zavez::scl
{

namespace
{

const char* const kTumblerNames[] = {"dayTumbler",  "monthTumbler", "yearTumbler", "dateTumbler",
                                     "hourTumbler", "minsTumbler",  "amPmTumbler"};

// The locale's date format whose month field is as long as the template's
// wants: three letters or more name the month.
QString localeDateFormatFor(const QString& format)
{
    return QLocale().dateFormat(format.count(QLatin1Char('M')) < 3 ? QLocale::ShortFormat
                                                                    : QLocale::LongFormat);
}

QString dayFormatOf(const QString& dateFormat)
{
    const QString f = dateFormat.contains(QLatin1Char('d')) ? dateFormat : QStringLiteral("d");
    QString base = localeDateFormatFor(f);
    // Weekday names are no day numbers.
    base.remove(QStringLiteral("dddd"));
    base.remove(QStringLiteral("ddd"));
    const int letters = static_cast<int>(base.count(QLatin1Char('d')));
    return QString(std::clamp(letters, 1, 2), QLatin1Char('d'));
}

QString yearFormatOf(const QString& dateFormat)
{
    const QString f = dateFormat.contains(QLatin1Char('y')) ? dateFormat : QStringLiteral("yyyy");
    QString base = localeDateFormatFor(f);
    const int wanted = static_cast<int>(f.count(QLatin1Char('y')));
    const int present = static_cast<int>(base.count(QLatin1Char('y')));
    if (wanted > 3 && present <= 3 && present > 0)
    {
        base.replace(QString(present, QLatin1Char('y')), QString(wanted, QLatin1Char('y')));
        base.replace(QStringLiteral("yyyyy"), QStringLiteral("yyyy"));
    }
    const int letters = static_cast<int>(base.count(QLatin1Char('y')));
    return QString(letters <= 2 ? 2 : 4, QLatin1Char('y'));
}

QDateTime asDateTime(const QVariant& value)
{
    if (value.userType() == QMetaType::QTime)
        return QDateTime(QDate::currentDate(), value.toTime());
    return value.toDateTime();
}

} // namespace

QtQuickDateTimePicker::QtQuickDateTimePicker(IControl* owner) : QtQuickControl(owner) {}

QtQuickDateTimePicker::~QtQuickDateTimePicker() = default;

CQuickDateTimePicker* QtQuickDateTimePicker::picker() const
{
    return dynamic_cast<CQuickDateTimePicker*>(control());
}

int QtQuickDateTimePicker::mode() const
{
    const CQuickDateTimePicker* owner = picker();
    return owner ? owner->mode() : 2;
}

bool QtQuickDateTimePicker::createItem(QObject* parent)
{
    if (!QtQuickControl::createItem(parent))
        return false;
    resetLists();
    return createItemFromComponent(parent);
}

QObject* QtQuickDateTimePicker::popup() const
{
    return item() ? qvariant_cast<QObject*>(item()->property("pickerPopup")) : nullptr;
}

QQuickItem* QtQuickDateTimePicker::tumbler(const char* name) const
{
    auto* row = item() ? qvariant_cast<QQuickItem*>(item()->property("popupRow")) : nullptr;
    return row ? row->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
}

QDateTime QtQuickDateTimePicker::value() const
{
    return item() ? asDateTime(item()->property("date")) : QDateTime();
}

bool QtQuickDateTimePicker::twelveHour()
{
    return hours().size() <= 12;
}

const QStringList& QtQuickDateTimePicker::days()
{
    if (m_days.isEmpty())
    {
        const CQuickDateTimePicker* owner = picker();
        const QString format = dayFormatOf(owner ? toQString(owner->dateFormat()) : QString());
        QDate reference = value().date();
        if (!reference.isValid())
            reference = QDate::currentDate();
        const QLocale locale;
        for (int day = 1; day <= reference.daysInMonth(); ++day)
            m_days.append(locale.toString(QDate(reference.year(), reference.month(), day), format));
    }
    return m_days;
}

const QStringList& QtQuickDateTimePicker::months()
{
    if (m_months.isEmpty())
    {
        const QLocale locale;
        const int year = QDate::currentDate().year();
        for (int month = 1; month <= 12; ++month)
            m_months.append(locale.toString(QDate(year, month, 1), QStringLiteral("MMMM")));
    }
    return m_months;
}

const QStringList& QtQuickDateTimePicker::years()
{
    if (m_years.isEmpty())
    {
        const CQuickDateTimePicker* owner = picker();
        const QString format = yearFormatOf(owner ? toQString(owner->dateFormat()) : QString());
        const int current = QDate::currentDate().year();
        const bool dateOnly = mode() == 1;
        const int first = dateOnly ? current - 200 : current;
        const int count = dateOnly ? 400 : 20;
        const QLocale locale;
        m_yearValues.clear();
        for (int year = first; year < first + count; ++year)
        {
            m_years.append(locale.toString(QDate(year, 1, 1), format));
            m_yearValues.append(year);
        }
    }
    return m_years;
}

const QStringList& QtQuickDateTimePicker::dates()
{
    if (m_dates.isEmpty())
    {
        const QLocale locale;
        const QDate today = QDate::currentDate();
        m_dateValues.clear();
        for (int i = 0; i < 365; ++i)
        {
            const QDate date = today.addDays(i);
            m_dates.append(locale.toString(date, QStringLiteral("ddd d MMM")));
            m_dateValues.append(date);
        }
    }
    return m_dates;
}

const QStringList& QtQuickDateTimePicker::hours()
{
    if (m_hours.isEmpty())
    {
        const CQuickDateTimePicker* owner = picker();
        const CTimeFormatInfo info = analyzeTimeFormat(owner ? toQString(owner->timeFormat()) : QString());
        const QTime now = QTime::currentTime();
        const QLocale locale;
        const int first = info.twelveHour ? 1 : 0;
        const int last = info.twelveHour ? 12 : 23;
        for (int hour = first; hour <= last; ++hour)
            m_hours.append(locale.toString(QTime(hour, now.minute(), now.second()), info.hourFormat));
    }
    return m_hours;
}

const QStringList& QtQuickDateTimePicker::minutes()
{
    if (m_minutes.isEmpty())
    {
        const CQuickDateTimePicker* owner = picker();
        const CTimeFormatInfo info = analyzeTimeFormat(owner ? toQString(owner->timeFormat()) : QString());
        const QTime now = QTime::currentTime();
        const QLocale locale;
        for (int minute = 0; minute < 60; ++minute)
            m_minutes.append(locale.toString(QTime(now.hour(), minute, now.second()), info.minuteFormat));
    }
    return m_minutes;
}

const QStringList& QtQuickDateTimePicker::amPm()
{
    if (m_amPm.isEmpty())
    {
        const CQuickDateTimePicker* owner = picker();
        const CTimeFormatInfo info = analyzeTimeFormat(owner ? toQString(owner->timeFormat()) : QString());
        const QLocale locale;
        m_amPm.append(locale.toString(QTime(1, 0), info.amPmFormat));
        m_amPm.append(locale.toString(QTime(13, 0), info.amPmFormat));
    }
    return m_amPm;
}

bool QtQuickDateTimePicker::isColumnVisible(int column)
{
    const int m = mode();
    switch (column)
    {
    case kDay:
    case kMonth:
    case kYear:
        return m == 1;
    case kDate:
        return m == 2;
    case kHour:
    case kMinutes:
        return m == 0 || m == 2;
    case kAmPm:
        return (m == 0 || m == 2) && twelveHour();
    default:
        return false;
    }
}

const QStringList& QtQuickDateTimePicker::columnList(int column)
{
    switch (column)
    {
    case kDay:
        return days();
    case kMonth:
        return months();
    case kYear:
        return years();
    case kDate:
        return dates();
    case kHour:
        return hours();
    case kMinutes:
        return minutes();
    default:
        return amPm();
    }
}

bool QtQuickDateTimePicker::isDayVisible() const
{
    return mode() == 1;
}

QVariant QtQuickDateTimePicker::daysList()
{
    return days();
}

bool QtQuickDateTimePicker::isMonthVisible() const
{
    return mode() == 1;
}

QVariant QtQuickDateTimePicker::monthsList()
{
    return months();
}

bool QtQuickDateTimePicker::isYearVisible() const
{
    return mode() == 1;
}

QVariant QtQuickDateTimePicker::yearsList()
{
    return years();
}

bool QtQuickDateTimePicker::isDateVisible() const
{
    return mode() == 2;
}

QVariant QtQuickDateTimePicker::datesList()
{
    return dates();
}

bool QtQuickDateTimePicker::isHourVisible() const
{
    return mode() == 0 || mode() == 2;
}

QVariant QtQuickDateTimePicker::hoursList()
{
    return hours();
}

bool QtQuickDateTimePicker::isMinsVisible() const
{
    return mode() == 0 || mode() == 2;
}

QVariant QtQuickDateTimePicker::minsList()
{
    return minutes();
}

bool QtQuickDateTimePicker::isAmPmVisible()
{
    return isColumnVisible(kAmPm);
}

QVariant QtQuickDateTimePicker::amPmList()
{
    return amPm();
}

void QtQuickDateTimePicker::resetLists()
{
    m_days.clear();
    m_months.clear();
    m_years.clear();
    m_yearValues.clear();
    m_dates.clear();
    m_dateValues.clear();
    m_hours.clear();
    m_minutes.clear();
    m_amPm.clear();
    if (mode() == 0 || mode() == 2)
        hours();
    if (!item())
        return;
    for (int column = 0; column < kColumnCount; ++column)
        assignTumbler(column);
}

void QtQuickDateTimePicker::assignTumbler(int column)
{
    QQuickItem* shown = tumbler(kTumblerNames[column]);
    if (!shown)
        return;
    const bool visible = isColumnVisible(column);
    // A hidden column gets no list: its texts would only cost measuring.
    shown->setProperty("model", visible ? QVariant(columnList(column)) : QVariant(QStringList()));
    shown->setVisible(visible);
}

void QtQuickDateTimePicker::sizeTumblers()
{
    CQuickDateTimePicker* owner = picker();
    if (!owner)
        return;
    for (int column = 0; column < kColumnCount; ++column)
    {
        QQuickItem* shown = tumbler(kTumblerNames[column]);
        if (!shown || !isColumnVisible(column))
            continue;
        int widest = 0;
        int tallest = 0;
        for (const QString& text : columnList(column))
        {
            const CSize size = owner->textExtent(fromQString(text), 0, &owner->font());
            widest = std::max(widest, size.width);
            tallest = std::max(tallest, size.height);
        }
        shown->setProperty("implicitWidth", widest + 2 * tallest);
        shown->setProperty("implicitHeight", 2 * tallest * shown->property("visibleItemCount").toInt());
    }
    if (auto* row = item() ? qvariant_cast<QQuickItem*>(item()->property("popupRow")) : nullptr)
        QMetaObject::invokeMethod(row, "forceLayout");
}

void QtQuickDateTimePicker::placePopup(QObject* shownPopup)
{
    CQuickDateTimePicker* owner = picker();
    if (!owner || !shownPopup || !owner->isWindow())
        return;
    IWindow* topLevel = owner->topLevelParent(true);
    IWindow* parent = owner->parentWindow(true);
    if (!topLevel || !topLevel->isWindow() || !topLevel->isTopLevel() || !parent)
        return;
    const CPosition frame = owner->getFrameRect();
    const int width = std::max(frame.width, static_cast<int>(shownPopup->property("width").toDouble()));
    const int height = static_cast<int>(shownPopup->property("height").toDouble());
    const int anchor = owner->position().hAnchor;
    int x = frame.left();
    if (anchor == 1)
        x = frame.centerX() - width / 2;
    else if (anchor == 2)
        x = frame.right() - width;
    const int y = frame.centerY() - height / 2;
    CPoint global = parent->mapToGlobal(CPoint(x, y));

    // Inside the window's client area, in global coordinates.
    const CPosition client = topLevel->mapToGlobal(topLevel->getClientRect());
    if (global.y + height > client.bottom())
        global.y = client.bottom() - height;
    else if (global.y < client.top())
        global.y = client.top();
    if (global.x + width > client.right())
        global.x = client.right() - width;
    else if (global.x < client.left())
        global.x = client.left();

    auto* window = qobject_cast<QQuickWindow*>(topLevel->qObject());
    if (!window)
        return;
    QQuickItem* content = window->contentItem();
    const QPointF local = content->mapFromGlobal(QPointF(global.x, global.y));
    shownPopup->setProperty("parent", QVariant::fromValue(content));
    shownPopup->setProperty("x", local.x());
    shownPopup->setProperty("y", local.y());
    shownPopup->setProperty("placedWidth", static_cast<double>(width));
    m_placedWidth = width;
}

void QtQuickDateTimePicker::selectCurrentValues()
{
    const QDateTime current = value();
    const QDate date = current.date();
    const QTime time = current.time();
    const int m = mode();
    const auto select = [this](int column, int index) {
        if (QQuickItem* shown = tumbler(kTumblerNames[column]); shown && index >= 0)
            shown->setProperty("currentIndex", index);
    };
    if (m == 1 && date.isValid())
    {
        select(kDay, date.day() - 1);
        select(kMonth, date.month() - 1);
        years();
        select(kYear, static_cast<int>(m_yearValues.indexOf(date.year())));
    }
    if (m == 2 && date.isValid())
    {
        dates();
        select(kDate, static_cast<int>(m_dateValues.indexOf(date)));
    }
    if ((m == 0 || m == 2) && time.isValid())
    {
        const int hour = time.hour();
        if (twelveHour())
        {
            select(kHour, hour == 0 ? 11 : (hour <= 12 ? hour - 1 : hour - 13));
            select(kAmPm, hour > 11 ? 1 : 0);
        }
        else
            select(kHour, hour);
        select(kMinutes, time.minute());
    }
    // What the player moves is judged against where the columns start.
    for (int column = 0; column < kColumnCount; ++column)
    {
        QQuickItem* shown = tumbler(kTumblerNames[column]);
        m_openIndexes[column] =
            shown && isColumnVisible(column) ? shown->property("currentIndex").toInt() : -1;
    }
}

void QtQuickDateTimePicker::preparePopup(const QVariant& popupValue)
{
    QObject* shownPopup = popupValue.value<QObject*>();
    if (!item())
        return;
    sizeTumblers();
    QCoreApplication::processEvents();
    if (!item())
        return;
    placePopup(shownPopup);
    selectCurrentValues();
}

bool QtQuickDateTimePicker::columnMoved(int column, int index) const
{
    return m_openIndexes[column] >= 0 && index >= 0 && index != m_openIndexes[column];
}

int QtQuickDateTimePicker::hourOfIndex(int index, bool twelve, bool pm)
{
    if (!twelve)
        return index;
    if (index == 11)
        return pm ? 12 : 0;
    return index + (pm ? 13 : 1);
}

void QtQuickDateTimePicker::updateSelectedDate(int day, int month, int year, int date)
{
    CQuickDateTimePicker* owner = picker();
    if (!owner || !item())
        return;
    const QDateTime current = value();
    if (!current.isValid())
        return;
    if (mode() == 1)
    {
        const bool dayMoved = columnMoved(kDay, day);
        const bool monthMoved = columnMoved(kMonth, month);
        const bool yearMoved = columnMoved(kYear, year) && year < m_yearValues.size();
        if (!dayMoved && !monthMoved && !yearMoved)
            return;
        // Unmoved columns keep the value's own part, even one outside the lists.
        owner->setDay(dayMoved ? day + 1 : current.date().day(), monthMoved ? month + 1 : current.date().month(),
                      yearMoved ? m_yearValues.at(year) : current.date().year());
    }
    else if (mode() == 2 && columnMoved(kDate, date) && date < m_dateValues.size())
    {
        owner->setDateTime(QDateTime(m_dateValues.at(date), current.time()));
    }
}

void QtQuickDateTimePicker::updateSelectedTime(int hour, int minutes, int amPmIndex)
{
    CQuickDateTimePicker* owner = picker();
    if (!owner || !item() || (mode() != 0 && mode() != 2))
        return;
    const bool twelve = twelveHour();
    if (columnMoved(kHour, hour) || (twelve && columnMoved(kAmPm, amPmIndex)))
        owner->setHour(hourOfIndex(hour, twelve, amPmIndex == 1));
    if (columnMoved(kMinutes, minutes))
        owner->setMinute(minutes);
}

void QtQuickDateTimePicker::onMouseEnter()
{
    if (item())
        updateAppearance();
}

void QtQuickDateTimePicker::onMouseLeave()
{
    if (item())
        updateAppearance();
}

void QtQuickDateTimePicker::updateAppearance()
{
    CQuickDateTimePicker* owner = picker();
    QQuickItem* root = item();
    QQuickItem* background = backgroundItem();
    if (!owner || !root || !background || owner->isDefaultDrawing() || owner->m_images.isEmpty())
        return;
    const int style = owner->style();
    const int state = owner->drawState();
    const bool hasHot = (style & 0x8) != 0;
    int row = 0;
    double opacity = 1.0;
    if ((state & kStateDisabled) != 0)
    {
        if ((style & kStyleHasDisabledImage) != 0)
            row = hasHot ? 3 : 2;
        else
            opacity = 144.0 / 255.0;
    }
    else if ((state & kStateHover) != 0 && hasHot)
        row = 2;
    if (row >= owner->m_images.rows())
        row = 0;
    root->setOpacity(opacity);
    setImageSource(background, owner->m_images.imageAt(0, row), hol::base::CStringUtf8::fromInt32(row));
}

} // namespace Zavez::scl
