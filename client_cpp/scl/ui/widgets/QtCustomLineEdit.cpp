#include "scl/ui/widgets/QtCustomLineEdit.h"

#include "scl/ui/Edit.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QValidator>

namespace Zavez::scl
{

QtCustomLineEdit::QtCustomLineEdit(IEdit* owner, const QString& text, QWidget* parent)
    : QLineEdit(text, parent), m_owner(owner)
{
    setAttribute(Qt::WA_InputMethodEnabled);
    connect(this, &QLineEdit::textChanged, this, &QtCustomLineEdit::onTextChanged);
}

QtCustomLineEdit::~QtCustomLineEdit()
{
    disconnect(this, nullptr, this, nullptr);
}

void QtCustomLineEdit::onTextChanged(const QString& text)
{
    (void)text;
    m_owner->notifyTextChanged();
}

void QtCustomLineEdit::focusInEvent(QFocusEvent* event)
{
    m_owner->notifyFocusIn();
    QLineEdit::focusInEvent(event);
}

void QtCustomLineEdit::focusOutEvent(QFocusEvent* event)
{
    m_owner->notifyFocusOut();
    QLineEdit::focusOutEvent(event);
}

void paintSkinBackground(QWidget* widget, const IControl& control, const CImageMatrix& images)
{
    if (control.isDefaultDrawing() || images.isEmpty())
        return;
    QPainter painter(widget);
    if ((control.drawState() & 0x2) != 0)
        painter.setOpacity(painter.opacity() * 144.0 / 255.0);
    images.imageAt(0, 0).draw(painter, CPosition(0, 0, widget->width(), widget->height()));
}

void QtCustomLineEdit::paintEvent(QPaintEvent* event)
{
    paintSkinBackground(this, CTRL(*m_owner), m_owner->m_images);
    QLineEdit::paintEvent(event);
}

void QtCustomLineEdit::keyPressEvent(QKeyEvent* event)
{
    const int flags = m_owner->m_hotKeyFlags;
    if (!m_owner->m_hotKeyMode || flags == 0)
    {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    const QString text = hotKeyFieldText(event->key(), event->modifiers(), flags, validator());
    if (!text.isNull())
        setText(text);
}

} // namespace Zavez::scl
