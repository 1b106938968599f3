#include "scl/ui/widgets/WidgetDateTimePicker.h"

#include "scl/base/Font.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/Calendar.h"
#include "scl/ui/widgets/WidgetComboBox.h"
#include "scl/ui/widgets/WidgetHelpers.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QPainter>
#include <QTableView>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

// ---- CWidgetDateTimePicker

CWidgetDateTimePicker::CWidgetDateTimePicker(IDateTimePickerEvents* eventProcessor, int mode)
    : CDateTimePickerImpl<CWidgetControl>(eventProcessor, mode)
{
}

CWidgetDateTimePicker::~CWidgetDateTimePicker()
{
    destroyWindow();
}

QDateTimeEdit* CWidgetDateTimePicker::editor() const
{
    auto* edit = static_cast<QDateTimeEdit*>(QDateTimeEdit::staticMetaObject.cast(qObject()));
    SCL_ASSERT(edit != nullptr);
    return edit;
}

void CWidgetDateTimePicker::create(IWindow* parent, const CPosition& position, const CFont& font,
                                   unsigned style, int controlId)
{
    m_defaultDrawing = m_images.isEmpty();
    SavedParamList saved = saveOrApplyParam(static_cast<int>(style));
    auto* picker = new QtCustomDateTimePicker(this, parentWidgetOf(parent));
    postCreateControlAndRestoreParams(picker, controlId, saved);
    if (!isWindow())
        return;
    picker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    IDateTimePicker::create(parent, position, font, style, controlId);
}

CStringUtf8 CWidgetDateTimePicker::getDateText() const
{
    return fromQString(editor()->date().toString(toQString(m_dateFormat)));
}

CStringUtf8 CWidgetDateTimePicker::getDateIso() const
{
    return fromQString(editor()->date().toString(Qt::ISODate));
}

CStringUtf8 CWidgetDateTimePicker::getTimeText() const
{
    return fromQString(editor()->time().toString(toQString(m_timeFormat)));
}

CStringUtf8 CWidgetDateTimePicker::getTimeIso() const
{
    return fromQString(editor()->time().toString(Qt::ISODate));
}

CStringUtf8 CWidgetDateTimePicker::getDateTimeText() const
{
    return fromQString(editor()->dateTime().toString(toQString(m_dateTimeFormat)));
}

CStringUtf8 CWidgetDateTimePicker::getDateTime() const
{
    return fromQString(
        editor()->dateTime().toString(Qt::ISODate).replace(QLatin1Char('T'), QLatin1Char(' ')));
}

CStringUtf8 CWidgetDateTimePicker::getDateTimeUtc() const
{
    QDateTime value = editor()->dateTime();
    value.setTimeSpec(Qt::LocalTime);
    QString text = value.toUTC().toString(Qt::ISODate);
    text.replace(QLatin1Char('T'), QLatin1Char(' '));
    text.remove(QLatin1Char('Z'));
    return fromQString(text);
}

void CWidgetDateTimePicker::setDate(const QDate& date)
{
    editor()->setDate(date);
}

void CWidgetDateTimePicker::setTime(const QTime& time)
{
    editor()->setTime(time);
}

void CWidgetDateTimePicker::setDateTime(const QDateTime& dateTime)
{
    editor()->setDateTime(dateTime);
}

void CWidgetDateTimePicker::setDisplayFormat(bool calendarPopup, const CStringUtf8& format)
{
    QDateTimeEdit* edit = editor();
    edit->setCalendarPopup(calendarPopup);
    edit->setDisplayFormat(toQString(format));
    if (calendarPopup && edit->calendarWidget() != nullptr && !edit->calendarWidget()->styleSheet().isEmpty())
        static_cast<QtCustomDateTimePicker*>(edit)->applyCalendarStyle();
}

