#include "scl/ui/quick/QuickDateTimePicker.h"

#include "scl/base/QtText.h"
#include "scl/private/Quick/QtQuickDateTimePicker.h"

#include <QDateTime>
#include <QLocale>
#include <QQuickItem>

#include <algorithm>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

CQuickDateTimePicker::CQuickDateTimePicker(IDateTimePickerEvents* eventProcessor, int mode)
    : CDateTimePickerImpl<CQuickControl>(eventProcessor, mode)
{
}

CQuickDateTimePicker::~CQuickDateTimePicker() = default;

QtQuickDateTimePicker* CQuickDateTimePicker::quickPicker() const
{
    return static_cast<QtQuickDateTimePicker*>(quickHost());
}

void CQuickDateTimePicker::create(IWindow* parent, const CPosition& position, const CFont& font,
                                  unsigned style, int controlId)
{
    m_defaultDrawing = m_images.isEmpty();
    SavedParamList saved = saveOrApplyParam(static_cast<int>(style));
    auto* host = new QtQuickDateTimePicker(this);
    setQuickHost(host);
    if (!parent || !parent->isWindow() || !host->createItem(parent->qObject()))
    {
        if (!saved.empty())
            delete static_cast<CStringUtf8*>(extractFrontSavedParam(saved));
        abandonCreation(saved);
        return;
    }
    postCreateControlAndRestoreParams(host->item(), controlId, saved);
    if (!isWindow())
        return;
    // A value the restore found unchanged was never set: show it anyway.
    showValue();
    IDateTimePicker::create(parent, position, font, style, controlId);
    updateStyle();
}

QDateTime CQuickDateTimePicker::value() const
{
    const QtQuickDateTimePicker* host = quickPicker();
    return host && isWindow() ? host->value() : QDateTime();
}

CStringUtf8 CQuickDateTimePicker::getDateText() const
{
    const QDateTime current = value();
    return current.isValid() ? fromQString(QLocale().toString(current.date(), toQString(m_dateFormat)))
                             : CStringUtf8();
}

CStringUtf8 CQuickDateTimePicker::getDateIso() const
{
    const QDateTime current = value();
    return current.isValid() ? fromQString(current.date().toString(Qt::ISODate)) : CStringUtf8();
}

CStringUtf8 CQuickDateTimePicker::getTimeText() const
{
    const QDateTime current = value();
    return current.isValid() ? fromQString(QLocale().toString(current.time(), toQString(m_timeFormat)))
                             : CStringUtf8();
}

CStringUtf8 CQuickDateTimePicker::getTimeIso() const
{
    const QDateTime current = value();
    return current.isValid() ? fromQString(current.time().toString(QStringLiteral("HH:mm:ss"))) : CStringUtf8();
}

CStringUtf8 CQuickDateTimePicker::getDateTimeText() const
{
    const QDateTime current = value();
    return current.isValid() ? fromQString(QLocale().toString(current, toQString(m_dateTimeFormat)))
                             : CStringUtf8();
}

CStringUtf8 CQuickDateTimePicker::getDateTime() const
{
    const QDateTime current = value();
    if (!current.isValid())
        return CStringUtf8();
    return fromQString(current.toString(Qt::ISODate).replace(QLatin1Char('T'), QLatin1Char(' ')));
}

CStringUtf8 CQuickDateTimePicker::getDateTimeUtc() const
{
    QDateTime current = value();
    if (!current.isValid())
        return CStringUtf8();
    current = QDateTime(current.date(), current.time(), Qt::LocalTime).toUTC();
    QString text = current.toString(Qt::ISODate).replace(QLatin1Char('T'), QLatin1Char(' '));
    text.remove(QLatin1Char('Z'));
    return fromQString(text);
}

void CQuickDateTimePicker::showText(const QString& text)
{
    if (auto* label = isWindow() ? qvariant_cast<QQuickItem*>(qItem()->property("contentItem")) : nullptr)
        QtQuickControl::setItemText(label, fromQString(text));
}

void CQuickDateTimePicker::setDate(const QDate& date)
{
    if (!isWindow())
        return;
    qItem()->setProperty("date", QDateTime(date, QTime(0, 0)));
    showText(QLocale().toString(date, toQString(m_dateFormat)));
}

void CQuickDateTimePicker::setTime(const QTime& time)
{
    if (!isWindow())
        return;
    // The date part keeps today, so that the value stays a local time that
    // exists.
    qItem()->setProperty("date", QDateTime(QDate::currentDate(), time));
    showText(QLocale().toString(time, toQString(m_timeFormat)));
}

void CQuickDateTimePicker::setDateTime(const QDateTime& dateTime)
{
    if (!isWindow())
        return;
    qItem()->setProperty("date", QDateTime(dateTime.date(), dateTime.time()));
    showText(QLocale().toString(dateTime, toQString(m_dateTimeFormat)));
}

void CQuickDateTimePicker::showValue()
{
    const QDateTime current = value();
    if (!current.isValid())
        return;
    if (mode() == 0)
        showText(QLocale().toString(current.time(), toQString(m_timeFormat)));
    else if (mode() == 1)
        showText(QLocale().toString(current.date(), toQString(m_dateFormat)));
    else
        showText(QLocale().toString(current, toQString(m_dateTimeFormat)));
}

void CQuickDateTimePicker::setDisplayFormat(bool calendarPopup, const CStringUtf8& format)
{
    (void)calendarPopup;
    (void)format;
    if (QtQuickDateTimePicker* host = quickPicker())
        host->resetLists();
}

void CQuickDateTimePicker::getText(CStringUtf8& text) const
{
    auto* label = isWindow() ? qvariant_cast<QQuickItem*>(qItem()->property("contentItem")) : nullptr;
    text = label ? fromQString(label->property("text").toString()) : CStringUtf8();
}

void CQuickDateTimePicker::setText(const CStringUtf8& text)
{
    (void)text;
}

void CQuickDateTimePicker::updateStyle()
{
    CQuickWindow::updateStyle();
    QtQuickDateTimePicker* host = quickPicker();
    if (!host || !isWindow())
        return;
    QQuickItem* root = qItem();
    const CTextOffsets& margins = textOffsets();
    const int height = static_cast<int>(root->height());
    QtQuickControl::setItemPaddings(root, std::max(margins.left, height / 4), margins.top, margins.right,
                                    margins.bottom);
    host->updateAppearance();
    if (auto* label = qvariant_cast<QQuickItem*>(root->property("contentItem")))
        label->setProperty("color", root->property("color"));
}

} // namespace Zavez::scl
