#pragma once

// The month calendar control over a QCalendarWidget: its text is the
// selected date, its listener hears page turns, selections and clicks, and
// the calendar panel turns pages from its own buttons (silently unless it
// asks to be told). Widgets only.

#include "scl/ui/widgets/WidgetControl.h"

#include <QCalendarWidget>
#include <QDate>
#include <QProxyStyle>

namespace Zavez::scl
{

class CCalendar;
class IDateTimePicker;
class CFont;

class ICalendarEvents
{
public:
    virtual void calendarPageChanged(CCalendar* calendar, int year, int month);
    virtual void calendarSelectionChanged(CCalendar* calendar, const hol::base::CStringUtf8& dateText);
    virtual void calendarClicked(CCalendar* calendar);

protected:
    ~ICalendarEvents() = default;
};

class QtCustomCalendar : public QCalendarWidget
{
    Q_OBJECT

public:
    QtCustomCalendar(CCalendar* owner, QWidget* parent);
    ~QtCustomCalendar() override;

    void setOwner(CCalendar* owner) { m_owner = owner; }
    // The calendar's built-in navigation bar; null when it has none.
    static QWidget* navigationBar(QCalendarWidget* calendar);
    // Hides the bar's own buttons and gives the calendar the shared style.
    static void clearNavigationBar(QCalendarWidget* calendar);
    static void setNavigationBarHeight(QCalendarWidget* calendar, int height);

private slots:
    void onPageChanged(int year, int month);
    void onSelectionChanged();
    void onClicked(const QDate& date);

private:
    CCalendar* m_owner;
};

// The style of calendars without the standard navigation bar: a soft focus
// mark that a selected day does not get; drawn month arrows in a picker's
// pop-up.
class QtCustomCalendarProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    QtCustomCalendarProxyStyle();
    // The style of a date-time picker's calendar pop-up.
    explicit QtCustomCalendarProxyStyle(IDateTimePicker* owner);

    IDateTimePicker* owner() const { return m_owner; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    // In a picker's calendar pop-up the month arrows are pointer glyphs in the
    // navigation buttons' own font and colours, so they follow the skin.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // One for the process, released with the application.
    static QtCustomCalendarProxyStyle* sharedStyle();

private:
    IDateTimePicker* m_owner = nullptr;
};

class CCalendar : public CWidgetControl
{
public:
    CCalendar(ICalendarEvents* listener, bool standardNavigationBar);
    ~CCalendar() override;

    void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style, int ctrlId);

    // "yyyy-MM-dd 00:00:00"; "1900-01-01 00:00:00" without a valid date.
    hol::base::CStringUtf8 text() const;
    void getText(hol::base::CStringUtf8& text) const override { text = this->text(); }
    void setText(const hol::base::CStringUtf8& text) override { setSelectedDate(text); }
    // The ISO date at the start of the text; today when it has none.
    void setSelectedDate(const hol::base::CStringUtf8& text);

    int monthShown() const;
    int yearShown() const;
    void showMonth(int month);
    void showYear(int year);
    void showNextMonth(bool notify);
    void showPreviousMonth(bool notify);
    void showNextYear(bool notify);
    void showPreviousYear(bool notify);
    void showSelectedDate(bool notify);
    // Positive: shown at least that high; 0: hidden; negative: its own height.
    void setNavigationBarHeight(int height);
    void setNavigationBarColor(uint32_t color);

    ICalendarEvents* eventsListener() const { return m_eventsListener; }
    QtCustomCalendar* calendar() const;

    bool getControlSize(CSize& size) const override;
    hol::base::CStringUtf8 makeStyleSheet() const override;
    void detachQObject() override;
    void destroyWindow() override;

    static hol::base::CStringUtf8 dateText(const QDate& date);

private:
    template <typename F> void turnPage(bool notify, F turn);
    void applyNavigationBarHeight();

    ICalendarEvents* m_eventsListener;
    bool m_standardNavigationBar;
    int m_navigationBarHeight = -1;
    uint32_t m_navigationBarColor = 0;
    // The selection set before the Qt object exists.
    QDate m_pendingDate;
};

} // namespace Zavez::scl
