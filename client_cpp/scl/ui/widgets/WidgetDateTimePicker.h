#pragma once

// The Qt Widgets date-time picker over QtCustomDateTimePicker (a
// QDateTimeEdit with an optional calendar pop-up). Its setters do not block
// signals: the editor's change signals reach the listener.

#include "scl/ui/DateTimePicker.h"
#include "scl/ui/widgets/WidgetControl.h"

#include <QDateTimeEdit>

namespace Zavez::scl
{

class QtCustomCalendarProxyStyle;

class CWidgetDateTimePicker : public CDateTimePickerImpl<CWidgetControl>
{
public:
    CWidgetDateTimePicker(IDateTimePickerEvents* eventProcessor, int mode);
    ~CWidgetDateTimePicker() override;

    using IDateTimePicker::create;

    void create(IWindow* parent, const CPosition& position, const CFont& font, unsigned style,
                int controlId) override;
    hol::base::CStringUtf8 getDateText() const override;
    hol::base::CStringUtf8 getDateIso() const override;
    hol::base::CStringUtf8 getTimeText() const override;
    hol::base::CStringUtf8 getTimeIso() const override;
    hol::base::CStringUtf8 getDateTimeText() const override;
    hol::base::CStringUtf8 getDateTime() const override;
    hol::base::CStringUtf8 getDateTimeUtc() const override;
    void setDate(const QDate& date) override;
    void setTime(const QTime& time) override;
    void setDateTime(const QDateTime& dateTime) override;
    void setDisplayFormat(bool calendarPopup, const hol::base::CStringUtf8& format) override;

    void setFont(const CFont& font) override;
    // The calendar pop-up's sheet; its grid shows exactly when the sheet
    // names "gridline-color:".
    void setCalendarStyleSheet(const hol::base::CStringUtf8& sheet);
    hol::base::CStringUtf8 makeStyleSheet() const override;

private:
    QDateTimeEdit* editor() const;
};

class QtCustomDateTimePicker : public QDateTimeEdit
{
    Q_OBJECT

public:
    QtCustomDateTimePicker(IDateTimePicker* owner, QWidget* parent);
    ~QtCustomDateTimePicker() override;

    // Gives the calendar pop-up the picker's proxy style again.
    void applyCalendarStyle();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onDateTimeChanged(const QDateTime& value);
    void onDateChanged(const QDate& value);
    void onTimeChanged(const QTime& value);

private:
    IDateTimePicker* m_owner;
    QtCustomCalendarProxyStyle* m_calendarStyle = nullptr;
};

} // namespace Zavez::scl
