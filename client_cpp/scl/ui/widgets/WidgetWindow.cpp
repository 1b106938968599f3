#include "scl/ui/widgets/WidgetWindow.h"

#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "utils/ColorText.h"

#include <QByteArray>
#include <QCursor>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

#include <algorithm>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

CWidgetWindow::CWidgetWindow(QObject* object, bool owns) : IWindow(object, owns) {}

CWidgetWindow::~CWidgetWindow() = default;

QWidget* CWidgetWindow::qWidget() const
{
    return qobject_cast<QWidget*>(qObject());
}

QWidget* CWidgetWindow::widget() const
{
    QWidget* widget = qWidget();
    SCL_ASSERT(widget != nullptr);
    return widget;
}

void CWidgetWindow::getText(CStringUtf8& text) const
{
    text = fromQString(widget()->windowTitle());
}

void CWidgetWindow::setText(const CStringUtf8& text)
{
    widget()->setWindowTitle(toQString(displayText(text)));
}

bool CWidgetWindow::isEnabled() const
{
    return widget()->isEnabled();
}

void CWidgetWindow::setEnabled(bool enabled)
{
    widget()->setEnabled(enabled);
}

bool CWidgetWindow::hasFocus() const
{
    return widget()->hasFocus();
}

bool CWidgetWindow::isTabStop() const
{
    return (widget()->focusPolicy() & Qt::TabFocus) != 0;
}

void CWidgetWindow::setTabStop(bool tabStop)
{
    QWidget* w = widget();
    int policy = w->focusPolicy();
    if (tabStop)
        policy |= Qt::TabFocus;
    else
        policy &= ~Qt::TabFocus;
    w->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
}

void CWidgetWindow::setFocus()
{
    widget()->setFocus(Qt::MouseFocusReason);
}

bool CWidgetWindow::isTopLevel() const
{
    return widget()->isWindow();
}

IWindow* CWidgetWindow::parentWindow(bool includeTopLevel) const
{
    QWidget* w = widget();
    if (w->isWindow() && !includeTopLevel)
        return nullptr;
    return windowFromQObject(w->parent());
}

void CWidgetWindow::setParent(IWindow* parent)
{
    QWidget* w = widget();
    QWidget* parentWidget = nullptr;
    if (parent)
    {
        // Only a Widgets window can hold a widget.
        auto* widgetParent = dynamic_cast<CWidgetWindow*>(parent);
        if (!widgetParent)
            return;
        parentWidget = widgetParent->widget();
    }
    w->setParent(parentWidget, w->windowFlags());
}

QCursor CWidgetWindow::getCursor() const
{
    return widget()->cursor();
}

void CWidgetWindow::setCursor(const QCursor& cursor)
{
    widget()->setCursor(cursor);
}

void CWidgetWindow::unsetCursor()
{
    widget()->unsetCursor();
}

bool CWidgetWindow::isVisible() const
{
    QWidget* w = widget();
    // A child counts as visible when it is not hidden itself, whatever its
    // parents show.
    return w->isWindow() ? w->isVisible() : !w->isHidden();
}

bool CWidgetWindow::isHidden() const
{
    return widget()->isHidden();
}

bool CWidgetWindow::isModal() const
{
    return widget()->windowModality() != Qt::NonModal;
}

bool CWidgetWindow::isActiveWindow() const
{
    return widget()->isActiveWindow();
}

bool CWidgetWindow::isFullScreen() const
{
    return (widget()->windowState() & Qt::WindowFullScreen) != 0;
}

CPosition CWidgetWindow::getClientRect() const
{
    const QRect r = widget()->rect();
    return CPosition(0, 0, r.width(), r.height(), 0, 0);
}

CPosition CWidgetWindow::getFrameRect() const
{
    return CPosition(widget()->frameGeometry(), 0, 0);
}

CPosition CWidgetWindow::getWindowRect() const
{
    return getFrameRect();
}

CPoint CWidgetWindow::mapFromGlobal(const CPoint& point) const
{
    const QPoint mapped = widget()->mapFromGlobal(QPoint(point.x, point.y));
    return CPoint(mapped.x(), mapped.y());
}

CPoint CWidgetWindow::mapToGlobal(const CPoint& point) const
{
    const QPoint mapped = widget()->mapToGlobal(QPoint(point.x, point.y));
    return CPoint(mapped.x(), mapped.y());
}

CStringUtf8 CWidgetWindow::styleSheetText() const
{
    return makeStyleSheet();
}

bool CWidgetWindow::isAncestorOf(IWindow* other) const
{
    auto* otherWidget = dynamic_cast<CWidgetWindow*>(other);
    if (!otherWidget || !otherWidget->isWindow())
        return false;
    return widget()->isAncestorOf(otherWidget->qWidget());
}

void CWidgetWindow::close()
{
    widget()->close();
}