void CWidgetDateTimePicker::setFont(const CFont& font)
{
    CDateTimePickerImpl<CWidgetControl>::setFont(font);
    if (!isWindow())
        return;
    QDateTimeEdit* edit = editor();
    if (edit->calendarPopup() && edit->calendarWidget() != nullptr)
        edit->calendarWidget()->setFont(this->font().qfont());
}

void CWidgetDateTimePicker::setCalendarStyleSheet(const CStringUtf8& sheet)
{
    QDateTimeEdit* edit = editor();
    QCalendarWidget* calendar = edit->calendarPopup() ? edit->calendarWidget() : nullptr;
    if (calendar == nullptr)
        return;
    const QString text = toQString(sheet);
    calendar->setStyleSheet(text);
    if (text.isEmpty())
        return;
    if (auto* grid = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview")))
        grid->setShowGrid(text.contains(QLatin1String("gridline-color:")));
    static_cast<QtCustomDateTimePicker*>(edit)->applyCalendarStyle();
}

CStringUtf8 CWidgetDateTimePicker::makeStyleSheet() const
{
    CStringUtf8 sheet = CWidgetControl::makeStyleSheet();
    // Over its skin image the editor lets the image through. A toolkit-drawn
    // picker keeps its own background: with a transparent one the style
    // sheet engine paints the calendar button as a black box.
    if (isDefaultDrawing())
        sheet.append(" }");
    else
        sheet.append("background-color: transparent; }");
    return sheet;
}

// ---- QtCustomDateTimePicker

QtCustomDateTimePicker::QtCustomDateTimePicker(IDateTimePicker* owner, QWidget* parent)
    : QDateTimeEdit(parent), m_owner(owner)
{
    connect(this, &QDateTimeEdit::dateChanged, this, &QtCustomDateTimePicker::onDateChanged);
    connect(this, &QDateTimeEdit::timeChanged, this, &QtCustomDateTimePicker::onTimeChanged);
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &QtCustomDateTimePicker::onDateTimeChanged);
}

QtCustomDateTimePicker::~QtCustomDateTimePicker()
{
    disconnect(this, nullptr, this, nullptr);
    // The calendar goes with this widget; it must not keep a deleted style.
    if (QCalendarWidget* calendar = calendarWidget(); calendar != nullptr && m_calendarStyle != nullptr)
        calendar->setStyle(QApplication::style());
    delete m_calendarStyle;
}

void QtCustomDateTimePicker::applyCalendarStyle()
{
    QCalendarWidget* calendar = calendarPopup() ? calendarWidget() : nullptr;
    if (calendar == nullptr)
        return;
    auto* style = new QtCustomCalendarProxyStyle(m_owner);
    calendar->setStyle(style);
    delete m_calendarStyle;
    m_calendarStyle = style;
    calendar->ensurePolished();
    // The calendar takes its navigation icons again only on a layout
    // direction change; a style change alone leaves the old arrows.
    QEvent event(QEvent::LayoutDirectionChange);
    QCoreApplication::sendEvent(calendar, &event);
}

void QtCustomDateTimePicker::onDateTimeChanged(const QDateTime& value)
{
    (void)value;
    m_owner->m_eventProcessor->dateTimeChanged(m_owner);
}

void QtCustomDateTimePicker::onDateChanged(const QDate& value)
{
    (void)value;
    m_owner->m_eventProcessor->dateChanged(m_owner);
}

void QtCustomDateTimePicker::onTimeChanged(const QTime& value)
{
    (void)value;
    m_owner->m_eventProcessor->timeChanged(m_owner);
}

void QtCustomDateTimePicker::paintEvent(QPaintEvent* event)
{
    if (!paintSkinStateImage(this, CTRL(*m_owner), m_owner->m_images))
    {
        QDateTimeEdit::paintEvent(event);
        return;
    }
    // The spin box's frame and buttons stay undrawn; its line edit paints
    // the text.
    QWidget::paintEvent(event);
}

} // namespace Zavez::scl
