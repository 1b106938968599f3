#include "scl/ui/widgets/QtCustomRichEdit.h"

#include "scl/base/QtText.h"
#include "scl/ui/RichEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

namespace Zavez::scl
{

QtCustomRichEdit::QtCustomRichEdit(IRichEdit* owner, QWidget* parent) : QTextBrowser(parent), m_owner(owner)
{
    setAttribute(Qt::WA_InputMethodEnabled);
    connect(this, &QTextBrowser::textChanged, this, &QtCustomRichEdit::onTextChanged);
    connect(this, &QTextBrowser::anchorClicked, this, &QtCustomRichEdit::onAnchorClicked);
    connect(this, &QWidget::customContextMenuRequested, this,
            &QtCustomRichEdit::onCustomContextMenuRequested);
}

QtCustomRichEdit::~QtCustomRichEdit()
{
    disconnect(this, nullptr, this, nullptr);
}

QVariant QtCustomRichEdit::loadResource(int type, const QUrl& name)
{
    // Images the control registered are document resources and never get
    // here; chat HTML must not pull files or addresses into the view.
    (void)type;
    (void)name;
    return QVariant();
}

void QtCustomRichEdit::onTextChanged()
{
    m_owner->onTextChanged();
}

void QtCustomRichEdit::onAnchorClicked(const QUrl& url)
{
    m_owner->notifyLinkClicked(fromQString(url.url()));
}

void QtCustomRichEdit::onCustomContextMenuRequested(const QPoint& point)
{
    const QPoint global = mapToGlobal(point);
    m_owner->onContextMenuRequested(CPoint(global.x(), global.y()), CPoint(point.x(), point.y()));
}

bool QtCustomRichEdit::event(QEvent* event)
{
    if (event->type() == QEvent::Paint)
    {
        const IControl& control = CTRL(*m_owner);
        if (!control.isDefaultDrawing() && !m_owner->m_images.isEmpty())
        {
            QPainter painter(this);
            if ((control.drawState() & 0x2) != 0)
                painter.setOpacity(painter.opacity() * 144.0 / 255.0);
            m_owner->m_images.imageAt(0, 0).draw(painter, CPosition(0, 0, width(), height()));
        }
    }
    return QTextBrowser::event(event);
}

void QtCustomRichEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_owner->acceptsReturn())
    {
        event->ignore();
        return;
    }
    QTextBrowser::keyPressEvent(event);
    if (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down)
        m_owner->ensureTextColorVisible();
}

QMimeData* QtCustomRichEdit::createMimeDataFromSelection() const
{
    QMimeData* data = QTextBrowser::createMimeDataFromSelection();
    if (data == nullptr)
        return nullptr;
    data->clear();
    data->setText(toQString(m_owner->htmlToText(textCursor())));
    return data;
}

void QtCustomRichEdit::insertFromMimeData(const QMimeData* source)
{
    if (source == nullptr || !source->hasFormat(QStringLiteral("text/plain")))
        return;
    textCursor().insertText(source->text());
}

} // namespace Zavez::scl