void CWidgetWindow::invalidate()
{
    QWidget* w = widget();
    if (!w->testAttribute(Qt::WA_UpdatesDisabled) && w->testAttribute(Qt::WA_WState_Visible))
        w->update();
}

void CWidgetWindow::lockUpdates(bool lock)
{
    QWidget* w = widget();
    if (lock == w->updatesEnabled())
        w->setUpdatesEnabled(!lock);
}

bool CWidgetWindow::renderToImage(CImage& image, const CPoint& offset)
{
    QWidget* w = widget();
    if (image.isNull())
    {
        const CPosition frame = getFrameRect();
        image = CImage(frame.width, frame.height);
    }
    QPixmap pixmap = image.pixmap();
    w->render(&pixmap, QPoint(offset.x, offset.y), QRegion(),
              QWidget::RenderFlags(QWidget::DrawWindowBackground | QWidget::DrawChildren));
    image.setPixmap(pixmap);
    return true;
}

void CWidgetWindow::setWindowModality(int modality, bool applicationModal)
{
    widget()->setWindowModality(applicationModal ? Qt::ApplicationModal
                                                 : static_cast<Qt::WindowModality>(modality));
}

void CWidgetWindow::setGeometry(const CPosition& position)
{
    QWidget* w = widget();
    const QRect frame = w->frameGeometry();
    const QRect client = w->rect();
    w->move(position.left(), position.top());
    w->resize(position.width + client.width() - frame.width(),
              position.height + client.height() - frame.height());
}

void CWidgetWindow::refresh()
{
    invalidate();
}

CSize CWidgetWindow::getMinimumSize() const
{
    const QSize size = widget()->minimumSize();
    return CSize(size.width(), size.height());
}

void CWidgetWindow::setMinimumSize(const CSize& size)
{
    widget()->setMinimumSize(size.width, size.height);
}

void CWidgetWindow::setWindowVisible(bool show)
{
    QWidget* w = widget();
    if (show && w->isHidden())
        w->show();
    else if (!show && !w->isHidden())
        w->hide();
}

void CWidgetWindow::setQFont(const QFont& font)
{
    widget()->setFont(font);
}

void CWidgetWindow::pushText(const CStringUtf8& text)
{
    (void)text;
}

void CWidgetWindow::updateStyle()
{
    applyStyleSheet();
}

void CWidgetWindow::contentChanged()
{
    refresh();
}

void CWidgetWindow::lower()
{
    widget()->lower();
}

void CWidgetWindow::raise()
{
    widget()->raise();
}

void CWidgetWindow::stackUnder(IWindow* other)
{
    if (!other || other->windowingSubsystem() != windowingSubsystem())
        return;
    if (auto* otherWidget = dynamic_cast<CWidgetWindow*>(other))
        widget()->stackUnder(otherWidget->widget());
}

void CWidgetWindow::postCreateWindow(QObject* qObject, int controlId)
{
    IWindow::postCreateWindow(qObject, controlId);
    if (qObject)
        applyStyleSheet();
}

namespace
{

// Most windows of a form share a few text colours: the last colour's text
// is kept (GUI thread only).
const CStringUtf8& cssColorText(uint32_t color)
{
    static uint32_t lastColor = 0;
    static CStringUtf8 lastText;
    if (lastText.isEmpty() || color != lastColor)
    {
        lastText = utils::cssColor(color, true);
        lastColor = color;
    }
    return lastText;
}

// The white space that trimming removes: TAB, LF, VT, CR and blank (not FF).
bool isTrimmedSpace(char c)
{
    return c == '\t' || c == '\n' || c == '\v' || c == '\r' || c == ' ';
}

} // namespace

CStringUtf8 CWidgetWindow::makeStyleSheet() const
{
    const QByteArray name = qObject()->objectName().toUtf8();
    const CStringUtf8& color = cssColorText(activeFont().color());
    CStringUtf8 sheet(static_cast<size_t>(name.size()) + color.byteSize() + 16);
    sheet.append("*#");
    sheet.appendBytes(name.constData(), name.constData() + name.size());
    sheet.append(" { color: ");
    sheet += color;
    sheet.append(";");
    return sheet;
}

void CWidgetWindow::applyStyleSheet()
{
    const CStringUtf8 made = makeStyleSheet();
    // Trimming and the brace tests look at ASCII bytes only, which never
    // occur inside a multi-byte UTF-8 sequence.
    const char* first = made.begin();
    const char* last = made.end();
    while (first != last && isTrimmedSpace(*first))
        ++first;
    while (last != first && isTrimmedSpace(*(last - 1)))
        --last;
    if (first == last)
        return;
    QString sheet = QString::fromUtf8(first, static_cast<int>(last - first));
    if (std::find(first, last, '{') != last && *(last - 1) != '}')
        sheet += QLatin1String(" }");
    QWidget* w = widget();
    // Setting an equal sheet again would only repolish the widget.
    if (w->styleSheet() != sheet)
        w->setStyleSheet(sheet);
}

} // namespace Zavez::scl
