#include "scl/ui/widgets/Calendar.h"

#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/base/PackedColor.h"
#include "scl/base/QtText.h"
#include "scl/ui/GraphicsText.h"
#include "scl/ui/widgets/WidgetDateTimePicker.h"
#include "scl/ui/widgets/WidgetHelpers.h"
#include "utils/ColorText.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOption>
#include <QToolButton>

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

QIcon QtCustomCalendarProxyStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                               const QWidget* widget) const
{
    if (standardIcon != SP_ArrowLeft && standardIcon != SP_ArrowRight)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    auto* picker = dynamic_cast<CWidgetDateTimePicker*>(m_owner);
    auto* edit = picker != nullptr ? qobject_cast<QDateTimeEdit*>(picker->qObject()) : nullptr;
    QCalendarWidget* calendar = edit != nullptr && edit->calendarPopup() ? edit->calendarWidget() : nullptr;
    if (calendar == nullptr || widget == nullptr || !calendar->isAncestorOf(widget))
        return QProxyStyle::standardIcon(standardIcon, option, widget);

    // The left arrow always points left; in a right-to-left calendar it steps
    // forward a month.
    const bool pointsLeft = standardIcon == SP_ArrowLeft;
    const bool rightToLeft = widget->layoutDirection() == Qt::RightToLeft;
    const QChar glyph = pointsLeft != rightToLeft ? QChar(0x25C4) : QChar(0x25BA);
    const QString buttonName = pointsLeft != rightToLeft ? QStringLiteral("qt_calendar_prevmonth")
                                                         : QStringLiteral("qt_calendar_nextmonth");

    CFont font = picker->font();
    uint32_t background = 0; // transparent
    QSize iconSize;
    if (auto* button = widget->findChild<QToolButton*>(buttonName))
    {
        font.fromQFont(button->font());
        font.setColor(qColorToPacked(button->palette().color(QPalette::ButtonText)));
        background = qColorToPacked(button->palette().color(QPalette::Window));
        iconSize = button->iconSize();
    }

    CGraphicsText text(fromQString(QString(glyph)));
    text.setFont(font);
    CSize box;
    text.getControlSize(box);
    if (iconSize.width() > 0)
        box.width = iconSize.width();
    if (iconSize.height() > 0)
        box.height = iconSize.height();
    if (box.width <= 0 || box.height <= 0)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    text.setPosition(CPosition(box.width / 2, box.height / 2, box.width, box.height, 1, 1));
    CImage image(box.width, box.height, background);
    text.drawOn(image);
    return QIcon(image.pixmap());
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
