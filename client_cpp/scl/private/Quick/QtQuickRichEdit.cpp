#include "scl/private/Quick/QtQuickRichEdit.h"

#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "scl/private/Quick/QtQuickEdit.h"
#include "scl/ui/Form.h"
#include "scl/ui/quick/QuickRichEdit.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

namespace Zavez::scl
{

QtQuickRichEdit::QtQuickRichEdit(IControl* owner) : QtQuickControl(owner) {}

QtQuickRichEdit::~QtQuickRichEdit() = default;

CQuickRichEdit* QtQuickRichEdit::richEdit() const
{
    return dynamic_cast<CQuickRichEdit*>(control());
}

bool QtQuickRichEdit::createItem(QObject* parent)
{
    if (!QtQuickControl::createItem(parent) || !createItemFromComponent(parent))
        return false;
    m_textArea = item()->findChild<QQuickItem*>(QStringLiteral("textArea"));
    if (!m_textArea)
        m_textArea = item();
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &QtQuickRichEdit::onClipboardDataChanged, Qt::UniqueConnection);
    return true;
}

QQuickItem* QtQuickRichEdit::textArea() const
{
    return item() ? m_textArea.data() : nullptr;
}

QTextDocument* QtQuickRichEdit::textDocument() const
{
    QQuickItem* area = textArea();
    if (!area)
        return nullptr;
    auto* document = area->property("textDocument").value<QQuickTextDocument*>();
    return document ? document->textDocument() : nullptr;
}

void QtQuickRichEdit::updateItem()
{
    if (CQuickRichEdit* owner = richEdit())
        applySkinBackground(*this, *owner, owner->m_images, backgroundItem(textArea()));
}

bool QtQuickRichEdit::textAreaHasFocus() const
{
    QQuickItem* area = textArea();
    return area && area->hasActiveFocus();
}

void QtQuickRichEdit::onTextChanged()
{
    CQuickRichEdit* owner = richEdit();
    if (owner && textAreaHasFocus())
        owner->onTextChanged();
}

bool QtQuickRichEdit::onKeyPressed(const QVariant& event)
{
    CQuickRichEdit* owner = richEdit();
    const QObject* keyEvent = event.value<QObject*>();
    if (!owner || !keyEvent || !textAreaHasFocus())
        return false;
    // The key acts on the text as the player sees it.
    owner->finishAppends();
    const int key = keyEvent->property("key").toInt();
    const auto modifiers = static_cast<Qt::KeyboardModifiers>(keyEvent->property("modifiers").toInt());
    switch (key)
    {
    case Qt::Key_unknown:
        return false;
    case Qt::Key_Tab:
        // Focus moves on through the window; the text never takes a tab.
        if (QQuickWindow* window = item()->window())
        {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, modifiers, QString(), false, 1);
            QCoreApplication::sendEvent(window->contentItem(), &tab);
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return owner->acceptsReturn();
    case Qt::Key_Delete:
        return (modifiers & Qt::ShiftModifier) == 0;
    case Qt::Key_X:
        // No cutting by keyboard.
        return (modifiers & Qt::ControlModifier) == 0;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        QTimer::singleShot(0, this, &QtQuickRichEdit::checkTextColor);
        return true;
    default:
        return true;
    }
}

void QtQuickRichEdit::onLinkActivated(const QString& link)
{
    CQuickRichEdit* owner = richEdit();
    if (!owner || !m_openLinks || !textAreaHasFocus())
        return;
    const QUrl url(link);
    if (!url.isValid() || url.isEmpty())
        return;
    owner->notifyLinkClicked(fromQString(url.toString()));
}

void QtQuickRichEdit::checkTextColor()
{
    if (CQuickRichEdit* owner = richEdit(); owner && textArea())
        owner->ensureTextColorVisible();
}

void QtQuickRichEdit::finishAppends()
{
    if (CQuickRichEdit* owner = richEdit())
        owner->finishAppends();
}

void QtQuickRichEdit::onClipboardDataChanged()
{
    CQuickRichEdit* owner = richEdit();
    QQuickItem* area = textArea();
    if (!owner || !area || !textAreaHasFocus())
        return;
    IWindow* top = IWindow::windowFromQObject(area->window());
    if (!dynamic_cast<IForm*>(top) || !top->isActiveWindow() ||
        QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;
    if (area->property("selectionStart").toInt() == area->property("selectionEnd").toInt())
        return;
    auto* clipboard = qobject_cast<QClipboard*>(sender());
    if (!clipboard)
        return;
    const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
    if (!data || !data->formats().contains(QStringLiteral("text/plain")))
        return;
    const QString copied = clipboard->text(QClipboard::Clipboard);
    const QString converted = toQString(owner->getTextWithImageNames());
    if (copied.isEmpty() || converted.isEmpty())
        return;
    if (copied.toUcs4().size() != converted.toUcs4().size() || copied == converted)
        return;
    qDebug().noquote() << QStringLiteral("QtQuickRichEdit: fixing of the Clipboard data with ") + converted;
    auto* fixed = new QMimeData();
    fixed->setText(converted);
    clipboard->setMimeData(fixed, QClipboard::Clipboard);
}

} // namespace Zavez::scl
