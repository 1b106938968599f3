#include "scl/ui/widgets/Calendar.h"

#include "scl/base/Font.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/WidgetHelpers.h"
#include "utils/ColorText.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOption>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

const char kNavigationBarName[] = "qt_calendar_navigationbar";

QtCustomCalendarProxyStyle*& sharedStyleSlot()
{
    static QtCustomCalendarProxyStyle* style = nullptr;
    return style;
}

void releaseSharedStyle()
{
    delete sharedStyleSlot();
    sharedStyleSlot() = nullptr;
}

} // namespace

void ICalendarEvents::calendarPageChanged(CCalendar*, int, int) {}

void ICalendarEvents::calendarSelectionChanged(CCalendar*, const CStringUtf8&) {}

void ICalendarEvents::calendarClicked(CCalendar*) {}

QtCustomCalendar::QtCustomCalendar(CCalendar* owner, QWidget* parent)
    : QCalendarWidget(parent), m_owner(owner)
{
    connect(this, &QCalendarWidget::currentPageChanged, this, &QtCustomCalendar::onPageChanged);
    connect(this, &QCalendarWidget::selectionChanged, this, &QtCustomCalendar::onSelectionChanged);
    connect(this, &QCalendarWidget::clicked, this, &QtCustomCalendar::onClicked);
}

QtCustomCalendar::~QtCustomCalendar()
{
    disconnect(this, nullptr, this, nullptr);
}

void QtCustomCalendar::onPageChanged(int year, int month)
{
    if (m_owner != nullptr && m_owner->eventsListener() != nullptr)
        m_owner->eventsListener()->calendarPageChanged(m_owner, year, month);
}

void QtCustomCalendar::onSelectionChanged()
{
    if (m_owner != nullptr && m_owner->eventsListener() != nullptr)
        m_owner->eventsListener()->calendarSelectionChanged(
            m_owner, fromQString(selectedDate().toString(Qt::ISODate)));
}

void QtCustomCalendar::onClicked(const QDate&)
{
    if (m_owner != nullptr && m_owner->eventsListener() != nullptr)
        m_owner->eventsListener()->calendarClicked(m_owner);
}

QWidget* QtCustomCalendar::navigationBar(QCalendarWidget* calendar)
{
    return calendar->findChild<QWidget*>(QLatin1String(kNavigationBarName), Qt::FindDirectChildrenOnly);
}

void QtCustomCalendar::clearNavigationBar(QCalendarWidget* calendar)
{
    QWidget* bar = navigationBar(calendar);
    if (bar == nullptr)
        return;
    for (QWidget* child : bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setHidden(true);
    calendar->setStyle(QtCustomCalendarProxyStyle::sharedStyle());
}

void QtCustomCalendar::setNavigationBarHeight(QCalendarWidget* calendar, int height)
{
    if (QWidget* bar = navigationBar(calendar))
        bar->setMinimumHeight(height);
}

QtCustomCalendarProxyStyle::QtCustomCalendarProxyStyle() = default;

QtCustomCalendarProxyStyle::QtCustomCalendarProxyStyle(IDateTimePicker* owner) : m_owner(owner) {}

void QtCustomCalendarProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                               QPainter* painter, const QWidget* widget) const
{
    if (element != PE_FrameFocusRect)
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if ((option->state & State_Selected) != 0)
        return;
    painter->fillRect(option->rect.adjusted(1, 1, -1, -1), QColor(127, 127, 127, 15));
}

QtCustomCalendarProxyStyle* QtCustomCalendarProxyStyle::sharedStyle()
{
    QtCustomCalendarProxyStyle*& style = sharedStyleSlot();
    if (style == nullptr)
    {
        style = new QtCustomCalendarProxyStyle();
        // Styles must go while the application still exists.
        qAddPostRoutine(releaseSharedStyle);
    }
    return style;
}

CCalendar::CCalendar(ICalendarEvents* listener, bool standardNavigationBar)
    : m_eventsListener(listener), m_standardNavigationBar(standardNavigationBar)
{
}

CCalendar::~CCalendar()
{
    destroyWindow();
}

QtCustomCalendar* CCalendar::calendar() const
{
    return isWindow() ? static_cast<QtCustomCalendar*>(qObject()) : nullptr;
}

void CCalendar::create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style, int ctrlId)
{
    // A new Qt object keeps the date the old one had selected.
    const QDate keep = isWindow() ? calendar()->selectedDate() : m_pendingDate;
    SavedParamList saved = saveOrApplyParam(static_cast<int>(style));
    auto* widget = new QtCustomCalendar(this, parentWidgetOf(parent));
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    postCreateControlAndRestoreParams(widget, ctrlId, saved);
    setMinimumSize(CSize(50, 50));
    widget->setMaximumSize(65535, 65535);
    if (!m_standardNavigationBar)
        QtCustomCalendar::clearNavigationBar(widget);
    if (keep.isValid() && keep != widget->selectedDate())
    {
        const QSignalBlocker blocker(widget);
        widget->setSelectedDate(keep);
        widget->setCurrentPage(keep.year(), keep.month());
    }
    applyNavigationBarHeight();
    setFont(font);
    setPosition(pos);
}

