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

QString QtCustomLineEdit::hotKeyText(const QKeyEvent* event, int flags) const
{
    const int key = event->key();
    if (key == Qt::Key_unknown)
        return QString();
    const QString empty = QStringLiteral("");
    if ((flags & kHotKeyAny) == 0)
    {
        if ((key >= Qt::Key_A && key <= Qt::Key_Z && (flags & kHotKeyLetters) == 0) ||
            (key >= Qt::Key_0 && key <= Qt::Key_9 && (flags & kHotKeyDigits) == 0) ||
            (key >= Qt::Key_Left && key <= Qt::Key_Down && (flags & kHotKeyArrows) == 0) ||
            ((key == Qt::Key_Minus || key == Qt::Key_Plus) && (flags & kHotKeyPlusMinus) == 0))
            return empty;
    }
    if (key == Qt::Key_Backspace)
        return empty;
    if (key == Qt::Key_Escape && (flags & kHotKeyAny) == 0)
        return empty;
    const bool modifierKey =
        key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt;
    if (modifierKey)
    {
        if ((flags & kHotKeyModifiers) == 0)
            return empty;
        return QKeySequence(key).toString(QKeySequence::NativeText);
    }
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held != Qt::NoModifier && (flags & kHotKeyModifiers) == 0)
        return empty;
    QString name = QKeySequence(static_cast<int>(held) | key).toString(QKeySequence::NativeText);
    // A name the key-name mask refuses leaves the field empty.
    if (const QValidator* v = validator())
    {
        int at = 0;
        if (v->validate(name, at) != QValidator::Acceptable)
            return empty;
    }
    return name;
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
    const QString text = hotKeyText(event, flags);
    if (!text.isNull())
        setText(text);
}

} // namespace Zavez::scl
