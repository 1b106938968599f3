#pragma once

// The QML host of the Quick date-time picker: one QtQuickDateTimePicker item
// ("QtQuickDateTimePicker.qml"), a button whose pop-up holds a tumbler per
// column (day, month, year, date, hour, minutes, AM/PM). The tumblers' lists
// are built from the locale's formats on first request and kept until
// resetLists. The pop-up opens sized to its columns, placed inside the
// window and set to the value; closing it by a press outside writes back
// only the columns the player moved. GUI thread only.

#include "scl/private/Quick/QtQuickControl.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace Zavez::scl
{

class CQuickDateTimePicker;

class QtQuickDateTimePicker : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickDateTimePicker(IControl* owner);
    ~QtQuickDateTimePicker() override;

    bool createItem(QObject* parent) override;
    void updateItem() override { updateAppearance(); }
    void updateAppearance();

    // Empties every list; builds the hours at once in the modes with a time
    // (the AM/PM column depends on them) and hands each tumbler its list.
    void resetLists();

    Q_INVOKABLE bool isDayVisible() const;
    Q_INVOKABLE QVariant daysList();
    Q_INVOKABLE bool isMonthVisible() const;
    Q_INVOKABLE QVariant monthsList();
    Q_INVOKABLE bool isYearVisible() const;
    Q_INVOKABLE QVariant yearsList();
    Q_INVOKABLE bool isDateVisible() const;
    Q_INVOKABLE QVariant datesList();
    Q_INVOKABLE bool isHourVisible() const;
    Q_INVOKABLE QVariant hoursList();
    Q_INVOKABLE bool isMinsVisible() const;
    Q_INVOKABLE QVariant minsList();
    Q_INVOKABLE bool isAmPmVisible();
    Q_INVOKABLE QVariant amPmList();
    Q_INVOKABLE void preparePopup(const QVariant& popup);
    Q_INVOKABLE void updateSelectedDate(int day, int month, int year, int date);
    Q_INVOKABLE void updateSelectedTime(int hour, int minutes, int amPm);
    Q_INVOKABLE void onMouseEnter();
    Q_INVOKABLE void onMouseLeave();

    // The pop-up and one of its tumblers by name ("dayTumbler" …).
    QObject* popup() const;
    QQuickItem* tumbler(const char* name) const;
    // The value of the root's "date" (invalid without an item).
    QDateTime value() const;
    // The pop-up's width at its last placing (0 before any).
    int placedWidth() const { return m_placedWidth; }
    // The hour of a twelve- or twenty-four-hour column's index.
    static int hourOfIndex(int index, bool twelveHour, bool pm);

private:
    enum Column
    {
        kDay,
        kMonth,
        kYear,
        kDate,
        kHour,
        kMinutes,
        kAmPm,
        kColumnCount
    };

    CQuickDateTimePicker* picker() const;
    int mode() const;
    bool twelveHour();
    const QStringList& days();
    const QStringList& months();
    const QStringList& years();
    const QStringList& dates();
    const QStringList& hours();
    const QStringList& minutes();
    const QStringList& amPm();
    bool isColumnVisible(int column);
    const QStringList& columnList(int column);
    void assignTumbler(int column);
    void sizeTumblers();
    void placePopup(QObject* popup);
    void selectCurrentValues();
    bool columnMoved(int column, int index) const;

    QStringList m_days;
    QStringList m_months;
    QStringList m_years;
    QVector<int> m_yearValues;
    QStringList m_dates;
    QVector<QDate> m_dateValues;
    QStringList m_hours;
    QStringList m_minutes;
    QStringList m_amPm;
    // The tumblers' indexes as the pop-up opened (-1: not shown).
    int m_openIndexes[kColumnCount] = {-1, -1, -1, -1, -1, -1, -1};
    int m_placedWidth = 0;
};

} // namespace Zavez::scl