CStringUtf8 CCalendar::dateText(const QDate& date)
{
    if (!date.isValid())
        return CStringUtf8("1900-01-01 00:00:00");
    return fromQString(date.toString(Qt::ISODate) + QLatin1String(" 00:00:00"));
}

CStringUtf8 CCalendar::text() const
{
    const QtCustomCalendar* widget = calendar();
    return dateText(widget != nullptr ? widget->selectedDate() : m_pendingDate);
}

void CCalendar::setSelectedDate(const CStringUtf8& text)
{
    const QString value = toQString(text);
    QDate date = QDate::fromString(value.left(10), Qt::ISODate);
    if (!date.isValid())
        date = QDate::currentDate();
    QtCustomCalendar* widget = calendar();
    if (widget == nullptr)
    {
        m_pendingDate = date;
        return;
    }
    const QSignalBlocker blocker(widget);
    widget->setSelectedDate(date);
    widget->setCurrentPage(date.year(), date.month());
}

int CCalendar::monthShown() const
{
    return static_cast<const QCalendarWidget*>(widget())->monthShown();
}

int CCalendar::yearShown() const
{
    return static_cast<const QCalendarWidget*>(widget())->yearShown();
}

template <typename F> void CCalendar::turnPage(bool notify, F turn)
{
    auto* widget = static_cast<QCalendarWidget*>(this->widget());
    if (notify)
    {
        turn(*widget);
        return;
    }
    const QSignalBlocker blocker(widget);
    turn(*widget);
}

void CCalendar::showMonth(int month)
{
    turnPage(false, [month](QCalendarWidget& w) { w.setCurrentPage(w.yearShown(), month); });
}

void CCalendar::showYear(int year)
{
    turnPage(false, [year](QCalendarWidget& w) { w.setCurrentPage(year, w.monthShown()); });
}

void CCalendar::showNextMonth(bool notify)
{
    turnPage(notify, [](QCalendarWidget& w) { w.showNextMonth(); });
}

void CCalendar::showPreviousMonth(bool notify)
{
    turnPage(notify, [](QCalendarWidget& w) { w.showPreviousMonth(); });
}

void CCalendar::showNextYear(bool notify)
{
    turnPage(notify, [](QCalendarWidget& w) { w.showNextYear(); });
}

void CCalendar::showPreviousYear(bool notify)
{
    turnPage(notify, [](QCalendarWidget& w) { w.showPreviousYear(); });
}

void CCalendar::showSelectedDate(bool notify)
{
    turnPage(notify, [](QCalendarWidget& w) { w.showSelectedDate(); });
}

void CCalendar::setNavigationBarHeight(int height)
{
    m_navigationBarHeight = height;
    if (isWindow())
        applyNavigationBarHeight();
}

void CCalendar::applyNavigationBarHeight()
{
    QWidget* bar = QtCustomCalendar::navigationBar(calendar());
    if (bar == nullptr)
        return;
    if (m_navigationBarHeight == 0)
    {
        bar->setVisible(false);
        return;
    }
    bar->setVisible(true);
    QtCustomCalendar::setNavigationBarHeight(calendar(),
                                             m_navigationBarHeight > 0 ? m_navigationBarHeight : 0);
}

void CCalendar::setNavigationBarColor(uint32_t color)
{
    m_navigationBarColor = color;
    if (isWindow())
        applyStyleSheet();
}

bool CCalendar::getControlSize(CSize& size) const
{
    const QtCustomCalendar* widget = calendar();
    if (widget == nullptr)
        return false;
    const QSize frame = widget->frameSize();
    size = CSize(frame.width(), frame.height());
    return true;
}

CStringUtf8 CCalendar::makeStyleSheet() const
{
    CStringUtf8 sheet = CWidgetControl::makeStyleSheet() + CStringUtf8("}");
    if (m_navigationBarColor != 0)
        sheet += CStringUtf8(" QWidget#qt_calendar_navigationbar { background-color: %1; }")
                     .arg(utils::cssColor(m_navigationBarColor, true));
    return sheet;
}

void CCalendar::detachQObject()
{
    if (QtCustomCalendar* widget = calendar())
        widget->setOwner(nullptr);
    CWidgetControl::detachQObject();
}

void CCalendar::destroyWindow()
{
    if (QtCustomCalendar* widget = calendar())
        widget->setOwner(nullptr);
    CWidgetControl::destroyWindow();
}

} // namespace Zavez::scl
